// The tool-path editor's selections in the host program: the range
// selection's dialog family, and the script actions that pick segments of
// the tool path in graphics with a path selection.
#include <string>
#include <vector>

#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/OperationBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathDivideBuilder.hxx"
#include "artisan/TpeRangeSelectionBuilder.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"

namespace hostprogram {

namespace {

// Places on the path one action may name.
constexpr std::size_t MaxPickedPlaces = 4096;

// The tool path of the dialog's builder: an operation's, the range
// selection's, or the one the divide command divides.
Velkor::PATH_entity* picked_path(frameset::Session& session)
{
    Velkor::OM::Object* builder = session.dialog() ? session.dialog()->GetBuilder() : nullptr;
    Velkor::CamBuilder::SubopRootContainer* container = nullptr;
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OperationBuilder"))
        container = static_cast<Velkor::CamBuilder::OperationBuilder*>(builder)->GetRootContainer();
    else if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::TpeRangeSelectionBuilder"))
        container = dynamic_cast<Velkor::CamBuilder::SubopRootContainer*>(
            static_cast<Velkor::CamBuilder::TpeRangeSelectionBuilder*>(builder)->root_container());
    else if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::ToolPathDivideBuilder"))
        container = static_cast<Velkor::CamBuilder::ToolPathDivideBuilder*>(builder)->GetRootContainer();
    return container ? container->path() : nullptr;
}

// The first reachable graphics selection labelled or titled `name`.
Velkor::UICOMP_selection* selection_named(frameset::Session& session, const std::string& name, std::string& why)
{
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            if (!Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_selection"))
                return LabelMatch{};
            return closer(match_label(name, node.component->ask_label()), match_label(name, node.component->ask_title()));
        },
        why);
    if (!found)
        why = "selection " + quoted(name) + " " + (why.empty() ? "is not in the dialog" : why);
    return found ? static_cast<Velkor::UICOMP_selection*>(found->component) : nullptr;
}

// Finds the selection and the events an action names, lets `act` do it
// (false: the user could not have), then gives the host its idle time.
using PickAct = bool (*)(Velkor::UICOMP_selection*, Velkor::OM::tag_t, const std::vector<Velkor::PATH_event*>&);

std::string play_on_path(frameset::Session& session, const Action& action, PickAct act)
{
    std::string why;
    Velkor::UICOMP_selection* selection = selection_named(session, action.target, why);
    if (!selection)
        return why;
    Velkor::PATH_entity* path = picked_path(session);
    if (!path && !action.numbers.empty())
        return "the dialog's builder holds no tool path";
    std::vector<Velkor::PATH_event*> events;
    for (double place : action.numbers) {
        if (place >= static_cast<double>(path->events().size()))
            return "the tool path has no event " + std::to_string(static_cast<int>(place)) + " (it has " +
                   std::to_string(path->events().size()) + ")";
        events.push_back(path->events()[static_cast<std::size_t>(place)]);
    }
    if (!act(selection, path ? OM_ask_object_tag(path) : 0, events))
        return "selection " + quoted(action.target) + " does not take it";
    session.idle();
    return {};
}

bool pick_events(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t path, const std::vector<Velkor::PATH_event*>& events)
{
    return events.size() == 1 ? selection->user_pick(path, events[0]) : selection->user_pick_several(path, events);
}

bool unpick_events(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t path,
                   const std::vector<Velkor::PATH_event*>& events)
{
    return events.size() == 1 ? selection->user_unpick(path, events[0]) : selection->user_unpick_several(path, events);
}

bool preselect_event(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t path,
                     const std::vector<Velkor::PATH_event*>& events)
{
    return selection->user_preselect(path, events.at(0));
}

bool reset_picks(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t, const std::vector<Velkor::PATH_event*>&)
{
    return selection->user_gesture(Velkor::SEL_reason_reset);
}

// A quoted selection name, then from `least` to `most` places on the path.
std::string read_places(const std::string& verb, const std::string& rest, Action& action, std::size_t least,
                        std::size_t most)
{
    std::string after;
    if (!quoted_word(rest, action.target, after))
        return verb + " needs a quoted selection label";
    const std::vector<std::string> words = words_of(after);
    const std::string wanted = most == 0 ? "nothing" : most == 1 ? "one event place" : "event places";
    if (words.size() < least || words.size() > most)
        return verb + " takes a selection label and " + wanted + " (the events' places on the path, from 0)";
    for (const std::string& word : words) {
        int place = 0;
        if (!parse_int(word, place) || place < 0)
            return verb + ": not a place on the path: " + escaped(word, false);
        action.numbers.push_back(place);
    }
    return {};
}

// An action on a path selection: its verb, how many places it names, what the user does.
ScriptAction path_action(const char* verb, std::size_t least, std::size_t most, PickAct act)
{
    return {verb, [=](const std::string& rest, Action& action) { return read_places(verb, rest, action, least, most); },
            [=](frameset::Session& session, const Action& action) { return play_on_path(session, action, act); }};
}

const ScriptActions pathEditScriptActions = {
    path_action("pick-path", 1, MaxPickedPlaces, pick_events),
    path_action("unpick-path", 1, MaxPickedPlaces, unpick_events),
    path_action("preselect-path", 1, 1, preselect_event),
    path_action("reset-path-picks", 0, 0, reset_picks),
};

// The range selection opens as a dialog on its builder.
const DialogFamilies pathEditDialogFamilies = {
    {"Velkor::CamUI::TpeRangeSelection", "Velkor::CamBuilder::TpeRangeSelectionBuilder",
     "Velkor::CamBuilder::TpeRangeSelectionBuilder", false},
};

} // namespace

} // namespace hostprogram
