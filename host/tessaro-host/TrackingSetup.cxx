// The host state of a turning tool's tracking points that a scenario
// declares: the points every tracking builder of the host starts with, the
// tool's current one and the highest radius ID; and the test dialog that
// holds the tracking-point list on a tracking builder.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TrackingBuilder.hxx"
#include "machina/Cutter.hxx"
#include "machina/ParamValues.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "machina/Turning.hxx"

namespace hostprogram {

namespace {

namespace TCB = Velkor::CamBuilder;

constexpr const char* TrackingBuilderClass = "Velkor::CamBuilder::TrackingBuilder";
constexpr int MaximumRadiusId = 30;
constexpr int MaximumTrackingPoints = 64;

// What the tracking settings declare (Scenario::part).
struct TrackingScenario {
    std::vector<Velkor::TurnTrackpointValues> points;
    std::optional<std::string> current;
    std::optional<int> maximumRadiusId;
    std::optional<std::pair<int, double>> tool; // turning tool type, corner radius
};

TrackingScenario& tracking_of(Scenario& scenario) { return scenario.part<TrackingScenario>(); }

bool has_point(const TrackingScenario& s, const std::string& name)
{
    for (const Velkor::TurnTrackpointValues& point : s.points)
        if (point.name == name)
            return true;
    return false;
}

std::string store_tracking_point(TrackingScenario& s, Args a)
{
    if (s.points.size() >= MaximumTrackingPoints)
        return "a tool has at most 64 tracking points";
    if (has_point(s, a.text(0)))
        return "a tracking point's name is given once: \"" + a.text(0) + "\"";
    if (a.size() != 3 && a.size() != 7)
        return std::string("X, Y, ADJUST and CUTCOM come together, or none of them");
    Velkor::TurnTrackpointValues point;
    point.name = a.text(0);
    point.radiusIndex = a.integer(1, 1, MaximumRadiusId) - 1;
    point.pNumber = a.integer(2, 1, 9);
    if (a.size() == 7) {
        point.xOffset = a.number(3);
        point.yOffset = a.number(4);
        point.adjustRegister = a.integer(5, 0);
        point.cutcomRegister = a.integer(6, 0);
    }
    s.points.push_back(point);
    return {};
}

const ScenarioSettings trackingScenarioSettings = {
    {"turn-tracking-point", "w i i n? n? i? i?", false, nullptr,
     [](Scenario& s, Args a, int) { return store_tracking_point(tracking_of(s), a); }},
    {"turn-tracking-current", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (!has_point(tracking_of(s), a.text(0)))
             return "no turn-tracking-point before this line is named \"" + a.text(0) + "\"";
         tracking_of(s).current = a.text(0);
         return std::string();
     }},
    {"turn-tracking-tool", "i n", true, nullptr,
     [](Scenario& s, Args a, int) {
         const int type = a.integer(0);
         if (type != 3 && type != 4 && type != 5 && type != 9)
             return "a turning tool's type is 3, 4, 5 or 9: " + a.text(0);
         if (a.number(1) < 0.0)
             return std::string("a corner radius cannot be negative");
         tracking_of(s).tool = std::make_pair(type, a.number(1));
         return std::string();
     }},
    {"turn-tracking-maximum", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         tracking_of(s).maximumRadiusId = a.integer(0, 1, MaximumRadiusId);
         return std::string();
     }},
};

void set_up_tracking(TCB::TrackingBuilder& builder, const TrackingScenario& scenario)
{
    if (scenario.maximumRadiusId)
        builder.SetMaximumRadiusIDNumber(*scenario.maximumRadiusId);
    Velkor::CUTTER* tool = builder.GetTool();
    for (const Velkor::TurnTrackpointValues& point : scenario.points) {
        Velkor::TURN_TRACKPOINT* made = builder.MakeTrackpoint(point);
        if (tool && scenario.current == point.name)
            CUTTER_set_current_tracking_point(tool, OM_ask_object_tag(made));
    }
}

// The insert's corner radius is the parameter the tool's kind reads it from
// (a standard or thread tool's nose radius, a groove tool's corner).
void set_up_turning_tool(Velkor::PARAM* param, int type, double corner)
{
    auto* tool = dynamic_cast<Velkor::CUTTER*>(param);
    if (!tool)
        return;
    tool->SetType(type);
    PARAM_set_int(tool, 1110, 0);
    PARAM_set_double(tool, type == 4 ? 1130 : 1037, corner);
}

const HostSetupSteps trackingSetupSteps = {
    {SetupMoment::Builder, "turn-tracking",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         const TrackingScenario& tracking = scenario.part<TrackingScenario>();
         if (tracking.tool)
             set_up_turning_tool(host.param(), tracking.tool->first, tracking.tool->second);
         if (tracking.points.empty() && !tracking.maximumRadiusId)
             return;
         TCB::TrackingBuilder::SetUpEveryBuilder(
             [tracking](TCB::TrackingBuilder& builder) { set_up_tracking(builder, tracking); });
     }},
};

// The tracking-point list of the test support library gets the builder itself.
const DialogFamilies trackingDialogFamilies = {
    {"Velkor::CamUI::TrackingTestDialog", TrackingBuilderClass, TrackingBuilderClass, false},
};

} // namespace

} // namespace hostprogram
