// tessaro-host: the surface-contour non-cutting move dialog on a stand-in
// surface-contour non-cutting builder (its engage/retract types, its
// transfers with or without each part, their allow flags, methods and event
// sets), the hole-machining one on a cylinder or thread milling builder, and
// the action that adds an event in the events editor a button opens.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ItemFile.hxx"
#include "Play.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/NcmHoleMachiningBuilders.hxx"
#include "artisan/NcmScBuilder.hxx"
#include "artisan/NcmScParts.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// What the surface-contour settings declare (Scenario::part).
struct NcmScScenario {
    // The first number indexes the moves table in set_up_sc, the second is the type code for
    // SetType. Entries are applied in the order declared.
    std::vector<std::pair<int, int>> engageTypes; // by move, as sc-engage-type names them
    struct Transfer {
        // Unset leaves the builder's parts as they are. Once set it holds three flags, since
        // sc-transfer-parts stores a vector of that size.
        std::optional<std::vector<bool>> parts; // approach, departure, traverse
        // Unlike parts, the two allow flags are passed on even when the scenario says nothing, so
        // false is then what the builder gets.
        bool allowSame = false;
        bool allowToolAxis = false;
        std::vector<std::pair<int, int>> methods;  // by move: approach, departure, traverse
        std::vector<std::pair<int, int>> refusals; // by move: the code its events operation answers
    };
    Transfer transfers[3]; // between regions, within regions, initial and final
    // One list for all three transfers; sc-event names no transfer.
    std::vector<std::pair<std::string, std::string>> events;
    // Unset leaves the builder's own setting alone.
    std::optional<bool> toolAxisChange;
};

// A word's position is its index in transfers, and set_up_sc pairs 0, 1 and 2 with the builder's
// three getters in this same order. Reordering the words alone would send settings to the wrong
// transfer.
constexpr std::initializer_list<const char*> ScTransferWords = {"between-regions", "within-regions", "initial-final"};
// Approach is 0, departure 1 and traverse 2. These numbers index the parts flags and the property
// names in set_up_sc_transfer, and are cast to the builder's Move there.
constexpr std::initializer_list<const char*> ScMoveWords = {"approach", "departure", "traverse"};

// An unknown word leaves a negative index in transfer, so a caller must return the message before
// it indexes transfers.
std::string sc_transfer_of(Args a, int& transfer)
{
    transfer = word_index(a.text(0), ScTransferWords);
    return transfer < 0 ? not_one_of("a transfer (between-regions, within-regions, initial-final)", a.text(0))
                        : std::string();
}

// Takes a single word and not the whole Args, because sc-transfer-parts reads several moves from
// one setting. As with sc_transfer_of, the index is good only when the answer is empty.
std::string sc_move_of(const std::string& word, int& move)
{
    move = word_index(word, ScMoveWords);
    return move < 0 ? not_one_of("a move (approach, departure, traverse)", word) : std::string();
}

// Needs the whole scenario beside its own transfer, because the events are common to the three.
void set_up_sc_transfer(Velkor::CamBuilder::NcmTransferBuilder* builder, const NcmScScenario::Transfer& declared,
                        const NcmScScenario& scenario)
{
    using Move = Velkor::CamBuilder::NcmTransferBuilder::Move;
    // By move index. The third name ends in _type and not _method, so the names are listed rather
    // than built from the move word.
    static const char* const methods[] = {"approach_method", "departure_method", "traverse_type"};
    if (declared.parts)
        builder->SetParts((*declared.parts)[0], (*declared.parts)[1], (*declared.parts)[2]);
    builder->SetAllowSame(declared.allowSame);
    builder->SetAllowToolAxis(declared.allowToolAxis);
    // "sc-transfer-method between-regions departure 2" was stored as {1, 2} and becomes
    // SetProperty("departure_method", 2).
    for (const auto& [move, code] : declared.methods)
        builder->SetProperty(methods[move], code);
    // The cast relies on Move having approach, departure and traverse as 0, 1 and 2, the order of
    // ScMoveWords.
    for (const auto& [move, code] : declared.refusals)
        builder->RefuseEventSet(static_cast<Move>(move), code);
    builder->SetAvailableEvents(scenario.events);
}

// The setup step calls this for hole builders too, so another class is an ordinary case and
// returns without a change.
void set_up_sc(Velkor::OM::Object* object, const NcmScScenario& scenario)
{
    namespace CB = Velkor::CamBuilder;
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::NcmScBuilder"))
        return;
    auto* sc = static_cast<CB::NcmScBuilder*>(object);
    using Move = CB::NcmScEngRetBuilder* (CB::NcmScBuilder::*)();
    // Getters in the order of the words in sc-engage-type: "retract-open-area" is word 3 and calls
    // GetRetractOpenAreaBuilder. The stored index is used unchecked below, so the two lists must
    // keep the same length and order.
    static constexpr Move moves[] = {
        &CB::NcmScBuilder::GetEngageOpenAreaBuilder,  &CB::NcmScBuilder::GetEngageAgainstCheckBuilder,
        &CB::NcmScBuilder::GetEngageInitialBuilder,   &CB::NcmScBuilder::GetRetractOpenAreaBuilder,
        &CB::NcmScBuilder::GetRetractAgainstCheckBuilder, &CB::NcmScBuilder::GetRetractFinalBuilder};
    for (const auto& [move, type] : scenario.engageTypes)
        (sc->*moves[move])()->SetType(type);
    // All three run even if the scenario declares no transfer, since the allow flags and the event
    // list are written each time.
    set_up_sc_transfer(sc->GetTransferBetweenRegionsBuilder(), scenario.transfers[0], scenario);
    set_up_sc_transfer(sc->GetTransferWithinRegionsBuilder(), scenario.transfers[1], scenario);
    set_up_sc_transfer(sc->GetTransferInitialFinalBuilder(), scenario.transfers[2], scenario);
    if (scenario.toolAxisChange)
        sc->SetAppliesToolAxisChange(*scenario.toolAxisChange);
}

constexpr const char* NcmScBuilderClass = "Velkor::CamBuilder::NcmScBuilder";
constexpr const char* HoleBuilderClass = "Velkor::CamBuilder::NcmHoleMachining";

// What the hole-machining settings declare (Scenario::part).
struct NcmHoleScenario {
    // The first number indexes the moves table in set_up_hole, the second is the type code.
    std::vector<std::pair<int, int>> engageTypes;                     // engage, initial, retract, final
    std::vector<std::pair<int, std::pair<bool, bool>>> engageAllows; // circular, none
    std::vector<std::pair<int, int>> transferTypes;                  // initial, final
    // Property names with their values, handed to SetProperty as they are, so another plain
    // property needs a setting but no new field.
    std::vector<std::pair<std::string, int>> values;                 // overlap_type, cutcom_type
};

// Same order as the getters in set_up_hole: engage 0, initial-engage 1, retract 2, final 3.
constexpr std::initializer_list<const char*> HoleMoveWords = {"engage", "initial-engage", "retract", "final"};

// Counterpart of set_up_sc for the hole builders, with the same early return for any other class.
void set_up_hole(Velkor::OM::Object* object, const NcmHoleScenario& scenario)
{
    namespace CB = Velkor::CamBuilder;
    if (!Velkor::OM::registry::is_a(object, HoleBuilderClass))
        return;
    auto* hole = static_cast<CB::NcmHoleMachining*>(object);
    using Move = CB::NcmHoleMachiningEngRet* (CB::NcmHoleMachining::*)();
    static constexpr Move moves[] = {&CB::NcmHoleMachining::GetEngage, &CB::NcmHoleMachining::GetInitialEngage,
                                     &CB::NcmHoleMachining::GetRetract, &CB::NcmHoleMachining::GetFinalRetract};
    for (const auto& [move, type] : scenario.engageTypes)
        (hole->*moves[move])()->SetType(type);
    // Types and allow flags are kept in separate lists, so a move may have either without the
    // other.
    for (const auto& [move, allows] : scenario.engageAllows)
        (hole->*moves[move])()->SetAllows(allows.first, allows.second);
    // The setting stores 0 for initial or 1 for final and refuses other words, so what is not 0 is
    // final.
    for (const auto& [which, code] : scenario.transferTypes)
        which == 0 ? hole->SetInitialTransferType(code) : hole->SetFinalTransferType(code);
    for (const auto& [property, value] : scenario.values)
        hole->SetProperty(property, value);
}

// Where a word selects an index, it is checked before the scenario part is touched, so a refused
// setting stores nothing. An empty string means stored.
const ScenarioSettings ncmScScenarioSettings = {
    {"sc-engage-type", "w i", false, NcmScBuilderClass,
     [](Scenario& s, Args a, int) {
         // The position in this list is what gets stored, and set_up_sc uses it to pick the
         // getter.
         const int move = word_index(a.text(0), {"open-area", "against-check", "initial", "retract-open-area",
                                                 "retract-against-check", "final"});
         if (move < 0)
             return not_one_of("an engage or retract move (open-area, against-check, initial, retract-open-area, "
                               "retract-against-check, final)",
                               a.text(0));
         s.part<NcmScScenario>().engageTypes.emplace_back(move, a.integer(1));
         return std::string();
     }},
    {"sc-transfer-parts", "w W?", false, NcmScBuilderClass,
     [](Scenario& s, Args a, int) {
         int transfer = 0;
         if (std::string why = sc_transfer_of(a, transfer); !why.empty())
             return why;
         // Starts with all three off, so a transfer named without moves is declared to have none
         // of its parts. "within-regions approach traverse" gives true, false, true.
         std::vector<bool> parts(3, false);
         for (std::size_t i = 1; i < a.size(); ++i) {
             int move = 0;
             if (std::string why = sc_move_of(a.text(i), move); !why.empty())
                 return why;
             parts[static_cast<std::size_t>(move)] = true;
         }
         // Replaces the flags of an earlier setting for the same transfer instead of adding to
         // them.
         s.part<NcmScScenario>().transfers[transfer].parts = parts;
         return std::string();
     }},
    {"sc-transfer-allow", "w w b", false, NcmScBuilderClass,
     [](Scenario& s, Args a, int) {
         int transfer = 0;
         if (std::string why = sc_transfer_of(a, transfer); !why.empty())
             return why;
         const int what = word_index(a.text(1), {"same", "tool-axis"});
         if (what < 0)
             return not_one_of("an allow flag (same, tool-axis)", a.text(1));
         // Must be a reference: the conditional below picks one of its two flags and assigns
         // straight into the scenario.
         NcmScScenario::Transfer& declared = s.part<NcmScScenario>().transfers[transfer];
         (what == 0 ? declared.allowSame : declared.allowToolAxis) = a.flag(2);
         return std::string();
     }},
    {"sc-transfer-method", "w w i", false, NcmScBuilderClass,
     [](Scenario& s, Args a, int) {
         int transfer = 0;
         int move = 0;
         if (std::string why = sc_transfer_of(a, transfer); !why.empty())
             return why;
         if (std::string why = sc_move_of(a.text(1), move); !why.empty())
             return why;
         s.part<NcmScScenario>().transfers[transfer].methods.emplace_back(move, a.integer(2));
         return std::string();
     }},
    {"sc-events-refuse", "w w i", false, NcmScBuilderClass,
     [](Scenario& s, Args a, int) {
         int transfer = 0;
         int move = 0;
         if (std::string why = sc_transfer_of(a, transfer); !why.empty())
             return why;
         if (std::string why = sc_move_of(a.text(1), move); !why.empty())
             return why;
         s.part<NcmScScenario>().transfers[transfer].refusals.emplace_back(move, a.integer(2));
         return std::string();
     }},
    {"sc-event", "w t", false, NcmScBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<NcmScScenario>().events.emplace_back(a.text(0), a.text(1));
         return std::string();
     }},
    {"sc-tool-axis-change", "b", true, NcmScBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<NcmScScenario>().toolAxisChange = a.flag(0);
         return std::string();
     }},
    {"hole-engage-type", "w i", false, HoleBuilderClass,
     [](Scenario& s, Args a, int) {
         const int move = word_index(a.text(0), HoleMoveWords);
         if (move < 0)
             return not_one_of("an engage or retract move (engage, initial-engage, retract, final)", a.text(0));
         s.part<NcmHoleScenario>().engageTypes.emplace_back(move, a.integer(1));
         return std::string();
     }},
    {"hole-engage-allows", "w b b", false, HoleBuilderClass,
     [](Scenario& s, Args a, int) {
         const int move = word_index(a.text(0), HoleMoveWords);
         if (move < 0)
             return not_one_of("an engage or retract move (engage, initial-engage, retract, final)", a.text(0));
         // The first flag is circular and the second none, the order in which set_up_hole passes
         // them to SetAllows.
         s.part<NcmHoleScenario>().engageAllows.push_back({move, {a.flag(1), a.flag(2)}});
         return std::string();
     }},
    {"hole-transfer-type", "w i", false, HoleBuilderClass,
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"initial", "final"});
         if (which < 0)
             return not_one_of("a transfer (initial, final)", a.text(0));
         s.part<NcmHoleScenario>().transferTypes.emplace_back(which, a.integer(1));
         return std::string();
     }},
    {"hole-overlap", "i", true, HoleBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<NcmHoleScenario>().values.emplace_back("overlap_type", a.integer(0));
         return std::string();
     }},
    {"hole-cutcom", "i", true, HoleBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<NcmHoleScenario>().values.emplace_back("cutcom_type", a.integer(0));
         return std::string();
     }},
};

const DialogFamilies ncmScDialogFamilies = {
    {"Velkor::CamUI::NcmSc", NcmScBuilderClass, NcmScBuilderClass, false},
    {"Velkor::CamUI::NcmHoleMachining", "Velkor::CamBuilder::NcmCylinderMachining", HoleBuilderClass, false},
};

// Both setups are called for any builder, and each leaves a class other than its own alone.
const HostSetupSteps ncmScSetupSteps = {
    {SetupMoment::Builder, "noncutting-sc",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_sc(builder, scenario.part<NcmScScenario>());
         set_up_hole(builder, scenario.part<NcmHoleScenario>());
     }},
};

// The first list box of the dialog holding a row the user sees as `event`.
Velkor::UICOMP_list_box* list_with_row(const std::vector<frameset::Node>& nodes, const std::string& event, int& row)
{
    // A list's own rows are tried before its child nodes. The text must be equal, with no label
    // matching, and row is written only when a list is returned.
    for (const frameset::Node& node : nodes) {
        if (Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_list_box")) {
            auto* list = static_cast<Velkor::UICOMP_list_box*>(node.component);
            for (int i = 0; i < list->ask_num_items(); ++i)
                if (list->ask_items()[static_cast<std::size_t>(i)] == event) {
                    row = i;
                    return list;
                }
        }
        if (Velkor::UICOMP_list_box* found = list_with_row(node.children, event, row))
            return found;
    }
    return nullptr;
}

// press-and-add-event "BUTTON" "EVENT": presses BUTTON and, in the events
// editor it opens, double-clicks the event EVENT among those that may be
// added; the editor then takes the next answer (`answer N`, else OK).
std::string read_press_and_add_event(const std::string& rest, Action& action)
{
    std::string button;
    std::string afterButton;
    std::string event;
    std::string after;
    // The first call leaves its remainder in afterButton, which the second one reads, so their
    // order matters. Blanks may follow the event; anything else is refused.
    if (!quoted_word(rest, button, afterButton) || !quoted_word(afterButton, event, after) ||
        after.find_first_not_of(" \t") != std::string::npos)
        return "press-and-add-event needs a quoted button label and a quoted event";
    action.target = button;
    action.text = event;
    return {};
}

std::string play_press_and_add_event(frameset::Session& session, const Action& action)
{
    // Has three states: no value while the callback has not run, an empty string once the event
    // was added, or the text of what went wrong. It is shared so that the callback holds it
    // alongside this function.
    auto problem = std::make_shared<std::optional<std::string>>();
    const std::string event = action.text;
    // Set before the press, because the callback has to be waiting when the button opens the
    // editor.
    frameset::drive_next_dialog([problem, event](frameset::Session& editor) {
        int row = -1;
        Velkor::UICOMP_list_box* list = list_with_row(editor.tree().tree(), event, row);
        // The list is tested first, since row is still -1 when none was found. A refused
        // activation gives the same message as a missing event.
        if (!list || !list->user_activate(row)) {
            *problem = "no event " + frameset::quoted(event) + " to add";
            return;
        }
        editor.idle();
        *problem = std::string();
    });
    // Plays the press as an ordinary press action, so the button is found and refused as in any
    // script. The line goes along with it.
    Action press;
    press.kind = Action::Press;
    press.text = action.target;
    press.line = action.line;
    if (std::string why = play(session, press); !why.empty())
        return why;
    // Has to come before the next test, which reads the text inside: with no value there is none
    // to read. It means that the press went through but the callback never ran.
    if (!problem->has_value())
        return frameset::quoted(action.target) + " opened no dialog";
    if (!(*problem)->empty())
        return "in the dialog of " + frameset::quoted(action.target) + ": " + **problem;
    return {};
}

// set-in "PANEL" "FIELD" VALUE: gives the widget titled FIELD inside the
// panel (or group) titled PANEL the value, as `set "FIELD" VALUE` does; for
// panels whose widgets share their labels (the engage and retract types, the
// transfer types between regions and within them).
std::string read_set_in(const std::string& rest, Action& action)
{
    std::string afterPanel;
    std::string value;
    // The panel title goes to target and the field label to field; the remainder must hold more
    // than blanks. That last test also makes sure that the substr below gets a real position.
    if (!quoted_word(rest, action.target, afterPanel) || !quoted_word(afterPanel, action.field, value) ||
        value.find_first_not_of(" \t") == std::string::npos)
        return "set-in needs a quoted panel title, a quoted field label and a value";
    // Leading blanks go first so that a quoted value starts at its quote: for "Between" "Type" 2
    // the text is 2.
    action.text = unquoted(value.substr(value.find_first_not_of(" \t")));
    return {};
}

// A panel's title names it first; a group's own label only where no title does.
const frameset::Node* node_titled(const std::vector<frameset::Node>& nodes, const std::string& title, bool byGroupLabel)
{
    // Depth-first, a node before its children. The flag chooses what is compared in the whole
    // walk: titles of any node, or labels of groups alone. The result points into the given tree
    // and is good only as long as that tree is.
    for (const frameset::Node& node : nodes) {
        const bool named = byGroupLabel
                               ? Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_group") &&
                                     match_label(title, node.component->ask_label()).how != frameset::Naming::None
                               : match_label(title, node.component->ask_title()).how != frameset::Naming::None;
        if (named)
            return &node;
        if (const frameset::Node* found = node_titled(node.children, title, byGroupLabel))
            return found;
    }
    return nullptr;
}

// Searches the whole tree by title before any label is tried, so a titled panel deep inside wins
// over an outer group whose label matches.
const frameset::Node* node_titled(const std::vector<frameset::Node>& nodes, const std::string& title)
{
    const frameset::Node* titled = node_titled(nodes, title, false);
    return titled ? titled : node_titled(nodes, title, true);
}

std::string play_set_in(frameset::Session& session, const Action& action)
{
    const auto& tree = session.tree().tree();
    const frameset::Node* panel = node_titled(tree, action.target);
    if (!panel)
        return "panel " + frameset::quoted(action.target) + " is not in the dialog";
    std::string why;
    // Starts from the panel's children, so a widget with the same label in another panel is not
    // considered, nor is the panel itself.
    const frameset::Node* found = reachable_named(
        panel->children, [&](const frameset::Node& node) { return match_label(action.field, node.component->ask_label()); },
        why);
    if (!found)
        return "widget " + frameset::quoted(action.field) + " of " + frameset::quoted(action.target) + " " +
               (why.empty() ? "is not in the panel" : why);
    // The search above began below the panel and could not see what encloses it. The path from the
    // root is checked here, so a field in a panel the user cannot reach is refused.
    if (std::string hidden = unreachable(path_to(tree, found->component)); !hidden.empty())
        return "widget " + frameset::quoted(action.field) + " of " + frameset::quoted(action.target) + " " + hidden;
    if (!frameset::user_sets(found->component, action.text, why))
        return "widget " + frameset::quoted(action.field) + " refuses " + frameset::quoted(action.text) + ": " + why;
    // Comes after the value was accepted; a refused value returns above and is not delivered.
    session.deliver(found->component);
    return {};
}

// The read function fills the Action from the script text, and the play function later works from
// that Action alone.
const ScriptActions ncmScScriptActions = {
    {"press-and-add-event", read_press_and_add_event, play_press_and_add_event},
    {"set-in", read_set_in, play_set_in},
};

} // namespace

} // namespace hostprogram
