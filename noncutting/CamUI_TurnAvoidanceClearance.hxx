// The radial and axial clearance limits of turning avoidance: for each
// direction none, a picked point or a distance; both drawn in the graphics
// window as long lines with a label.
#pragma once

#include "CamUI_TurnAvoidanceClearance_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor {
class PARAM;
class UICOMP_double;
class UICOMP_enum;
class UICOMP_point;
} // namespace Velkor

namespace Velkor::CamUI {

// The fields of one clearance limit: its option, point and value.
struct ClearanceLimitFields {
    Velkor::UICOMP_enum* mode = nullptr;
    Velkor::UICOMP_point* point = nullptr;
    Velkor::UICOMP_double* value = nullptr;
};

// Shows the point or the value of each limit by its option.
void ShowClearanceLimits(const ClearanceLimitFields& radial, const ClearanceLimitFields& axial);
// The two limits' lines and labels; an operation's spindle places them, so
// nothing is drawn for any other parameter object.
void DisplayClearanceLimits(const Velkor::PARAM* param, const ClearanceLimitFields& radial,
                            const ClearanceLimitFields& axial);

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
