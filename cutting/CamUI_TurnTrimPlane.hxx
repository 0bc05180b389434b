// One radial or axial limit of a turning region: none, a picked point or a
// distance (a radius or an axial coordinate).
#pragma once

#include "CamUI_TurnTrimPlane_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnTrimPlane : public CamCiBaseComp {
    CAMUI_CLASS(TurnTrimPlane)
public:
    static constexpr int PointLimit = 1;
    static constexpr int DistanceLimit = 2;

    // Shows the point or the value by the limit option.
    virtual void SetCompSensitivity();
    // Draws the point again in the graphics window.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;

    Velkor::UICOMP_enum* GetMode() const { return m_trimPlaneMode; }
    PointVisual* GetPoint() const { return m_trimPlanePoint; }
    InheritableDouble* GetValue() const { return m_trimPlaneValue; }
};

} // namespace Velkor::CamUI
