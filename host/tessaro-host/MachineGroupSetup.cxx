// The host state of the machine tool group dialog that a scenario declares:
// whether the machine is replaced in place or through a machine environment
// (and the environments offered), whether the retrieve widgets are offered,
// the name a retrieved machine gives the group, whether the builder takes
// the tool change time and rapid feed; and the dialog's family.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/MachineGroupBuilder.hxx"
#include "kernos/Registry.hxx"
#include "simulo/MachineLibrary.hxx"

namespace hostprogram {

namespace {

constexpr const char* MachineGroupBuilderClass = "Velkor::CamBuilder::MachineGroupBuilder";
// The host lists no more machine environments than this.
constexpr std::size_t MachineSetupMostEnvironments = 64;

// What the machine group settings declare (Scenario::part).
struct MachineGroupScenario {
    std::optional<bool> inPlace;
    std::optional<bool> widgetsOffered;
    bool environmentMode = false;
    std::vector<std::string> environments;
    std::optional<std::string> retrievedName;
    std::optional<bool> showsTimes;
};

MachineGroupScenario& machine_of(Scenario& scenario) { return scenario.part<MachineGroupScenario>(); }

const ScenarioSettings machineGroupScenarioSettings = {
    {"machine-in-place", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         machine_of(s).inPlace = a.flag(0);
         return std::string();
     }},
    {"machine-widgets", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         machine_of(s).widgetsOffered = a.flag(0);
         return std::string();
     }},
    {"machine-environments", "", true, nullptr,
     [](Scenario& s, Args, int) {
         machine_of(s).environmentMode = true;
         return std::string();
     }},
    {"machine-environment", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         MachineGroupScenario& machine = machine_of(s);
         if (machine.environments.size() == MachineSetupMostEnvironments)
             return "at most " + std::to_string(MachineSetupMostEnvironments) + " machine environments";
         machine.environmentMode = true;
         machine.environments.push_back(a.text(0));
         return std::string();
     }},
    {"machine-name", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         machine_of(s).retrievedName = a.text(0);
         return std::string();
     }},
    {"machine-times", "b", true, MachineGroupBuilderClass,
     [](Scenario& s, Args a, int) {
         machine_of(s).showsTimes = a.flag(0);
         return std::string();
     }},
};

const HostSetupSteps machineGroupSetupSteps = {
    {SetupMoment::Host, "machine-group",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const MachineGroupScenario& machine = scenario.part<MachineGroupScenario>();
         if (machine.inPlace)
             simulo::set_machine_replaceable(*machine.inPlace);
         if (machine.widgetsOffered)
             simulo::set_machine_widgets_offered(*machine.widgetsOffered);
         if (machine.environmentMode)
             simulo::set_machine_environments(true, machine.environments);
         if (machine.retrievedName)
             simulo::set_retrieved_machine_name(*machine.retrievedName);
         if (machine.showsTimes && Velkor::OM::registry::is_a(builder, MachineGroupBuilderClass))
             static_cast<Velkor::CamBuilder::MachineGroupBuilder*>(builder)->SetShowsTimes(*machine.showsTimes);
     }},
};

const ScenarioAnswerNames machineGroupAnswerNames = {"machine check", "UI_NCMCT_edt_mnt_create_dialog"};

const DialogFamilies machineGroupDialogFamilies = {
    {"Velkor::CamUI::MachineGroup", MachineGroupBuilderClass, MachineGroupBuilderClass, true},
    {"Velkor::CamUI::MachineSelection", MachineGroupBuilderClass, MachineGroupBuilderClass, false},
};

} // namespace

} // namespace hostprogram
