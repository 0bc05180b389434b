// The host state of the thread turning dialog that a scenario declares: the
// lines of the part with their end points, the crest, root and end lines the
// builder holds, the tool length the end offset is computed from; the dialog
// family; and the script action that picks a line at one of its ends.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ThreadTurningBuilder.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Util.hxx"
#include "kernos/Registry.hxx"
#include "lathedlg/ThreadTurningCalls.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// Declares the lines and thread values of a turning dialog, applies them to its builder, and plays
// the pick-line script action. Setting handlers store names and numbers; the Builder step then
// makes a line entity for each declared line, registers its end points and writes the values to
// the builder. pick-line works in two halves: ThreadTurningReadPick checks the words and packs
// them into an Action, and ThreadTurningPlayPick carries that out on the open dialog. Names tie
// all of this together, so a line must be declared before a setting can hold it.
constexpr const char* ThreadTurningBuilderClass = "Velkor::CamBuilder::ThreadTurningBuilder";
// The host entity type of a line.
constexpr int ThreadTurningLineType = 3;
// The refusal text of thread-line repeats this number and has to follow it.
constexpr std::size_t ThreadTurningMostLines = 20;
// Lengths a scenario may give, in part units: far beyond any lathe.
constexpr double ThreadMostLength = 1.0e6;

struct ThreadTurningScenario {
    struct Line {
        std::string name;
        // Start point in elements 0 to 2, end point in 3 to 5. The setup step relies on this when
        // it passes data() and data() + 3 as the two points.
        std::array<double, 6> ends{};
    };
    std::vector<Line> lines;
    std::string crest;
    std::string root;
    std::string end;
    // The optionals tell "not given" from a given 0, which is a valid tool length and pitch
    // distance; an unset one leaves the host's value alone.
    std::optional<double> toolLength;
    std::optional<double> pitchDistance;
    std::optional<int> starts;
};

bool ThreadTurningDeclared(const ThreadTurningScenario& scenario, const std::string& name)
{
    for (const ThreadTurningScenario::Line& line : scenario.lines)
        if (line.name == name)
            return true;
    return false;
}

// Shared by the crest, root and end settings: the member pointer says which name to store. Only a
// line that is already declared is accepted, so thread-line has to come first in the scenario.
std::string ThreadTurningReadHeld(Scenario& s, Args a, std::string ThreadTurningScenario::*held)
{
    ThreadTurningScenario& thread = s.part<ThreadTurningScenario>();
    if (!ThreadTurningDeclared(thread, a.text(0)))
        return "no thread-line declared as " + quoted(a.text(0));
    thread.*held = a.text(0);
    return {};
}

const ScenarioSettings threadTurningScenarioSettings = {
    {"thread-line", "w n n n n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         ThreadTurningScenario& thread = s.part<ThreadTurningScenario>();
         if (ThreadTurningDeclared(thread, a.text(0)))
             return "a line named " + quoted(a.text(0)) + " is declared already";
         if (thread.lines.size() >= ThreadTurningMostLines)
             return std::string("at most 20 lines");
         ThreadTurningScenario::Line line{a.text(0), {}};
         // Argument 0 is the name, so coordinate i comes from argument i + 1: the end point's x,
         // ends[3], is argument 4.
         for (std::size_t i = 0; i < 6; ++i)
             line.ends[i] = a.number(i + 1);
         thread.lines.push_back(line);
         return std::string();
     }},
    {"thread-crest-line", "w", true, ThreadTurningBuilderClass,
     [](Scenario& s, Args a, int) { return ThreadTurningReadHeld(s, a, &ThreadTurningScenario::crest); }},
    {"thread-root-line", "w", true, ThreadTurningBuilderClass,
     [](Scenario& s, Args a, int) { return ThreadTurningReadHeld(s, a, &ThreadTurningScenario::root); }},
    {"thread-end-line", "w", true, ThreadTurningBuilderClass,
     [](Scenario& s, Args a, int) { return ThreadTurningReadHeld(s, a, &ThreadTurningScenario::end); }},
    {"thread-pitch-distance", "n", true, ThreadTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         // Both bounds are accepted. The message writes ThreadMostLength out as 1000000, so it has
         // to change with the constant.
         if (a.number(0) < 0.0 || a.number(0) > ThreadMostLength)
             return std::string("a pitch distance is from 0 to 1000000");
         s.part<ThreadTurningScenario>().pitchDistance = a.number(0);
         return std::string();
     }},
    {"thread-starts", "i", true, ThreadTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<ThreadTurningScenario>().starts = a.integer(0, 1, 99);
         return std::string();
     }},
    {"thread-tool-length", "n", true, ThreadTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         // Unlike the pitch distance, a tool length may be negative, down to the same magnitude.
         if (a.number(0) < -ThreadMostLength || a.number(0) > ThreadMostLength)
             return std::string("a tool length is from -1000000 to 1000000");
         s.part<ThreadTurningScenario>().toolLength = a.number(0);
         return std::string();
     }},
};

const DialogFamilies threadTurningDialogFamilies = {
    {"Velkor::CamUI::ThreadTurning", ThreadTurningBuilderClass, ThreadTurningBuilderClass, true},
};

const HostSetupSteps threadTurningSetupSteps = {
    {SetupMoment::Builder, "thread turning",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const auto& thread = scenario.part<ThreadTurningScenario>();
         // Runs before the class check, so the lines exist under any builder, and before SetLines,
         // whose tags are looked up by these names.
         for (const ThreadTurningScenario::Line& line : thread.lines) {
             const Velkor::OM::tag_t tag = vellum::make_entity(line.name, ThreadTurningLineType, 0);
             lathedlg::set_thread_line(tag, line.ends.data(), line.ends.data() + 3);
         }
         if (thread.toolLength)
             lathedlg::set_thread_tool_length(*thread.toolLength);
         if (!Velkor::OM::registry::is_a(builder, ThreadTurningBuilderClass))
             return;
         auto* b = static_cast<Velkor::CamBuilder::ThreadTurningBuilder*>(builder);
         // The host gives thread turning its thread cutting parameters.
         if (!b->GetThreadCutParameters()) {
             auto* cut = host.make<Velkor::CamBuilder::ThreadCutParameters>("Velkor::CamBuilder::ThreadCutParameters");
             cut->SetParamObject(host.param());
             b->SetCutParameters(cut);
         }
         // Asked for again, because the builder may only just have been given its cut parameters
         // above.
         auto* cut = b->GetThreadCutParameters();
         if (thread.pitchDistance)
             cut->GetPitchSetting()->GetDistanceBuilder()->SetValue(*thread.pitchDistance);
         if (thread.starts)
             cut->SetProperty("number_of_starts", *thread.starts);
         // An unset name becomes tag 0. SetLines takes all three tags at once, so with only a
         // crest declared it is called with the crest's tag and two zeros.
         const auto named = [](const std::string& name) { return name.empty() ? 0 : vellum::entity_named(name); };
         b->SetLines(named(thread.crest), named(thread.root), named(thread.end));
     }},
};

// pick-line crest|root|end NAME|none [start|end]: the user picks a declared
// line into the crest, root or end line selection, near its start (the
// default) or its end, or empties the selection.
std::string ThreadTurningReadPick(const std::string& rest, Action& action)
{
    // Only the form is checked here. Whether the named line exists is found out when the action is
    // played.
    const std::vector<std::string> words = words_of(rest);
    if (words.size() < 2 || words.size() > 3)
        return "pick-line needs crest, root or end, a line name or none, and start or end";
    const int which = word_index(words[0], {"crest", "root", "end"});
    if (which < 0)
        return not_one_of("a line selection (crest, root, end)", words[0]);
    // Without a third word the pick is at the start, index 0. An unknown word gives a negative
    // index and is refused.
    const int at = words.size() == 3 ? word_index(words[2], {"start", "end"}) : 0;
    if (at < 0)
        return not_one_of("an end of the line (start, end)", words[2]);
    // The Action carries the whole pick: "root L1 end" becomes code 1, text L1 and to 1, which
    // ThreadTurningPlayPick reads back as "Select Root Line", the line L1 and its end point.
    action.code = which;
    action.text = words[1];
    action.to = at;
    return {};
}

std::string ThreadTurningPlayPick(frameset::Session& session, const Action& action)
{
    // In the order of the crest, root, end word list in ThreadTurningReadPick, since action.code
    // is an index into both.
    static const char* const labels[] = {"Select Crest Line", "Select Root Line", "Select End Line"};
    const char* label = labels[action.code];
    std::string why;
    const frameset::Node* node = reachable_named(
        session.tree().tree(),
        [label](const frameset::Node& shown) {
            // Components of other classes get an empty match whatever their label, which is what
            // makes the cast to UICOMP_selection below valid.
            return Velkor::OM::registry::is_a(shown.component, "Velkor::UICOMP_selection")
                       ? match_label(label, shown.component->ask_label())
                       : LabelMatch{};
        },
        why);
    // A reason left by the search is reported as it is; the general text is used only when there
    // is none.
    if (!node)
        return quoted(label) + " " + (why.empty() ? std::string("is not in the dialog") : why);
    auto* selection = static_cast<Velkor::UICOMP_selection*>(node->component);
    // The word none is taken before any lookup and gives tag 0, which empties the selection. A
    // zero tag for another word means there is no such line.
    const Velkor::OM::tag_t line = action.text == "none" ? 0 : vellum::entity_named(action.text);
    if (!line && action.text != "none")
        return "no line " + quoted(action.text);
    double start[3];
    double end[3];
    // Set ahead of user_select, so the position is in place while the dialog handles the pick. It
    // is left unchanged when the selection is being emptied or the line has no registered ends.
    if (line && lathedlg::thread_line_ends(line, start, end))
        lathedlg::set_thread_pick_position(action.to == 0 ? start : end);
    if (!selection->user_select(line, why))
        return quoted(action.text) + ": " + why;
    // Reached only after an accepted pick; a refused one returns before the session idles.
    session.idle();
    return {};
}

const ScriptActions threadTurningScriptActions = {
    {"pick-line", ThreadTurningReadPick, ThreadTurningPlayPick},
};

} // namespace

} // namespace hostprogram
