// Four-axis machining normal to the part or to the drive: the rotation axis
// and the rotation angle, on the variable tool axis.
#pragma once

#include "CamUI_ToolAxis4AxisNormal_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxis4AxisNormal : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxis4AxisNormal)
public:
    Velkor::UICOMP_vector* GetRotationAxis() const { return m_zigVector; }
    Velkor::UICOMP_double* GetRotationAngle() const { return m_rotationAngle; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
};

} // namespace Velkor::CamUI
