#include "navis/ToolDisplay.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

const int toolDisplayClass =
    OM::registry::add_host_class_of<ToolDisplay>("Velkor::CamUI::ToolDisplay", "Velkor::OM::MethodicObject");

std::string triple_text(const double values[3])
{
    return "(" + standin::args(values[0], values[1], values[2]) + ")";
}

} // namespace

void ToolDisplay::SetOperation(OPR* operation)
{
    standin::record("ToolDisplay::SetOperation", standin::args(this, operation));
    m_operation = operation;
}

void ToolDisplay::Display(const double point[3], const double axis[3])
{
    standin::record("ToolDisplay::Display", standin::args(this) + ", " + triple_text(point) + ", " + triple_text(axis));
    std::copy(point, point + 3, m_position);
    std::copy(axis, axis + 3, m_axis);
    m_shown = true;
    ++m_draws;
}

void ToolDisplay::Undisplay()
{
    standin::record("ToolDisplay::Undisplay", standin::args(this));
    m_shown = false;
}

bool ToolDisplay::IsVisible()
{
    standin::record("ToolDisplay::IsVisible", standin::args(this), standin::arg_text(m_shown));
    return m_shown;
}

void ToolDisplay::PrepareAnimation()
{
    standin::record("ToolDisplay::PrepareAnimation", standin::args(this));
    m_animating = true;
}

void ToolDisplay::CleanupAnimation()
{
    standin::record("ToolDisplay::CleanupAnimation", standin::args(this));
    m_animating = false;
}

void ToolDisplay::SetToolOffset(const double offset[3])
{
    standin::record("ToolDisplay::SetToolOffset", standin::args(this) + ", " + triple_text(offset));
    std::copy(offset, offset + 3, m_offset);
}

void ToolDisplay::AskToolOffset(double offset[3])
{
    standin::record("ToolDisplay::AskToolOffset", standin::args(this), triple_text(m_offset));
    std::copy(m_offset, m_offset + 3, offset);
}

void ToolDisplay::SetTransform(const double transform[16])
{
    standin::record("ToolDisplay::SetTransform", standin::args(this));
    std::copy(transform, transform + 16, m_transform);
}

int ToolDisplay::AskMode()
{
    standin::record("ToolDisplay::AskMode", standin::args(this), std::to_string(m_mode));
    return m_mode;
}

ToolDisplay* ToolDisplayFactory::Create(CUTTER* tool, int mode)
{
    auto* display = static_cast<ToolDisplay*>(OM::registry::create(toolDisplayClass, 1, nullptr));
    display->m_tool = tool;
    display->m_mode = mode;
    standin::record("ToolDisplayFactory::Create", standin::args(tool, mode), standin::describe(display));
    return display;
}

} // namespace Velkor::CamUI
