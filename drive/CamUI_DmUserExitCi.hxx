// "CAM Exit Name": the user exit's environment variable name, bound to the
// user-exit builder.
#pragma once

#include "CamUI_DmUserExitCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class DmUserExitCi : public CamCiBaseComp {
    CAMUI_CLASS(DmUserExitCi)
public:
    void InitCreate(Velkor::CamBuilder::DmUserExitCiBuilder* builder);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_string* GetNameComp() const { return m_dmUserExit; }
};

} // namespace Velkor::CamUI
