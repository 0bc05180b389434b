/*
 * Keeps the tags of tools whose solid was taken out of the machine: deleting the display adds a
 * tag, creating it removes the tag, and a reset empties the set.
 */
#include "simulo/ToolSolids.hxx"

#include <set>

#include "kernos/OM.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace {

// Tools whose solid is out of the machine, by tag.
std::set<Velkor::OM::tag_t>& removedToolSolids()
{
    static std::set<Velkor::OM::tag_t> removed;
    return removed;
}

const bool toolSolidsResetHook = [] {
    standin::on_reset([] { removedToolSolids().clear(); });
    return true;
}();

} // namespace

void SIM_KIM_delete_solid_display_in_machine(Velkor::CUTTER* tool)
{
    standin::record("SIM_KIM_delete_solid_display_in_machine", standin::args(tool));
    if (tool)
        removedToolSolids().insert(OM_ask_object_tag(tool));
}

void SIM_KIM_create_solid_display_in_machine(Velkor::CUTTER* tool)
{
    standin::record("SIM_KIM_create_solid_display_in_machine", standin::args(tool));
    if (tool)
        removedToolSolids().erase(OM_ask_object_tag(tool));
}

namespace simulo {

bool tool_solid_shown(const Velkor::CUTTER* tool)
{
    // A tool never taken out has no entry and counts as shown; a null tool counts as not shown.
    return tool && removedToolSolids().count(OM_ask_object_tag(tool)) == 0;
}

} // namespace simulo
