// The host state of the program group and right-angle head group dialogs
// that a scenario declares: the head's distance from the spindle gauge point
// and its direction; a group opened without its builder; the dialog family
// of each.
#include <array>
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/ProgramHeadBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* ProgramGroupBuilderClass = "Velkor::CamBuilder::ProgramOrderGroupBuilder";
constexpr const char* HeadGroupBuilderClass = "Velkor::CamBuilder::MachineHeadGroupBuilder";

// What the program and head settings declare (Scenario::part).
struct ProgramHeadScenario {
    // Distance and direction are independent: one that was not declared leaves the builder's three
    // coordinates for it untouched.
    std::optional<std::array<double, 3>> distance;
    std::optional<std::array<double, 3>> direction;
};

ProgramHeadScenario& program_head_of(Scenario& scenario) { return scenario.part<ProgramHeadScenario>(); }

// Reads arguments 0 to 2 in axis order, x, y, z for a distance and i, j, k for a direction.
std::array<double, 3> program_head_triple(Args a) { return {a.number(0), a.number(1), a.number(2)}; }

// The two head settings store a triple for set_up_head to write later. The two settings that open
// a group without its builder store nothing in ProgramHeadScenario; they hand the scenario and the
// line number to open_without_builder and return its answer.
const ScenarioSettings programHeadScenarioSettings = {
    {"head-distance", "nnn", true, HeadGroupBuilderClass,
     [](Scenario& s, Args a, int) {
         program_head_of(s).distance = program_head_triple(a);
         return std::string();
     }},
    {"head-direction", "nnn", true, HeadGroupBuilderClass,
     [](Scenario& s, Args a, int) {
         program_head_of(s).direction = program_head_triple(a);
         return std::string();
     }},
    // `without-builder` for the one group alone.
    {"head-group-without-builder", "", true, HeadGroupBuilderClass,
     [](Scenario& s, Args, int line) { return open_without_builder(s, line); }},
    {"program-group-without-builder", "", true, ProgramGroupBuilderClass,
     [](Scenario& s, Args, int line) { return open_without_builder(s, line); }},
};

void set_up_head(Velkor::OM::Object* object, const ProgramHeadScenario& scenario)
{
    // The setup step passes on whatever builder it is given, the program group's included, so
    // anything but a head group builder has to leave here before the cast.
    if (!Velkor::OM::registry::is_a(object, HeadGroupBuilderClass))
        return;
    auto* builder = static_cast<Velkor::CamBuilder::MachineHeadGroupBuilder*>(object);
    // Position in both name arrays is the axis index and must match the order of the stored
    // triple. A declared distance of 10, 0, 5 writes 10 to x_distance_builder, 0 to
    // y_distance_builder and 5 to z_distance_builder; zeros are written like other numbers.
    const char* const distances[] = {"x_distance_builder", "y_distance_builder", "z_distance_builder"};
    const char* const directions[] = {"i_direction_builder", "j_direction_builder", "k_direction_builder"};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (scenario.distance)
            builder->SetCoordinate(distances[axis], (*scenario.distance)[axis]);
        if (scenario.direction)
            builder->SetCoordinate(directions[axis], (*scenario.direction)[axis]);
    }
}

const HostSetupSteps programHeadSetupSteps = {
    {SetupMoment::Builder, "program-head",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_head(builder, scenario.part<ProgramHeadScenario>());
     }},
};

const DialogFamilies programHeadDialogFamilies = {
    {"Velkor::CamUI::ProgramOrderGroup", ProgramGroupBuilderClass, ProgramGroupBuilderClass, true},
    {"Velkor::CamUI::MachineHeadGroup", HeadGroupBuilderClass, HeadGroupBuilderClass, true},
};

} // namespace

} // namespace hostprogram
