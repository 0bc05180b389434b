// The milling machine-control operation dialog: an operation without cutting
// that carries start events and a few machine settings, all of them the
// operation and parameter dialogs' own widgets.
#pragma once

#include "CamUI_MillMachineControl_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class MillMachineControl : public Operation {
    CAMUI_CLASS(MillMachineControl)
public:
    enum Item : int { SelectToolItem = 0, UserEventsItem = 1, FeedsItem = 2, MachineStartEventsItem = 4118 };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

private:
    LayerComponents OwnComponents(int code) const;
};

} // namespace Velkor::CamUI
