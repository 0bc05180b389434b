// The host state of the simulation options dialog and of the simulation debug
// options dialog that a scenario declares: the options builder's record, the
// customer defaults that Reset reads, and the kinematic configurator's answer.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimulationOptionsBuilder.hxx"
#include "kernos/Registry.hxx"
#include "simulo/OptionDefaults.hxx"

namespace hostprogram {

namespace {

struct SimOptionsScenario {
    std::optional<int> kind;
    std::vector<std::pair<int, bool>> flags;
    std::vector<std::pair<int, int>> enabled;
    std::vector<std::pair<std::string, double>> defaults;
    std::optional<int> configuratorAnswer;
};

SimOptionsScenario& sim_options_of(Scenario& scenario) { return scenario.part<SimOptionsScenario>(); }

constexpr const char* OptionsBuilderClass = "Velkor::CamBuilder::SimulationOptionsBuilder";
constexpr const char* ConfiguratorClass = "Velkor::Sim::KinematicConfigurator";

const ScenarioSettings simOptionsScenarioSettings = {
    {"sim-options-kind", "i", true, OptionsBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 3)
             return "not an application kind (0 to 3): " + a.text(0);
         sim_options_of(s).kind = a.integer(0);
         return std::string();
     }},
    {"sim-options-flag", "w b", false, OptionsBuilderClass,
     [](Scenario& s, Args a, int) {
         const int flag = word_index(a.text(0), {"machine-code", "contact-contour", "ipw-permitted", "ipw-by-default",
                                                 "collision-offered"});
         if (flag < 0)
             return not_one_of("options flag", a.text(0));
         sim_options_of(s).flags.emplace_back(flag, a.flag(1));
         return std::string();
     }},
    {"sim-options-enable", "w i", false, OptionsBuilderClass,
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"display", "collision", "ipw"});
         if (which < 0)
             return not_one_of("display, collision or ipw", a.text(0));
         if (a.integer(1) < 0 || a.integer(1) > (which == 2 ? 2 : 1))
             return "not a choice of " + a.text(0) + ": " + a.text(1);
         sim_options_of(s).enabled.emplace_back(which, a.integer(1));
         return std::string();
     }},
    {"sim-options-default", "w n", false, nullptr,
     [](Scenario& s, Args a, int) {
         sim_options_of(s).defaults.emplace_back(a.text(0), a.number(1));
         return std::string();
     }},
    {"sim-configurator-answer", "i", true, ConfiguratorClass,
     [](Scenario& s, Args a, int) {
         sim_options_of(s).configuratorAnswer = a.integer(0);
         return std::string();
     }},
};

const DialogFamilies simOptionsDialogFamilies = {
    {"Velkor::CamUI::SimulationOptions", OptionsBuilderClass, OptionsBuilderClass, false},
    {"Velkor::CamUI::SimKimDebugOptions", ConfiguratorClass, ConfiguratorClass, false},
};

void set_up_options_builder(Velkor::CamBuilder::SimulationOptionsBuilder* builder, const SimOptionsScenario& scenario)
{
    Velkor::CamBuilder::SimulationOptionsRecord& record = builder->GetOptions();
    if (scenario.kind)
        record.applicationKind = *scenario.kind;
    bool Velkor::CamBuilder::SimulationOptionsRecord::*const flags[] = {
        &Velkor::CamBuilder::SimulationOptionsRecord::machineCode,
        &Velkor::CamBuilder::SimulationOptionsRecord::contactContour,
        &Velkor::CamBuilder::SimulationOptionsRecord::ipwPermitted,
        &Velkor::CamBuilder::SimulationOptionsRecord::ipwActivatedByDefault,
        &Velkor::CamBuilder::SimulationOptionsRecord::collisionOffered};
    for (const auto& [flag, on] : scenario.flags)
        record.*flags[flag] = on;
    int Velkor::CamBuilder::SimulationOptionsRecord::*const enabled[] = {
        &Velkor::CamBuilder::SimulationOptionsRecord::display, &Velkor::CamBuilder::SimulationOptionsRecord::collision,
        &Velkor::CamBuilder::SimulationOptionsRecord::ipw};
    for (const auto& [which, value] : scenario.enabled)
        record.*enabled[which] = value;
}

const HostSetupSteps simOptionsSetupSteps = {
    {SetupMoment::Builder, "simulation options",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const SimOptionsScenario& options = scenario.part<SimOptionsScenario>();
         for (const auto& [name, value] : options.defaults)
             simulo::set_option_default(name, value);
         if (Velkor::OM::registry::is_a(builder, OptionsBuilderClass))
             set_up_options_builder(static_cast<Velkor::CamBuilder::SimulationOptionsBuilder*>(builder), options);
         if (Velkor::OM::registry::is_a(builder, ConfiguratorClass) && options.configuratorAnswer)
             static_cast<Velkor::Sim::KinematicConfigurator*>(builder)->set_debug_builder_answer(
                 *options.configuratorAnswer);
     }},
};

} // namespace

} // namespace hostprogram
