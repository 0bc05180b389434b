// What the wire-EDM machine-control and user-defined operation dialogs add
// to tessaro-host: the machine-control builder they open on, its start
// events (`machine-control-start-events [EVENT ...]`: the builder holds a
// start event set, with these events by name), and the object-model flags
// the dialog object carries before its init (`om-flags N`; 4: not logged
// for undo). The user-defined dialog opens as every user-defined one.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/Ude.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* WedmMachineControlStartEventsBuilder = "Velkor::CamBuilder::OperationBuilder";
// A scenario's start event set holds no more events than this.
constexpr std::size_t WedmMachineControlStartEventsMost = 20;
// The object-model flags are the low bits of a word.
constexpr int WedmMachineControlMostOmFlags = 0xFFFF;

// What these settings declare (Scenario::part).
struct WedmMachineControlScenario {
    bool startEvents = false;
    std::vector<std::string> events;
    unsigned omFlags = 0;
};

const ScenarioSettings wedmMachineControlScenarioSettings = {
    {"machine-control-start-events", "W?", true, WedmMachineControlStartEventsBuilder,
     [](Scenario& s, Args a, int) {
         auto& declared = s.part<WedmMachineControlScenario>();
         if (a.size() > WedmMachineControlStartEventsMost)
             return "a start event set holds at most " + std::to_string(WedmMachineControlStartEventsMost) +
                    " events";
         declared.startEvents = true;
         declared.events.clear();
         for (std::size_t at = 0; at < a.size(); ++at)
             declared.events.push_back(a.text(at));
         return std::string();
     }},
    {"om-flags", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<WedmMachineControlScenario>().omFlags =
             static_cast<unsigned>(a.integer(0, 0, WedmMachineControlMostOmFlags));
         return std::string();
     }},
};

// Only a machine-control builder shows start events, the others keep theirs.
bool WedmMachineControlTakesStartEvents(Velkor::OM::Object* builder)
{
    using Velkor::OM::registry::is_a;
    return is_a(builder, "Velkor::CamBuilder::MillMachineControlBuilder") ||
           is_a(builder, "Velkor::CamBuilder::WedmMachineControlBuilder") ||
           is_a(builder, "Velkor::CamBuilder::LatheMachineControlBuilder");
}

void set_up_wedm_machine_control(HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario)
{
    const WedmMachineControlScenario& declared = scenario.part<WedmMachineControlScenario>();
    host.set_dialog_om_flags(declared.omFlags);
    if (!declared.startEvents || !WedmMachineControlTakesStartEvents(builder))
        return;
    auto* set = host.make<Velkor::CamBuilder::UdeSet>("Velkor::CamBuilder::UdeSet");
    if (!set)
        return;
    for (const std::string& name : declared.events)
        set->AddEvent(name.c_str(), name.c_str());
    // The end set a path events line gave the operation stays.
    auto* operation = static_cast<Velkor::CamBuilder::OperationBuilder*>(builder);
    operation->SetEventSets(set, operation->GetEndUdeSet());
}

const DialogFamilies wedmMachineControlDialogFamilies = {
    {"Velkor::CamUI::WedmMachineControl", "Velkor::CamBuilder::WedmMachineControlBuilder",
     "Velkor::CamBuilder::WedmMachineControlBuilder", true},
};

const HostSetupSteps wedmMachineControlSetupSteps = {
    {SetupMoment::Builder, "wedm-machine-control",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_wedm_machine_control(host, builder, scenario);
     }},
};

} // namespace

} // namespace hostprogram
