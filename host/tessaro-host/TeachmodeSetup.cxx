// Teach-mode move pages in the host program: the move command's root
// container stands for a teach-mode operation (the scenario's parameter
// object of class "Velkor::TTMOPR"), the command may edit the root's current
// sub-operation, and what the linear move builders hold when they are made.
#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/TeachmodeMoveBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

// Turns the teach-mode lines of a scenario into the state a linear teach-mode move starts from.
// The setting handlers only check their arguments and store them in the scenario's
// TeachmodeScenario part, returning an empty string when a line is accepted and the reason when it
// is refused. Later the Host step calls set_up_teachmode, which makes the curve entities, gives
// the operation to the move command's root container and hands the start values to artisan. Curves
// are stored by name until then, because their entities do not exist while the scenario is being
// read.
constexpr const char* TeachmodeMoveCommand = "Velkor::CamBuilder::SubopMoveBuilder";
constexpr const char* TeachmodeOperationClass = "Velkor::TTMOPR";

struct TeachmodeScenario {
    bool edit = false;
    std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> linear;
    // Kept apart from the coordinates because 0 0 0 is a valid point; without this flag an unset
    // point could not be told from the origin.
    bool hasPoint = false;
    double point[3] = {};
    // Curves of the part by name, and those the builder holds.
    std::vector<std::string> declared;
    // Index 0 is the first curve and 1 the second, the order of both the word list in
    // teach-linear-curve and curveProperties in set_up_teachmode. An empty name leaves that
    // curve's property out.
    std::string curves[2];
};

// The refusal text of teach-curve spells this number out, so the two have to change together.
constexpr std::size_t TeachmodeMostCurves = 20;
// The entity type of a line.
constexpr int TeachmodeCurveType = 3;

TeachmodeScenario& teachmode_of(Scenario& scenario) { return scenario.part<TeachmodeScenario>(); }

// The values of the linear move a scenario may set: the highest choice of
// each choice, -1 for a real number.
const std::map<std::string, int> TeachmodeLinearNumbers = {
    {"move_type", 4},
    {"end_position_type", 1},
    {"first_curve_tool_position", 2},
    {"second_curve_tool_position", 2},
    {"initial_retract_type", 2},
    {"first_curve_stock", -1},
    {"second_curve_stock", -1},
    {"initial_retract_angle", -1},
    {"initial_retract_distance", -1},
};

// Looks the name up in TeachmodeLinearNumbers and stores the value under it, so a later line for
// the same name replaces the earlier one. Returns the refusal text for an unknown name, otherwise
// an empty string.
std::string teachmode_read_value(TeachmodeScenario& teach, Args a)
{
    auto found = TeachmodeLinearNumbers.find(a.text(0));
    if (found == TeachmodeLinearNumbers.end()) {
        std::string known;
        // Building the list from the table keeps the message right when a property is added; being
        // a map, it lists the names alphabetically.
        for (const auto& [property, highest] : TeachmodeLinearNumbers)
            known += (known.empty() ? "" : ", ") + property;
        return "not a linear move value: " + quoted(a.text(0)) + " (one of " + known + ")";
    }
    // The sign of the table entry picks the type that goes into the property value: move_type has
    // 4, so it is read as an integer with the bounds 0 to 4, while first_curve_stock has -1 and is
    // read as a real number.
    if (found->second >= 0)
        teach.linear[found->first] = a.integer(1, 0, found->second);
    else
        teach.linear[found->first] = a.number(1);
    return {};
}

void set_up_teachmode(HostSetup& host, Velkor::OM::Object* builder, const TeachmodeScenario& teach)
{
    // Made before the class check, so declared curves exist under any builder, and before the
    // entity_named lookups below, which need them.
    for (const std::string& curve : teach.declared)
        vellum::make_entity(curve, TeachmodeCurveType, 0);
    if (!Velkor::OM::registry::is_a(builder, TeachmodeMoveCommand))
        return;
    auto* command = static_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder);
    Velkor::CamBuilder::SubopRootContainer* container = command->container();
    Velkor::PARAM* param = host.param();
    // The cast to an operation rests on this class check; with another parameter object the
    // container keeps the operation it has.
    if (container && Velkor::OM::registry::is_a(param, TeachmodeOperationClass)) {
        container->SetOperation(static_cast<Velkor::OPR*>(param));
        artisan::set_teachmode_operation(param);
    }
    // Comes after SetOperation, so that the current sub-operation is asked of a container that
    // already stands for the scenario's operation.
    if (container && teach.edit)
        command->SetUp(container, container->GetCurrentSubop());
    // A copy, because the scenario is const here and the point and curves can only be added as
    // entity tags once those entities are made.
    std::map<std::string, Velkor::JAX_BASE_BUILDER::PropertyValue> linear = teach.linear;
    if (teach.hasPoint)
        linear["point"] = static_cast<int>(blocks::make_point(teach.point, 3, true));
    const char* const curveProperties[] = {"first_curve", "second_curve"};
    // Tags go in as int, the integer form of a property value. With only a second curve named,
    // just second_curve is added and first_curve stays absent.
    for (int i = 0; i < 2; ++i)
        if (!teach.curves[i].empty())
            linear[curveProperties[i]] = static_cast<int>(vellum::entity_named(teach.curves[i]));
    artisan::set_teachmode_linear_start(std::move(linear));
}

const ScenarioSettings teachmodeSettings = {
    {"teach-edit", "", true, TeachmodeMoveCommand,
     [](Scenario& s, Args, int) {
         teachmode_of(s).edit = true;
         return std::string();
     }},
    {"teach-linear", "w n", false, TeachmodeMoveCommand,
     [](Scenario& s, Args a, int) { return teachmode_read_value(teachmode_of(s), a); }},
    {"teach-linear-point", "n n n", true, TeachmodeMoveCommand,
     [](Scenario& s, Args a, int) {
         TeachmodeScenario& teach = teachmode_of(s);
         teach.hasPoint = true;
         for (std::size_t i = 0; i < 3; ++i)
             teach.point[i] = a.number(i);
         return std::string();
     }},
    {"teach-curve", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         TeachmodeScenario& teach = teachmode_of(s);
         // Curves are later found by name alone, so two with one name could not be told apart.
         if (std::find(teach.declared.begin(), teach.declared.end(), a.text(0)) != teach.declared.end())
             return "a curve named " + quoted(a.text(0)) + " is declared already";
         if (teach.declared.size() >= TeachmodeMostCurves)
             return std::string("at most 20 curves");
         teach.declared.push_back(a.text(0));
         return std::string();
     }},
    {"teach-linear-curve", "w w", false, TeachmodeMoveCommand,
     [](Scenario& s, Args a, int) {
         TeachmodeScenario& teach = teachmode_of(s);
         const int which = word_index(a.text(0), {"first", "second"});
         if (which < 0)
             return not_one_of("a curve (first, second)", a.text(0));
         // Checking against the declared names here means that set_up_teachmode looks up only
         // curves it has just made.
         if (std::find(teach.declared.begin(), teach.declared.end(), a.text(1)) == teach.declared.end())
             return "no teach-curve " + quoted(a.text(1)) + " before it";
         teach.curves[which] = a.text(1);
         return std::string();
     }},
};

// After the builder steps, which make the root container and the lines the curves name.
const HostSetupSteps teachmodeSetupSteps = {
    {SetupMoment::Host, "teachmode",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_teachmode(host, builder, scenario.part<TeachmodeScenario>());
     }},
};

} // namespace

} // namespace hostprogram
