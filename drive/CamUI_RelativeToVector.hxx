// "Relative to Vector": a vector and the lead and tilt angles of the tool
// axis from it, on the variable tool axis.
#pragma once

#include "CamUI_RelativeToVector_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class RelativeToVector : public CamCiBaseComp {
    CAMUI_CLASS(RelativeToVector)
public:
    Velkor::UICOMP_vector* GetVector() const { return m_vectorSelection; }
    Velkor::UICOMP_double* GetLeadAngle() const { return m_leadAngle; }
    Velkor::UICOMP_double* GetTiltAngle() const { return m_tiltAngle; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
};

} // namespace Velkor::CamUI
