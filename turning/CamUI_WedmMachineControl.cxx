/*
 * Answers the operation dialog's component queries for a machine-control operation and creates its
 * builder. Two item codes are handled here: one for the event list, one for the start events.
 * Other codes go to Operation. GetComponentCount and GetComponents split the codes the same way,
 * and that must stay so, because a count and the components behind it have to agree.
 */
#include "turning/CamUI_WedmMachineControl.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_MachineControlEvents.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "operations/CamUI_UdeCi.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.OperationCollection" operation that hands out a wire-EDM machine-control builder.
constexpr int WedmMachineControlBuilderOperation = 15;
} // namespace

// The operation's init has run before.
void WedmMachineControl::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

bool WedmMachineControl::CreateBuilder() { return CreateBuilderFromCollection(WedmMachineControlBuilderOperation); }

int WedmMachineControl::GetComponentCount(int code)
{
    switch (code) {
    // Matches the single event list that GetComponents hands out for this code.
    case MachineControlEventsItem: return 1;
    case MachineStartEventsItem: return MachineControlStartEventsCount(*this);
    default: return Operation::GetComponentCount(code);
    }
}

void WedmMachineControl::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code == MachineControlEventsItem) {
        AnswerLayer(LayerComponents::Of({GetMceList()}), components, count);
    } else if (code == MachineStartEventsItem) {
        // The start events are the one own item that needs itemIndex.
        AnswerMachineStartEvents(itemIndex, components, count);
    } else {
        Operation::GetComponents(code, itemIndex, components, count);
    }
}

Velkor::OM::UpdateResult WedmMachineControl::update() { return Operation::update(); }

} // namespace Velkor::CamUI
