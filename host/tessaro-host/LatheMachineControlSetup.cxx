// What the lathe machine-control and turning user-defined operation dialogs
// add to tessaro-host: the lathe machine-control builder they open on (its
// start events are the machine-control line's, `machine-control-start-events`).
// The turning user-defined dialog opens on the user-defined operation
// builder (its family line is UserDefinedOpr's).
#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

constexpr const char* LatheMachineControlBuilderClass = "Velkor::CamBuilder::LatheMachineControlBuilder";

const DialogFamilies latheMachineControlDialogFamilies = {
    {"Velkor::CamUI::LatheMachineControl", LatheMachineControlBuilderClass, LatheMachineControlBuilderClass, true},
};

} // namespace

} // namespace hostprogram
