// "Smooth Corners at" ("Boundary", "Part Surface", "Boundary and Part
// Surface") of the boundary drive, bound to the cut parameters' corner
// control; shown while corners are smoothed.
#pragma once

#include "CamUI_DmBndCornerCtrl_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class DmBndCornerCtrl : public CamCiBaseComp {
    CAMUI_CLASS(DmBndCornerCtrl)
public:
    // init with the corner control as data (the panel keeps it then), post_init.
    void InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int unused, int alsoUnused);

    virtual void SetCompSensitivity();
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetSmoothCornersComp() const { return m_bndCornerControlEnum; }
};

} // namespace Velkor::CamUI
