// The machine axis editor opens on the kinematics tree's context, as the
// component editor does: its junctions are the `kim-junction` lines', its
// component the `kim-current` line's. Two script actions play what the user
// does in the graphics window: `pick-junction "FIELD" NAME` picks the
// coordinate system of junction NAME into the selection FIELD (`-`: a
// coordinate system that is no junction), `reverse-axis-handle`
// double-clicks the dialog's axis arrow.
#include <cstring>
#include <string>
#include <vector>

#include "ItemFile.hxx"
#include "Reach.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/SimKimJunctionBuilders.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "simulo/MachineModel.hxx"

namespace hostprogram {

namespace {

const DialogFamilies kimAxisDialogFamilies = {
    {"Velkor::CamUI::SimKimAxis", "Velkor::Sim::KinematicsEditorContext", "Velkor::Sim::KinematicsEditorContext",
     false},
};

std::string read_pick_junction(const std::string& rest, Action& action)
{
    return read_field_and_word("pick-junction needs a quoted field title and a junction name (or -)", rest, action);
}

// The coordinate system of the junction named `name`, 0 when none is.
Velkor::OM::tag_t KimAxisJunctionCsys(const std::string& name)
{
    for (Velkor::SV_KIM_component* component : simulo::machine_components())
        for (const Velkor::SV_KIM_junction& junction : component->GetJunctions())
            if (junction.name == name)
                return junction.csys;
    return 0;
}

std::string play_pick_junction(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_selection* selection = selection_labelled(session, action.target, why);
    if (!selection)
        return frameset::quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    const Velkor::OM::tag_t csys = action.text == "-" ? artisan::new_junction_csys() : KimAxisJunctionCsys(action.text);
    if (!csys)
        return "no junction " + frameset::quoted(action.text) + " (a kim-junction line declares one)";
    selection->remove_all();
    selection->insert(csys);
    session.deliver(selection);
    return {};
}

std::string read_reverse_axis_handle(const std::string& rest, Action&)
{
    return words_of(rest).empty() ? std::string() : "reverse-axis-handle takes nothing";
}

std::string play_reverse_axis_handle(frameset::Session& session, const Action&)
{
    Velkor::UICOMP* dialog = session.dialog();
    Velkor::UIFW_vector_handle* handle = nullptr;
    for (const Velkor::OM::AttributeRecord* record : Velkor::OM::registry::attributes_of(dialog->GetClassId()))
        if (std::strcmp(record->entry->attributeName, "m_axisHandle") == 0)
            std::memcpy(&handle, reinterpret_cast<char*>(dialog) + record->entry->memberOffset, sizeof handle);
    if (!frameset::user_double_clicks_arrow(dialog, handle))
        return "the dialog shows no axis arrow";
    return {};
}

const ScriptActions kimAxisScriptActions = {
    {"pick-junction", read_pick_junction, play_pick_junction},
    {"reverse-axis-handle", read_reverse_axis_handle, play_reverse_axis_handle},
};

} // namespace

} // namespace hostprogram
