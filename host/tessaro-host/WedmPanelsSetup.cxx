// The host state of the wire-EDM operation's point, motion output and wire
// status panels that a scenario declares: for each of the six points its
// option, its point, whether it has a wire axis and the axis option and
// direction; the motion output type and the wire status control.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/WedmOperationBuilder.hxx"
#include "artisan/WedmPanelBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace WPB = Velkor::CamBuilder;

// Each setting below names this class, and set_up_wedm_panels tests for it before its static_cast,
// so it has to stay the name of the class cast to.
constexpr const char* WedmPanelsOperationClass = "Velkor::CamBuilder::WedmOperationBuilder";

// What one point's lines declare.
struct WedmPointScenario {
    // 0 for none, 1 for specify. As with the other optionals here, empty means that no line
    // declared it, and the builder then keeps its own value.
    std::optional<int> option;
    std::optional<std::array<double, 3>> point;
    std::optional<int> wireAxis;
    std::optional<int> axisOption;
    // Kept as declared, not scaled to unit length; the wedm-axis line refuses a vector that is
    // nearly zero before it gets here.
    std::optional<std::array<double, 3>> axis;
};

// What the wire-EDM panels settings declare (Scenario::part), the points by
// their place among WedmPanelsPointWords.
struct WedmPanelsScenario {
    // Keys run from 0 (from) to 5 (lead-out). The map is walked in key order, so points are set up
    // in that order whatever the order of the scenario's lines.
    std::map<int, WedmPointScenario> points;
    std::optional<int> outputType;
    std::optional<int> statusControl;
};

WedmPanelsScenario& wedm_panels_of(Scenario& scenario) { return scenario.part<WedmPanelsScenario>(); }

// The point a line names, or the reader's answer why not.
std::string WedmPanelsPoint(Scenario& scenario, const std::string& word, WedmPointScenario** point)
{
    // The place in this list is the key that WedmPanelsPointBuilder switches on, so both must
    // change together: "thread" gives 3, which leads to the thread hole point builder.
    const int which = word_index(word, {"from", "gohome", "retract", "thread", "lead-in", "lead-out"});
    if (which < 0)
        return not_one_of("a wire-EDM point (from, gohome, retract, thread, lead-in, lead-out)", word);
    *point = &wedm_panels_of(scenario).points[which];
    // An empty string means success, and `point` is written in that case alone, so callers test
    // the answer before they use it. The first line for a point creates its entry; a later line
    // finds the same one.
    return {};
}

// Starts at field 1, because field 0 of a "w n n n" line is the word for the point.
std::array<double, 3> WedmPanelsTriple(Args a) { return {a.number(1), a.number(2), a.number(3)}; }

const ScenarioSettings wedmPanelsScenarioSettings = {
    {"wedm-point", "w w", false, WedmPanelsOperationClass,
     [](Scenario& s, Args a, int) {
         WedmPointScenario* point = nullptr;
         std::string problem = WedmPanelsPoint(s, a.text(0), &point);
         if (!problem.empty())
             return problem;
         const int option = word_index(a.text(1), {"none", "specify"});
         if (option < 0)
             return not_one_of("point option (none, specify)", a.text(1));
         // Reached with a known word, so a refused line keeps the option set before; a second
         // valid line for the same point replaces it.
         point->option = option;
         return std::string();
     }},
    {"wedm-point-at", "w n n n", false, WedmPanelsOperationClass,
     [](Scenario& s, Args a, int) {
         WedmPointScenario* point = nullptr;
         std::string problem = WedmPanelsPoint(s, a.text(0), &point);
         // The point's option is left as it is: a position does not imply "specify", which needs
         // its own wedm-point line.
         if (problem.empty())
             point->point = WedmPanelsTriple(a);
         return problem;
     }},
    {"wedm-wire-axis", "w i", false, WedmPanelsOperationClass,
     [](Scenario& s, Args a, int) {
         WedmPointScenario* point = nullptr;
         std::string problem = WedmPanelsPoint(s, a.text(0), &point);
         if (problem.empty())
             point->wireAxis = a.integer(1, 0, 1);
         return problem;
     }},
    {"wedm-axis-option", "w w", false, WedmPanelsOperationClass,
     [](Scenario& s, Args a, int) {
         WedmPointScenario* point = nullptr;
         std::string problem = WedmPanelsPoint(s, a.text(0), &point);
         if (!problem.empty())
             return problem;
         // zm is stored as 0 and vector as 1, the number that SetAxisOption later gets.
         const int option = word_index(a.text(1), {"zm", "vector"});
         if (option < 0)
             return not_one_of("wire axis option (zm, vector)", a.text(1));
         point->axisOption = option;
         return std::string();
     }},
    {"wedm-axis", "w n n n", false, WedmPanelsOperationClass,
     [](Scenario& s, Args a, int) {
         WedmPointScenario* point = nullptr;
         std::string problem = WedmPanelsPoint(s, a.text(0), &point);
         if (!problem.empty())
             return problem;
         const std::array<double, 3> axis = WedmPanelsTriple(a);
         // Compares the squared length, so the limit is a length of 1e-10: (0, 0, 1) gives 1 and
         // passes, (1e-11, 0, 0) gives 1e-22 and is refused.
         if (axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2] <= 1e-20)
             return std::string("a wire axis is no zero vector");
         point->axis = axis;
         return std::string();
     }},
    {"wedm-output-type", "w", true, WedmPanelsOperationClass,
     [](Scenario& s, Args a, int) {
         const int type = word_index(a.text(0), {"linear", "circular"});
         if (type < 0)
             return not_one_of("motion output type (linear, circular)", a.text(0));
         wedm_panels_of(s).outputType = type;
         return std::string();
     }},
    {"wedm-status-control", "w", true, WedmPanelsOperationClass,
     [](Scenario& s, Args a, int) {
         // The choices count from 0, so departure is stored as 2 and both as 3.
         const int control = word_index(a.text(0), {"none", "approach", "departure", "both"});
         if (control < 0)
             return not_one_of("wire status control (none, approach, departure, both)", a.text(0));
         wedm_panels_of(s).statusControl = control;
         return std::string();
     }},
};

// The from and go home points belong to the operation's NCM builder, the other four to the
// operation itself. Key 5, lead-out, is handled by the default branch.
WPB::WedmPointDefinitionBuilder* WedmPanelsPointBuilder(WPB::WedmOperationBuilder* operation, int which)
{
    switch (which) {
    case 0:
        return operation->GetNcmWedmBuilder()->GetFromPointBuilder();
    case 1:
        return operation->GetNcmWedmBuilder()->GetGoHomePointBuilder();
    case 2:
        return operation->GetRetractPointBuilder();
    case 3:
        return operation->GetThreadHolePointBuilder();
    case 4:
        return operation->GetLeadInPointBuilder();
    default:
        return operation->GetLeadOutPointBuilder();
    }
}

void set_up_wedm_point(WPB::WedmPointDefinitionBuilder* builder, const WedmPointScenario& point)
{
    // Without a builder for this point its declared values are dropped silently, and the remaining
    // points are still set up.
    if (!builder)
        return;
    // These tests ask whether a value was declared, not whether it is nonzero, so a declared
    // "none" (0) still reaches the builder.
    if (point.option)
        builder->SetPointOption(*point.option);
    if (point.point)
        builder->SetPoint(blocks::make_point(point.point->data(), 3, true));
    if (point.wireAxis)
        builder->SetWireAxisSetting(*point.wireAxis);
    if (point.axisOption)
        builder->SetAxisOption(*point.axisOption);
    if (point.axis) {
        // A line declares a vector and no base point, so the direction is given the origin as its
        // start.
        const double origin[3] = {0.0, 0.0, 0.0};
        builder->SetAxis(DIRECTION_create(origin, point.axis->data()));
    }
}

void set_up_wedm_panels(Velkor::OM::Object* object, const Scenario& scenario)
{
    // The step can be handed an object of another class, and static_cast checks nothing at run
    // time, so this test must come first.
    if (!Velkor::OM::registry::is_a(object, WedmPanelsOperationClass))
        return;
    auto* operation = static_cast<WPB::WedmOperationBuilder*>(object);
    const WedmPanelsScenario& panels = scenario.part<WedmPanelsScenario>();
    for (const auto& [which, point] : panels.points)
        set_up_wedm_point(WedmPanelsPointBuilder(operation, which), point);
    if (panels.outputType)
        if (WPB::WedmArcOutputTypeCiBuilder* output = operation->GetWedmArcOutputTypeCiBuilder())
            output->SetOutputType(*panels.outputType);
    if (panels.statusControl)
        if (WPB::WedmStatusControlCiBuilder* status = operation->GetWedmStatusControlCiBuilder())
            status->SetStatusControl(*panels.statusControl);
}

const HostSetupSteps wedmPanelsSetupSteps = {
    {SetupMoment::Host, "wedm-panels",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) { set_up_wedm_panels(builder, scenario); }},
};

} // namespace

} // namespace hostprogram
