// The host state of "Analyze Tool" and "Gouge and Collision Check" that a
// scenario declares: the analysis the analyze-tool builder steps through
// (its mode, features, levels, the display kinds that hold shapes, debug
// mode, a current region) on the scenario's operation with a display-options
// builder; the operations and nested groups a gouge check runs on, which of
// them the builder holds selected, and what the checker meets.
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/AnalyzeTool.hxx"
#include "artisan/GougeCheckBuilder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "machina/GougeChecking.hxx"
#include "machina/Operation.hxx"
#include "machina/PlanarDebug.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// The settings table, the set-up test and the dialog family below share this name, so a setting
// and the builder it is meant for cannot drift apart.
constexpr const char* AnalyzeToolBuilderClass = "Velkor::CamBuilder::AnalyzeToolBuilder";
constexpr const char* GougeCheckBuilderClass = "Velkor::CamBuilder::GougeCheckBuilder";

// What the analyze-* settings gather before any builder exists. SetUpAnalyzeTool later copies the
// analysis into the builder in one piece.
struct AnalyzeScenario {
    bool declared = false;
    CB::AnalyzeToolBuilder::Analysis analysis;
    // Set once the scenario has spoken about display kinds. Until then shapeKinds still holds the
    // kinds a fresh Analysis starts with.
    bool shapesGiven = false;
    // 0 stands for "not scripted": the set-up then leaves the debug dialog level alone.
    int dialogLevel = 0;
};

// Everything here refers to objects by name, because the operations and groups are made only in
// SetUpGougeObjects, which turns the names into tags.
struct GougeScenario {
    struct Object {
        std::string name;
        bool group = false;
        std::string parent; // empty: none
    };
    // Kept in the order declared. A parent group stands before its members, and the set-up relies
    // on that when it nests them in a single pass.
    std::vector<Object> objects;
    std::vector<std::string> selected;
    std::vector<std::string> refused;
    std::vector<std::string> checked;
    // Gouge count by object name; a second line for the same name replaces the first count.
    std::map<std::string, int> gouges;
    // Error code by phase number: 1 is prepare, 2 is check.
    std::map<int, int> failures;
    bool abort = false;
    // The check, pause, stop and limit fields reach the builder only when this is set; otherwise
    // it keeps the values it has.
    bool valuesGiven = false;
    bool check = false;
    bool pause = false;
    bool stop = false;
    int limit = CB::GougeCheckBuilder::DefaultMaxLimit;
};

// Operations and groups share one set of names, so a plain lookup covers both. With groupOnly an
// operation of that name does not count, which is what a parent needs.
bool DeclaredGougeObject(const GougeScenario& gouge, const std::string& name, bool groupOnly)
{
    for (const GougeScenario::Object& object : gouge.objects)
        if (object.name == name && (!groupOnly || object.group))
            return true;
    return false;
}

// Reads one operation or group line and returns an empty string on success, else the complaint.
// The parent must be a group declared earlier: "gouge-group A" followed by "gouge-operation B A"
// stores B under A, while the reverse order is refused. This also rules out cycles, since an
// object cannot name itself or a later one.
std::string ReadGougeObject(Scenario& s, Args a, bool group)
{
    GougeScenario& gouge = s.part<GougeScenario>();
    if (DeclaredGougeObject(gouge, a.text(0), false))
        return "gouge object " + a.text(0) + " is declared twice";
    GougeScenario::Object object{a.text(0), group, a.has(1) ? a.text(1) : std::string()};
    if (!object.parent.empty() && !DeclaredGougeObject(gouge, object.parent, true))
        return "no gouge group " + object.parent + " declared before";
    gouge.objects.push_back(object);
    return std::string();
}

// The pointer to member picks which list of names grows, so selection, old path and checked share
// one rule: the name must already be declared. The set-up depends on this when it looks the names
// up without testing for a missing one.
std::string ReadGougeName(Scenario& s, Args a, std::vector<std::string> GougeScenario::*list)
{
    GougeScenario& gouge = s.part<GougeScenario>();
    if (!DeclaredGougeObject(gouge, a.text(0), false))
        return "no gouge object " + a.text(0) + " declared before";
    (gouge.*list).push_back(a.text(0));
    return std::string();
}

AnalyzeScenario& AnalyzePart(Scenario& s)
{
    AnalyzeScenario& part = s.part<AnalyzeScenario>();
    part.declared = true;
    return part;
}

// Each reader returns an empty string when it takes the line and a message when it does not. Rows
// tied to a builder class concern that builder's own state; the gouge rows with nullptr describe
// objects and checker state that are set up whatever builder the dialog has.
const ScenarioSettings analyzeGougeSettings = {
    {"analyze-mode", "i", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // Checked before AnalyzePart is called, so a refused line does not mark the analysis as
         // declared.
         if (a.integer(0) != 1 && a.integer(0) != 2)
             return std::string("analyze-mode is 1 (analyze cut shapes) or 2 (cycle through levels)");
         AnalyzePart(s).analysis.mode = a.integer(0);
         return std::string();
     }},
    {"analyze-features", "i i?", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // The current feature counts from 1 up to the number of features. "analyze-features 3 3"
         // is taken and "analyze-features 3 4" is refused; with 0 features a current one cannot be
         // given at all, and the default of 1 is stored.
         if (a.has(1) && (a.integer(1) < 1 || a.integer(1) > a.count(0)))
             return std::string("analyze-features needs a count of 0 or more and a current feature among them");
         AnalyzePart(s).analysis.features = a.count(0);
         AnalyzePart(s).analysis.currentFeature = a.has(1) ? a.integer(1) : 1;
         return std::string();
     }},
    {"analyze-levels", "i i?", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // Unlike a current feature, a current level may be 0, and it is not compared with the
         // count of levels here.
         if (a.has(1) && a.integer(1) < 0)
             return std::string("analyze-levels needs a count and a current level of 0 or more");
         AnalyzePart(s).analysis.levels = a.count(0);
         AnalyzePart(s).analysis.currentLevel = a.has(1) ? a.integer(1) : 1;
         return std::string();
     }},
    {"analyze-shapes", "I", false, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         AnalyzeScenario& part = AnalyzePart(s);
         // The first line that names kinds replaces the default set; later lines add to it.
         // "analyze-shapes 3" and then "analyze-shapes 5" leave 3 and 5. After analyze-no-shapes
         // the flag is already set, so further lines add to the empty set.
         if (!part.shapesGiven)
             part.analysis.shapeKinds.clear();
         part.shapesGiven = true;
         for (std::size_t at = 0; at < a.size(); ++at) {
             // The upper bound comes from DisplayKindCount, but the 38 in the message is plain
             // text and has to be changed along with it, here and in analyze-values.
             if (a.integer(at) < 0 || a.integer(at) >= CB::AnalyzeToolBuilder::DisplayKindCount)
                 return std::string("a display kind is 0 to 38");
             part.analysis.shapeKinds.insert(a.integer(at));
         }
         return std::string();
     }},
    {"analyze-no-shapes", "", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args, int) {
         // Emptying the set is not enough: the flag records that the empty set was asked for.
         AnalyzePart(s).analysis.shapeKinds.clear();
         AnalyzePart(s).shapesGiven = true;
         return std::string();
     }},
    {"analyze-empty-level", "I", false, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         for (std::size_t at = 0; at < a.size(); ++at)
             AnalyzePart(s).analysis.levelsWithoutShapes.insert(a.integer(at));
         return std::string();
     }},
    {"analyze-values", "i i i", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // All three values are tested before one is stored, so a refused line leaves the analysis
         // as it was.
         if (a.integer(0) < 0 || a.integer(0) > 1 || a.integer(1) < 0 ||
             a.integer(1) >= CB::AnalyzeToolBuilder::DisplayKindCount || a.integer(2) < 0 || a.integer(2) > 2)
             return std::string("analyze-values needs level-or-region (0, 1), a display type (0 to 38) and a cycle (0 to 2)");
         AnalyzeScenario& part = AnalyzePart(s);
         part.analysis.levelOrRegion = a.integer(0);
         part.analysis.displayType = a.integer(1);
         part.analysis.cycleType = a.integer(2);
         return std::string();
     }},
    {"analyze-debug", "b", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         AnalyzePart(s).analysis.debug = a.flag(0);
         return std::string();
     }},
    {"analyze-redisplay-suspended", "b", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         AnalyzePart(s).analysis.redisplaySuspended = a.flag(0);
         return std::string();
     }},
    {"analyze-region", "i i i I?", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // type, the main shape's side and type, then each sub-shape: 0 open, 1 hole, 2 island
         AnalyzeScenario& part = AnalyzePart(s);
         part.analysis.hasRegion = true;
         part.analysis.region.type = a.integer(0);
         part.analysis.region.mainShape.side = a.integer(1);
         part.analysis.region.mainShape.type = a.integer(2);
         // The first three numbers describe the region and its main shape; what follows is one
         // number per sub-shape. "analyze-region 2 1 0 1 2" gives type 2, a main shape of side 1
         // and type 0, then a hole and an island.
         for (std::size_t at = 3; at < a.size(); ++at) {
             // Starts from the defaults of the structure for each number, so only the fields that
             // set the kind apart are written and nothing carries over from the sub-shape before.
             PMP_shape_s shape;
             if (a.integer(at) == 0)
                 shape.closed = false;
             else if (a.integer(at) == 1)
                 shape.hole = true;
             else if (a.integer(at) == 2) {
                 // An island is told apart by its side and type together, not by the hole flag.
                 shape.side = -1;
                 shape.type = 1;
             } else
                 return std::string("a sub-shape is 0 open, 1 hole or 2 island");
             part.analysis.region.subShapes.push_back(shape);
         }
         return std::string();
     }},
    {"analyze-debug-dialog-level", "i", true, AnalyzeToolBuilderClass,
     [](Scenario& s, Args a, int) {
         AnalyzePart(s).dialogLevel = a.integer(0);
         return std::string();
     }},
    {"gouge-operation", "w w?", false, nullptr,
     [](Scenario& s, Args a, int) { return ReadGougeObject(s, a, false); }},
    {"gouge-group", "w w?", false, nullptr, [](Scenario& s, Args a, int) { return ReadGougeObject(s, a, true); }},
    {"gouge-select", "w", false, GougeCheckBuilderClass,
     [](Scenario& s, Args a, int) { return ReadGougeName(s, a, &GougeScenario::selected); }},
    {"gouge-old-path", "w", false, nullptr,
     [](Scenario& s, Args a, int) { return ReadGougeName(s, a, &GougeScenario::refused); }},
    {"gouge-checked", "w", false, nullptr,
     [](Scenario& s, Args a, int) { return ReadGougeName(s, a, &GougeScenario::checked); }},
    {"gouge-found", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         GougeScenario& gouge = s.part<GougeScenario>();
         // The name may be that of an operation or a group, as groupOnly is false.
         if (!DeclaredGougeObject(gouge, a.text(0), false))
             return std::string("gouge-found needs an operation declared before and a count of 0 or more");
         gouge.gouges[a.text(0)] = a.count(1);
         return std::string();
     }},
    {"gouge-failure", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         // word_index gives the position in the list, 0 for prepare and 1 for check, and a
         // negative number for another word. Phases are stored from 1, hence the + 1 below:
         // "gouge-failure check 7" becomes failures[2] = 7.
         const int phase = word_index(a.text(0), {"prepare", "check"});
         if (phase < 0)
             return not_one_of("gouge phase (prepare, check)", a.text(0));
         if (a.integer(1) == 0)
             return std::string("gouge-failure needs a non-zero code");
         s.part<GougeScenario>().failures[phase + 1] = a.integer(1);
         return std::string();
     }},
    {"gouge-abort", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<GougeScenario>().abort = a.flag(0);
         return std::string();
     }},
    {"gouge-values", "b b b i", true, GougeCheckBuilderClass,
     [](Scenario& s, Args a, int) {
         // The four values travel together, so the flag is set once for all of them; the limit is
         // stored as given, without a range test.
         GougeScenario& gouge = s.part<GougeScenario>();
         gouge.valuesGiven = true;
         gouge.check = a.flag(0);
         gouge.pause = a.flag(1);
         gouge.stop = a.flag(2);
         gouge.limit = a.integer(3);
         return std::string();
     }},
};

// Fills an analyze-tool builder. It runs for a dialog of this kind even when the scenario has no
// analyze-* line, so the builder still gets an operation and a display-options builder.
void SetUpAnalyzeTool(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    // The set-up step is handed whatever builder the dialog has; the class test must come before
    // the static_cast, which checks nothing itself.
    if (!Velkor::OM::registry::is_a(builder, AnalyzeToolBuilderClass))
        return;
    auto* analyze = static_cast<CB::AnalyzeToolBuilder*>(builder);
    // Parts are kept by type, so a missing entry means that no analyze-* line stored anything, and
    // a default state is used in its place.
    const bool declared = scenario.parts.count(std::type_index(typeid(AnalyzeScenario))) != 0;
    AnalyzeScenario state = declared ? scenario.part<AnalyzeScenario>() : AnalyzeScenario{};
    // Replaces the whole analysis, not just the declared fields. Anything written to it earlier is
    // lost, so later additions to this function belong below this line.
    analyze->analysis() = state.analysis;
    analyze->SetOperationObject(setup.param());
    analyze->SetDisplayOptionsBuilderObject(
        setup.make<CB::DisplayOptionBuilder>("Velkor::CamBuilder::DisplayOptionBuilder"));
    if (state.dialogLevel != 0)
        machina::script_debug_dialog_level(state.dialogLevel);
}

// Works in two stages: the objects and what the checker meets are set up for any builder, then a
// gouge check builder alone receives the selection and the values. A scenario without gouge
// settings leaves everything untouched.
void SetUpGougeObjects(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    if (scenario.parts.count(std::type_index(typeid(GougeScenario))) == 0)
        return;
    const GougeScenario& gouge = scenario.part<GougeScenario>();
    // Finds the made object for a declared name. It must be complete before the loops below ask
    // for tags.
    std::map<std::string, Velkor::PARAM*> made;
    for (const GougeScenario::Object& object : gouge.objects) {
        // Both branches are cast to the common base, since the conditional operator needs one type
        // for the two unrelated pointers.
        Velkor::PARAM* param = object.group ? static_cast<Velkor::PARAM*>(setup.make<Velkor::NCGRP>("Velkor::NCGRP"))
                                            : static_cast<Velkor::PARAM*>(setup.make<Velkor::PMOP>("Velkor::PMOP"));
        param->SetName(object.name.c_str());
        made[object.name] = param;
        // The cast to a group holds because ReadGougeObject accepts only a declared group as a
        // parent. The parent is already in the map because it was declared, and so made, earlier.
        if (!object.parent.empty())
            static_cast<Velkor::NCGRP*>(made[object.parent])->AddMember(param);
    }
    // Indexing a map with an unknown key would add a null entry; the readers prevent this by
    // accepting declared names only.
    for (const std::string& name : gouge.refused)
        machina::set_gouge_check_refused(OM_ask_object_tag(made[name]), true);
    for (const std::string& name : gouge.checked)
        machina::set_gouge_checked(OM_ask_object_tag(made[name]), true);
    for (const auto& [name, count] : gouge.gouges)
        machina::set_operation_gouges(OM_ask_object_tag(made[name]), count);
    for (const auto& [phase, code] : gouge.failures)
        machina::script_gouge_failure(phase, code);
    // Passed on even when false, so a scenario with gouge settings always states whether the check
    // aborts.
    machina::script_gouge_check_abort(gouge.abort);
    if (!Velkor::OM::registry::is_a(builder, GougeCheckBuilderClass))
        return;
    auto* check = static_cast<CB::GougeCheckBuilder*>(builder);
    // Selects in the order of the gouge-select lines; a name given twice is passed on twice.
    for (const std::string& name : gouge.selected)
        check->SelectObject(OM_ask_object_tag(made[name]));
    if (gouge.valuesGiven)
        check->SetValues(gouge.check, gouge.pause, gouge.stop, gouge.limit);
}

// Both steps run at the same moment and look at the builder themselves, so neither depends on the
// other having run.
const HostSetupSteps analyzeGougeSetupSteps = {
    {SetupMoment::Host, "analyze-tool",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         SetUpAnalyzeTool(setup, builder, scenario);
     }},
    {SetupMoment::Host, "gouge-check",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         SetUpGougeObjects(setup, builder, scenario);
     }},
};

const DialogFamilies analyzeGougeDialogFamilies = {
    {"Velkor::CamUI::AnalyzeTool", AnalyzeToolBuilderClass, "Velkor::JAX_BUILDER", false},
    {"Velkor::CamUI::GougeCheck", GougeCheckBuilderClass, "Velkor::JAX_BUILDER", false},
};

// press-in "GROUP" ICON: clicks the button of the group that shows the icon
// and no label (the stepping buttons of "Analyze Tool").
std::string PlayPressIn(frameset::Session& session, const Action& action)
{
    std::string why;
    // Finds the node by its label. When there is none, "why" may hold the reason, which the
    // message below prefers to the general "is not in the dialog".
    const frameset::Node* node = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& shown) { return match_label(action.target, shown.component->ask_label()); }, why);
    // Null both when no node was found and when the node is something other than a group; the
    // message tells the two apart by testing node again.
    auto* group = node ? dynamic_cast<Velkor::UICOMP_group*>(node->component) : nullptr;
    if (!group)
        return quoted(action.target) + (node ? " is no group" : " " + (why.empty() ? "is not in the dialog" : why));
    // Looks at the direct members only, so a button inside a nested group is not found.
    for (Velkor::UICOMP* member : group->ask_members()) {
        auto* button = dynamic_cast<Velkor::UICOMP_button*>(member);
        if (!button || button->ask_icon() != action.text)
            continue;
        // The first button with the icon decides. If it is hidden or greyed out the action fails,
        // and a later button with the same icon is not tried.
        if (!button->is_visible() || !button->is_sensitive())
            return "the button " + quoted(action.text) + " of " + quoted(action.target) + " cannot be pressed now";
        session.deliver(button);
        session.idle();
        return std::string();
    }
    return quoted(action.target) + " has no button showing " + quoted(action.text);
}

const ScriptActions analyzeGougeScriptActions = {
    {"press-in",
     [](const std::string& rest, Action& action) {
         std::string after;
         // Exactly one word must follow the quoted title. For press-in "Levels" next the target is
         // Levels and the text is next; a second word after it is refused.
         if (!quoted_word(rest, action.target, after) || words_of(after).size() != 1)
             return std::string("press-in needs a quoted group title and an icon name");
         action.text = words_of(after)[0];
         return std::string();
     },
     PlayPressIn},
};

} // namespace

} // namespace hostprogram
