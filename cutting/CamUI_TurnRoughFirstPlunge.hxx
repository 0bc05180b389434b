// Where the first plunge of the plunge rough strategies starts: found by the
// system, at axial and radial coordinates, or at a specified point.
#pragma once

#include "CamUI_TurnRoughFirstPlunge_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFirstPlunge : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFirstPlunge)
public:
    static constexpr int AxialRadialPosition = 1;
    static constexpr int SpecifiedPosition = 2;

    // Shows the coordinates and Display, or the point, by the builder's position.
    virtual void SetCompSensitivity();
    // Draws the point again in the graphics window.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetPositionComp() const { return m_firstPlungeMode; }
    InheritableDouble* GetAxialComp() const { return m_axial; }
    InheritableDouble* GetRadialComp() const { return m_radial; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_displayPosition; }
    PointVisual* GetPointComp() const { return m_firstPlungePoint; }
};

} // namespace Velkor::CamUI
