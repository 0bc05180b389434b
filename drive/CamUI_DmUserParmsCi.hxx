// "User Parameters": runs the user exit's own parameter entry for the
// operation of a user-defined drive method.
#pragma once

#include "CamUI_DmUserParmsCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmUserParmsCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmUserParmsCi)
public:
    void InitCreate(Velkor::CamBuilder::DmUserParmsCiBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_button* GetParmsButton() const { return m_dmUserParms; }
};

} // namespace Velkor::CamUI
