// The host state of the engage and retract builders of turning that a
// scenario declares: the type and automatic option they hold and the
// extension-options flag. Every engage/retract builder the host makes for
// the dialog starts with it; the dialog gives each its context.
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnEngageRetractBuilders.hxx"

namespace hostprogram {

namespace {

constexpr const char* EngageRetractDialogBuilderClass = "Velkor::CamBuilder::RoughFinishTurningBuilder";

// What the engage/retract setting declares (Scenario::part).
struct EngageRetractScenario {
    std::optional<int> type;
    std::optional<int> option;
    bool extensionOptions = false;
};

const ScenarioSettings engageRetractScenarioSettings = {
    {"engage-retract-start", "i i b", true, EngageRetractDialogBuilderClass,
     [](Scenario& s, Args a, int) {
         auto& part = s.part<EngageRetractScenario>();
         part.type = a.integer(0, 0, 7);
         part.option = a.integer(1, 0, 7);
         part.extensionOptions = a.flag(2);
         return std::string();
     }},
};

void set_up_engage_retract(const EngageRetractScenario& scenario)
{
    if (!scenario.type)
        return;
    artisan::EngageRetractStart start;
    start.type = scenario.type;
    start.option = scenario.option;
    start.extensionOptions = scenario.extensionOptions;
    artisan::set_engage_retract_start(start);
}

// The test dialog of the engage and retract panels (--test-library) opens on rough turning.
const DialogFamilies engageRetractDialogFamilies = {
    {"Velkor::CamUI::TurnEngageRetractTestDialog", "Velkor::CamBuilder::RoughTurningBuilder",
     "Velkor::CamBuilder::RoughTurningBuilder", true},
};

const HostSetupSteps engageRetractSetupSteps = {
    {SetupMoment::Builder, "engage-retract",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         set_up_engage_retract(scenario.part<EngageRetractScenario>());
     }},
};

} // namespace

} // namespace hostprogram
