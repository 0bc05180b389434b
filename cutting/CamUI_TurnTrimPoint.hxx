// One trim point on a turning profile: the point, its extension, and the cut
// angle and ramp angle given automatically, by a vector or by an angle.
#pragma once

#include "CamUI_TurnTrimPoint_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnTrimPoint : public CamCiBaseComp {
    CAMUI_CLASS(TurnTrimPoint)
public:
    // Shows the widgets the point option, angle option and ramp option ask for.
    virtual void SetCompSensitivity();
    // Draws the point again in the graphics window.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;

    Velkor::UICOMP_enum* GetMode() const { return m_trimPointMode; }
    PointVisual* GetPoint() const { return m_trimPointPoint; }
    Velkor::UICOMP_enum* GetAngleMode() const { return m_trimPointAngleMode; }
    Velkor::UICOMP_enum* GetRampAngleMode() const { return m_trimPointRampAngleMode; }
    Velkor::UICOMP_vector* GetVector() const { return m_trimPointVector; }
    Velkor::UICOMP_vector* GetRampVector() const { return m_trimPointRampAngleVector; }
    Velkor::UICOMP_toggle* GetCheckPartGeometry() const { return m_trimPointCheckPartGeometry; }

private:
    // After an angle option changed: the focus goes to `vector` when the
    // option asks for it, else back to the point when `vector` held it.
    void MoveFocusAfterOption(bool vectorChosen, Velkor::UICOMP* vector, Velkor::UICOMP* otherVector);
};

} // namespace Velkor::CamUI
