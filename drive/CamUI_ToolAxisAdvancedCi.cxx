/*
 * Lets the user choose the blade tool axis and open the dialog that edits it. In update a new
 * choice is validated and either put back or passed to SwitchAndEdit, which commits the operation,
 * writes the type and then runs the edit dialog that matches the stored type. The Edit button
 * takes the same path without writing a type. Errors raised on the way come back to update, which
 * shows them and tries to restore the earlier type. The widget and the builder use the same axis
 * type numbers, so each can be set from the other.
 */
#include "drive/CamUI_ToolAxisAdvancedCi.hxx"

#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "forma/Commands.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "machina/Turning.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

namespace BTA = Velkor::CamBuilder;

// The places are the axis type codes, read from the builder and written back unchanged, so the
// order must stay.
const char* const BladeAxisChoices[] = {"Automatic", "Interpolate Vector", "Swarf Blade", "Follow Blade UV"};
// The multi-blade drive methods that may interpolate the axis.
constexpr int BladeInterpolateDrives[] = {130, 140, 150, 160};
constexpr int BladeRoughDrive = 130;
constexpr int HubFinishDrive = 140;
constexpr int BladeFinishDrive = 150;
constexpr int DialogOk = -2;
constexpr int NoDialogRan = -3;
constexpr int LoadErrorCode = 1990054;
constexpr int UserAbortCode = 950001;
constexpr int InterpolateErrorCode = 985604;
// "CAM.ToolAxisAdvanced" (blade builder tag, axis code).
constexpr const char* BladeAxisInterface = "CAM.ToolAxisAdvanced";
constexpr int SetBladeAxisTypeOperation = 1;

constexpr const char* UnreachableCutArea =
    "Interpolate Vector cannot be used for the Tool Axis because the tool cannot access the entire cut area.\n"
    "To avoid this condition, use a smaller diameter tool, reduce Blade Stock, reduce cut level End% or increase "
    "Hub Stock.";

// What the Edit callback works on: its result, the blade builder (input) and the panel.
struct BladeAxisEditRecord : Velkor::UIFW_modal_record {
    ToolAxisAdvancedCi* panel = nullptr;
};

// Called back by RunModally with the record that SwitchAndEdit fills; the command's result is left
// in the record for SwitchAndEdit to read afterwards.
void RunBladeAxisEdit(Velkor::UIFW_modal_record* modal)
{
    auto* record = static_cast<BladeAxisEditRecord*>(modal);
    if (!record->panel)
        return;
    auto* builder = static_cast<BTA::ToolAxisAdvanced*>(record->input);
    switch (builder->GetAxisType()) {
    case ToolAxisAdvancedCi::InterpolateVector:
        record->result = UIFW_create_command("Velkor::CamUI::ToolAxisInterpolateVector",
                                             builder->GetInterpolateVectorBuilder(), nullptr);
        break;
    case ToolAxisAdvancedCi::SwarfBlade:
        record->result = UIFW_create_command("Velkor::CamUI::ToolAxisSwarfBlade", builder, nullptr);
        break;
    // Automatic, Follow Blade UV and any type without a case of its own open the general blade
    // dialog.
    default:
        record->result = UIFW_create_command("Velkor::CamUI::ToolAxisAdvanced", builder, nullptr);
        break;
    }
}

void ShowInputValidation(const char* line) { mtErrorDialog("Input Validation", &line, 1, 0, nullptr); }

int BodyCount(const std::vector<Velkor::OM::tag_t>* bodies) { return bodies ? static_cast<int>(bodies->size()) : 0; }

// Goes through the journal, not straight to the builder, and returns non-zero when the write is
// refused.
int WriteBladeAxisType(BTA::ToolAxisAdvanced* builder, int code)
{
    return Journalled(BladeAxisInterface)->Call(SetBladeAxisTypeOperation, {OM_ask_object_tag(builder), code});
}

} // namespace

void ToolAxisAdvancedCi::InitCreate(Velkor::CamBuilder::ToolAxisAdvanced* builder)
{
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    set_m_toolAxis(Velkor::UICOMP_enumFactory::Create("Axis", 4, BladeAxisChoices));
    set_m_editButton(Velkor::UICOMP_buttonFactory::ActionIcon("Edit", "edit"));
    m_editButton->set_option(true);
    SetSideBySideAttachments(m_toolAxis, m_editButton, nullptr);
    Velkor::SCOPR* operation = SurfaceContourOperation(builder->GetParamObject());
    if (!operation && MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "scop!= NULL");
    // Without an operation the drive is 0, which is not in the list, so Interpolate Vector is not
    // offered. Drive 130 offers it.
    const int drive = operation ? SCOPR_ask_dpm_type(operation) : 0;
    m_toolAxis->set_option_visibility(InterpolateVector, IsOneOf(drive, BladeInterpolateDrives));
    m_toolAxis->set_option_visibility(SwarfBlade, false);
    m_toolAxis->set_option_visibility(FollowBladeUv, false);
    m_toolAxis->set_value(builder->GetAxisType());
    set_label("Tool Axis");
    set_with_group(true);
    set_group_expanded_state(false);
    post_init();
}

Velkor::CamBuilder::ToolAxisAdvanced* ToolAxisAdvancedCi::AdvancedBuilder() const
{
    return ObjectAs<BTA::ToolAxisAdvanced>(GetCompBuilder(), Velkor::CamBuilder::ToolAxisAdvancedClassId);
}

void ToolAxisAdvancedCi::SetCompSensitivity() {}

// Answers whether the chosen axis may be used and tells the user what is lacking when it may not.
// update has already made sure of the builder and the widget.
bool ToolAxisAdvancedCi::ValidateAxisChange()
{
    BTA::ToolAxisAdvanced* builder = AdvancedBuilder();
    const int choice = m_toolAxis->ask_value();
    bool valid = true;
    auto* operation = ObjectAs<Velkor::OPR>(builder->GetParamObject(), Velkor::OPRClassId);
    // A missing tool does not end the check, so missing geometry can add a second message.
    if (choice == InterpolateVector && !(operation && OPR_ask_tool(operation))) {
        ShowInputValidation("The tool must be specified before using Interpolate Vector.");
        valid = false;
    }
    BTA::SurfaceContourBuilder* scBuilder = builder->GetSurfaceContourBuilder();
    if (!scBuilder) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "scBuilder!= NULL");
        // Without the surface-contour builder no geometry can be counted, and the tool check alone
        // decides.
        return valid;
    }
    BTA::GeometryCiBuilder* geometry = scBuilder->GetGeometryCiBuilder();
    const int hubs = BodyCount(geometry ? &geometry->GetHubGeometry() : nullptr);
    const int blades = BodyCount(geometry ? &geometry->GetBladeGeometry() : nullptr);
    const int shrouds = BodyCount(geometry ? &geometry->GetShroudGeometry() : nullptr);
    const int drive = scBuilder->GetDriveMethodType();
    // Rough and finish need a body of all three kinds; hub finish needs no shroud. With 1 hub, 2
    // blades and 0 shrouds, drive 140 passes and drive 130 fails. Drive 160 has no geometry rule
    // here.
    if ((drive == BladeRoughDrive || drive == BladeFinishDrive) && choice == InterpolateVector &&
        (hubs < 1 || blades < 1 || shrouds < 1)) {
        ShowInputValidation("Hub, blade, and shroud geometry must be \n specified before using Interpolate Vector.");
        valid = false;
    } else if (drive == HubFinishDrive && choice == InterpolateVector && (hubs < 1 || blades < 1)) {
        ShowInputValidation("Hub and blade geometry must be specified \n before using Interpolate Vector.");
        valid = false;
    }
    return valid;
}

Velkor::OM::UpdateResult ToolAxisAdvancedCi::update()
{
    BTA::ToolAxisAdvanced* builder = AdvancedBuilder();
    if (!builder || !m_toolAxis)
        return Velkor::OM::UpdateNotHandled;
    // Read before any write, as this is the type put back on a rejected choice or an error.
    const int previous = builder->GetAxisType();
    bool changed = false;
    bool handled = false;
    if (m_toolAxis->ask_event()) {
        handled = true;
        if (ValidateAxisChange())
            changed = true;
        else
            m_toolAxis->set_value(previous);
    }
    // Read even after a rejected choice, so an Edit event in the same pass opens the dialog for
    // the old type.
    const bool edit = m_editButton->ask_event() != 0;
    handled = handled || edit;
    if (!changed && !edit)
        return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    // Declared outside the try so that the error path can revert it. It stays null when fetching
    // it raised, which both later uses check.
    BTA::InterpolateVector* vectors = nullptr;
    try {
        vectors = builder->GetInterpolateVectorBuilder();
        SwitchAndEdit(changed);
    } catch (const Velkor::Error::Exception& error) {
        ShowSwitchError(error.askCode());
        // Brings the widget back to the type the builder holds, and reverts the vectors only when
        // their revert flag is set.
        const auto showHeld = [&] {
            m_toolAxis->set_value(builder->GetAxisType());
            if (vectors && vectors->GetRevertFlag())
                vectors->Revert();
        };
        // A refused or raised restore leaves the builder where it is: show that.
        if (WrittenOrShowingHeld(this, [&] { return WriteBladeAxisType(builder, previous); }, showHeld))
            showHeld();
    }
    // Reached after success and after a handled error alike, so the interpolation made active in
    // SwitchAndEdit does not outlast the edit.
    if (vectors && vectors->HasInterpolationData())
        vectors->SetInterpolationActive(false);
    return Velkor::OM::UpdateHandled;
}

void ToolAxisAdvancedCi::SwitchAndEdit(bool changed)
{
    BTA::ToolAxisAdvanced* builder = AdvancedBuilder();
    // Raised, a refused commit is shown and the stored type comes back, as for the switch's own errors.
    if (const int refused = CommitWithoutValidation(builder->GetSurfaceContourBuilder()))
        ERROR_raise(__FILE__, __LINE__, refused, "the operation refused its commit before the axis switch");
    const int choice = m_toolAxis->ask_value();
    if (changed) {
        if (const int refused = WriteBladeAxisType(builder, choice))
            ERROR_raise(__FILE__, __LINE__, refused, "the blade tool axis refused axis type %d", choice);
    }
    BTA::InterpolateVector* vectors = builder->GetInterpolateVectorBuilder();
    if (vectors->HasInterpolationData())
        vectors->SetInterpolationActive(true);
    if (choice == InterpolateVector) {
        vectors->AskInterpolationData();
        if (vectors->IsCutAreaUnreachable()) {
            const char buttons[3] = {1, 0, 1};
            const int answer = mtWarningDialog("Interpolate Vector", &UnreachableCutArea, 1, 0, buttons);
            // Answers -2 and 0 go on to the dialog; any other one reverts the vectors and ends
            // here without opening it.
            if (answer != DialogOk && answer != 0) {
                vectors->Revert();
                return;
            }
        }
    }
    BladeAxisEditRecord record;
    record.input = builder;
    record.panel = this;
    UIFW_ask_uifw()->RunModally(&RunBladeAxisEdit, &record);
    // A result of -3 reverts the vectors, provided they hold interpolation data; other results
    // leave them as the dialog left them.
    if (record.result == NoDialogRan && vectors->HasInterpolationData())
        vectors->Revert();
}

// The title depends on two special codes, 1990054 and 950001. A code that decodes to no text
// borrows the text of 985604, so that the box is not left blank for want of a message.
void ToolAxisAdvancedCi::ShowSwitchError(int code)
{
    const char* text = ERROR_decode(code);
    const bool hasText = text && *text;
    const char* title = "Interpolate Vector";
    if (code == LoadErrorCode)
        title = "Load Error";
    else if (code == UserAbortCode)
        title = "User Abort";
    const char* line = hasText ? text : ERROR_decode(InterpolateErrorCode);
    mtErrorDialog(title, &line, 1, 0, nullptr);
}

int ToolAxisAdvancedCi::ask_num_dialog_items() { return 2; }

void ToolAxisAdvancedCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_toolAxis, m_editButton};
    FillChildItems(items, widgets, 2);
}

} // namespace Velkor::CamUI
