/*
 * Fills the dialog with six angle fields, lead and tilt each with a minimum and a maximum, on the
 * variable tool axis builder. Everything happens in implement_init; with no update of its own, the
 * class leaves later edits to the bindings made there.
 */
#include "drive/CamUI_RelativeToPart.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "drive/CamUI_ToolAxisForms.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Help.hxx"

namespace Velkor::CamUI {

void RelativeToPart::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::ToolAxisVariable* builder = KeepVariableToolAxis(this, data);
    // Without a variable tool axis there are no fields, no title and no help context.
    if (!builder)
        return;
    // Each field starts from the builder's current value, and its last argument names the builder
    // property it is tied to.
    set_m_leadAngle(CreateToolAxisNumber("Lead Angle", builder->GetLeadAngle(), builder, "lead_angle"));
    set_m_minimumLeadAngle(
        CreateToolAxisNumber("Minimum Lead Angle", builder->GetMinimumLeadAngle(), builder, "minimum_lead_angle"));
    set_m_maximumLeadAngle(
        CreateToolAxisNumber("Maximum Lead Angle", builder->GetMaximumLeadAngle(), builder, "maximum_lead_angle"));
    set_m_tiltAngle(CreateToolAxisNumber("Tilt Angle", builder->GetTiltAngle(), builder, "tilt_angle"));
    set_m_minimumTiltAngle(
        CreateToolAxisNumber("Minimum Tilt Angle", builder->GetMinimumTiltAngle(), builder, "minimum_tilt_angle"));
    set_m_maximumTiltAngle(
        CreateToolAxisNumber("Maximum Tilt Angle", builder->GetMaximumTiltAngle(), builder, "maximum_tilt_angle"));
    set_title("Relative to Part");
    // The group takes the widget pointers, so all six have to be created before it.
    set_m_group(CreateToolAxisGroup({m_leadAngle, m_minimumLeadAngle, m_maximumLeadAngle, m_tiltAngle,
                                     m_minimumTiltAngle, m_maximumTiltAngle}));
    HELP_push_context("UI_CAM_RELPARTTAXIS");
}

} // namespace Velkor::CamUI
