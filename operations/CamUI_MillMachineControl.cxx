/*
 * Presents a milling machine-control operation using widgets that the base dialogs own, so
 * initialization creates none. Item codes go through OwnComponents, the start events take a route
 * of their own, and what is left goes to Operation, as do the events.
 */
#include "operations/CamUI_MillMachineControl.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_MachineControlEvents.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "operations/CamUI_UdeCi.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.OperationCollection" operation that hands out a milling machine-control builder.
constexpr int MillMachineControlBuilderOperation = 17;
} // namespace

bool MillMachineControl::CreateBuilder() { return CreateBuilderFromCollection(MillMachineControlBuilderOperation); }

void MillMachineControl::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a builder and a parameter object the dialog stays unmarked as initialized.
    if (!GetBuilder() || !m_paramObject)
        return;
    MarkInitialized(*this);
}

LayerComponents MillMachineControl::OwnComponents(int code) const
{
    switch (code) {
    case SelectToolItem: return LayerComponents::Of({m_selectToolFlag});
    case UserEventsItem: return LayerComponents::Of({m_mceList});
    case FeedsItem: return LayerComponents::Of({GetParamFeed()});
    default: return {};
    }
}

int MillMachineControl::GetComponentCount(int code)
{
    // Start events are counted and listed by shared helpers. Both methods must test this code
    // before OwnComponents, which does not know it and would pass it to Operation.
    if (code == MachineStartEventsItem)
        return MachineControlStartEventsCount(*this);
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void MillMachineControl::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code == MachineStartEventsItem) {
        AnswerMachineStartEvents(itemIndex, components, count);
        return;
    }
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult MillMachineControl::update() { return Operation::update(); }

} // namespace Velkor::CamUI
