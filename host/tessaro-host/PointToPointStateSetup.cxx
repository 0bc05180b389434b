// What the point-to-point routines keep beyond the operation's legacy data,
// as a scenario declares it: the operation's numbered entries, the feed the
// older cycle dialog leaves, the current geometry ring and the operation's
// point-to-point geometry.
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "machina/Geometry.hxx"
#include "machina/LegacyGlobals.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PointToPointState.hxx"

namespace hostprogram {

namespace {

// The index under which the setup step below stores the geometry's tag in the operation's
// parameters.
constexpr int PtpStateGeometryIndex = 3010;

// An empty member means the scenario is silent on it, and the setup step leaves that state alone.
// `cycleFeed` pairs the feed value with its unit, so the two are set together or not at all.
struct PointToPointStateScenario {
    std::optional<int> entries;
    std::optional<std::pair<double, int>> cycleFeed;
    std::optional<bool> ring;
    std::optional<std::string> geometry;
};

const ScenarioSettings pointToPointStateSettings = {
    {"ptp-entries", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The limits are inclusive: 0 and 100 pass, 101 is refused with the text as written, and
         // nothing is stored.
         if (a.integer(0) < 0 || a.integer(0) > 100)
             return std::string("the entries are 0 to 100: ") + a.text(0);
         s.part<PointToPointStateScenario>().entries = a.integer(0);
         return std::string();
     }},
    {"ptp-cycle-feed", "n i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Only the value has a limit, with 0 allowed; the unit is taken as the integer given.
         if (a.number(0) < 0.0)
             return std::string("a feed rate is a number not below 0: ") + a.text(0);
         s.part<PointToPointStateScenario>().cycleFeed = std::make_pair(a.number(0), a.integer(1));
         return std::string();
     }},
    {"ptp-geometry-ring", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PointToPointStateScenario>().ring = a.flag(0);
         return std::string();
     }},
    {"ptp-geometry", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<PointToPointStateScenario>().geometry = a.text(0);
         return std::string();
     }},
};

// The feed and the ring are set without the operation's parameters, so they come before the null
// test. Entries and geometry are written into those parameters and are skipped when there are
// none; moving the test up would lose the first two as well.
const HostSetupSteps pointToPointStateSteps = {
    {SetupMoment::Host, "point-to-point-state",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         const PointToPointStateScenario& state = scenario.part<PointToPointStateScenario>();
         if (state.cycleFeed) {
             pt2ptp.cycleFeedValue = state.cycleFeed->first;
             pt2ptp.cycleFeedUnit = state.cycleFeed->second;
         }
         // Tests whether the line was given, not its value: a scenario that switches the ring off
         // still makes the call, with false.
         if (state.ring)
             machina::set_current_geom_ring(*state.ring);
         Velkor::PARAM* param = host.param();
         if (!param)
             return;
         if (state.entries)
             machina::set_num_entries(param, *state.entries);
         // The scenario holds the geometry as a word, which `geometry_item` turns into the tag
         // stored here.
         if (state.geometry)
             PARAM_set_tag(param, PtpStateGeometryIndex, machina::geometry_item(*state.geometry));
     }},
};

} // namespace

} // namespace hostprogram
