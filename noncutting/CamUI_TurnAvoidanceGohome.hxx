// The turning avoidance go-home point: the motion to it and a point or the
// from point.
#pragma once

#include "CamUI_TurnAvoidanceGohome_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnAvoidanceGohome : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidanceGohome)
public:
    // The point mode whose go-home point is the from point.
    static constexpr int SameAsFrom = 1;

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
