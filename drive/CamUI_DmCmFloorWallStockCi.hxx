// The stock the contour profile leaves on the walls and on the floor: "Use
// Floor Stock Same as Wall", "Wall Stock" and, when the floor has its own,
// "Floor Stock". The focused widget names the dialog's picture.
#pragma once

#include "CamUI_DmCmFloorWallStockCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmCmFloorWallStockCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmCmFloorWallStockCi)
public:
    // With a parameter object: keep the builder, init on the parameter object, post_init.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder);

    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetSameStockComp() const { return m_dmCmFloorWallStock; }
    InheritableDouble* GetWallStockComp() const { return m_stockWall; }
    InheritableDouble* GetFloorStockComp() const { return m_stockFloor; }
};

} // namespace Velkor::CamUI
