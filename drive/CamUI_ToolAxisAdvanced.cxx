/*
 * Runs the blade tool-axis dialog over one ToolAxisAdvanced builder: it creates the bound fields,
 * shows those that fit the axis type and drive method, and draws the resulting axes on request.
 * implement_init stores the builder first, because the later methods fetch it again through
 * AdvancedBuilder and must cope with its absence. Each update goes either to the drawing or to the
 * deleting step of the preview, and drawing commits the operation beforehand. Apply validates the
 * builder, while Cancel unloads geometry.
 */
#include "drive/CamUI_ToolAxisAdvanced.hxx"

#include <cstdio>

#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "navis/ScopDialogs.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

namespace BTA = Velkor::CamBuilder;

const char* const RotateAboutChoices[] = {"Part Axis", "Blade"};
// The place in this table is the axis type, so the interpolated one must stay at 1.
const char* const BladeAxisTitles[] = {"Automatic", "Interpolate Vector", "Blade Swarf", "Follow Blade UV"};
constexpr int InterpolatedBladeAxis = 1;
// The drive methods that position the initial axis: blade rough, hub finish.
constexpr int InitialAxisDrives[] = {130, 140};
constexpr int PreparedForDisplay = 1;
constexpr int AbortedByUser = 950001;

Velkor::UICOMP_double* CreateBladeAngle(const char* label, double value, BTA::ToolAxisAdvanced* builder,
                                        const char* property)
{
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    field->set_parent_builder(builder, property);
    return field;
}

} // namespace

int ApplyBladeAxisDialog(Velkor::JAX_BASE_BUILDER* builder)
{
    if (!builder)
        return 0;
    return ApplyReportingInputValidation(__FILE__, __LINE__, [builder] { builder->validate(); });
}

// Does nothing for a parameter object that yields no surface-contour operation.
void UnloadBladeAxisGeometry(Velkor::PARAM* param)
{
    if (Velkor::SCOPR* operation = SurfaceContourOperation(param))
        SCOPR__unload_Geometry_OnCancel(operation);
}

Velkor::CamBuilder::ToolAxisAdvanced* ToolAxisAdvanced::AdvancedBuilder() const
{
    return ObjectAs<BTA::ToolAxisAdvanced>(GetCompBuilder(), Velkor::CamBuilder::ToolAxisAdvancedClassId);
}

void ToolAxisAdvanced::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<BTA::ToolAxisAdvanced>(data, Velkor::CamBuilder::ToolAxisAdvancedClassId);
    if (!builder || !builder->GetParamObject())
        return;
    // Stored before the fields are made: SetCompSensitivity, called at the end, reads the builder
    // back from here.
    SetCompBuilder(builder);
    set_m_tiltAngle(CreateBladeAngle("Tilt Clearance Angle", builder->GetTiltAngle(), builder, "tilt_angle"));
    set_m_leadingAngle(
        CreateBladeAngle("Lead/Lag at Leading Edge", builder->GetLeadingAngle(), builder, "leading_angle"));
    set_m_splitterAngle(
        CreateBladeAngle("Lead/Lag at Splitter Leading Edge", builder->GetSplitterAngle(), builder, "splitter_angle"));
    set_m_trailingAngle(
        CreateBladeAngle("Lead/Lag at Trailing Edge", builder->GetTrailingAngle(), builder, "trailing_angle"));
    Velkor::UICOMP* angles[] = {m_tiltAngle, m_leadingAngle, m_splitterAngle, m_trailingAngle};
    set_m_group(Velkor::UICOMP_groupFactory::Create(nat110("Tool Axis"), 4, angles));
    set_m_previewBlock(PreviewBlockFactory::Create());
    m_previewBlock->set_visibility(true);
    const int axis = builder->GetAxisType();
    // A type outside 0 to 3 would index past the table, so it leaves the title as it was.
    if (axis >= 0 && axis < 4)
        set_title(BladeAxisTitles[axis]);
    set_m_rotateAbout(Velkor::UICOMP_enumFactory::Create("Rotate About", 2, RotateAboutChoices));
    m_rotateAbout->set_value(builder->GetRotateAbout());
    m_rotateAbout->set_parent_builder(builder, "rotate_about");
    Velkor::UICOMP* positioning[] = {m_rotateAbout};
    set_m_initialGroup(Velkor::UICOMP_groupFactory::Create(nat110("Initial Tool Axis Positioning"), 1, positioning));
    m_initialGroup->set_expanded(true);
    SetCompSensitivity();
}

void ToolAxisAdvanced::SetCompSensitivity()
{
    BTA::ToolAxisAdvanced* builder = AdvancedBuilder();
    // A missing group means that implement_init stopped early and the fields used below are not
    // there.
    if (!builder || !m_group)
        return;
    // Type 1 hides the angles; types 0, 2 and 3 show them and turn the preview's dynamic
    // visibility off. Nothing here turns it on again.
    const bool angles = builder->GetAxisType() != InterpolatedBladeAxis;
    if (angles)
        m_previewBlock->SetDynamicVisibility(false);
    for (Velkor::UICOMP* field :
         {static_cast<Velkor::UICOMP*>(m_tiltAngle), static_cast<Velkor::UICOMP*>(m_leadingAngle),
          static_cast<Velkor::UICOMP*>(m_trailingAngle)})
        field->set_visibility(angles);
    m_splitterAngle->set_visibility(false);
    BTA::SurfaceContourBuilder* operation = builder->GetSurfaceContourBuilder();
    // Without an operation the drive method is unknown, so the initial group keeps its visibility.
    if (!operation)
        return;
    // Becomes true on the first match and stays so: drive 140 shows the group, drive 150 hides it.
    bool initial = false;
    for (int drive : InitialAxisDrives)
        initial = initial || operation->GetDriveMethodType() == drive;
    m_initialGroup->set_visibility(initial);
}

int ToolAxisAdvanced::ask_num_dialog_items() { return 3; }

void ToolAxisAdvanced::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* shown[] = {m_group, m_initialGroup, m_previewBlock};
    FillChildItems(items, shown, 3);
    if (m_previewBlock)
        m_previewBlock->SetExpanded(true);
    set_properties_from_memory(true);
}

const char* ToolAxisAdvanced::ask_memory_token()
{
    BTA::ToolAxisAdvanced* builder = AdvancedBuilder();
    Velkor::PARAM* param = builder ? builder->GetParamObject() : nullptr;
    if (!param)
        return CamCiBaseComp::ask_memory_token();
    // Dialogs that differ in operation type or title get different tokens, because both go into
    // the text. Anything past 255 characters is cut off.
    char token[256];
    std::snprintf(token, sizeof(token), "%s - %s", param->AskTypeName(), ask_title());
    // The member is returned, since the local buffer ends with this call.
    set_m_memoryToken(token);
    return m_memoryToken;
}

int ToolAxisAdvanced::on_apply() { return ApplyBladeAxisDialog(GetCompBuilder()); }

void ToolAxisAdvanced::on_cancel()
{
    CamCiBaseComp::on_cancel();
    BTA::ToolAxisAdvanced* builder = AdvancedBuilder();
    UnloadBladeAxisGeometry(builder ? builder->GetParamObject() : nullptr);
}

Velkor::OM::UpdateResult ToolAxisAdvanced::update()
{
    // Without a preview block, or with its dynamic value off, the delete branch runs. The event is
    // reported as not handled either way.
    if (m_previewBlock && m_previewBlock->AskDynamicValue())
        DisplayPreview();
    else
        DeletePreview();
    return Velkor::OM::UpdateNotHandled;
}

void ToolAxisAdvanced::DisplayPreview()
{
    BTA::ToolAxisAdvanced* builder = AdvancedBuilder();
    BTA::SurfaceContourBuilder* owner = builder ? builder->GetSurfaceContourBuilder() : nullptr;
    if (!owner)
        return;
    try {
        // Refused, there is nothing new to preview: shown as the preview's errors are.
        if (const int refused = CommitWithoutValidation(owner))
            ERROR_raise(__FILE__, __LINE__, refused, "the operation refused its commit before the preview");
        if (Velkor::SCOPR* operation = SurfaceContourOperation(owner->GetParamObject())) {
            // Axes are drawn only when the preparation answers 1, and after the refresh, which
            // could otherwise wipe them.
            if (SCOPR_prepare_display(operation, &UI_OPER_disp_message) == PreparedForDisplay) {
                DSS_refresh_display();
                SCOPR__displayToolAxis(operation);
            }
        }
    } catch (const Velkor::Error::Exception& error) {
        const int code = error.askCode();
        // Codes of 0 or below end the preview silently. A positive one is decoded and shown, with
        // 950001 titled User Abort and the others Tool Axis.
        if (code <= 0)
            return;
        const char* line = ERROR_decode(code);
        mtErrorDialog(code == AbortedByUser ? "User Abort" : "Tool Axis", &line, 1, 0, nullptr);
    }
}

// update calls this on each pass with the dynamic value off; the class keeps no preview state that
// would need releasing.
void ToolAxisAdvanced::DeletePreview() {}

} // namespace Velkor::CamUI
