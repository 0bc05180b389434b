// "Pattern Center" ("Automatic" or "Specify") of the boundary cut patterns
// that run about a centre (codes 11 to 18), and the "Pattern Center Point"
// a user specifies.
#pragma once

#include "CamUI_DmBndCutPatternCenterCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndCutPatternCenterCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndCutPatternCenterCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    virtual void CreateCenterPointComp();
    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetPatternCenterComp() const { return m_cutPatternCenter; }
    Velkor::UICOMP_point* GetCenterPointComp() const { return m_centerPoint; }
};

} // namespace Velkor::CamUI
