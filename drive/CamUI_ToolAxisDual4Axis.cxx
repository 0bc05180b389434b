/*
 * Builds one form with two matching sets of fields, each a rotation axis with its lead, tilt and
 * rotation angle. Every field starts from the builder's value and is bound to one of its
 * properties by name, so nothing here copies edits back. The work goes from the inside out,
 * because each container takes its members at creation: fields, then groups, then tabs, then the
 * outer group.
 */
#include "drive/CamUI_ToolAxisDual4Axis.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisForms.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void ToolAxisDual4Axis::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::ToolAxisVariable* builder = KeepVariableToolAxis(this, data);
    if (!builder)
        return;
    set_m_zigPageVector(CreateRotationAxis(builder->GetZigVector(), builder, "rotation_axis"));
    m_zigPageVector->SetStepStatus(1);
    set_m_zigPageLead(CreateToolAxisNumber("Lead Angle", builder->GetLeadAngle(), builder, "lead_angle"));
    set_m_zigPageTilt(CreateToolAxisNumber("Tilt Angle", builder->GetTiltAngle(), builder, "tilt_angle"));
    set_m_zigPageRotation(CreateToolAxisNumber("Rotation Angle", builder->GetRotationAngle(), builder, "rotation_angle"));

    // The labels repeat those of the zig fields, so only the property names tell the builder which
    // set an edit belongs to.
    set_m_zagVector(CreateRotationAxis(builder->GetZagVector(), builder, "zag_rotation_axis"));
    m_zagVector->SetStepStatus(1);
    set_m_zagLeadAngle(CreateToolAxisNumber("Lead Angle", builder->GetZagLeadAngle(), builder, "zag_lead_angle"));
    set_m_zagTiltAngle(CreateToolAxisNumber("Tilt Angle", builder->GetZagTiltAngle(), builder, "zag_tilt_angle"));
    set_m_zagRotationAngle(
        CreateToolAxisNumber("Rotation Angle", builder->GetZagRotationAngle(), builder, "zag_rotation_angle"));

    set_m_zigCutGroup(CreateGroup("Zig Cut", {m_zigPageVector, m_zigPageLead, m_zigPageTilt, m_zigPageRotation}));
    set_m_zagCutGroup(CreateGroup("Zag Cut", {m_zagVector, m_zagLeadAngle, m_zagTiltAngle, m_zagRotationAngle}));
    Velkor::UICOMP* pages[] = {m_zigCutGroup, m_zagCutGroup};
    set_m_tabsComponent(Velkor::UICOMP_tabsFactory::Create(2, pages));
    // Code 19 gives the drive title and code 9 the part title, each with its help; another code,
    // say 7, gets the part title without help.
    SetAxisDialogText(this, builder->GetAxisType(),
                      {{19, "Dual 4-Axis Relative to Drive", "UI_CAM_DUALDRIVETAXIS"},
                       {9, "Dual 4-Axis Relative to Part", "UI_CAM_DUALPARTTAXIS"}},
                      "Dual 4-Axis Relative to Part");
    set_m_group(CreateToolAxisGroup({m_tabsComponent}));
}

} // namespace Velkor::CamUI
