// The tool-path editor's edit actions in the host program: the drive
// method's cut pattern that Extend asks for, the editor builder's scripted
// failures, gouges and the operation's clearance plane, the editor dialogs'
// line, and the script actions on their arrows and plane blocks.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "Reach.hxx"

#include "artisan/ToolPathEditor.hxx"
#include "blocks/Lines.hxx"
#include "blocks/Plane.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Session.hxx"
#include "contora/DriveMethod.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"

namespace hostprogram {

namespace {

// Prepares the tool-path editor's scripted surroundings and plays two user actions on its dialogs.
// Scenario lines are checked as they are read and gathered in PathEditorScenario, which the Host
// step hands to the editor, the drive method and the line dialog. The script actions work later,
// on the open dialog: a reader turns the text into an Action, and a player finds the block by
// label or title, changes it and delivers it to the session. Readers and players return an empty
// string on success and a message otherwise.
struct PathEditorScenario {
    std::optional<int> cutPattern;
    // Operation, code, raised.
    std::vector<std::tuple<int, int, bool>> failures;
    // A point in elements 0 to 2 and a normal in elements 3 to 5; the step passes the two halves
    // as separate pointers.
    std::optional<std::array<double, 6>> clearancePlane;
    std::vector<int> gouges;
    bool gougeAbort = false;
    // Each entry is two end points, X Y Z and X Y Z.
    std::vector<std::array<double, 6>> lines;
};

// The editor builder's journalled edits a scenario may fail.
constexpr int EditorEdits[] = {17, 30, 41, 43, 62};

constexpr const char* EditorOperationBuilder = "Velkor::CamBuilder::OperationBuilder";

// Shared by `tpe-fail` and `tpe-refuse`, which differ only in the flag stored with the code.
// Entries are appended, so several lines add up and reach the editor in scenario order.
std::string store_editor_failure(Scenario& s, Args a, bool raise)
{
    const int operation = a.integer(0);
    // Refusing other numbers here tells the scenario's writer at once, instead of leaving a
    // failure scripted for an edit that isn't in the list.
    if (std::find(std::begin(EditorEdits), std::end(EditorEdits), operation) == std::end(EditorEdits))
        return "not an edit of the tool-path editor builder (17 move, 30 extend, 41 gouges to the clearance plane, "
               "43 reverse, 62 trim): " +
               a.text(0);
    if (a.integer(1) == 0)
        return "a failure needs a code other than 0";
    s.part<PathEditorScenario>().failures.emplace_back(operation, a.integer(1), raise);
    return {};
}

const ScenarioSettings pathEditorScenarioSettings = {
    {"tpe-cut-pattern", "i", true, EditorOperationBuilder,
     [](Scenario& s, Args a, int) {
         s.part<PathEditorScenario>().cutPattern = a.integer(0);
         return std::string();
     }},
    {"tpe-fail", "i i", false, EditorOperationBuilder,
     [](Scenario& s, Args a, int) { return store_editor_failure(s, a, true); }},
    {"tpe-refuse", "i i", false, EditorOperationBuilder,
     [](Scenario& s, Args a, int) { return store_editor_failure(s, a, false); }},
    {"tpe-clearance-plane", "n n n n n n", true, EditorOperationBuilder,
     [](Scenario& s, Args a, int) {
         std::array<double, 6> plane{};
         for (std::size_t i = 0; i < plane.size(); ++i)
             plane[i] = a.number(i);
         // Only an exact zero normal is refused, as it gives no direction. The values 0 0 5 0 0 1
         // pass: a plane through height 5 with its normal along Z. The length of the normal is not
         // changed here.
         if (plane[3] == 0.0 && plane[4] == 0.0 && plane[5] == 0.0)
             return std::string("the clearance plane needs a normal other than 0 0 0");
         s.part<PathEditorScenario>().clearancePlane = plane;
         return std::string();
     }},
    {"tpe-gouges", "I", true, EditorOperationBuilder,
     [](Scenario& s, Args a, int) {
         for (std::size_t i = 0; i < a.size(); ++i) {
             // Places count from 0, so a negative number can't name one.
             if (a.integer(i) < 0)
                 return "not a place on the path: " + a.text(i);
             s.part<PathEditorScenario>().gouges.push_back(a.integer(i));
         }
         return std::string();
     }},
    {"pick-line", "n n n n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         std::array<double, 6> line{};
         for (std::size_t i = 0; i < line.size(); ++i)
             line[i] = a.number(i);
         // The points must differ in at least one coordinate: 0 0 0 0 0 5 is a line, 1 2 3 1 2 3
         // is not.
         if (line[0] == line[3] && line[1] == line[4] && line[2] == line[5])
             return std::string("a line needs two different points");
         s.part<PathEditorScenario>().lines.push_back(line);
         return std::string();
     }},
    {"tpe-gouge-abort", "b", true, EditorOperationBuilder,
     [](Scenario& s, Args a, int) {
         s.part<PathEditorScenario>().gougeAbort = a.flag(0);
         return std::string();
     }},
};

const HostSetupSteps pathEditorSetupSteps = {
    {SetupMoment::Host, "tool-path editor",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         const auto& editor = scenario.part<PathEditorScenario>();
         // The drive method is set only on a parameter object of this class, and its result is
         // what receives the cut pattern.
         if (editor.cutPattern && Velkor::OM::registry::is_a(host.param(), "Velkor::SCOPR"))
             pathedit::set_cut_pattern(contora::set_drive_method(host.param(), 100, true), *editor.cutPattern);
         for (const auto& [operation, code, raise] : editor.failures)
             pathedit::script_editor_failure(operation, code, raise);
         if (editor.clearancePlane)
             pathedit::set_operation_clearance_plane(editor.clearancePlane->data(), editor.clearancePlane->data() + 3);
         // This call and the next run even when the scenario has no such lines; they then pass an
         // empty list and false.
         pathedit::script_gouges(editor.gouges);
         pathedit::script_gouge_abort(editor.gougeAbort);
         for (const auto& line : editor.lines)
             blocks::script_line_dialog(line.data(), line.data() + 3);
     }},
};

// The editor dialogs open on an editor builder of no operation.
const DialogFamilies pathEditorDialogFamilies = {
    {"Velkor::CamUI::TpeMove", "Velkor::CamBuilder::ToolPathEditorBuilder",
     "Velkor::CamBuilder::ToolPathEditorBuilder", false},
    {"Velkor::CamUI::TpeExtend", "Velkor::CamBuilder::ToolPathEditorBuilder",
     "Velkor::CamBuilder::ToolPathEditorBuilder", false},
    {"Velkor::CamUI::TrimToolPath", "Velkor::CamBuilder::ToolPathEditorBuilder",
     "Velkor::CamBuilder::ToolPathEditorBuilder", false},
    {"Velkor::CamUI::TpeGougeCheck", "Velkor::CamBuilder::ToolPathEditorBuilder",
     "Velkor::CamBuilder::ToolPathEditorBuilder", false},
};

// A reachable component of `className` whose label or title is `name`.
template <class Block>
Block* editor_block(frameset::Session& session, const char* className, const std::string& name, std::string& why)
{
    // The class name and the Block type must agree, since the cast at the end relies on the class
    // test made in this filter.
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            // An empty match rules out a node of another class, even when its label is the one
            // asked for.
            if (!Velkor::OM::registry::is_a(node.component, className))
                return LabelMatch{};
            return closer(match_label(name, node.component->ask_label()), match_label(name, node.component->ask_title()));
        },
        why);
    // An empty reason means nothing matched, so the plain wording is used; otherwise the search's
    // own reason follows the quoted name.
    if (!found)
        why = quoted(name) + " " + (why.empty() ? "is not in the dialog" : why);
    return found ? static_cast<Block*>(found->component) : nullptr;
}

// reverse-arrow "LABEL": the user clicks the handle of the arrow LABEL (or of
// the arrow inside the group LABEL, for an arrow without a title of its own),
// which turns it round.
std::string read_reverse_arrow(const std::string& rest, Action& action)
{
    std::string after;
    // Words after the label are refused rather than ignored, so a mistyped action doesn't pass
    // unnoticed.
    if (!quoted_word(rest, action.target, after) || !words_of(after).empty())
        return "reverse-arrow needs the quoted label of an arrow or of its group, and nothing after it";
    return {};
}

// Searches depth first, testing the node itself before its children, and returns the first arrow
// in tree order or null if there is none. An arrow node therefore returns itself, and a group
// returns the first arrow inside it.
const frameset::Node* arrow_under(const frameset::Node& node)
{
    if (Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_direction"))
        return &node;
    for (const frameset::Node& child : node.children)
        if (const frameset::Node* found = arrow_under(child))
            return found;
    return nullptr;
}

// Finds the arrow through its own label or that of a group around it, checks that a user could
// click it, then reverses it.
std::string play_reverse_arrow(frameset::Session& session, const Action& action)
{
    std::string why;
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            // A node counts if it is an arrow or holds one at some depth. This is what lets a
            // group's label stand for an untitled arrow inside it.
            if (!arrow_under(node))
                return LabelMatch{};
            return closer(match_label(action.target, node.component->ask_label()),
                          match_label(action.target, node.component->ask_title()));
        },
        why);
    if (!found)
        return "arrow " + quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    // Goes from the matched node, which may be a group, down to the arrow. The filter above passed
    // over nodes without one, so the result is used with no null test.
    auto* arrow = static_cast<Velkor::UICOMP_direction*>(arrow_under(*found)->component);
    // The click is refused when the arrow is hidden or drawn without a handle, as a user would
    // have nothing to click.
    if (!arrow->ask_visibility() || !arrow->ask_with_handle())
        return "arrow " + quoted(action.target) + " shows no handle to click";
    arrow->user_reverse();
    // Comes after the reversal, so that the session handles the arrow in its new state.
    session.deliver(arrow);
    return {};
}

// specify-plane "LABEL" X Y Z I J K: the user makes a plane through the point
// with that normal in the plane block LABEL (the first one the dialog shows).
std::string read_specify_plane(const std::string& rest, Action& action)
{
    std::string after;
    if (!quoted_word(rest, action.target, after) || !finite_numbers(after, 6, action.numbers))
        return "specify-plane needs the quoted label of a plane block, a point X Y Z and a normal I J K";
    // Numbers 3 to 5 are the normal. It is checked while reading, so the player can build the
    // plane without testing it again.
    if (action.numbers[3] == 0.0 && action.numbers[4] == 0.0 && action.numbers[5] == 0.0)
        return "specify-plane needs a normal other than 0 0 0";
    return {};
}

// Splits the six numbers into point and normal, makes a plane from them and gives it to the block
// as the user's pick, then delivers the block.
std::string play_specify_plane(frameset::Session& session, const Action& action)
{
    std::string why;
    auto* block = editor_block<Velkor::UICOMP_plane>(session, "Velkor::UICOMP_plane", action.target, why);
    if (!block)
        return why;
    const double point[3] = {action.numbers[0], action.numbers[1], action.numbers[2]};
    const double normal[3] = {action.numbers[3], action.numbers[4], action.numbers[5]};
    block->user_picks(blocks::make_plane(point, normal, 1));
    session.deliver(block);
    return {};
}

// Each row is a verb, its reader and its player; the player gets the target and numbers that the
// reader put in the Action.
const ScriptActions pathEditorScriptActions = {
    {"reverse-arrow", read_reverse_arrow, play_reverse_arrow},
    {"specify-plane", read_specify_plane, play_specify_plane},
};

} // namespace

} // namespace hostprogram
