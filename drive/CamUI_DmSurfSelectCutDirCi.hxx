// "Cut Direction" of the surface-area drive method: the user picks one of the
// arrows the host draws on the drive surfaces, which the surface builder
// takes up. It sits beside "Flip Material" in one item.
#pragma once

#include "CamUI_DmSurfSelectCutDirCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class DmSurfSelectCutDirCi : public CamCiBaseComp {
    CAMUI_CLASS(DmSurfSelectCutDirCi)
public:
    // Refuses a missing builder (error 3775002); else keeps it, makes the
    // button and runs post_init.
    void InitCreate(Velkor::CamBuilder::SurfCutDirCiBuilder* builder);

    // Shown while the operation's drive surfaces hold a surface.
    virtual void SetCompSensitivity();
    virtual void SetLabel(const char* label);
    virtual void SelectCutDirection();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_button* GetButton() const { return m_dmSurfCutDirection; }
};

} // namespace Velkor::CamUI
