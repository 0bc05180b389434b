/*
 * Makes milling tool displays through the class registry and lets a display own its tool: once the
 * delete flag is set, destroying the display deletes the tool too.
 */
#include "navis/MillToolDisplay.hxx"

#include "kernos/Registry.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

const int millToolDisplayClass = OM::registry::add_host_class_of<MillToolDisplay>("Velkor::CamUI::MillToolDisplay",
                                                                                  "Velkor::CamUI::ToolDisplay");

} // namespace

void MillToolDisplay::SetDeleteCutter(bool remove)
{
    standin::record("MillToolDisplay::SetDeleteCutter", standin::args(this, remove));
    m_deleteCutter = remove;
}

void MillToolDisplay::cascade_destroy()
{
    // The tool is fetched before the base teardown and deleted after it, so no member is read once
    // the base has run; without the flag the tool is left alone.
    CUTTER* copy = m_deleteCutter ? tool() : nullptr;
    ToolDisplay::cascade_destroy();
    if (copy)
        OM_delete_object(copy);
}

MillToolDisplay* MillToolDisplayFactory::Create(CUTTER* tool, int mode)
{
    auto* display = static_cast<MillToolDisplay*>(OM::registry::create(millToolDisplayClass, 1, nullptr));
    display->m_tool = tool;
    display->m_mode = mode;
    standin::record("MillToolDisplayFactory::Create", standin::args(tool, mode), standin::describe(display));
    return display;
}

} // namespace Velkor::CamUI
