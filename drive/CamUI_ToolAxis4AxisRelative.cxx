/*
 * Fills a panel with a rotation axis and three angles, each started from and bound to a named
 * property of one variable tool axis builder; the axis type then picks the wording, and nothing is
 * built without such a builder.
 */
#include "drive/CamUI_ToolAxis4AxisRelative.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisForms.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void ToolAxis4AxisRelative::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::ToolAxisVariable* builder = KeepVariableToolAxis(this, data);
    if (!builder)
        return;
    set_m_zigVector(CreateRotationAxis(builder->GetZigVector(), builder, "rotation_axis"));
    set_m_leadAngle(CreateToolAxisNumber("Lead Angle", builder->GetLeadAngle(), builder, "lead_angle"));
    set_m_tiltAngle(CreateToolAxisNumber("Tilt Angle", builder->GetTiltAngle(), builder, "tilt_angle"));
    set_m_rotationAngle(CreateToolAxisNumber("Rotation Angle", builder->GetRotationAngle(), builder, "rotation_angle"));
    // Axis type 18 goes with the drive wording and 8 with the part wording, each with its own help
    // context.
    SetAxisDialogText(this, builder->GetAxisType(),
                      {{18, "4-Axis Relative to Drive", "UI_CAM_4AXRELDRVTAXIS"},
                       {8, "4-Axis Relative to Part", "UI_CAM_4AXRELTAXIS"}},
                      "4-Axis Relative to Part");
    set_m_group(CreateToolAxisGroup({m_zigVector, m_leadAngle, m_tiltAngle, m_rotationAngle}));
}

} // namespace Velkor::CamUI
