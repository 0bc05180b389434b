// "Pattern Center" ("Automatic" or "Specify") of the area-milling cut
// patterns that run about a centre (codes 11 to 19), and the "Pattern Center
// Point" a user specifies.
#pragma once

#include "CamUI_DmAmCutPatternCenterCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

enum PatternCenter : int { PatternCenterAutomatic = 0, PatternCenterSpecify = 1 };

class DmAmCutPatternCenterCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmAmCutPatternCenterCi)
public:
    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    virtual void CreateCenterPointComp();
    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetPatternCenterComp() const { return m_amPatternCenter; }
    Velkor::UICOMP_point* GetCenterPointComp() const { return m_centerPoint; }
    // The choice at creation.
    int GetPatternCenterAtCreation() const { return m_amPatternCenterOld; }
};

} // namespace Velkor::CamUI
