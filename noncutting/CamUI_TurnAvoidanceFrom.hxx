// The turning avoidance from point: none or a specified point.
#pragma once

#include "CamUI_TurnAvoidanceFrom_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnAvoidanceFrom : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidanceFrom)
public:
    // Shows only the fields the chosen options use.
    virtual void SetCompSensitivity();
    // Redraws the tool at the point.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetPointMode() const { return m_fromPointMode; }
    PointVisual* GetPoint() const { return m_fromPoint; }
};

} // namespace Velkor::CamUI
