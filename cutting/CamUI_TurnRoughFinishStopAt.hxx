// Where the finish cut of turning stops: nowhere special, at a distance, at a
// percentage of the cut or at a point.
#pragma once

#include "CamUI_TurnRoughFinishStopAt_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFinishStopAt : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFinishStopAt)
public:
    // Shows the one field the mode needs.
    virtual void SetCompSensitivity();
    // Draws the point again in the graphics window.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetModeComp() const { return m_stopAtMode; }
    Velkor::UICOMP_double* GetDistanceComp() const { return m_stopAtDistance; }
    Velkor::UICOMP_double* GetPercentageComp() const { return m_stopAtPercentage; }
    PointVisual* GetPointComp() const { return m_stopAtPoint; }
};

} // namespace Velkor::CamUI
