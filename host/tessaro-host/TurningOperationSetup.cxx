// The host state of the turning operation base that a scenario declares:
// the drilling cycle type of the legacy object, the preference that shows
// the 2-D turning workpiece after a generation step, and whether the legacy
// centerline-drilling cycle button is offered.
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "kernos/Control.hxx"
#include "lathedlg/TurningOperationCalls.hxx"

namespace hostprogram {

namespace {

constexpr const char* TurningOperationSetupBuilderClass = "Velkor::CamBuilder::TurningOperationBuilder";
constexpr const char* TurningLegacyDrillCycleVariable = "VQII_SHOW_LEGACY_CENTERLINE_DRILL_CYCLE_BUTTON";

struct TurningOperationScenario {
    std::optional<int> cycleType;
    bool display2dWorkpiece = false;
    bool legacyDrillCycle = false;
};

const ScenarioSettings turningOperationScenarioSettings = {
    {"drill-cycle-type", "i", true, TurningOperationSetupBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 20)
             return std::string("not a drilling cycle type (0 to 20): ") + a.text(0);
         s.part<TurningOperationScenario>().cycleType = a.integer(0);
         return std::string();
     }},
    {"turning-2d-workpiece", "b", true, TurningOperationSetupBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<TurningOperationScenario>().display2dWorkpiece = a.flag(0);
         return std::string();
     }},
    {"legacy-drill-cycle-button", "b", true, TurningOperationSetupBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<TurningOperationScenario>().legacyDrillCycle = a.flag(0);
         return std::string();
     }},
};

const HostSetupSteps turningOperationSetupSteps = {
    {SetupMoment::Builder, "turning-operation",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const TurningOperationScenario& turning = scenario.part<TurningOperationScenario>();
         if (turning.cycleType)
             lathedlg::set_turning_cycle_type(*turning.cycleType);
         lathedlg::set_display_turning_2d_workpiece(turning.display2dWorkpiece);
         if (turning.legacyDrillCycle)
             kernos::set_env(TurningLegacyDrillCycleVariable, "1");
     }},
};

} // namespace

} // namespace hostprogram
