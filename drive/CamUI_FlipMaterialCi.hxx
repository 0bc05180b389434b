// "Flip Material" of the surface-area and streamline drive methods: turns
// the side of the drive surfaces the material lies on, and draws it. It sits
// beside "Cut Direction" in one item.
#pragma once

#include "CamUI_FlipMaterialCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlipMaterialCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlipMaterialCi)
public:
    // Keeps the builder even without a parameter object; init on the object
    // and post_init only with one.
    void InitCreate(Velkor::CamBuilder::FlipMaterialCiBuilder* builder);

    // With a processor: shown while surface area or streamline drives over a surface.
    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_button* GetButton() const { return m_dmSurfCutDirFlipMaterial; }
};

} // namespace Velkor::CamUI
