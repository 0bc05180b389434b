// The radial and axial clearance limits of turning avoidance: for each
// direction none, a picked point or a distance; both drawn in the graphics
// window as long lines with a label.
#pragma once

#include "CamUI_TurnAvoidanceClearance_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnAvoidanceClearance : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidanceClearance)
public:
    static constexpr int PointLimit = 1;
    static constexpr int DistanceLimit = 2;

    virtual void SetCompSensitivity();
    virtual void DisplayClearancePlanes();
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetRadialMode() const { return m_radialPlaneMode; }
    PointVisual* GetRadialPoint() const { return m_radialPlanePoint; }
    Velkor::UICOMP_double* GetRadialValue() const { return m_radialPlaneValue; }
    Velkor::UICOMP_enum* GetAxialMode() const { return m_axialPlaneMode; }
    PointVisual* GetAxialPoint() const { return m_axialPlanePoint; }
    Velkor::UICOMP_double* GetAxialValue() const { return m_axialPlaneValue; }
};

} // namespace Velkor::CamUI
