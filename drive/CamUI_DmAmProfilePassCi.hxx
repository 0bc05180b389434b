// "Finish Pass" of area milling, bound to the area-milling builder; not
// offered for the profile patterns (5 and 6).
#pragma once

#include "CamUI_DmAmProfilePassCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmAmProfilePassCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmAmProfilePassCi)
public:
    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    void SetCompSensitivity() override;

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetFinishPassComp() const { return m_amProfilePass; }
};

} // namespace Velkor::CamUI
