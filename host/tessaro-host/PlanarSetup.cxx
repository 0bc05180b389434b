// What the planar operation dialogs add to tessaro-host: their dialog
// families, the host state of a planar operation builder (its non-cutting
// builder, corner control, cut levels, cut method, in-process workpiece
// usage, queries, tool, volumes) and the script action that acts inside the
// sub-dialog a button opens.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Play.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/PlanarQueries.hxx"

namespace hostprogram {

namespace {

namespace PB = Velkor::CamBuilder;

// The host state of a planar operation that a scenario declares.
struct PlanarScenario {
    // The plain switches always have a value. The first two cause a call only when true, but
    // separateFloorStock and cutLevels are written to every planar operation builder, so their
    // defaults here are what a silent scenario gets.
    bool nonCutting = false;
    bool cornerControl = false;
    bool separateFloorStock = false;
    bool cutLevels = true;
    // An optional without a value means the scenario said nothing, and set_up_planar then makes no
    // call for it.
    std::optional<int> cutMethod;
    std::optional<int> ipwUsage;
    std::optional<double> toolDiameter;
    std::optional<int> pathState;
    std::optional<std::pair<double, double>> volumes;
    // Answers and queries may come on several lines. The pairs are kept and passed on in that
    // order, so a name given twice is passed on twice.
    std::vector<std::pair<std::string, bool>> answers;
    std::vector<std::pair<int, bool>> queries;
};

// The host queries a scenario may answer, by name.
constexpr const char* PlanarAnswerNames[] = {
    "PMOP_is_using_fbm",       "PMOP_has_bnd_geometry",        "PMOP_is_using_ref_tool",
    "PMOPAllowMaxTravDistBtwRoughRegions", "PMOP_can_edit_cut_levels", "PMOP_has_cut_levels",
    "CAM_env_shank_neck_clearance"};

// Lets planar-answer refuse a misspelt name while the scenario is read. The comparison is exact,
// including case, and a name added to PlanarAnswerNames is accepted without further change here.
bool IsPlanarAnswerName(const std::string& name)
{
    for (const char* known : PlanarAnswerNames)
        if (name == known)
            return true;
    return false;
}

// Works in two parts: the answers, the tool diameter and the path state go to the host whatever
// the builder is, and the rest goes to the builder once its class is known.
void set_up_planar(Velkor::OM::Object* builder, Velkor::PARAM* param, const PlanarScenario& planar)
{
    for (const auto& [name, answer] : planar.answers)
        machina::set_planar_answer(name, answer);
    if (planar.toolDiameter)
        machina::set_tool_diameter(*planar.toolDiameter);
    if (planar.pathState)
        machina::set_path_state(*planar.pathState);
    // Everything below relies on the unchecked cast, so a builder of another class ends the work
    // here, with the host-wide values already set.
    if (!Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::PlanarOperationBuilder"))
        return;
    auto* operation = static_cast<PB::PlanarOperationBuilder*>(builder);
    PB::MillCutParameters* cut = operation->GetMillCutParameters();
    if (planar.nonCutting) {
        auto* nonCutting = host_create<PB::NcmPlanarBuilder>("Velkor::CamBuilder::NcmPlanarBuilder");
        // The parameter object is set before the operation takes the non-cutting builder, so the
        // operation is not handed one that has yet to receive it.
        nonCutting->SetParamObject(param);
        operation->HoldNonCuttingBuilder(nonCutting);
    }
    if (planar.cornerControl)
        cut->HoldCornerControl();
    // These two calls are unconditional: without planar-floor-stock and planar-cut-levels the
    // builder is told false and true.
    cut->SetSeparateFloorStock(planar.separateFloorStock);
    operation->SetHasCutLevels(planar.cutLevels);
    if (planar.ipwUsage)
        cut->SetProperty("ipw_geometry_usage", *planar.ipwUsage);
    if (planar.cutMethod)
        operation->GetCutPatternBuilder()->SetCutMethod(*planar.cutMethod);
    if (planar.volumes)
        cut->GetMinCutVolume()->SetVolumes(planar.volumes->first, planar.volumes->second);
    // The number is the position of the letter in the planar-query list, A being 0 and F being 5,
    // so the cast depends on Query numbering its values in the same order.
    for (const auto& [query, answer] : planar.queries)
        operation->SetQueryAnswer(static_cast<PB::PlanarOperationBuilder::Query>(query), answer);
}

constexpr const char* PlanarOperationBuilderClass = "Velkor::CamBuilder::PlanarOperationBuilder";

// Entries with a null class are the ones set_up_planar applies before its class test; the others
// name the builder class they need. The two entries marked false append to a list, while those
// marked true overwrite a single value, so a new entry should follow the same pairing.
const ScenarioSettings planarScenarioSettings = {
    {"planar-non-cutting", "b", true, PlanarOperationBuilderClass,
     [](Scenario& s, Args a, int) { s.part<PlanarScenario>().nonCutting = a.flag(0); return std::string(); }},
    {"planar-corner-control", "b", true, PlanarOperationBuilderClass,
     [](Scenario& s, Args a, int) { s.part<PlanarScenario>().cornerControl = a.flag(0); return std::string(); }},
    {"planar-floor-stock", "b", true, PlanarOperationBuilderClass,
     [](Scenario& s, Args a, int) { s.part<PlanarScenario>().separateFloorStock = a.flag(0); return std::string(); }},
    {"planar-cut-levels", "b", true, PlanarOperationBuilderClass,
     [](Scenario& s, Args a, int) { s.part<PlanarScenario>().cutLevels = a.flag(0); return std::string(); }},
    {"planar-ipw-usage", "i", true, PlanarOperationBuilderClass,
     [](Scenario& s, Args a, int) {
         // Both ends are allowed, so 5 is stored and 6 is refused before the scenario part is
         // touched.
         if (a.integer(0) < 0 || a.integer(0) > 5)
             return std::string("not an in-process workpiece usage (0 to 5): ") + a.text(0);
         s.part<PlanarScenario>().ipwUsage = a.integer(0);
         return std::string();
     }},
    {"planar-cut-method", "i", true, PlanarOperationBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 10)
             return std::string("not a cut method (0 to 10): ") + a.text(0);
         s.part<PlanarScenario>().cutMethod = a.integer(0);
         return std::string();
     }},
    {"planar-query", "w b", false, PlanarOperationBuilderClass,
     [](Scenario& s, Args a, int) {
         // The word is stored as its index, so C becomes 2. Reordering the letters would send
         // answers to other queries.
         const int query = word_index(a.text(0), {"A", "B", "C", "D", "E", "F"});
         if (query < 0)
             return not_one_of("a planar query (A to F)", a.text(0));
         s.part<PlanarScenario>().queries.emplace_back(query, a.flag(1));
         return std::string();
     }},
    {"planar-answer", "w b", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (!IsPlanarAnswerName(a.text(0)))
             return not_one_of("a planar host query", a.text(0));
         s.part<PlanarScenario>().answers.emplace_back(a.text(0), a.flag(1));
         return std::string();
     }},
    {"tool-diameter", "n", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Zero is refused as well as negative numbers, so a diameter that reaches the host is
         // above 0.
         if (a.number(0) <= 0.0)
             return std::string("a tool diameter is above 0: ") + a.text(0);
         s.part<PlanarScenario>().toolDiameter = a.number(0);
         return std::string();
     }},
    {"path-state", "i", true, nullptr,
     [](Scenario& s, Args a, int) { s.part<PlanarScenario>().pathState = a.integer(0); return std::string(); }},
    {"removed-volume", "n n", true, PlanarOperationBuilderClass,
     [](Scenario& s, Args a, int) {
         // Zero is allowed for either volume. Both are checked before the pair is stored, so it is
         // set whole or not at all.
         if (a.number(0) < 0.0 || a.number(1) < 0.0)
             return std::string("volumes are not below 0");
         s.part<PlanarScenario>().volumes = std::make_pair(a.number(0), a.number(1));
         return std::string();
     }},
};

const DialogFamilies planarDialogFamilies = {
    {"Velkor::CamUI::MillOperation", PlanarOperationBuilderClass, "Velkor::CamBuilder::MillOperationBuilder", true},
    {"Velkor::CamUI::PlanarOperation", PlanarOperationBuilderClass, PlanarOperationBuilderClass, true},
};

// The step runs for any builder it is given and leaves the class test to set_up_planar, since part
// of the state needs no planar builder.
const HostSetupSteps planarSetupSteps = {
    {SetupMoment::Builder, "planar",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_planar(builder, host.param(), scenario.part<PlanarScenario>());
     }},
};

// press-and-set "BUTTON" "FIELD" VALUE: presses BUTTON and, in the dialog it
// opens, gives the widget titled FIELD the value; the dialog then takes the
// next answer (`answer N`, else OK). press-page-and-set "BUTTON" "PAGE"
// "FIELD" VALUE first clicks the tab of PAGE in that dialog.
std::string read_press_and_set(const std::string& rest, Action& action)
{
    std::string button;
    std::string afterButton;
    std::string field;
    std::string value;
    // Each quoted_word call takes one quoted word and leaves the remainder for the next, so their
    // order is the order on the line. From "Cutting" "Overlap" 5 the first takes Cutting, the
    // second takes Overlap and 5 is left as the value. A line that ends after the field label has
    // an empty value and is refused.
    if (!quoted_word(rest, button, afterButton) || !quoted_word(afterButton, field, value) || value.empty())
        return "press-and-set needs a quoted button label, a quoted field label and a value";
    // The action is filled only after the whole line has been read, so a refused line leaves it
    // unchanged. The value may be written with or without quotes.
    action.target = button;
    action.field = field;
    action.text = unquoted(value);
    return {};
}

std::string read_press_page_and_set(const std::string& rest, Action& action)
{
    std::string button;
    std::string afterButton;
    std::string page;
    std::string afterPage;
    std::string field;
    std::string value;
    if (!quoted_word(rest, button, afterButton) || !quoted_word(afterButton, page, afterPage) ||
        !quoted_word(afterPage, field, value) || value.empty())
        return "press-page-and-set needs a quoted button label, a quoted page title, a quoted field label and a value";
    action.target = button;
    // The page title is the one thing that sets this action apart from press-and-set: the shared
    // player clicks a tab when it is not empty.
    action.page = page;
    action.field = field;
    action.text = unquoted(value);
    return {};
}

// Plays both verbs by turning the action into steps for the opened dialog: a Page step and a
// SetLabelled step when a page is named, otherwise the SetLabelled step alone.
std::string play_press_and_set(frameset::Session& session, const Action& action)
{
    std::vector<Action> inside;
    // The tab is clicked first because SetLabelled finds only widgets a user can reach, and a step
    // that fails stops the ones after it.
    if (!action.page.empty()) {
        Action page;
        page.kind = Action::Page;
        page.target = action.page;
        page.line = action.line;
        inside.push_back(page);
    }
    Action set;
    set.kind = Action::SetLabelled;
    set.target = action.field;
    set.text = action.text;
    set.line = action.line;
    inside.push_back(set);
    // The steps are handed over together with the button because they must be waiting before the
    // press opens the dialog. The result is empty on success, else tells that the press failed,
    // that no dialog opened or which step inside went wrong.
    return press_and_play_inside(session, action.target, inside, action.line);
}

// Both verbs share one player, and only their readers differ.
const ScriptActions planarScriptActions = {
    {"press-and-set", read_press_and_set, play_press_and_set},
    {"press-page-and-set", read_press_page_and_set, play_press_and_set},
};

} // namespace

} // namespace hostprogram
