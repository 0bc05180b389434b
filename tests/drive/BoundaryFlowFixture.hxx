// The surface-contour dialog on the boundary drive method or on flow cut:
// the operation's boundary builder, flow builder and containments, and the
// drive-method object the host keeps for boundary driving.
#pragma once

#include "artisan/BoundaryFlowBuilders.hxx"
#include "contora/BoundaryDrive.hxx"
#include "drive/SurfaceContourFixture.hxx"

class BoundaryFlowTest : public SurfaceContourTest {
protected:
    // The operation drives the boundary with cut pattern `pattern`; without
    // the object the host keeps no drive-method object for it.
    Velkor::DPMBD* driveBoundary(int pattern, bool withObject = true)
    {
        m_contour->SetDriveMethodType(40);
        boundary()->GetCutPatternBuilder()->SetCutPattern(pattern);
        return static_cast<Velkor::DPMBD*>(contora::set_drive_method(m_param, 40, withObject));
    }

    Velkor::DPMBD* boundaryObject() const { return static_cast<Velkor::DPMBD*>(contora::drive_method_object(m_param)); }

    Velkor::CamBuilder::DmBndBuilder* boundary() const { return m_contour->GetDmBndBuilder(); }
    Velkor::CamBuilder::FlowBuilder* flow() const { return m_contour->GetFlowBuilder(); }
    Velkor::CamBuilder::FlowCutSteepContainment* containment(bool steep) const
    {
        return steep ? flow()->GetSteepCutting() : flow()->GetNonSteepCutting();
    }
};
