// Dual four-axis machining: the rotation axis, lead, tilt and rotation
// angles of the zig passes and of the zag passes, each on a tab page, on
// the variable tool axis.
#pragma once

#include "CamUI_ToolAxisDual4Axis_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxisDual4Axis : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisDual4Axis)
public:
    Velkor::UICOMP_vector* GetZigVector() const { return m_zigPageVector; }
    Velkor::UICOMP_double* GetZigLead() const { return m_zigPageLead; }
    Velkor::UICOMP_double* GetZigTilt() const { return m_zigPageTilt; }
    Velkor::UICOMP_double* GetZigRotation() const { return m_zigPageRotation; }
    Velkor::UICOMP_vector* GetZagVector() const { return m_zagVector; }
    Velkor::UICOMP_double* GetZagLead() const { return m_zagLeadAngle; }
    Velkor::UICOMP_double* GetZagTilt() const { return m_zagTiltAngle; }
    Velkor::UICOMP_double* GetZagRotation() const { return m_zagRotationAngle; }
    Velkor::UICOMP_group* GetZigGroup() const { return m_zigCutGroup; }
    Velkor::UICOMP_group* GetZagGroup() const { return m_zagCutGroup; }
    Velkor::UICOMP_tabs* GetTabs() const { return m_tabsComponent; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
};

} // namespace Velkor::CamUI
