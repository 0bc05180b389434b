// The machine model a scenario declares beyond its `collision-component`
// lines (SimOptionsSetup.cxx): components below others, user classes,
// channels, junctions, part occurrences inside machine geometry, head
// support and the setup's machine root; and the script actions that pick machine geometry in
// a side of a collision pair and type into a row's field.
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/SimulationOptionsBuilder.hxx"
#include "blocks/CandidateList.hxx"
#include "blocks/List.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "simulo/MachineModel.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// Scenario lines are stored here in the order written and replayed on the machine model when the
// builder is set up. Components are made first, since user classes, channels and junctions then
// look them up by name; occurrences, head support and the setup root follow. If the builder
// carries collision data, the new component names and the machine root are also copied there. The
// script actions work later on the open dialog: one parser fills the action, and two players find
// the row and its widget by title before they pick or type.
struct MachineModelScenario {
    std::vector<std::tuple<std::string, int, std::string>> components;
    std::vector<std::pair<std::string, std::string>> userClasses;
    std::vector<std::pair<std::string, std::string>> channels;
    std::vector<std::pair<std::string, int>> junctions;
    std::vector<std::pair<std::string, std::string>> occurrences;
    // Without a value the host keeps its own state; a declared false is still passed on.
    std::optional<bool> headSupport;
    std::optional<bool> setupRoot;
};

MachineModelScenario& machine_model_of(Scenario& scenario) { return scenario.part<MachineModelScenario>(); }

const ScenarioSettings machineModelScenarioSettings = {
    {"machine-component", "w i w", false, nullptr,
     [](Scenario& s, Args a, int) {
         // The parent name is not checked here. Components are made in line order, so a parent
         // declared by such a line belongs above its children.
         machine_model_of(s).components.emplace_back(a.text(0), a.integer(1), a.text(2));
         return std::string();
     }},
    {"machine-user-class", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         machine_model_of(s).userClasses.emplace_back(a.text(0), a.text(1));
         return std::string();
     }},
    {"machine-channel", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         MachineModelScenario& model = machine_model_of(s);
         bool named = false;
         // Only `machine-component` lines count, and only those read so far. A component from a
         // `collision-component` line is not in this list, so a channel line cannot name it.
         for (const auto& component : model.components)
             named = named || std::get<0>(component) == a.text(0);
         if (!named)
             return "no machine-component line before names " + frameset::quoted(a.text(0));
         model.channels.emplace_back(a.text(0), a.text(1));
         return std::string();
     }},
    {"machine-junction", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Stores a class number only; junctions from this line carry no name of their own.
         machine_model_of(s).junctions.emplace_back(a.text(0), a.integer(1));
         return std::string();
     }},
    {"machine-occurrence", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         machine_model_of(s).occurrences.emplace_back(a.text(0), a.text(1));
         return std::string();
     }},
    {"machine-head", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         machine_model_of(s).headSupport = a.flag(0);
         return std::string();
     }},
    {"machine-setup-root", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         machine_model_of(s).setupRoot = a.flag(0);
         return std::string();
     }},
};

// Reaches the collision data from either builder class that leads to it. Returns null for other
// builders, so callers must test the result. The pointer refers to data reached through the
// builder and is not the caller's to free.
Velkor::CamBuilder::CollisionOptData* collision_data_of(Velkor::OM::Object* builder)
{
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::SimulationOptionsBuilder"))
        return &static_cast<Velkor::CamBuilder::SimulationOptionsBuilder*>(builder)
                    ->GetCollisionConfigurationBuilder()
                    ->GetCollisionOptData();
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::CollisionConfigurationBuilder"))
        return &static_cast<Velkor::CamBuilder::CollisionConfigurationBuilder*>(builder)->GetCollisionOptData();
    return nullptr;
}

// After the "simulation options" step, which makes the `collision-component` components.
const HostSetupSteps machineModelSetupSteps = {
    {SetupMoment::Builder, "simulation options: machine model",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const MachineModelScenario& model = scenario.part<MachineModelScenario>();
         Velkor::CamBuilder::CollisionOptData* data = collision_data_of(builder);
         // The component and its geometry are made together, the geometry being named after the
         // component: HEAD gets HEAD.occ. This loop must stay first, because the loops below find
         // components by name.
         for (const auto& [name, flags, parent] : model.components) {
             simulo::add_machine_geometry(simulo::add_machine_component(name, flags, parent), name + ".occ");
             // Only the list of names depends on the collision data; the component itself is made
             // for other builders too.
             if (data)
                 data->componentNames.push_back(name);
         }
         // In this loop and the next two, a name the machine model does not know is skipped
         // without a message.
         for (const auto& [name, userClass] : model.userClasses)
             if (Velkor::SV_KIM_component* component = simulo::machine_component(name))
                 component->AddUserClass(userClass);
         for (const auto& [name, channel] : model.channels)
             if (Velkor::SV_KIM_component* component = simulo::machine_component(name))
                 component->AddChannel(channel);
         for (const auto& [name, junctionClass] : model.junctions)
             if (Velkor::SV_KIM_component* component = simulo::machine_component(name))
                 component->AddJunction(junctionClass);
         // The parent is looked up as an entity, not as a component, so it has to be given by
         // entity name, and an entity made above can be found by now.
         for (const auto& [name, parent] : model.occurrences)
             simulo::add_part_occurrence(name, vellum::entity_named(parent));
         if (model.headSupport)
             simulo::set_head_support(*model.headSupport);
         if (model.setupRoot)
             simulo::set_setup_machine_root(*model.setupRoot);
         // Read last, after the components are in place and the setup's root choice has been
         // applied, so that the data gets the root as it then stands.
         if (data)
             data->machineRoot = simulo::machine_root();
     }},
};

// The row `action.code` of the list `action.target`, or null with why.
Velkor::UICOMP* row_of(frameset::Session& session, const Action& action, std::string& why)
{
    return row_of_list(session, action.target, action.code, why);
}

// The widget of a row titled `title`, or one of the row's groups titled so.
Velkor::UICOMP* row_widget(Velkor::UICOMP* row, const std::string& title, bool group)
{
    // Searches direct children only and returns the first whose label matches in some way, so of
    // two children with matching titles the earlier one is used. The class test comes before the
    // cast because a row may own objects of other classes.
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(row))
        if (Velkor::OM::registry::is_a(child, group ? "Velkor::UICOMP_group" : "Velkor::UICOMP") &&
            match_label(title, static_cast<Velkor::UICOMP*>(child)->ask_label()).how != frameset::Naming::None)
            return static_cast<Velkor::UICOMP*>(child);
    return nullptr;
}

// Walks from the row to the titled side, to the selection in that side, and offers it the named
// entity. A step that fails returns its reason; an empty string means the pick was taken.
std::string play_pick_machine(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP* row = row_of(session, action, why);
    if (!row)
        return why;
    // The cast is valid because a search with `group` true returns either a group or null.
    auto* side = static_cast<Velkor::UICOMP_group*>(row_widget(row, action.field, true));
    if (!side || !side->is_visible())
        return "row " + std::to_string(action.code) + " shows no side " + frameset::quoted(action.field);
    Velkor::UICOMP_selection* selection = nullptr;
    // The loop does not stop at the first hit, so with several selections in the side the last one
    // is used.
    for (Velkor::UICOMP* member : side->ask_members())
        if (Velkor::OM::registry::is_a(member, "Velkor::UICOMP_selection"))
            selection = static_cast<Velkor::UICOMP_selection*>(member);
    const Velkor::OM::tag_t object = vellum::entity_named(action.text);
    if (!selection)
        return frameset::quoted(action.field) + " selects no objects";
    if (!object)
        return "no machine object " + frameset::quoted(action.text);
    // The selection itself decides whether the object is acceptable, so an existing machine object
    // can still be refused here.
    if (!blocks::user_pick_candidate(selection, object))
        return frameset::quoted(action.text) + " is no object the selection of " + frameset::quoted(action.field) +
               " takes";
    session.idle();
    return {};
}

// Finds the field by its title within the row, as a pick finds its side, but accepts widgets of
// other classes than groups too. A hidden or insensitive field counts as missing, since a user
// could not type into it.
std::string play_type_row(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP* row = row_of(session, action, why);
    if (!row)
        return why;
    Velkor::UICOMP* field = row_widget(row, action.field, false);
    if (!field || !field->is_visible() || !field->is_sensitive())
        return "row " + std::to_string(action.code) + " shows no field " + frameset::quoted(action.field) +
               " to type into";
    frameset::user_types(field, action.text.c_str());
    // The focus moves on: the host takes what the field holds, without an event.
    frameset::user_commits(field);
    session.idle();
    return {};
}

// `VERB "LIST" N "TITLE" WORD`.
std::string read_row_title_word(const char* verb, const std::string& rest, Action& action)
{
    // One message serves all the ways the line can be malformed, and names the verb that was used.
    const std::string usage = std::string(verb) + " needs a quoted list title, a row, a quoted title and a word";
    std::string after;
    if (!quoted_word(rest, action.target, after))
        return usage;
    // For `"Pairs" 2 "First" HEAD.occ` the text left here is `2 "First" HEAD.occ`: the blank is at
    // 1, so "2" becomes the row and the search for the quoted title starts at position 2. The
    // title must follow after exactly that blank.
    const std::size_t gap = after.find(' ');
    std::string title;
    std::string word;
    if (gap == std::string::npos || !parse_int(after.substr(0, gap), action.code) ||
        !quoted_word(after.substr(gap + 1), title, word))
        return usage;
    // Exactly one word may remain; a missing or an extra one is an error.
    const std::vector<std::string> words = words_of(word);
    if (words.size() != 1)
        return usage;
    action.field = title;
    action.text = unquoted(words.front());
    return {};
}

// Both verbs share the parser, which uses the verb only in its message. The last word means an
// entity name to `pick-machine` and the text to enter to `type-row`.
const ScriptActions machineModelScriptActions = {
    {"pick-machine",
     [](const std::string& rest, Action& action) { return read_row_title_word("pick-machine", rest, action); },
     play_pick_machine},
    {"type-row", [](const std::string& rest, Action& action) { return read_row_title_word("type-row", rest, action); },
     play_type_row},
};

} // namespace

} // namespace hostprogram
