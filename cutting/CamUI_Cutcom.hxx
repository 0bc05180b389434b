// Turning cutter compensation: where it applies, the minimums below which it
// may be suppressed, and whether the output carries the plane and the
// contact or tracking data, with the tracking point among the machine's
// choices. The tracking point is not bound: it is written through the
// builder's journalled interface.
#pragma once

#include "CamUI_Cutcom_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class Cutcom : public CamCiBaseComp {
    CAMUI_CLASS(Cutcom)
public:
    static constexpr int NoCutcom = 0;
    static constexpr int FinalFinishPass = 2;

    // Keeps the builder and its capabilities, then builds the widgets; a
    // null builder gives a panel without widgets.
    void InitCreate(Velkor::CamBuilder::Cutcom* builder);
    // Shows the fields the location and the capabilities allow.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetLocationComp() const { return m_cutcomType; }
    InheritableToolDep* GetMinimumMoveComp() const { return m_minimumMove; }
    Velkor::UICOMP_double* GetMinimumAngleComp() const { return m_minimumAngle; }
    Velkor::UICOMP_toggle* GetSuppressComp() const { return m_suppress; }
    Velkor::UICOMP_toggle* GetOutputPlaneComp() const { return m_outputPlane; }
    Velkor::UICOMP_toggle* GetOutputContactComp() const { return m_outputContactPoint; }
    Velkor::UICOMP_enum* GetTrackingComp() const { return m_trackingPointType; }

private:
    void ShowTrackingChoice();
};

} // namespace Velkor::CamUI
