// "Cut Area" of the surface-area drive method: "Surface %" edits the
// percentages of the first, last and step ranges in the host's legacy form,
// "Diagonal Points" picks two points on the drive surfaces. Either runs on
// what the operation holds (the operation builder committed without
// validation first) and rebuilds the dialog after it.
#pragma once

#include "CamUI_DmSurfCutAreaCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

enum SurfaceCutArea : int { SurfacePercentCutArea = 0, DiagonalPointsCutArea = 1 };

class DmSurfCutAreaCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmSurfCutAreaCi)
public:
    // With a parameter object: keep the builder, init on the object, post_init.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder);

    // Shown while the drive surfaces hold a surface; a single surface makes the cut area single-face.
    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetCutAreaComp() const { return m_dmSurfCutArea; }

private:
    void EditCutArea(Velkor::CamBuilder::DmSurfBuilder* builder);
};

} // namespace Velkor::CamUI
