// The turning avoidance start point: the motion to it and a point or a delta
// (angle and distance, vector and distance, or XC and YC).
#pragma once

#include "CamUI_TurnAvoidanceStart_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "noncutting/CamUI_TurnAvoidancePointFields.hxx"

namespace Velkor::CamUI {

class TurnAvoidanceStart : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidanceStart)
public:
    // Shows only the fields the chosen options use.
    virtual void SetCompSensitivity();
    // Redraws the tool at the point.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetMotionType() const { return m_startPointMotionType; }
    Velkor::UICOMP_enum* GetPointMode() const { return m_startPointMode; }
    PointVisual* GetPoint() const { return m_startPoint; }
    Velkor::UICOMP_double* GetDeltaAngle() const { return m_startDeltaAngle; }
    Velkor::UICOMP_double* GetDeltaDistance() const { return m_startDeltaDistance; }
    Velkor::UICOMP_vector* GetDeltaVector() const { return m_startDeltaVector; }
    Velkor::UICOMP_double* GetDeltaX() const { return m_startDeltaX; }
    Velkor::UICOMP_double* GetDeltaY() const { return m_startDeltaY; }

private:
    AvoidanceDeltaFields Fields() const;
};

} // namespace Velkor::CamUI
