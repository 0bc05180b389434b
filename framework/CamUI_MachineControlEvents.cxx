#include "framework/CamUI_MachineControlEvents.hxx"

#include "artisan/Builder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamUI {

Velkor::CamBuilder::UdeSet* MachineControlStartEventSet(const Velkor::JAX_BUILDER* builder)
{
    for (const char* kind : {"Velkor::CamBuilder::MillMachineControlBuilder",
                             "Velkor::CamBuilder::LatheMachineControlBuilder",
                             "Velkor::CamBuilder::WedmMachineControlBuilder"})
        if (IsA(builder, kind))
            return static_cast<const Velkor::CamBuilder::OperationBuilder*>(builder)->GetStartUdeSet();
    return nullptr;
}

UdeCi* MachineControlStartEventsRow(Param& dialog, const char* title)
{
    return MachineControlStartEventsCount(dialog) ? dialog.AddStartUdeComponent(MachineControlEventChannel, title)
                                                  : nullptr;
}

int MachineControlStartEventsCount(const Param& dialog) { return MachineControlStartEventSet(dialog.GetBuilder()) ? 1 : 0; }

} // namespace Velkor::CamUI
