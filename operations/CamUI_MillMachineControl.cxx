#include "operations/CamUI_MillMachineControl.hxx"

#include "frameset/Widgets.hxx"
#include "operations/CamUI_UdeCi.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.OperationCollection" operation that hands out a milling machine-control builder.
constexpr int MillMachineControlBuilderOperation = 17;
// The start events of a machine-control operation.
constexpr int MachineControlEventChannel = 1600;
} // namespace

bool MillMachineControl::CreateBuilder() { return CreateBuilderFromCollection(MillMachineControlBuilderOperation); }

void MillMachineControl::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetBuilder() || !m_paramObject)
        return;
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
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
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void MillMachineControl::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code == MachineStartEventsItem) {
        char title[133];
        ItemTitle(itemIndex, title);
        AnswerLayer(LayerComponents::Of({AddStartUdeComponent(MachineControlEventChannel, title)}), components, count);
        return;
    }
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult MillMachineControl::update() { return Operation::update(); }

} // namespace Velkor::CamUI
