// "Follow Wall Bottom" of the contour profile and, while it is on, the
// "Tool Position Offset" from the wall bottom.
#pragma once

#include "CamUI_DmCmFollowWallBottomCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmCmFollowWallBottomCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmCmFollowWallBottomCi)
public:
    // With a parameter object: keep the builder, init on the parameter object, post_init.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder);

    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetFollowComp() const { return m_followWallBottom; }
    InheritableDouble* GetOffsetComp() const { return m_toolPositionOffset; }
};

} // namespace Velkor::CamUI
