// "Bandwidth" of the radial-cut drive method: the band on the material side
// of the boundary and the band on the opposite side.
#pragma once

#include "CamUI_DmRadBandCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmRadBandCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmRadBandCi)
public:
    // With a builder that holds its parameter object: keep the builder, init
    // on the parameter object, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmRadBuilder* builder);

    void SetCompSensitivity() override;

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_label* GetLabel() const { return m_labelBandwidth; }
    InheritableDouble* GetMaterialSideComp() const { return m_materialSide; }
    InheritableDouble* GetOppositeSideComp() const { return m_oppositeSide; }
};

} // namespace Velkor::CamUI
