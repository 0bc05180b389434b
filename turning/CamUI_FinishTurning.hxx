// The finish turning dialog: the rough and finish base with the finish
// dwell, the finish visibility of the stop position and the sequence, its
// fixed cutting and non-cutting sub-dialogs, and the legacy editing of the
// custom part boundary.
#pragma once

#include "CamUI_FinishTurning_SchemaRegistrant.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "turning/CamUI_RoughFinishTurning.hxx"

namespace Velkor::CamUI {

class FinishTurning : public RoughFinishTurning {
    CAMUI_CLASS(FinishTurning)
public:
    bool CreateBuilder() override;
    void SetItemSensitivity(int code) override;
    Velkor::OM::UpdateResult update() override;
    // The approach and departure path points show what their builders hold after a hijacked sub-dialog.
    void on_hijack() override;
    int CuttingDialog() override;
    int NonCuttingDialog() override;

    // The item lists of the two sub-dialogs; they do not depend on the strategy.
    static ItemListWriter CuttingItems();
    static ItemListWriter NonCuttingItems();

private:
};

} // namespace Velkor::CamUI
