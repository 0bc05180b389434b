// Four-axis machining relative to the part or to the drive: the rotation
// axis, lead, tilt and rotation angles, on the variable tool axis.
#pragma once

#include "CamUI_ToolAxis4AxisRelative_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxis4AxisRelative : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxis4AxisRelative)
public:
    Velkor::UICOMP_vector* GetRotationAxis() const { return m_zigVector; }
    Velkor::UICOMP_double* GetLeadAngle() const { return m_leadAngle; }
    Velkor::UICOMP_double* GetTiltAngle() const { return m_tiltAngle; }
    Velkor::UICOMP_double* GetRotationAngle() const { return m_rotationAngle; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
};

} // namespace Velkor::CamUI
