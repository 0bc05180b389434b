// The wire-EDM machine-control operation dialog: the operation's
// machine-control events and its start events, widgets of the operation
// dialog; none of its own.
#pragma once

#include "CamUI_WedmMachineControl_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class WedmMachineControl : public Operation {
    CAMUI_CLASS(WedmMachineControl)
public:
    enum Item : int { MachineControlEventsItem = 1, MachineStartEventsItem = 4118 };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
