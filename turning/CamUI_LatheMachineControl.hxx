// The lathe machine-control operation dialog: start events, machine-control
// events, the use-selected-tool switch, the turning feeds and "Define
// Tracking", which defines the tracking point of the operation's tool.
#pragma once

#include "CamUI_LatheMachineControl_SchemaRegistrant.hxx"
#include "framework/CamUI_FeedsOfEvent.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class LatheMachineControl : public Operation {
    CAMUI_CLASS(LatheMachineControl)
public:
    enum Item : int {
        SelectToolItem = 0,
        UserEventsItem = 1,
        FeedsItem = 2,
        MachineStartEventsItem = 4118,
        DefineTrackingItem = 6010,
    };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    int FeedrateDialog() override;

    // The tracking sub-dialog's answer, 0 when the operation has no tool.
    int LmceDefTrackingDialog();

    Velkor::UICOMP_button* GetLmcopDefTracking() const { return m_lmcopDefTracking; }

private:
    LayerComponents OwnComponents(int code) const;

    // One press of "Feeds and Speeds" opens one feeds dialog, though the
    // operation's update answers the same press too.
    FeedsOfEvent m_feeds;
};

} // namespace Velkor::CamUI
