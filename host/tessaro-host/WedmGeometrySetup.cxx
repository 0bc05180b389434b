// The wire-EDM geometry of the operation's parameter object that a scenario
// declares: its cut type, whether it has boundary rings and an inner
// boundary, and the answers of its queries; the answers of the legacy
// geometry, inner-boundary and slug-checking actions are read by name.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "machina/WedmGeometry.hxx"

namespace hostprogram {

namespace {

// Scenario lines are checked and kept first, and reach the parameter object only when the setup
// step runs. A setting's handler stores its value in the scenario's WedmGeometryScenario part and
// returns an empty string, or returns a message and stores nothing. The step registered for
// SetupMoment::Host later reads that part and hands the declared values to the machina setters.
// What no line declared is not passed on, so the parameter object keeps its own state there.
constexpr int WedmSetupGeometryQuery = 962;
constexpr int WedmSetupInnerBoundaryQuery = 969;
constexpr int WedmSetupHighestCutType = 3;

// What the wire-EDM geometry settings declare (Scenario::part).
struct WedmGeometryScenario {
    // Empty means that no line declared it, which differs from a declared 0 or false: those are
    // still written to the parameter object.
    std::optional<int> cutType;
    std::optional<bool> geometry;
    std::optional<bool> innerBoundary;
    // Kept in line order and replayed in that order, so a code given twice is set twice, the later
    // answer last.
    std::vector<std::pair<int, int>> queries; // code, answer
};

WedmGeometryScenario& wedm_geometry_of(Scenario& scenario) { return scenario.part<WedmGeometryScenario>(); }

const ScenarioSettings wedmGeometryScenarioSettings = {
    {"wedm-cut-type", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         wedm_geometry_of(s).cutType = a.integer(0, 0, WedmSetupHighestCutType);
         return std::string();
     }},
    {"wedm-geometry", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"none", "rings"});
         if (which < 0)
             return not_one_of("wire-EDM geometry (none, rings)", a.text(0));
         // "none" is index 0 and stores false, "rings" is index 1 and stores true.
         wedm_geometry_of(s).geometry = which == 1;
         return std::string();
     }},
    {"wedm-inner-boundary", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         wedm_geometry_of(s).innerBoundary = a.flag(0);
         return std::string();
     }},
    {"wedm-query", "i i", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int code = a.integer(0);
         if (code != WedmSetupGeometryQuery && code != WedmSetupInnerBoundaryQuery)
             return std::string("a wire-EDM query is 962 or 969: ") + std::to_string(code);
         wedm_geometry_of(s).queries.emplace_back(code, a.integer(1));
         return std::string();
     }},
};

const ScenarioAnswerNames wedmGeometryAnswerNames = {
    "wedm geometry",      "wedm geometry error",      "wedm inner boundary",
    "wedm inner boundary error", "wedm slug checking", "wedm slug checking error"};

void set_up_wedm_geometry(HostSetup& setup, const Scenario& scenario)
{
    Velkor::PARAM* param = setup.param();
    // Without a parameter object there is nothing to write to, and the declared settings are
    // dropped without a message.
    if (!param)
        return;
    const WedmGeometryScenario& wedm = scenario.part<WedmGeometryScenario>();
    if (wedm.cutType)
        machina::set_wedm_cut_type(param, *wedm.cutType);
    if (wedm.geometry)
        machina::set_wedm_geometry(param, *wedm.geometry);
    if (wedm.innerBoundary)
        machina::set_wedm_inner_boundary(param, *wedm.innerBoundary);
    for (const auto& [code, answer] : wedm.queries)
        machina::set_wedm_query(param, code, answer);
}

const HostSetupSteps wedmGeometrySetupSteps = {
    {SetupMoment::Host, "wedm-geometry",
     [](HostSetup& setup, Velkor::OM::Object*, const Scenario& scenario) { set_up_wedm_geometry(setup, scenario); }},
};

} // namespace

} // namespace hostprogram
