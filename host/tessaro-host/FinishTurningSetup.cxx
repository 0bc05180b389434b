// The host state of the finish turning dialog that a scenario declares:
// whether its custom part boundary data can be edited; and the dialog
// family of finish turning.
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/FinishTurningBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* FinishTurningBuilderClass = "Velkor::CamBuilder::FinishTurningBuilder";

struct FinishTurningScenario {
    std::optional<bool> customBoundaryEditable;
};

const ScenarioSettings finishTurningScenarioSettings = {
    {"custom-boundary-editable", "b", true, FinishTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<FinishTurningScenario>().customBoundaryEditable = a.flag(0);
         return std::string();
     }},
};

const DialogFamilies finishTurningDialogFamilies = {
    {"Velkor::CamUI::FinishTurning", FinishTurningBuilderClass, FinishTurningBuilderClass, true},
};

const HostSetupSteps finishTurningSetupSteps = {
    {SetupMoment::Builder, "finish turning",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const auto& finish = scenario.part<FinishTurningScenario>();
         if (finish.customBoundaryEditable && Velkor::OM::registry::is_a(builder, FinishTurningBuilderClass))
             static_cast<Velkor::CamBuilder::FinishTurningBuilder*>(builder)->SetCustomBoundaryEditable(
                 *finish.customBoundaryEditable);
     }},
};

} // namespace

} // namespace hostprogram
