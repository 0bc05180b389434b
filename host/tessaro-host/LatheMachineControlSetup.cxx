// What the lathe machine-control and turning user-defined operation dialogs
// add to tessaro-host: the lathe machine-control builder they open on, and
// its start events (`lathe-start-events [EVENT ...]`; without the line the
// builder holds no start events). The turning user-defined dialog opens on
// the user-defined operation builder (its family line is UserDefinedOpr's).
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/LatheMachineControlBuilder.hxx"
#include "artisan/Ude.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* LatheMachineControlBuilderClass = "Velkor::CamBuilder::LatheMachineControlBuilder";
// A start event set holds this many events at most.
constexpr std::size_t LatheStartEventsMost = 32;

struct LatheMachineControlScenario {
    bool startEvents = false;
    std::vector<std::string> events;
};

const ScenarioSettings latheMachineControlScenarioSettings = {
    {"lathe-start-events", "W?", true, LatheMachineControlBuilderClass,
     [](Scenario& s, Args a, int) {
         auto& lathe = s.part<LatheMachineControlScenario>();
         if (a.size() > LatheStartEventsMost)
             return "the start events hold at most " + std::to_string(LatheStartEventsMost) + " events";
         lathe.startEvents = true;
         for (std::size_t at = 0; at < a.size(); ++at)
             lathe.events.push_back(a.text(at));
         return std::string();
     }},
};

const DialogFamilies latheMachineControlDialogFamilies = {
    {"Velkor::CamUI::LatheMachineControl", LatheMachineControlBuilderClass, LatheMachineControlBuilderClass, true},
};

void set_up_lathe_machine_control(HostSetup& host, Velkor::OM::Object* object,
                                  const LatheMachineControlScenario& lathe)
{
    if (!lathe.startEvents || !Velkor::OM::registry::is_a(object, LatheMachineControlBuilderClass))
        return;
    auto* events = host.make<Velkor::CamBuilder::UdeSet>("Velkor::CamBuilder::UdeSet");
    for (const std::string& name : lathe.events)
        events->AddEvent(name.c_str(), name.c_str());
    static_cast<Velkor::CamBuilder::LatheMachineControlBuilder*>(object)->SetEventSets(events, nullptr);
}

const HostSetupSteps latheMachineControlSetupSteps = {
    {SetupMoment::Builder, "lathe-machine-control",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_lathe_machine_control(host, builder, scenario.part<LatheMachineControlScenario>());
     }},
};

} // namespace

} // namespace hostprogram
