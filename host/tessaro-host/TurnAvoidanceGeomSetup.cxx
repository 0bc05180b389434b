// tessaro-host: the turning avoidance geometry group on its group builder,
// and the path points its approach and departure lists hold. The class of
// the group's parameter object comes from the `param` line.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnAvoidanceGeomBuilder.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace TAG = Velkor::CamBuilder;

constexpr const char* AvoidanceGroupBuilderClass = "Velkor::CamBuilder::TurnAvoidanceGeomBuilder";

struct AvoidanceGroupPointLine {
    int list; // 0 approach, 1 departure
    double point[3];
};

// What the avoidance group declares (Scenario::part).
struct AvoidanceGroupScenario {
    std::vector<AvoidanceGroupPointLine> points;
};

void set_up_avoidance_group(Velkor::OM::Object* object, const AvoidanceGroupScenario& scenario)
{
    if (!Velkor::OM::registry::is_a(object, AvoidanceGroupBuilderClass))
        return;
    auto* group = static_cast<TAG::TurnAvoidanceGeomBuilder*>(object);
    // The group keeps no geometry offsets.
    group->HoldOffsets({});
    std::vector<TAG::TurnAvoidancePathPoint> points[2];
    for (const AvoidanceGroupPointLine& line : scenario.points) {
        TAG::TurnAvoidancePathPoint values;
        values.point = blocks::make_point(line.point, 3, true);
        points[line.list].push_back(values);
    }
    if (!points[0].empty())
        group->GetAvoidanceApproachBuilder()->GetApproachPathPointsBuilder()->SetPoints(points[0]);
    if (!points[1].empty())
        group->GetAvoidanceDepartureBuilder()->GetDeparturePathPointsBuilder()->SetPoints(points[1]);
}

const ScenarioSettings avoidanceGroupScenarioSettings = {
    {"avoidance-group-point", "w n n n", false, AvoidanceGroupBuilderClass,
     [](Scenario& s, Args a, int) {
         const int list = word_index(a.text(0), {"approach", "departure"});
         if (list < 0)
             return not_one_of("a path-point list (approach, departure)", a.text(0));
         s.part<AvoidanceGroupScenario>().points.push_back({list, {a.number(1), a.number(2), a.number(3)}});
         return std::string();
     }},
};

const HostSetupSteps avoidanceGroupSetupSteps = {
    {SetupMoment::Builder, "turn-avoidance-group",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_avoidance_group(builder, scenario.part<AvoidanceGroupScenario>());
     }},
};

const DialogFamilies avoidanceGroupFamilies = {
    {"Velkor::CamUI::TurnAvoidanceGeom", AvoidanceGroupBuilderClass, AvoidanceGroupBuilderClass, true},
};

} // namespace

} // namespace hostprogram
