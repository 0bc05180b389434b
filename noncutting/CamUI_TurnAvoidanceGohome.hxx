// The turning avoidance go-home point: the motion to it and a point or the
// from point.
#pragma once

#include "CamUI_TurnAvoidanceGohome_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

// The go-home point mode that takes the from point.
inline constexpr int GohomeSameAsFrom = 1;

class TurnAvoidanceGohome : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidanceGohome)
public:
    // Shows only the fields the chosen options use.
    virtual void SetCompSensitivity();
    // Redraws the tool at the point.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetMotionType() const { return m_gohomePointMotionType; }
    Velkor::UICOMP_enum* GetPointMode() const { return m_gohomePointMode; }
    PointVisual* GetPoint() const { return m_gohomePoint; }
};

} // namespace Velkor::CamUI
