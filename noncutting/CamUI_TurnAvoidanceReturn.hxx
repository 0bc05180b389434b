// The turning avoidance return point: the motion to it and a point, a delta
// or the start point; the clearing motions need no point.
#pragma once

#include "CamUI_TurnAvoidanceReturn_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "noncutting/CamUI_TurnAvoidancePointFields.hxx"

namespace Velkor::CamUI {

class TurnAvoidanceReturn : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidanceReturn)
public:
    // Shows only the fields the chosen options use.
    virtual void SetCompSensitivity();
    // Redraws the tool at the point.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetMotionType() const { return m_returnPointMotionType; }
    Velkor::UICOMP_enum* GetPointMode() const { return m_returnPointMode; }
    PointVisual* GetPoint() const { return m_returnPoint; }
    Velkor::UICOMP_double* GetDeltaAngle() const { return m_returnDeltaAngle; }
    Velkor::UICOMP_double* GetDeltaDistance() const { return m_returnDeltaDistance; }
    Velkor::UICOMP_vector* GetDeltaVector() const { return m_returnDeltaVector; }
    Velkor::UICOMP_double* GetDeltaX() const { return m_returnDeltaX; }
    Velkor::UICOMP_double* GetDeltaY() const { return m_returnDeltaY; }

private:
    AvoidanceDeltaFields Fields() const;
};

} // namespace Velkor::CamUI
