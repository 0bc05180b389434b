/*
 * Gives a cut-level builder the state a scenario describes and lets a script work the dialog's
 * level handles, manipulators and object selections. The setting handlers check each line and
 * store it in the CutLevelScenario part; the set-up step then creates the named faces and datum
 * planes and fills the builder, with defaults for what was not given. Script actions come in
 * pairs: a reader turns the text into an Action, and a player finds the shown control, acts on it
 * as a user would and lets the session idle. Entity names tie the halves together, since ranges
 * and picks both look objects up by name. An empty string means success throughout, other text is
 * the reason for a failure.
 */
#include "CutLevelSetup.hxx"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/CutLevel.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Util.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// Guards the static_cast in set_up_cut_levels, so it must name the class that is cast to there.
constexpr const char* CutLevelBuilder = "Velkor::CamBuilder::CutLevel";
// A cut-level builder a scenario gives no ranges has these: depth, depth per cut.
constexpr double DefaultRanges[3][2] = {{10.0, 2.0}, {25.0, 5.0}, {40.0, 5.0}};
// Used with unit 0, a length, when the scenario has no `cut-level-depth-per-cut`.
constexpr double DefaultCommonDepthPerCut = 5.0;
constexpr int MaxScenarioRanges = 64;

// Has to run before set_up_ranges, which looks the range objects up by the names given here.
void make_entities(const CutLevelScenario& levels)
{
    for (const CutLevelScenario::Entity& entity : levels.entities) {
        if (entity.datumPlane)
            vellum::make_datum_plane(entity.name, entity.zc, entity.normal);
        else
            vellum::make_face(entity.name, entity.zc, entity.normal);
    }
}

// The defaults are all or nothing: a single declared range replaces all three of them.
void set_up_ranges(CB::CutLevel* builder, const CutLevelScenario& levels)
{
    if (levels.ranges.empty()) {
        for (const auto& [depth, perCut] : DefaultRanges)
            builder->AddRange(depth, perCut);
        return;
    }
    // A range without an object passes 0; otherwise store_range has made sure that the name was
    // declared, so the entity has been made by now.
    for (const CutLevelScenario::Range& range : levels.ranges)
        builder->AddRange(range.depth, range.depthPerCut, range.object.empty() ? 0 : vellum::entity_named(range.object));
}

void set_up_cut_levels(Velkor::OM::Object* object, const CutLevelScenario& levels)
{
    // Done before the class test, so that `face` and `datum-plane` lines create their entities for
    // other builders' dialogs too, where `pick` can name them.
    make_entities(levels);
    if (!Velkor::OM::registry::is_a(object, CutLevelBuilder))
        return;
    auto* builder = static_cast<CB::CutLevel*>(object);
    builder->SetPartTopZc(levels.topZc.value_or(0.0));
    set_up_ranges(builder, levels);
    // Follows the ranges, so the type the scenario asks for, or UserDefined, stands whatever
    // adding them did to it.
    builder->SetRangeTypeDirectly(levels.rangeType.value_or(CB::CutLevel::UserDefined));
    // Unlike its neighbours this has no default here: without a `cut-levels` line the builder
    // keeps the type it came with.
    if (levels.cutLevelType)
        builder->SetProperty("cut_level_type", *levels.cutLevelType);
    CB::DepthPerCut* common = builder->GetDepthPerCutBuilder();
    // Value and unit come from one pair, so they are either both the scenario's or both the
    // defaults.
    common->GetDistanceBuilder()->SetValue(levels.depthPerCut ? levels.depthPerCut->first : DefaultCommonDepthPerCut);
    common->GetDistanceBuilder()->SetUnit(levels.depthPerCut ? levels.depthPerCut->second : 0);
    common->SetToolDiameter(levels.toolDiameter.value_or(0.0));
    // Comes after the value, unit and tool diameter, so that all three are in place when it is
    // called.
    common->KeepApplied();
    builder->GetDistBelow()->SetValue(levels.distanceBelow.value_or(0.0));
    builder->SetRestricted(levels.restricted.value_or(false));
    builder->SetOptimizedAllowed(levels.optimizedAllowed.value_or(true));
    // Set after the ranges have been added, so the scenario's answer, false by default, has the
    // last word over them.
    builder->SetRangesChangedByUser(levels.edited.value_or(false));
    builder->SetTopDisplayed(levels.topShown.value_or(true));
}

// Accepts 0 to `last`, both included, and leaves `into` untouched otherwise. With `last` 2, a 3 is
// answered with "not a range type (0 to 2): 3".
std::string store_choice(Args a, const char* what, int last, std::optional<int>& into)
{
    const int value = a.integer(0);
    if (value < 0 || value > last)
        return std::string("not ") + what + " (0 to " + std::to_string(last) + "): " + a.text(0);
    into = value;
    return {};
}

// Serves both `face` and `datum-plane`. A name may be used once across the two kinds, because
// ranges and picks refer to an entity by its name alone.
std::string store_entity(Scenario& s, Args a, bool datumPlane)
{
    CutLevelScenario& levels = s.part<CutLevelScenario>();
    CutLevelScenario::Entity entity;
    entity.name = a.text(0);
    entity.datumPlane = datumPlane;
    entity.zc = a.number(1);
    for (const CutLevelScenario::Entity& other : levels.entities)
        if (other.name == entity.name)
            return "an entity named " + quoted(entity.name) + " is declared already";
    // Only `datum-plane` has a third argument, a single text holding all three numbers; without it
    // the entity keeps the default normal of its struct.
    if (a.has(2)) {
        std::vector<double> normal;
        if (!finite_numbers(a.text(2), 3, normal))
            return "the normal is three finite numbers I J K";
        std::copy(normal.begin(), normal.end(), entity.normal);
        if (entity.normal[0] == 0.0 && entity.normal[1] == 0.0 && entity.normal[2] == 0.0)
            return "not a normal: the zero vector";
    }
    levels.entities.push_back(entity);
    return {};
}

// Checks a range completely before storing it, so a refused line leaves the list as it was. Ranges
// stay in the order of their lines; they are not sorted by depth.
std::string store_range(Scenario& s, Args a, int line)
{
    CutLevelScenario& levels = s.part<CutLevelScenario>();
    // Tested before the append, so the 64th range is still taken and the 65th refused.
    if (levels.ranges.size() >= MaxScenarioRanges)
        return "at most " + std::to_string(MaxScenarioRanges) + " ranges";
    CutLevelScenario::Range range{a.number(0), a.number(1), a.has(2) ? a.text(2) : std::string(), line};
    if (range.depth <= 0.0)
        return "a range lies below the top: its depth is above 0";
    // A depth per cut of 0 is accepted, whereas the range's own depth must be above 0.
    if (range.depthPerCut < 0.0)
        return "a depth per cut is not negative";
    // Depths are compared with a tolerance, as exact equality would let near-identical ones
    // through: 25 and 25.0000000001 count as the same depth, 25 and 25.001 do not.
    for (const CutLevelScenario::Range& other : levels.ranges)
        if (std::fabs(other.depth - range.depth) < 1e-9)
            return "a range at that depth is declared already";
    if (!range.object.empty()) {
        // The entity has to be declared on an earlier line; this is what lets set_up_ranges look
        // the name up without a check of its own.
        bool declared = false;
        for (const CutLevelScenario::Entity& entity : levels.entities)
            declared = declared || entity.name == range.object;
        if (!declared)
            return "no face or datum plane " + quoted(range.object) + " declared before";
    }
    levels.ranges.push_back(range);
    return {};
}

// Overwrites whatever is there and returns the empty "accepted" string, which lets a handler with
// nothing to check be a single expression.
template <class T>
std::string store_once(std::optional<T>& into, T value)
{
    into = value;
    return {};
}

// Values go into optionals without their defaults, so that set_up_cut_levels can tell a line that
// was given from one that was not; the defaults belong there.
const ScenarioSettings cutLevelScenarioSettings = {
    {"face", "w n", false, nullptr, [](Scenario& s, Args a, int) { return store_entity(s, a, false); }},
    {"datum-plane", "w n t?", false, nullptr, [](Scenario& s, Args a, int) { return store_entity(s, a, true); }},
    {"cut-level-top", "n", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) { return store_once(s.part<CutLevelScenario>().topZc, a.number(0)); }},
    {"cut-level-range", "n n w?", false, CutLevelBuilder,
     [](Scenario& s, Args a, int line) { return store_range(s, a, line); }},
    {"cut-level-range-type", "i", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) { return store_choice(a, "a range type", 2, s.part<CutLevelScenario>().rangeType); }},
    {"cut-levels", "i", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) {
         return store_choice(a, "a cut-level type", 2, s.part<CutLevelScenario>().cutLevelType);
     }},
    {"cut-level-depth-per-cut", "n i", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) {
         // The unit decides how the number is meant: `50 1` is 50 percent of the tool, `50 0` a
         // length of 50. Both arguments are checked before the pair is stored, so the two never
         // come from different lines.
         if (a.integer(1) != 0 && a.integer(1) != 1)
             return std::string("the unit is 0 (a length) or 1 (percent of the tool): ") + a.text(1);
         if (a.number(0) < 0.0)
             return std::string("a depth per cut is not negative");
         s.part<CutLevelScenario>().depthPerCut = std::make_pair(a.number(0), a.integer(1));
         return std::string();
     }},
    {"cut-level-tool", "n", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) {
         if (a.number(0) < 0.0)
             return std::string("a tool diameter is not negative");
         return store_once(s.part<CutLevelScenario>().toolDiameter, a.number(0));
     }},
    {"cut-level-below", "n", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) { return store_once(s.part<CutLevelScenario>().distanceBelow, a.number(0)); }},
    {"cut-level-restricted", "b", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) { return store_once(s.part<CutLevelScenario>().restricted, a.flag(0)); }},
    {"cut-level-optimized", "b", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) { return store_once(s.part<CutLevelScenario>().optimizedAllowed, a.flag(0)); }},
    {"cut-level-edited", "b", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) { return store_once(s.part<CutLevelScenario>().edited, a.flag(0)); }},
    {"cut-level-top-shown", "b", true, CutLevelBuilder,
     [](Scenario& s, Args a, int) { return store_once(s.part<CutLevelScenario>().topShown, a.flag(0)); }},
};

// The Cut Levels dialog opens on the cut-level builder itself, as the
// milling operation dialogs open it by class name.
const DialogFamilies cutLevelDialogFamilies = {
    {"Velkor::CamUI::CutLevel", CutLevelBuilder, CutLevelBuilder, false},
};

// The step runs for builders of other classes as well; set_up_cut_levels sorts them out after
// making the entities.
const HostSetupSteps cutLevelSetupSteps = {
    {SetupMoment::Builder, "cut-levels",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_cut_levels(builder, scenario.part<CutLevelScenario>());
     }},
};

// ---- script actions ----------------------------------------------------------

bool is_shown_handle(Velkor::OM::Object* object, const char* className)
{
    // The class test has to come first: the cast to a handle is valid only once it has succeeded.
    return Velkor::OM::registry::is_a(object, className) && static_cast<Velkor::UIFW_handle*>(object)->is_shown();
}

// A shown component of the dialog that owns a shown drag handle and a shown
// floating input box: the handle of the current level.
struct LevelHandle {
    // Both pointers start as null and are filled independently; a component counts as a level
    // handle only when both are set.
    Velkor::UIFW_linear_handle* drag = nullptr;
    Velkor::UIFW_gwif_dialog* box = nullptr;
};

// Looks at the direct children only. If several qualify, the last one is kept, and the result may
// be half filled, so a caller has to check both pointers.
LevelHandle level_handle_of(const frameset::Node& node)
{
    LevelHandle found;
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(node.component)) {
        if (is_shown_handle(child, "Velkor::UIFW_linear_handle"))
            found.drag = static_cast<Velkor::UIFW_linear_handle*>(child);
        else if (Velkor::OM::registry::is_a(child, "Velkor::UIFW_gwif_dialog") &&
                 static_cast<Velkor::UIFW_gwif_dialog*>(child)->is_visible() &&
                 static_cast<Velkor::UIFW_gwif_dialog*>(child)->shows_number())
            found.box = static_cast<Velkor::UIFW_gwif_dialog*>(child);
    }
    return found;
}

// Finds the first component the search accepts with both parts shown. The result has either both
// pointers or neither, so a caller may test just the one it uses. `why` is filled only for the
// second case.
LevelHandle shown_level_handle(frameset::Session& session, std::string& why)
{
    const frameset::Node* found = reachable_match(
        session.tree().tree(),
        [](const frameset::Node& node) {
            const LevelHandle handle = level_handle_of(node);
            return handle.drag && handle.box;
        },
        why);
    if (!found)
        why = "no level handle is shown" + (why.empty() ? std::string() : " (" + why + ")");
    // The parts are collected again here because the predicate hands back only whether a node
    // matched.
    return found ? level_handle_of(*found) : LevelHandle{};
}

std::string play_drag_level(frameset::Session& session, const Action& action)
{
    std::string why;
    const LevelHandle handle = shown_level_handle(session, why);
    if (!handle.drag)
        return why;
    // The distance is there because read_numbers accepts the action only with exactly one finite
    // number.
    frameset::user_drags(handle.drag, action.numbers.at(0), true);
    session.idle();
    return {};
}

// Enters a number in the box item whose label equals the quoted field exactly. The first item with
// that label decides: if it cannot be reached, the action fails without trying further ones.
std::string play_type_level(frameset::Session& session, const Action& action)
{
    std::string why;
    const LevelHandle handle = shown_level_handle(session, why);
    if (!handle.box)
        return why;
    for (int item = 0; item < handle.box->item_count(); ++item) {
        if (action.field != handle.box->item_label(item))
            continue;
        if (!frameset::user_enters_floating_item(handle.box, item, action.numbers.at(0)))
            return "the level handle's " + quoted(action.field) + " is hidden or insensitive";
        session.idle();
        return {};
    }
    return "the level handle has no " + quoted(action.field);
}

// The shown linear handle along `axis` of a utility in the graphics window (a manipulator).
Velkor::UIFW_linear_handle* manipulator_handle(frameset::Session& session, int axis, std::string& why)
{
    // Filled by the lambda through its reference; the search is run for this side effect, and the
    // node it returns is not used.
    Velkor::UIFW_linear_handle* handle = nullptr;
    reachable_match(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            if (!Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_util"))
                return false;
            for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(node.component)) {
                if (!is_shown_handle(child, "Velkor::UIFW_linear_handle"))
                    continue;
                Velkor::Vector3 direction;
                static_cast<Velkor::UIFW_linear_handle*>(child)->AskDirection(&direction);
                const double along[3] = {direction.x, direction.y, direction.z};
                // The sign is dropped, so a handle pointing along (-1, 0, 0) counts as X. A unit
                // direction halfway between the axes, about (0.71, 0.71, 0), passes for both X and
                // Y. The first handle found is kept.
                if (std::fabs(along[axis]) > 0.5 && !handle)
                    handle = static_cast<Velkor::UIFW_linear_handle*>(child);
            }
            return handle != nullptr;
        },
        why);
    // `axis` is 0 or 1, as read_drag_manipulator allows only X and Y, so anything but 0 can be
    // reported as Y.
    if (!handle)
        why = std::string("no manipulator handle along ") + (axis == 0 ? "X" : "Y") + " is shown" +
              (why.empty() ? std::string() : " (" + why + ")");
    return handle;
}

std::string play_drag_manipulator(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UIFW_linear_handle* handle = manipulator_handle(session, action.code, why);
    if (!handle)
        return why;
    frameset::user_drags(handle, action.numbers.at(0), true);
    session.idle();
    return {};
}

std::string play_snap(frameset::Session& session, const Action& action)
{
    const double point[3] = {action.numbers.at(0), action.numbers.at(1), action.numbers.at(2)};
    // 0 means that nothing took the point; reporting it keeps a script from going on as if the
    // snap had worked.
    if (frameset::user_snaps_to(point) == 0)
        return "nothing in the dialog takes snapped points";
    session.idle();
    return {};
}

// The selection of the block titled `title` (its own label, or its group's); `row`: that row of its list.
Velkor::UICOMP_selection* selection_of(frameset::Session& session, const std::string& title, int row, std::string& why)
{
    // `row` is negative when the script names no row; the selection is then looked for directly
    // under the titled block.
    const frameset::Node* block = reachable_named(
        session.tree().tree(), [&](const frameset::Node& node) { return match_label(title, node.component->ask_label()); },
        why);
    if (!block) {
        why = quoted(title) + " " + (why.empty() ? "is not in the dialog" : why);
        return nullptr;
    }
    Velkor::OM::Object* owner = block->component;
    if (row >= 0) {
        Velkor::UICOMP_list* list = nullptr;
        for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(owner))
            if (Velkor::OM::registry::is_a(child, "Velkor::UICOMP_list"))
                list = static_cast<Velkor::UICOMP_list*>(child);
        // Empty places in the list are dropped before counting, so rows are numbered from 0 over
        // the components that exist: with A, an empty place and B, row 1 is B.
        std::vector<Velkor::UICOMP*> rows;
        for (Velkor::UICOMP* shown : list ? list->ask_comps() : std::vector<Velkor::UICOMP*>{})
            if (shown)
                rows.push_back(shown);
        // A block without a list ends here too, since its rows are empty and even row 0 is out of
        // range.
        if (row >= static_cast<int>(rows.size())) {
            why = quoted(title) + " has no row " + std::to_string(row);
            return nullptr;
        }
        // From here on the row takes the block's place, so the loop below finds the selection of
        // that row and not one beside the list.
        owner = rows[static_cast<std::size_t>(row)];
    }
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(owner))
        if (Velkor::OM::registry::is_a(child, "Velkor::UICOMP_selection"))
            return static_cast<Velkor::UICOMP_selection*>(child);
    why = quoted(title) + " selects no objects";
    return nullptr;
}

// Selects a named entity as a user would, or clears the selection with "none". `action.to` carries
// the row, or -1 when read_pick saw none.
std::string play_pick(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_selection* selection = selection_of(session, action.target, action.to, why);
    if (!selection)
        return why;
    if (!selection->is_visible() || !selection->is_sensitive())
        return "the selection of " + quoted(action.target) + " cannot be reached";
    // The word "none" is reserved: it becomes 0, so an entity of that name cannot be picked. The
    // test that follows tells this wanted 0 from the 0 of an unknown name.
    const Velkor::OM::tag_t object = action.text == "none" ? 0 : vellum::entity_named(action.text);
    if (action.text != "none" && !object)
        return "no face or datum plane " + quoted(action.text);
    // The selection may still refuse the object; its reason arrives in `why` and goes into the
    // message.
    if (!selection->user_select(object, why))
        return quoted(action.text) + ": " + why;
    session.idle();
    return {};
}

// Called with 1 or 3 wanted numbers; the wording of the failure knows only these two, so another
// count needs a message of its own.
std::string read_numbers(const std::string& verb, const std::string& rest, std::size_t wanted, Action& action)
{
    if (!finite_numbers(rest, wanted, action.numbers))
        return verb + (wanted == 1 ? " needs a finite distance" : " needs three finite coordinates X Y Z");
    return {};
}

// Splits the text into the quoted label and the rest, and the rest may be quoted as well: `"Depth"
// 12.5` gives the field Depth and the number 12.5.
std::string read_type_level(const std::string& rest, Action& action)
{
    std::string field;
    std::string value;
    double number = 0.0;
    if (!quoted_word(rest, field, value) || !finite_number(unquoted(value), number))
        return "type-level needs a quoted item of the level handle's box and a finite number";
    action.field = field;
    action.numbers = {number};
    return {};
}

std::string read_drag_manipulator(const std::string& rest, Action& action)
{
    const std::vector<std::string> words = words_of(rest);
    double distance = 0.0;
    // The axis becomes an index, X 0 and Y 1, which manipulator_handle uses to choose a component
    // of the direction. With no words at all, -1 avoids reading words[0] and leads to the message
    // below.
    action.code = words.empty() ? -1 : word_index(words[0], {"X", "Y"});
    if (words.size() != 2 || action.code < 0 || !finite_number(words[1], distance))
        return "drag-manipulator needs X or Y and a finite distance";
    action.numbers = {distance};
    return {};
}

// pick "BLOCK" NAME, or pick "LIST" ROW NAME; NAME none clears the selection.
std::string read_pick(const std::string& rest, Action& action)
{
    std::string title;
    std::string after;
    if (!quoted_word(rest, title, after))
        return "pick needs a quoted block or list title";
    const std::vector<std::string> words = words_of(after);
    action.target = title;
    action.to = -1;
    // Two words are a row and a name: `"Ranges" 1 TOP` sets `to` to 1 and `text` to TOP. A
    // negative or non-numeric row falls through and is refused below, as the word count is not 1.
    if (words.size() == 2 && parse_int(words[0], action.to) && action.to >= 0) {
        action.text = words[1];
        return {};
    }
    // A single word is taken as the entity's name even if it consists of digits; a row needs a
    // name after it.
    if (words.size() != 1)
        return "pick needs a block title and an entity name (or none), or a list title, a row and an entity name";
    action.text = words[0];
    return {};
}

// Each entry has a reader, which needs no session and can refuse malformed text before any dialog
// is touched, and a player that relies on what the reader stored. The numbers a player takes with
// at() must match the count its reader demands: 1 for the drags, 3 for `snap`.
const ScriptActions cutLevelScriptActions = {
    {"drag-level", [](const std::string& rest, Action& action) { return read_numbers("drag-level", rest, 1, action); },
     play_drag_level},
    {"type-level", read_type_level, play_type_level},
    {"drag-manipulator", read_drag_manipulator, play_drag_manipulator},
    {"snap", [](const std::string& rest, Action& action) { return read_numbers("snap", rest, 3, action); }, play_snap},
    {"pick", read_pick, play_pick},
};

} // namespace

} // namespace hostprogram
