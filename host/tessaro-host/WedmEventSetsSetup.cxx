// The in-path event sets of a wire-EDM operation that a scenario declares:
// `wedm-event-sets N` gives the operation N sets, two a pass (start, end),
// output on and without events; `wedm-event-set K on|off [EVENT ...]` sets
// the output of set K (from 1) and gives it user-defined events by name.
//
// press-row-and-add-event "LIST" N "BUTTON" "EVENT": presses the button
// BUTTON of row N of the list LIST and, in the events editor it opens,
// double-clicks EVENT among the events that may be added; the editor then
// takes the next answer (`answer N`, else OK).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Play.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/InPathEventSets.hxx"
#include "artisan/Ude.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* WedmEventSetsBuilderClass = "Velkor::CamBuilder::WedmOperationBuilder";
// An operation of a scenario holds no more sets, and a set no more events, than these.
constexpr int WedmEventSetsMost = 40;
constexpr std::size_t WedmEventSetEventsMost = 20;

struct WedmEventSet {
    bool output = true;
    std::vector<std::string> events;
};

// What the event set settings declare (Scenario::part).
struct WedmEventSetsScenario {
    std::vector<WedmEventSet> sets;
};

WedmEventSetsScenario& event_sets_of(Scenario& scenario) { return scenario.part<WedmEventSetsScenario>(); }

const ScenarioSettings wedmEventSetsScenarioSettings = {
    {"wedm-event-sets", "i", true, WedmEventSetsBuilderClass,
     [](Scenario& s, Args a, int) {
         event_sets_of(s).sets.assign(static_cast<std::size_t>(a.integer(0, 0, WedmEventSetsMost)), WedmEventSet{});
         return std::string();
     }},
    {"wedm-event-set", "i b W?", false, WedmEventSetsBuilderClass,
     [](Scenario& s, Args a, int) {
         std::vector<WedmEventSet>& sets = event_sets_of(s).sets;
         if (sets.empty())
             return std::string("wedm-event-set follows a wedm-event-sets line with sets");
         WedmEventSet& set = sets[static_cast<std::size_t>(a.integer(0, 1, static_cast<int>(sets.size())) - 1)];
         set.output = a.flag(1);
         set.events.clear();
         for (std::size_t at = 2; at < a.size(); ++at) {
             if (set.events.size() == WedmEventSetEventsMost)
                 return "a set holds at most " + std::to_string(WedmEventSetEventsMost) + " events";
             set.events.push_back(a.text(at));
         }
         return std::string();
     }},
};

void set_up_wedm_event_sets(Velkor::OM::Object* builder, const Scenario& scenario)
{
    const WedmEventSetsScenario& declared = scenario.part<WedmEventSetsScenario>();
    if (!Velkor::OM::registry::is_a(builder, WedmEventSetsBuilderClass) || declared.sets.empty())
        return;
    auto* operation = static_cast<Velkor::CamBuilder::WedmOperationBuilder*>(builder);
    const int first = artisan::add_in_path_event_sets(operation, static_cast<int>(declared.sets.size()));
    for (std::size_t at = 0; at < declared.sets.size(); ++at) {
        Velkor::CamBuilder::InPathEventSetData* set =
            artisan::in_path_event_set_at(operation, first + static_cast<int>(at));
        if (!set)
            continue;
        set->SetOutputFlag(declared.sets[at].output ? 1 : 0);
        for (const std::string& name : declared.sets[at].events)
            set->GetUdeSetBuilder()->AddEvent(name.c_str(), name.c_str());
    }
}

const HostSetupSteps wedmEventSetsSetupSteps = {
    {SetupMoment::Builder, "wedm-event-sets",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_wedm_event_sets(builder, scenario);
     }},
};

std::string read_press_row_and_add_event(const std::string& rest, Action& action)
{
    const std::string usage = "press-row-and-add-event needs a quoted list title, a row, a quoted button title and a "
                              "quoted event";
    std::string afterList;
    std::string afterButton;
    std::string after;
    if (!quoted_word(rest, action.target, afterList))
        return usage;
    const std::size_t gap = afterList.find(' ');
    if (gap == std::string::npos || !parse_int(afterList.substr(0, gap), action.code) ||
        !quoted_word(afterList.substr(gap + 1), action.field, afterButton) ||
        !quoted_word(afterButton, action.text, after) || after.find_first_not_of(" \t") != std::string::npos)
        return usage;
    return {};
}

std::string play_press_row_and_add_event(frameset::Session& session, const Action& action)
{
    auto problem = std::make_shared<std::optional<std::string>>();
    Action add;
    add.kind = Action::Registered;
    add.verb = "add-event";
    add.text = action.text;
    add.line = action.line;
    frameset::drive_next_dialog([problem, add](frameset::Session& editor) { *problem = play(editor, add); });
    Action press = action;
    press.verb = "press-row";
    press.text.clear();
    if (std::string why = play(session, press); !why.empty())
        return why;
    if (!problem->has_value())
        return frameset::quoted(action.field) + " of row " + std::to_string(action.code) + " opened no dialog";
    if (!(*problem)->empty())
        return "in the dialog of " + frameset::quoted(action.field) + ": " + **problem;
    return {};
}

const ScriptActions wedmEventSetsScriptActions = {
    {"press-row-and-add-event", read_press_row_and_add_event, play_press_row_and_add_event},
};

} // namespace

} // namespace hostprogram
