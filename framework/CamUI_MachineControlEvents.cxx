/*
 * Finds the start events that a machine-control builder holds and offers them as a dialog row. The
 * row and the count both ask MachineControlStartEventSet, so a builder without events gives no row
 * and a count of 0.
 */
#include "framework/CamUI_MachineControlEvents.hxx"

#include "artisan/Builder.hxx"
#include "artisan/LatheMachineControlBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamUI {

Velkor::CamBuilder::UdeSet* MachineControlStartEventSet(const Velkor::JAX_BUILDER* builder)
{
    // The class test must pass before the static_cast, which checks nothing itself.
    for (const int classId :
         {Velkor::CamBuilder::MillMachineControlBuilderClassId, Velkor::CamBuilder::LatheMachineControlBuilderClassId,
          Velkor::CamBuilder::WedmMachineControlBuilderClassId})
        if (IsA(builder, classId))
            return static_cast<const Velkor::CamBuilder::EventSetBuilder*>(builder)->GetStartUdeSet();
    return nullptr;
}

UdeCi* MachineControlStartEventsRow(Param& dialog, const char* title)
{
    return MachineControlStartEventsCount(dialog) ? dialog.AddStartUdeComponent(MachineControlEventChannel, title)
                                                  : nullptr;
}

int MachineControlStartEventsCount(const Param& dialog) { return MachineControlStartEventSet(dialog.GetBuilder()) ? 1 : 0; }

} // namespace Velkor::CamUI
