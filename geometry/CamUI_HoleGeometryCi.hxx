// The hole geometry block of hole-making operation dialogs: "Specify Hole
// Top", "Specify Hole Axis" and "Specify Hole Depth", each selected and
// edited in the host's legacy hole geometry dialog and displayed from the
// operation's representative hole features.
#pragma once

#include "CamUI_HoleGeometryCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class GeometryItems;

class HoleGeometryCi : public Velkor::UICOMP {
    CAMUI_CLASS(HoleGeometryCi)
public:
    // Without a parameter object the block stays empty; else its three rows.
    void InitCreate(Velkor::PARAM* param);
    // The row of hole top (0), axis (1) or depth (2), or null.
    GeometryItems* GetHoleGeomItem(int row) const;
    // Sensitivity of the rows from the operation's representative features:
    // nothing without one; select always, display for geometry of the row's kind.
    virtual void RefreshRows();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;

private:
    void EditRow(int row);
    int RunHoleDialog(int row);
};

} // namespace Velkor::CamUI
