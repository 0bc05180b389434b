// "Max Spiral Radius" of the spiral drive method.
#pragma once

#include "CamUI_DmSpiralLimitCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmSpiralLimitCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmSpiralLimitCi)
public:
    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmSpiralBuilder* builder);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableDouble* GetRadiusComp() const { return m_dmSpiralLimit; }
};

} // namespace Velkor::CamUI
