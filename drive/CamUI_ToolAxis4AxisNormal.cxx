/*
 * Fills a panel with a rotation axis and an angle, both started from and bound to one variable
 * tool axis builder, then words it by the builder's axis type and groups the fields.
 */
#include "drive/CamUI_ToolAxis4AxisNormal.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisForms.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void ToolAxis4AxisNormal::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::ToolAxisVariable* builder = KeepVariableToolAxis(this, data);
    if (!builder)
        return;
    set_m_zigVector(CreateRotationAxis(builder->GetZigVector(), builder, "rotation_axis"));
    set_m_rotationAngle(CreateToolAxisNumber("Rotation Angle", builder->GetRotationAngle(), builder, "rotation_angle"));
    // Pairs axis type 17 with the drive wording and 7 with the part wording, each with its own
    // help context.
    SetAxisDialogText(this, builder->GetAxisType(),
                      {{17, "4-Axis Normal to Drive", "UI_CAM_NORMDRVTAXIS"},
                       {7, "4-Axis Normal to Part", "UI_CAM_4AXNORMTAXIS"}},
                      "4-Axis Normal to Part");
    set_m_group(CreateToolAxisGroup({m_zigVector, m_rotationAngle}));
}

} // namespace Velkor::CamUI
