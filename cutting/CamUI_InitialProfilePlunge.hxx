// Where the profile passes of rough and finish turning first plunge: nowhere
// in particular, found by the system, at axial and radial distances, or at a
// specified point; with the distances the plunge extends and stops at.
#pragma once

#include "CamUI_InitialProfilePlunge_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamBuilder {
class InitialProfilePlunge;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT InitialProfilePlunge : public CamCiBaseComp {
    CAMUI_CLASS(InitialProfilePlunge)
public:
    static constexpr int AutomaticMode = 1;
    static constexpr int AxialRadialMode = 2;
    static constexpr int SpecifyMode = 3;

    // Shows the fields of the plunge mode; the stop distance only for the
    // down-only finish strategy.
    virtual void SetCompSensitivity();
    // Draws the point again in the graphics window.
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetModeComp() const { return m_initialProfilePlungeMode; }
    InheritableDouble* GetAxialComp() const { return m_axial; }
    InheritableDouble* GetRadialComp() const { return m_radial; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_displayPosition; }
    PointVisual* GetPointComp() const { return m_initialProfilePlungePoint; }
    InheritableDouble* GetExtendDistanceComp() const { return m_extendDistance; }
    InheritableDouble* GetStopDistanceComp() const { return m_stopDistance; }

private:
    Velkor::CamBuilder::InitialProfilePlunge* PlungeBuilder() const;
};

} // namespace Velkor::CamUI
