// The host state of the turning avoidance panels that a scenario declares:
// the path points the approach and departure lists hold, and the refusals
// their builders answer, on any turning operation's non-cutting moves.
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace TAV = Velkor::CamBuilder;

constexpr const char* TurnAvoidanceBuilderClass = "Velkor::CamBuilder::TurningOperationBuilder";

struct TurnAvoidancePathPointLine {
    int list; // 0 approach, 1 departure
    double point[3];
};

struct TurnAvoidanceRefusalLine {
    int list;
    int operation;
    int code;
};

// What the avoidance settings declare (Scenario::part).
struct TurnAvoidanceScenario {
    std::vector<TurnAvoidancePathPointLine> points;
    std::vector<TurnAvoidanceRefusalLine> refusals;
};

int avoidance_list_of(const std::string& word) { return word_index(word, {"approach", "departure"}); }

TAV::TurnAvoidancePathPointsBuilder* avoidance_list_builder(TAV::NcmTurningBuilder* ncm, int list)
{
    return list == 0 ? ncm->GetAvoidanceApproachBuilder()->GetApproachPathPointsBuilder()
                     : ncm->GetAvoidanceDepartureBuilder()->GetDeparturePathPointsBuilder();
}

void set_up_turn_avoidance(Velkor::OM::Object* object, const TurnAvoidanceScenario& scenario)
{
    if (!Velkor::OM::registry::is_a(object, TurnAvoidanceBuilderClass))
        return;
    TAV::NcmTurningBuilder* ncm = static_cast<TAV::TurningOperationBuilder*>(object)->GetNonCuttingBuilder();
    std::vector<TAV::TurnAvoidancePathPoint> points[2];
    for (const TurnAvoidancePathPointLine& line : scenario.points) {
        TAV::TurnAvoidancePathPoint values;
        values.point = blocks::make_point(line.point, 3, true);
        points[line.list].push_back(values);
    }
    for (int list = 0; list < 2; ++list)
        if (!points[list].empty())
            avoidance_list_builder(ncm, list)->SetPoints(points[list]);
    for (const TurnAvoidanceRefusalLine& line : scenario.refusals)
        avoidance_list_builder(ncm, line.list)->RefuseNext(line.operation, line.code);
}

const ScenarioSettings turnAvoidanceScenarioSettings = {
    {"path-point", "w n n n", false, TurnAvoidanceBuilderClass,
     [](Scenario& s, Args a, int) {
         const int list = avoidance_list_of(a.text(0));
         if (list < 0)
             return not_one_of("a path-point list (approach, departure)", a.text(0));
         s.part<TurnAvoidanceScenario>().points.push_back({list, {a.number(1), a.number(2), a.number(3)}});
         return std::string();
     }},
    {"path-point-refused", "w i i", false, TurnAvoidanceBuilderClass,
     [](Scenario& s, Args a, int) {
         const int list = avoidance_list_of(a.text(0));
         if (list < 0)
             return not_one_of("a path-point list (approach, departure)", a.text(0));
         const int operation = a.integer(1);
         if (operation != 2 && operation != 7 && (operation < 9 || operation > 12))
             return std::string("not a path-point operation (2, 7, 9 to 12): ") + a.text(1);
         if (a.integer(2) == 0)
             return std::string("a refusal's code is not 0");
         s.part<TurnAvoidanceScenario>().refusals.push_back({list, operation, a.integer(2)});
         return std::string();
     }},
};

const HostSetupSteps turnAvoidanceSetupSteps = {
    {SetupMoment::Builder, "turn-avoidance",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_turn_avoidance(builder, scenario.part<TurnAvoidanceScenario>());
     }},
};

} // namespace

} // namespace hostprogram
