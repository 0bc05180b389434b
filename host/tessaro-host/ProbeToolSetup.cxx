// The host state of the probe tool dialog that a scenario declares: the
// inspection application, in which the probe and its tracking points come
// from the inspection interfaces; the dialog's family; and the script action
// that picks an entity for a row's selection named by its title (a probe's
// row has two: the tracking point and the stem's top face). The probe's
// junction, tracking points and faces are the solid tools' lines.
#include <algorithm>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "simulo/Simulation.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// What the probe tool settings declare (Scenario::part).
struct ProbeToolScenario {
    bool inspection = false;
};

const ScenarioSettings probeToolScenarioSettings = {
    {"inspection-application", "", true, nullptr,
     [](Scenario& s, Args, int) {
         s.part<ProbeToolScenario>().inspection = true;
         return std::string();
     }},
};

const HostSetupSteps probeToolSetupSteps = {
    {SetupMoment::Host, "probe-tool",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         if (scenario.part<ProbeToolScenario>().inspection)
             simulo::set_inspection_application(true);
     }},
};

const DialogFamilies probeToolDialogFamilies = {
    {"Velkor::CamUI::ProbeTool", "Velkor::CamBuilder::ProbeToolBuilder", "Velkor::CamBuilder::SolidToolBuilder", true},
};

// pick-in-row-field "LIST" N "FIELD" NAME
std::string read_pick_in_row_field(const std::string& rest, Action& action)
{
    std::string title;
    std::string after;
    std::string field;
    std::string last;
    const char* const usage = "pick-in-row-field needs a quoted list title, a row from 0, a quoted field title and "
                              "an entity name";
    if (!quoted_word(rest, title, after))
        return usage;
    const std::vector<std::string> first = words_of(after);
    if (first.empty() || !parse_int(first[0], action.code) || action.code < 0)
        return usage;
    std::string tail = after.substr(after.find(first[0]) + first[0].size());
    tail.erase(0, std::min(tail.size(), tail.find_first_not_of(' ')));
    if (!quoted_word(tail, field, last))
        return usage;
    const std::vector<std::string> entity = words_of(last);
    if (entity.size() != 1)
        return usage;
    action.target = title;
    action.field = field;
    action.text = entity[0];
    return {};
}

std::string play_pick_in_row_field(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_list* list = list_titled(session, action.target, why);
    if (!list)
        return why;
    const int place = place_of_row(list, action.code);
    Velkor::UICOMP* row = place < 0 ? nullptr : list->place_component(place);
    const std::string where = "row " + std::to_string(action.code) + " of list " + quoted(action.target);
    if (!row)
        return "list " + quoted(action.target) + " has no row " + std::to_string(action.code);
    Velkor::UICOMP_selection* selection = nullptr;
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(row))
        if (!selection && Velkor::OM::registry::is_a(child, "Velkor::UICOMP_selection") &&
            action.field == static_cast<Velkor::UICOMP_selection*>(child)->ask_label())
            selection = static_cast<Velkor::UICOMP_selection*>(child);
    if (!selection)
        return where + " has no selection " + quoted(action.field);
    const Velkor::OM::tag_t entity = vellum::entity_named(action.text);
    if (!entity)
        return "no entity " + quoted(action.text) + " (declare it with solid-point, solid-arc or solid-face)";
    if (!selection->user_pick_object(entity))
        return where + " does not take " + quoted(action.text) + " in " + quoted(action.field);
    session.idle();
    return {};
}

const ScriptActions probeToolScriptActions = {
    {"pick-in-row-field", read_pick_in_row_field, play_pick_in_row_field},
};

} // namespace

} // namespace hostprogram
