// "When Gouging" of the surface-area drive method, bound to its builder.
#pragma once

#include "CamUI_DmSurfDriveGougeCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmSurfDriveGougeCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmSurfDriveGougeCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder);

    // The choice is bound: nothing to handle.
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetGougeComp() const { return m_dmSurfGouge; }
};

} // namespace Velkor::CamUI
