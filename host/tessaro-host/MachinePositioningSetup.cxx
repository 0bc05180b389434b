// The machine that follows a previewed tool or tool axis (`tool-machine`):
// machine-reachable-axis I J K, the machine reaches only that tool axis,
// whatever a positioning asks of it.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "simulo/Positional.hxx"

namespace hostprogram {

namespace {

struct MachinePositioningScenario {
    std::optional<std::array<double, 3>> reachableAxis;
};

const ScenarioSettings machinePositioningScenarioSettings = {
    {"machine-reachable-axis", "n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         const std::array<double, 3> axis{a.number(0), a.number(1), a.number(2)};
         const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
         if (length == 0.0)
             return std::string("a tool axis is not the zero vector");
         s.part<MachinePositioningScenario>().reachableAxis =
             std::array<double, 3>{axis[0] / length, axis[1] / length, axis[2] / length};
         return std::string();
     }},
};

const HostSetupSteps machinePositioningSetupSteps = {
    {SetupMoment::Host, "machine positioning",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         if (const auto& axis = scenario.part<MachinePositioningScenario>().reachableAxis)
             simulo::set_reachable_tool_axis(axis->data());
     }},
};

} // namespace

} // namespace hostprogram
