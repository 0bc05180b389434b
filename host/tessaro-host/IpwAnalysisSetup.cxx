// What "Thickness by Color" adds to tessaro-host: the fringe-plot options it
// opens on (the IPW body, the thickness of its faces, the legend and the
// defaults of a new containment-curves row), its layout (the containment
// curves by `VQII_CAM_ENABLE_FRINGEPLOT`), the curves the curve objects find,
// the curve tolerance variable, a dialog opened without options, and the
// user's snap to a point of the IPW.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "simulo/IpwAnalysis.hxx"

namespace hostprogram {

namespace {

// The settings, the dialog family and the is_a test before the static_cast in set_up_ipw_analysis
// share this one string, so they cannot drift apart.
constexpr const char* FringePlotOptions = "Velkor::Cam::FringePlotOptionsData";

// The setting readers below fill this part of the scenario and set_up_ipw_analysis consumes it. An
// empty optional means the scenario said nothing, which leaves the plot's own value standing
// instead of writing a zero over it.
struct IpwAnalysisScenario {
    std::optional<int> body;
    std::map<int, double> faceThickness;
    std::optional<double> thickness;
    std::optional<int> legend;
    std::optional<int> rowMode;
    std::optional<std::string> rowName;
    std::vector<int> curvesFound;
    // Holds true or nothing: the reader turns a false flag into nullopt, because the setup tests
    // only whether a value is present.
    std::optional<bool> containmentCurves;
    std::optional<std::string> curveTolerance;
    bool noOptions = false;
};

// The IPW body of the plot unless the scenario names another.
constexpr int DefaultIpwBody = 501;

// The environment variables and the found curves are set before the class test, since their
// settings are registered without a class and must work for any object. What follows the test
// touches the fringe plot alone.
void set_up_ipw_analysis(HostSetup& host, Velkor::OM::Object* object, const IpwAnalysisScenario& ipw)
{
    if (ipw.containmentCurves)
        kernos::set_env("VQII_CAM_ENABLE_FRINGEPLOT", "1");
    if (ipw.curveTolerance)
        kernos::set_env("VQII_CAM_FP_CC_TOL", *ipw.curveTolerance);
    if (!ipw.curvesFound.empty())
        simulo::set_curves_found(ipw.curvesFound);
    // Guards the static_cast below: an object of another class leaves here with only the general
    // settings applied.
    if (!Velkor::OM::registry::is_a(object, FringePlotOptions))
        return;
    // The flag does not end the setup; the plot is still filled in below.
    if (ipw.noOptions)
        host.set_no_init_data();
    Velkor::Cam::IpwFringePlot* plot = static_cast<Velkor::Cam::FringePlotOptionsData*>(object)->GetFringePlot();
    plot->state().facetedBody = ipw.body.value_or(DefaultIpwBody);
    // The type goes on whichever tag was just stored, so a body the scenario names and the default
    // 501 are both faceted models.
    simulo::set_object_type(plot->state().facetedBody, OBJ_FACETED_MODEL_TYPE);
    // Replaces the whole map, so without any ipw-face-thickness line the plot ends up with no face
    // entries. The value_or lines after it keep the plot's current value instead.
    plot->state().faceThickness = ipw.faceThickness;
    plot->state().thickness = ipw.thickness.value_or(plot->state().thickness);
    plot->state().legendMode = ipw.legend.value_or(plot->state().legendMode);
    plot->state().defaultThicknessMode = ipw.rowMode.value_or(plot->state().defaultThicknessMode);
    plot->state().defaultName = ipw.rowName.value_or(plot->state().defaultName);
}

IpwAnalysisScenario& ipw_of(Scenario& s) { return s.part<IpwAnalysisScenario>(); }

// Each reader stores into the scenario and answers an empty string, or answers why the words are
// wrong. The letters in the second column match the accessors used: i for integer, n for number, w
// for text, b for flag.
const ScenarioSettings ipwAnalysisScenarioSettings = {
    {"ipw-body", "i", true, FringePlotOptions,
     [](Scenario& s, Args a, int) {
         // 0 is kept out because play_ipw_snap passes 0 as the body when there is no plot.
         if (a.integer(0) <= 0)
             return std::string("a body is a tag above 0");
         ipw_of(s).body = a.integer(0);
         return std::string();
     }},
    {"ipw-thickness", "n", true, FringePlotOptions,
     [](Scenario& s, Args a, int) {
         ipw_of(s).thickness = a.number(0);
         return std::string();
     }},
    {"ipw-face-thickness", "i n", false, FringePlotOptions,
     [](Scenario& s, Args a, int) {
         // A face named twice keeps the thickness of its last line.
         ipw_of(s).faceThickness[a.integer(0)] = a.number(1);
         return std::string();
     }},
    {"ipw-legend", "w", true, FringePlotOptions,
     [](Scenario& s, Args a, int) {
         const int legend = word_index(a.text(0), {"sharp", "blend"});
         if (legend < 0)
             return not_one_of("sharp or blend", a.text(0));
         // The number from word_index reaches the plot's legendMode unchanged, so the word list
         // must stay in step with that field's values.
         ipw_of(s).legend = legend;
         return std::string();
     }},
    {"ipw-row-defaults", "w w", true, FringePlotOptions,
     [](Scenario& s, Args a, int) {
         const int mode = word_index(a.text(0), {"point", "distance"});
         if (mode < 0)
             return not_one_of("point or distance", a.text(0));
         ipw_of(s).rowMode = mode;
         ipw_of(s).rowName = a.text(1);
         return std::string();
     }},
    {"ipw-curves-found", "I", true, nullptr,
     [](Scenario& s, Args a, int) {
         for (std::size_t i = 0; i < a.size(); ++i)
             ipw_of(s).curvesFound.push_back(a.count(i));
         return std::string();
     }},
    {"ipw-containment-curves", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Storing false would still count as present and switch the variable on, hence nullopt.
         ipw_of(s).containmentCurves = a.flag(0) ? std::optional<bool>(true) : std::nullopt;
         return std::string();
     }},
    {"ipw-curve-tolerance", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         ipw_of(s).curveTolerance = a.text(0);
         return std::string();
     }},
    {"ipw-no-options", "b", true, FringePlotOptions,
     [](Scenario& s, Args a, int) {
         ipw_of(s).noOptions = a.flag(0);
         return std::string();
     }},
};

const DialogFamilies ipwAnalysisDialogFamilies = {
    {"Velkor::CamUI::IpwAnalysis", FringePlotOptions, FringePlotOptions, false},
};

const HostSetupSteps ipwAnalysisSetupSteps = {
    {SetupMoment::Host, "thickness by color",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_ipw_analysis(host, builder, scenario.part<IpwAnalysisScenario>());
     }},
};

// ipw-snap "LABEL" FACE X Y Z: the user snaps the point block LABEL to a
// point on face FACE of the IPW.
std::string read_ipw_snap(const std::string& rest, Action& action)
{
    std::string label;
    std::string after;
    if (!quoted_word(rest, label, after))
        return "ipw-snap needs a quoted point block title";
    const std::vector<std::string> words = words_of(after);
    std::vector<double> point;
    // The count is tested first, so words[0] to words[3] exist when they are read. After the
    // title, `12 1 2.5 0` gives face 12 and the point 1, 2.5, 0; the coordinates are joined again
    // so that finite_numbers checks them together.
    if (words.size() != 4 || !parse_int(words[0], action.code) ||
        !finite_numbers(words[1] + " " + words[2] + " " + words[3], 3, point))
        return "ipw-snap needs a point block title, a face and three finite coordinates X Y Z";
    action.target = label;
    action.numbers = point;
    return {};
}

std::string play_ipw_snap(frameset::Session& session, const Action& action)
{
    std::string why;
    const auto& tree = session.tree().tree();
    const frameset::Node* found = reachable_named(
        tree,
        [&](const frameset::Node& node) {
            // Blocks of other classes answer an empty match, so one that shares the label is
            // passed over, and the cast of the found component below is valid.
            if (!Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_point"))
                return LabelMatch{};
            return match_label(action.target, node.component->ask_label());
        },
        why);
    // An empty `why` means no block matched; otherwise the search has said what stopped it.
    if (!found)
        return "point block " + frameset::quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    auto* block = static_cast<Velkor::UICOMP_point*>(found->component);
    // The plot comes from the dialog's builder, and only after its class is checked; with any
    // other builder it stays null and the snap names body 0.
    const Velkor::Cam::IpwFringePlot* plot =
        Velkor::OM::registry::is_a(session.dialog()->GetBuilder(), "Velkor::CamBuilder::IpwAnalysisBuilder")
            ? static_cast<Velkor::CamBuilder::IpwAnalysisBuilder*>(session.dialog()->GetBuilder())->GetFringePlot()
            : nullptr;
    // read_ipw_snap stores exactly three numbers; for an action built otherwise, at() throws
    // instead of reading past the end.
    const double point[3] = {action.numbers.at(0), action.numbers.at(1), action.numbers.at(2)};
    if (!simulo::user_snaps_point(block, plot ? plot->state().facetedBody : 0, action.code, point))
        return "point block " + frameset::quoted(action.target) + " is hidden or insensitive";
    session.idle();
    return {};
}

const ScriptActions ipwAnalysisScriptActions = {
    {"ipw-snap", read_ipw_snap, play_ipw_snap},
};

} // namespace

} // namespace hostprogram
