/*
 * Builds and runs the block that chooses how the tool axis is oriented. The builder holds the
 * state: creation fills the widgets from it, and SetCompSensitivity reads its axis type again to
 * decide what is offered and shown. A new choice goes from update() to ChangeAxis, which commits
 * the owning builder, writes the code through the journal, realigns the widgets and then lets
 * FollowUp open a sub-dialog. Edit commits the owner and goes to FollowUp without a write.
 * Sub-dialogs run inside a modal callback, which gets its builder and panel from a record.
 */
#include "drive/CamUI_ToolAxisVariable.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/StreamlineDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_ToolAxisType.hxx"
#include "forma/Commands.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Help.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "navis/Navigation.hxx"

namespace Velkor::CamUI {

namespace {

// The position of a text is its axis code, as the choice's value passes to and from the builder
// unchanged: "Swarf Drive" at index 15 is SwarfDrive. Moving or inserting an entry would give the
// codes after it the wrong text.
const char* const VariableAxisChoices[ToolAxisVariable::AxisCodeCount] = {
    "Away from Point",
    "Toward Point",
    "Away from Line",
    "Toward Line",
    "Relative to Vector",
    "Normal to Part",
    "Relative to Part",
    "4-Axis Normal to Part",
    "4-Axis Relative to Part",
    "Dual 4-Axis on Part",
    "Interpolate Vector",
    "Interpolate Angle to Part",
    "Interpolate Angle to Drive",
    "Optimized to Drive",
    "Normal to Drive",
    "Swarf Drive",
    "Relative to Drive",
    "4-Axis Normal to Drive",
    "4-Axis Relative to Drive",
    "Dual 4-Axis on Drive",
    "Same as Drive Path",
    "User Defined",
    "Automatic",
    "Align to Edges",
    "Swarf Base UV",
};

const char* const RulingTypeChoices[] = {"Grid or Trim", "Base UV"};

// The sub-dialogs that edit the tool-axis builder itself, by axis code.
const char* const AxisDialogClasses[ToolAxisVariable::AxisCodeCount] = {
    nullptr,
    nullptr,
    "Velkor::CamUI::ToolAxisLine",
    "Velkor::CamUI::ToolAxisLine",
    "Velkor::CamUI::RelativeToVector",
    nullptr,
    "Velkor::CamUI::RelativeToPart",
    "Velkor::CamUI::ToolAxis4AxisNormal",
    "Velkor::CamUI::ToolAxis4AxisRelative",
    "Velkor::CamUI::ToolAxisDual4Axis",
    nullptr,
    nullptr,
    nullptr,
    "Velkor::CamUI::OptimizedToDrive",
    nullptr,
    nullptr,
    nullptr,
    "Velkor::CamUI::ToolAxis4AxisNormal",
    "Velkor::CamUI::ToolAxis4AxisRelative",
    "Velkor::CamUI::ToolAxisDual4Axis",
};

constexpr const char* InterpolateVectorDialog = "Velkor::CamUI::ToolAxisInterpolateVector";
constexpr const char* InterpolateAngleDialog = "Velkor::CamUI::ToolAxisInterpolateAngle";
constexpr const char* SwarfDirectionDialog = "Velkor::CamUI::ToolAxisSwarfDirection";
constexpr const char* SmoothingWarning = "Apply Smoothing produces better result if Lead Angle is at least 10 degrees";
// Smoothing works from this lead angle on (degrees).
constexpr double SmoothingLeadAngle = 10.0;
// A lead angle that rounding left a hair under the limit, such as 9.99999999995, counts as 10 and
// raises no warning.
constexpr double VariableAxisAngleMargin = 1e-10;

bool IsAxisCode(int code) { return code >= 0 && code < ToolAxisVariable::AxisCodeCount; }

bool InRange(int code, int first, int last) { return code >= first && code <= last; }

// What the framework's callback gets: the result, the builder (input),
// whether a change of "Axis" opened it, and the panel.
struct AxisDialogRecord : Velkor::UIFW_modal_record {
    // Stays false for Edit, which makes the interpolation builders prepare for editing first.
    bool fromChange = false;
    // Refused commits are reported on this panel's dialog; while it is null, RunAxisDialog opens
    // nothing.
    ToolAxisVariable* panel = nullptr;
};

// The streamline drive takes its own tool axis again when its interpolated
// vectors were left with Cancel.
void ResetStreamlineToolAxis(Velkor::PARAM* param)
{
    Velkor::DPM* driveMethod = DriveMethodObject(param);
    if (driveMethod && Velkor::OM::IsSubClass(driveMethod->GetClassId(), Velkor::Cam::DPMITPClassId))
        static_cast<Velkor::DPMITP*>(driveMethod)->ResetToolAxis(param);
}

// The sub-dialog's OK stands; what its builder refused is told on the
// dialog of `panel`.
void ReportRefusedCommit(const Velkor::UICOMP* panel, int refused)
{
    if (refused)
        ReportOnDialog(panel, refused);
}

// The dialog edits the nested vector builder, so its OK (-2) commits that builder here, and Cancel
// (-3) gives a streamline drive its own axis back. PrepareForEdit is left out after a change of
// axis.
void RunInterpolateVector(AxisDialogRecord* record, Velkor::CamBuilder::ToolAxisVariable* builder)
{
    Velkor::CamBuilder::InterpolateVector* vectors = builder->GetInterpolateVectorBuilder();
    if (!record->fromChange)
        vectors->PrepareForEdit();
    record->result = UIFW_create_command(InterpolateVectorDialog, vectors, nullptr);
    if (record->result == -2)
        ReportRefusedCommit(record->panel, CommitBuilder(vectors));
    else if (record->result == -3)
        ResetStreamlineToolAxis(builder->GetParamObject());
}

// Here the dialog is given the whole tool-axis builder, yet OK commits only the nested angle
// builder picked by `code`. The caller passes 11 or 12; anything but 11 selects the drive builder.
// Cancel has no further step.
void RunInterpolateAngle(AxisDialogRecord* record, Velkor::CamBuilder::ToolAxisVariable* builder, int code)
{
    Velkor::CamBuilder::InterpolateAngle* angles = code == ToolAxisVariable::InterpolateAngleToPart
                                                       ? builder->GetInterpolateAnglePartBuilder()
                                                       : builder->GetInterpolateAngleDriveBuilder();
    if (!record->fromChange)
        angles->PrepareForEdit();
    record->result = UIFW_create_command(InterpolateAngleDialog, builder, nullptr);
    if (record->result == -2)
        ReportRefusedCommit(record->panel, CommitBuilder(angles));
}

// The way is read from the builder rather than the widget, so the dialog matches the code the
// builder holds. The interpolation branches must come before the table, whose entries for codes 10
// to 12 are null. Dialogs from the table get no commit here; their result is only recorded.
void RunAxisDialog(Velkor::UIFW_modal_record* modal)
{
    auto* record = static_cast<AxisDialogRecord*>(modal);
    if (!record->panel)
        return;
    auto* builder = static_cast<Velkor::CamBuilder::ToolAxisVariable*>(record->input);
    const int code = builder->GetAxisType();
    if (code == ToolAxisVariable::InterpolateVector)
        RunInterpolateVector(record, builder);
    else if (code == ToolAxisVariable::InterpolateAngleToPart || code == ToolAxisVariable::InterpolateAngleToDrive)
        RunInterpolateAngle(record, builder, code);
    else if (IsAxisCode(code) && AxisDialogClasses[code])
        record->result = UIFW_create_command(AxisDialogClasses[code], builder, nullptr);
}

// The tool-axis builder's commit stays out of its owner's commit while it lives.
class OwnCommitDisabled {
public:
    explicit OwnCommitDisabled(Velkor::CamBuilder::ToolAxisVariable* builder) : m_builder(builder)
    {
        m_builder->SetDisableCommit(true);
    }
    // Runs on every way out of the scope, an exception included, and sets the flag to false
    // whatever it was before, so guards on one builder must not be nested.
    ~OwnCommitDisabled() { m_builder->SetDisableCommit(false); }
    OwnCommitDisabled(const OwnCommitDisabled&) = delete;
    OwnCommitDisabled& operator=(const OwnCommitDisabled&) = delete;

private:
    Velkor::CamBuilder::ToolAxisVariable* m_builder;
};

} // namespace

const char* ToolAxisVariable::SubDialogClass(int code)
{
    if (code == InterpolateVector)
        return InterpolateVectorDialog;
    if (code == InterpolateAngleToPart || code == InterpolateAngleToDrive)
        return InterpolateAngleDialog;
    // Codes 20 to 24 have no initialiser in the table and so are null, like the ways that need no
    // dialog.
    return IsAxisCode(code) ? AxisDialogClasses[code] : nullptr;
}

void ToolAxisVariable::InitCreate(Velkor::CamBuilder::ToolAxisVariable* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

// Looked up at each call rather than kept. CreateToolAxisComp, SetCompSensitivity and update test
// the answer for null; OfferChoices, ChangeAxis, EditAxis, CommitOwningBuilder and FollowUp use it
// untested, so they may be called only after such a test.
Velkor::CamBuilder::ToolAxisVariable* ToolAxisVariable::VariableBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::ToolAxisVariable>(GetCompBuilder(),
                                                          Velkor::CamBuilder::ToolAxisVariableClassId);
}

void ToolAxisVariable::implement_init(Velkor::OM::MethodicObject*)
{
    if (!VariableBuilder())
        return;
    CreateToolAxisComp();
    SetCompSensitivity();
}

void ToolAxisVariable::CreateToolAxisComp()
{
    Velkor::CamBuilder::ToolAxisVariable* builder = VariableBuilder();
    if (!builder)
        return;
    set_m_toolAxisEnum(Velkor::UICOMP_enumFactory::Create("Axis", AxisCodeCount, VariableAxisChoices));
    // "Axis" gets no parent builder, unlike the value fields: its change must go through
    // ChangeAxis, which journals it.
    m_toolAxisEnum->set_value(builder->GetAxisType());
    set_m_editButton(Velkor::UICOMP_buttonFactory::ActionIcon("Edit", "edit"));
    m_editButton->set_option(true);
    SetSideBySideAttachments(m_toolAxisEnum, m_editButton, nullptr);
    set_m_focalPoint(Velkor::UICOMP_pointFactory::Create("Point", builder->GetPoint(), 2, false));
    m_focalPoint->set_scope(3);
    m_focalPoint->set_parent_builder(builder, "point");
    set_m_leadAngle(Velkor::UICOMP_doubleFactory::Create("Lead Angle", builder->GetLeadAngle(), 0));
    m_leadAngle->set_parent_builder(builder, "lead_angle");
    set_m_tiltAngle(Velkor::UICOMP_doubleFactory::Create("Tilt Angle", builder->GetTiltAngle(), 0));
    m_tiltAngle->set_parent_builder(builder, "tilt_angle");
    set_m_applySmoothing(Velkor::UICOMP_toggleFactory::Create("Apply Smoothing", builder->GetApplySmoothing()));
    m_applySmoothing->set_parent_builder(builder, "apply_smoothing");
    set_m_swarfDirection(Velkor::UICOMP_buttonFactory::ActionIcon("Specify Swarf Direction", "cut_direction"));
    set_m_rulingType(Velkor::UICOMP_enumFactory::Create("Ruling Type", 2, RulingTypeChoices));
    BindShowingHeld(m_rulingType, builder, "ruling_type");
    // A second "Tilt Angle", kept apart from m_tiltAngle: this one belongs to code 15 and the
    // other to code 16, so the two are not shown together.
    set_m_swarfTiltAngle(Velkor::UICOMP_doubleFactory::Create("Tilt Angle", builder->GetSwarfTiltAngle(), 0));
    m_swarfTiltAngle->set_parent_builder(builder, "swarf_tilt_angle");
    Velkor::UICOMP* members[] = {m_toolAxisEnum,   m_editButton,     m_focalPoint, m_leadAngle,      m_tiltAngle,
                                 m_applySmoothing, m_swarfDirection, m_rulingType, m_swarfTiltAngle};
    set_m_toolAxisGroup(Velkor::UICOMP_groupFactory::Create("Tool Axis", 9, members));
    m_toolAxisGroup->set_expanded(false);
}

// Every choice is offered first, so that a later drive method gets back what
// an earlier one took away.
void ToolAxisVariable::OfferChoices()
{
    Velkor::PARAM* param = VariableBuilder()->GetParamObject();
    if (OPR_ask_type(param) != VariableAxisOperationType)
        return;
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    // Without a surface-contour operation the drive type is 0, which leaves codes 0 to 9 on offer.
    const int drive = operation ? SCOPR_ask_dpm_type(operation) : 0;
    const bool onDriveGrid = drive == 30 || drive == 35;
    // The rules take choices away one after another, and only the last one gives some back. Drive
    // 20 ends with codes 0 to 11, 30 and 35 with 0 to 19, 50 with 0 to 9 and 20, 90 with 0 to 9
    // and 21. Drive 120 ends with 22 to 24 alone.
    for (int code = 0; code < AxisCodeCount; ++code) {
        bool offered = !InRange(code, 22, 24);
        if (!onDriveGrid && InRange(code, 13, 19))
            offered = false;
        if (code == 20 && drive != 50)
            offered = false;
        if (code == 21 && drive != 90)
            offered = false;
        if (InRange(code, 10, 12) && drive != 20 && !onDriveGrid)
            offered = false;
        if (code == InterpolateAngleToDrive && drive == 20)
            offered = false;
        if (drive == 120 && InRange(code, 0, 9))
            offered = false;
        // Must come after the first rule, which took these codes away for every drive.
        if (drive == 120 && InRange(code, 22, 24))
            offered = true;
        m_toolAxisEnum->set_option_visibility(code, offered);
    }
}

void ToolAxisVariable::ShowWidgetsFor(int code)
{
    const bool point = code == AwayFromPoint || code == TowardPoint;
    m_focalPoint->set_visibility(point);
    for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_leadAngle), static_cast<Velkor::UICOMP*>(m_tiltAngle),
                                   static_cast<Velkor::UICOMP*>(m_applySmoothing)})
        widget->set_visibility(code == RelativeToDrive);
    for (Velkor::UICOMP* widget :
         {static_cast<Velkor::UICOMP*>(m_swarfDirection), static_cast<Velkor::UICOMP*>(m_rulingType),
          static_cast<Velkor::UICOMP*>(m_swarfTiltAngle)})
        widget->set_visibility(code == SwarfDrive);
    // Uses the same lookup as FollowUp, so Edit can be pressed just when a sub-dialog would open.
    m_editButton->set_sensitivity(SubDialogClass(code) != nullptr);
}

void ToolAxisVariable::SetCompSensitivity()
{
    Velkor::CamBuilder::ToolAxisVariable* builder = VariableBuilder();
    if (!builder || !m_toolAxisEnum)
        return;
    m_toolAxisEnum->set_visibility(true);
    OfferChoices();
    const int code = builder->GetAxisType();
    if (IsAxisCode(code) && m_toolAxisEnum->ask_enum_visibility(code)) {
        ShowWidgetsFor(code);
        return;
    }
    // NormalToPart is preferred, then the lowest code still offered. With drive 120 code 5 is
    // hidden, so the search ends at 22.
    int fallback = m_toolAxisEnum->ask_enum_visibility(NormalToPart) ? NormalToPart : -1;
    for (int candidate = 0; fallback < 0 && candidate < AxisCodeCount; ++candidate)
        if (m_toolAxisEnum->ask_enum_visibility(candidate))
            fallback = candidate;
    if (fallback >= 0) {
        m_toolAxisEnum->set_value(fallback);
        WriteAxisType(this, ToolAxisVariableInterface, builder, fallback, m_toolAxisEnum);
    }
    // The widgets follow the code the builder holds now, not the one it left.
    ShowWidgetsFor(builder->GetAxisType());
}

void ToolAxisVariable::CommitOwningBuilder()
{
    Velkor::CamBuilder::ToolAxisVariable* builder = VariableBuilder();
    Velkor::CamBuilder::ParamBuilder* owner = builder->GetOwningBuilder();
    if (!owner)
        return;
    // Has to be a named object: a temporary would end at the semicolon, and the builder's commit
    // would be on again during the owner's.
    OwnCommitDisabled disabled(builder);
    owner->Commit();
}

void ToolAxisVariable::ChangeAxis()
{
    Velkor::CamBuilder::ToolAxisVariable* builder = VariableBuilder();
    const int code = m_toolAxisEnum->ask_value();
    bool taken = false;
    {
        // The owner is committed before the new code is written, and both run with validation
        // skipped; the inner block ends that before FollowUp can open a dialog.
        ValidationSkipped skipped(builder->GetOwningBuilder());
        CommitOwningBuilder();
        taken = WriteAxisType(this, ToolAxisVariableInterface, builder, code, m_toolAxisEnum);
        DSS_REFRSH_refresh_display();
    }
    // The choice already shows the held type again after a refusal, so only the other widgets need
    // realigning, and neither help nor a sub-dialog follows.
    if (!taken) {
        SetCompSensitivity();
        return;
    }
    builder->ChangeAxisType(code);
    refresh_dialog();
    // The widgets are brought in line before FollowUp, which may open a modal dialog on top of
    // them.
    SetCompSensitivity();
    FollowUp(code, true);
    if (code == AwayFromPoint || code == TowardPoint)
        UIFW_ask_uifw()->SetFocus(m_focalPoint);
}

// No code is written here; the owner's commit alone precedes the dialog, and false tells the
// callback that the axis was not changed.
void ToolAxisVariable::EditAxis()
{
    {
        ValidationSkipped skipped(VariableBuilder()->GetOwningBuilder());
        CommitOwningBuilder();
        DSS_REFRSH_refresh_display();
    }
    FollowUp(m_toolAxisEnum->ask_value(), false);
}

void ToolAxisVariable::FollowUp(int code, bool fromChange)
{
    Velkor::CamBuilder::ToolAxisVariable* builder = VariableBuilder();
    if (code == NormalToPart) {
        HELP_push_context("UI_CAM_4AXNORMTAXIS");
        return;
    }
    if (code == RelativeToDrive) {
        HELP_push_context("UI_CAM_RELDRVTAXIS");
        // Warns only; the angle and the smoothing stay as entered. An angle of 8 with smoothing on
        // warns, 10 does not.
        if (builder->GetApplySmoothing() && builder->GetLeadAngle() < SmoothingLeadAngle - VariableAxisAngleMargin)
            UIFW_ask_uifw()->ShowWarning(SmoothingWarning);
        return;
    }
    if (!SubDialogClass(code))
        return;
    builder->SetSkipValidationOnCommit(false);
    // Lives on this stack frame, so the callback has to be done with it when RunModally returns.
    AxisDialogRecord record;
    record.input = builder;
    record.fromChange = fromChange;
    record.panel = this;
    UIFW_ask_uifw()->RunModally(&RunAxisDialog, &record);
}

Velkor::OM::UpdateResult ToolAxisVariable::update()
{
    Velkor::CamBuilder::ToolAxisVariable* builder = VariableBuilder();
    if (!builder || !m_toolAxisEnum)
        return Velkor::OM::UpdateNotHandled;
    if (m_toolAxisEnum->ask_event()) {
        ChangeAxis();
        return Velkor::OM::UpdateHandled;
    }
    if (m_editButton->ask_event()) {
        EditAxis();
        return Velkor::OM::UpdateHandled;
    }
    if (m_swarfDirection->ask_event()) {
        // The direction dialog stores into the builder; this block shows none of it.
        static_cast<void>(UIFW_create_command(SwarfDirectionDialog, builder, nullptr));
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

int ToolAxisVariable::ask_num_dialog_items() { return OneDialogItem(); }

void ToolAxisVariable::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_toolAxisGroup); }

} // namespace Velkor::CamUI
