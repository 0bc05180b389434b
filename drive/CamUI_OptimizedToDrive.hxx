// "Optimized to Drive": the tool leans along the drive surface by a lead
// angle the processor optimises up to a maximum, keeping the heel of the
// tool a distance above the surface. The dialog warns, without blocking,
// when the values cannot work together with the tool or with smoothing.
#pragma once

#include "CamUI_OptimizedToDrive_SchemaRegistrant.hxx"
#include "framework/CamUI_CamBaseDialog.hxx"

namespace Velkor::CamUI {

class OptimizedToDrive : public CamBaseDialog {
    CAMUI_CLASS(OptimizedToDrive)
public:
    // Shows each "Angle" while its lead angle is specified.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_double* GetHeelClearance() const { return m_minimumHeelClearanceDistance; }
    Velkor::UICOMP_enum* GetMaximumLeadType() const { return m_maximumLeadAngleEnum; }
    Velkor::UICOMP_double* GetMaximumLeadAngle() const { return m_optimizedMaximumLeadAngle; }
    Velkor::UICOMP_enum* GetNominalLeadType() const { return m_nominalLeadAngleEnum; }
    Velkor::UICOMP_double* GetNominalLeadAngle() const { return m_nominalLeadAngle; }
    Velkor::UICOMP_double* GetTiltAngle() const { return m_tiltAngle; }
    Velkor::UICOMP_toggle* GetApplySmoothing() const { return m_applySmoothing; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }

private:
    void WarnOfConflicts();
};

// The largest heel clearance a tool of diameter `diameter` and lower radius
// `lowerRadius` keeps at a lead angle of `leadDegrees`.
double HeelClearanceLimit(double diameter, double lowerRadius, double leadDegrees);

} // namespace Velkor::CamUI
