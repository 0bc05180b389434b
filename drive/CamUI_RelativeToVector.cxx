/*
 * Fills a panel with a vector and two angle fields, each bound by property name to one tool axis
 * builder, then gathers them in a group. The object passed in must yield a builder first, because
 * the fields are bound to it.
 */
#include "drive/CamUI_RelativeToVector.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisForms.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Help.hxx"

namespace Velkor::CamUI {

void RelativeToVector::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::ToolAxisBase* builder =
        KeepToolAxisBuilder(this, data, Velkor::CamBuilder::ToolAxisBaseClassId);
    if (!builder)
        return;
    // The base tool axis holds no angles of its own to start from: the binding shows what it has.
    auto* variable =
        ObjectAs<Velkor::CamBuilder::ToolAxisVariable>(builder, Velkor::CamBuilder::ToolAxisVariableClassId);
    set_m_vectorSelection(CreateToolAxisVector("Specify Vector", builder->GetVector(), builder, "vector"));
    set_m_leadAngle(CreateToolAxisNumber("Lead Angle", variable ? variable->GetLeadAngle() : 0.0, builder, "lead_angle"));
    set_m_tiltAngle(CreateToolAxisNumber("Tilt Angle", variable ? variable->GetTiltAngle() : 0.0, builder, "tilt_angle"));
    set_title("Relative to Vector");
    // The group is built from the member pointers, so it comes after the three setters that fill
    // them.
    set_m_group(CreateToolAxisGroup({m_vectorSelection, m_leadAngle, m_tiltAngle}));
    HELP_push_context("UI_CAM_RELVECTAXIS");
}

} // namespace Velkor::CamUI
