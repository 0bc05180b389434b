// "Display Contact Points" of the surface-area drive method: runs the
// operation's processor with its drive display showing where the tool
// touches the drive surfaces.
#pragma once

#include "CamUI_DmSurfDispContactCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmSurfDispContactCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmSurfDispContactCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_button* GetButton() const { return m_dmSurfDispPt; }
};

} // namespace Velkor::CamUI
