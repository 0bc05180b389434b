// "Region Connection" of area milling, bound to the area-milling builder.
#pragma once

#include "CamUI_DmAmRegionConCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmAmRegionConCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmAmRegionConCi)
public:
    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    // Hidden without a parameter object; otherwise left as it is.
    void SetCompSensitivity() override;

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetRegionConnectionComp() const { return m_dmAmRegionCon; }
};

} // namespace Velkor::CamUI
