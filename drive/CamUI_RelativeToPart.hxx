// "Relative to Part": the lead and tilt angles of the tool axis to the part
// with their limits, on the variable tool axis; OK validates the builder.
// The limits go to the builder as entered: the builder checks them.
#pragma once

#include "CamUI_RelativeToPart_SchemaRegistrant.hxx"
#include "framework/CamUI_CamBaseDialog.hxx"

namespace Velkor::CamUI {

class RelativeToPart : public CamBaseDialog {
    CAMUI_CLASS(RelativeToPart)
public:
    Velkor::UICOMP_double* GetLeadAngle() const { return m_leadAngle; }
    Velkor::UICOMP_double* GetMinimumLeadAngle() const { return m_minimumLeadAngle; }
    Velkor::UICOMP_double* GetMaximumLeadAngle() const { return m_maximumLeadAngle; }
    Velkor::UICOMP_double* GetTiltAngle() const { return m_tiltAngle; }
    Velkor::UICOMP_double* GetMinimumTiltAngle() const { return m_minimumTiltAngle; }
    Velkor::UICOMP_double* GetMaximumTiltAngle() const { return m_maximumTiltAngle; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
};

} // namespace Velkor::CamUI
