// The host state of the turning avoidance panels that a scenario declares:
// the path points the approach and departure lists hold, and the refusals
// their builders answer, on any turning operation's non-cutting moves or on
// the turning avoidance group, whose parameter object's class comes from the
// `param` line.
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnAvoidanceGeomBuilder.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace TAV = Velkor::CamBuilder;

// Collects path points and refusals from scenario lines and applies them to the approach and
// departure lists of a builder. A list number, 0 for approach and 1 for departure, ties the steps
// together: the readers derive it from a word, the stored lines carry it, and
// avoidance_list_builder turns it into the builder to call. That function also hides whether the
// lists belong to a turning operation or to an avoidance group.
constexpr const char* TurnAvoidanceBuilderClass = "Velkor::CamBuilder::TurningOperationBuilder";
constexpr const char* AvoidanceGroupBuilderClass = "Velkor::CamBuilder::TurnAvoidanceGeomBuilder";

struct TurnAvoidancePathPointLine {
    int list; // 0 approach, 1 departure
    double point[3];
};

struct TurnAvoidanceRefusalLine {
    int list;
    // One of 2, 7, 9, 10, 11 or 12, as the path-point-refused line checks.
    int operation;
    // Not 0; the reader rejects that value.
    int code;
};

// What the avoidance settings declare (Scenario::part).
struct TurnAvoidanceScenario {
    // Points of both lists stand here mixed, in the order of their lines, and are separated at
    // setup.
    std::vector<TurnAvoidancePathPointLine> points;
    std::vector<TurnAvoidanceRefusalLine> refusals;
};

// The word's position is the list number, so swapping the two words would swap the lists
// everywhere. Any other word gives a negative number, which callers must reject before they use it
// as an index.
int avoidance_list_of(const std::string& word) { return word_index(word, {"approach", "departure"}); }

// The approach (0) or departure (1) path-point list of the panels' builders:
// a turning operation's non-cutting moves or an avoidance group; null for
// any other builder.
TAV::TurnAvoidancePathPointsBuilder* avoidance_list_builder(Velkor::OM::Object* object, int list)
{
    // Each branch that goes on fills both pointers, so the choice by list number can wait until
    // the end.
    TAV::TurnAvoidanceApproachBuilder* approach = nullptr;
    TAV::TurnAvoidanceDepartureBuilder* departure = nullptr;
    if (Velkor::OM::registry::is_a(object, TurnAvoidanceBuilderClass)) {
        TAV::NcmTurningBuilder* ncm = static_cast<TAV::TurningOperationBuilder*>(object)->GetNcmTurningBuilder();
        approach = ncm->GetAvoidanceApproachBuilder();
        departure = ncm->GetAvoidanceDepartureBuilder();
    } else if (Velkor::OM::registry::is_a(object, AvoidanceGroupBuilderClass)) {
        auto* group = static_cast<TAV::TurnAvoidanceGeomBuilder*>(object);
        approach = group->GetAvoidanceApproachBuilder();
        departure = group->GetAvoidanceDepartureBuilder();
    } else {
        return nullptr;
    }
    // Any number but 0 selects departure; the callers pass only 0 or 1.
    return list == 0 ? approach->GetApproachPathPointsBuilder() : departure->GetDeparturePathPointsBuilder();
}

void set_up_turn_avoidance(Velkor::OM::Object* object, const TurnAvoidanceScenario& scenario)
{
    // The class of the object decides whether there are lists at all, so asking for list 0 is
    // enough to turn away other builders.
    if (!avoidance_list_builder(object, 0))
        return;
    // The group keeps no geometry offsets.
    if (Velkor::OM::registry::is_a(object, AvoidanceGroupBuilderClass))
        static_cast<TAV::TurnAvoidanceGeomBuilder*>(object)->HoldOffsets({});
    // Indexed by list number, which stays within 0 and 1 because the readers store no line with an
    // unknown word.
    std::vector<TAV::TurnAvoidancePathPoint> points[2];
    for (const TurnAvoidancePathPointLine& line : scenario.points) {
        TAV::TurnAvoidancePathPoint values;
        values.point = blocks::make_point(line.point, 3, true);
        points[line.list].push_back(values);
    }
    // Each list is handed over whole in a single call. A list without declared points is not set,
    // so a scenario with departure points only leaves the approach list as the builder made it.
    for (int list = 0; list < 2; ++list)
        if (!points[list].empty())
            avoidance_list_builder(object, list)->SetPoints(points[list]);
    // Refusals come after the points, so none is registered yet while this setup makes its own
    // SetPoints calls.
    for (const TurnAvoidanceRefusalLine& line : scenario.refusals)
        avoidance_list_builder(object, line.list)->RefuseNext(line.operation, line.code);
}

// Serves both path-point and avoidance-group-point, which fill the same vector. For example
// "departure 1 2 3" is stored as list 1 with the point 1, 2, 3.
std::string read_avoidance_path_point(Scenario& s, Args a)
{
    const int list = avoidance_list_of(a.text(0));
    if (list < 0)
        return not_one_of("a path-point list (approach, departure)", a.text(0));
    s.part<TurnAvoidanceScenario>().points.push_back({list, {a.number(1), a.number(2), a.number(3)}});
    return std::string();
}

const ScenarioSettings turnAvoidanceScenarioSettings = {
    {"path-point", "w n n n", false, TurnAvoidanceBuilderClass,
     [](Scenario& s, Args a, int) { return read_avoidance_path_point(s, a); }},
    {"avoidance-group-point", "w n n n", false, AvoidanceGroupBuilderClass,
     [](Scenario& s, Args a, int) { return read_avoidance_path_point(s, a); }},
    {"path-point-refused", "w i i", false, TurnAvoidanceBuilderClass,
     [](Scenario& s, Args a, int) {
         const int list = avoidance_list_of(a.text(0));
         if (list < 0)
             return not_one_of("a path-point list (approach, departure)", a.text(0));
         const int operation = a.integer(1);
         // For example 8 is rejected, being neither 2 nor 7 and below 9, while 10 passes.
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
         // Runs without asking whether any avoidance line was read; with none, a turning operation
         // gets no points or refusals, while a group still has its offsets emptied.
         set_up_turn_avoidance(builder, scenario.part<TurnAvoidanceScenario>());
     }},
};

const DialogFamilies avoidanceGroupFamilies = {
    {"Velkor::CamUI::TurnAvoidanceGeom", AvoidanceGroupBuilderClass, AvoidanceGroupBuilderClass, true},
};

} // namespace

} // namespace hostprogram
