/*
 * Lets the user choose how the part's own loops contain the boundary drive, and edit or display
 * those loops. update() sends a changed choice to ChangeContainment and a pressed button to
 * RunContainment. Both work on the operation's drive-method object inside a LegacyAction and then
 * reload the builder, so that it takes up what was changed beneath it. The choice is a number used
 * throughout: 0 means no containment, and the two buttons are offered only for other values.
 */
#include "drive/CamUI_DmBndUsePartCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "contora/BoundaryDrive.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "navis/TempPlaneDisplay.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

enum ContainmentMode : int { EditContainment = 0, DisplayContainment = 1 };

// A null parameter object gives false, so callers may ask before they have tested it.
bool IsVariableAxisOperation(Velkor::PARAM* param)
{
    return param && OPR_ask_type(param) == DmBndUsePartCi::VariableAxisOperationType;
}

constexpr const char* ContainmentProperty = "use_part";

// Part containment shows only where boundary driving is active and the
// operation type offers it.
int ShownContainment(Velkor::CamBuilder::DmBndBuilder* builder)
{
    Velkor::PARAM* param = builder->GetParamObject();
    const bool offered =
        !IsVariableAxisOperation(param) && DriveMethodObject(param) && OperationDrivesBoundary(builder);
    // The field can start at 0 although the builder holds another value, namely when containment
    // is not offered for this operation.
    return offered ? builder->GetUsePart() : 0;
}

void WarnContainment(const char* text)
{
    const char buttons[2] = {1, 0};
    mtWarningDialog("Warning", &text, 1, 0, buttons);
}

// The drive method takes the new containment only while the part is
// contained and it has loops to use, and only when the value changes.
void ApplyContainment(Velkor::DPMBD* boundary, int value)
{
    // With 1 stored, a value of 2 marks the containment changed and puts the loops to use 2; a
    // value of 1 changes nothing, and a stored 0 returns before the loops are even asked for.
    const int current = DPMBD_ask_entire_part(boundary);
    if (current == 0)
        return;
    CNTE_list_s* loops = DPMBD_ask_ext_loop_list(boundary);
    if (!loops || value == current)
        return;
    DPMBD_set_ctr_cnte_changed(boundary, 1);
    CNTE_list_update_use(loops, value);
}

// Builds the part's containment loops and marks them changed ("Edit") or
// shows them ("Display"). A part that is missing or faceted is refused with
// a warning.
void RunContainmentAction(Velkor::PARAM* param, int value, int mode)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    if (!operation)
        return;
    Velkor::DPMBD* boundary = nullptr;
    // The cast is tried only for the boundary drive method. Under another method the pointer stays
    // null, no loops are built below, and the user gets the warning that no part loop exists.
    if (SCOPR_ask_dpm_type(operation) == BoundaryDriveMethod)
        boundary = ObjectAs<Velkor::DPMBD>(SCOPR_ask_dpm(operation), Velkor::DPMBDClassId);
    TAXPS_s* toolAxis = SCOPR_ask_taxps(operation);
    const double* fixedAxis = toolAxis ? TAXPS_ask_fixed_axis(toolAxis) : nullptr;
    const bool valid = SCOPR_is_valid_part(operation);
    // Facets are looked for only in a valid part, so an invalid one gets the first warning and
    // never the facet one.
    const bool faceted = valid && CAMGEOM_contains_facet_geometry(SCOPR_ask_part(operation)) > 0;
    if (boundary) {
        // This runs ahead of the refusals below, so a faceted part has its containment set to 0 on
        // the operation as well as being refused with a warning.
        if (IsVariableAxisOperation(param) || faceted)
            SCOPR_set_entire_part(operation, 0);
        else
            ApplyContainment(boundary, value);
    }
    if (!valid) {
        WarnContainment("No part loop exists!");
        return;
    }
    if (faceted) {
        WarnContainment("Facet Bodies can not be used with part containment.");
        return;
    }
    CNTE_list_s* loops = nullptr;
    if (boundary)
        loops = CNTE_list_create(SCOPR_ask_part(operation), SCOPR_ask_ctp_tol(operation), fixedAxis,
                                 DPMBD_ask_entire_part(boundary));
    // A null boundary also ends here, because loops is then still null; the calls below rely on
    // that and use boundary without a test. An empty list, or one whose first entry has no data,
    // counts as no loop.
    if (!loops || CNTE_list_ask_count(loops) == 0 || !CNTE_list_ask_data(loops, 0)) {
        WarnContainment("No part loop exists!");
        return;
    }
    // The new loops are bound against the drive method's existing list for both modes, before they
    // are marked changed or displayed.
    CNTE_list_bind(loops, DPMBD_ask_ext_loop_list(boundary));
    if (mode == EditContainment) {
        DPMBD_set_ctr_cnte_changed(boundary, 1);
    } else {
        DSS_ATTN_clear_all();
        base_Display_Refresh();
        CNTE_list_display(loops, 0);
    }
}

} // namespace

void DmBndUsePartCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndUsePartCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder)
        return;
    // The position in this list is the stored value: 0 for the first entry, 1 for the largest
    // loop, 2 for all loops. A new order would change the meaning of the comparisons with 0 in
    // this class.
    const char* const containments[] = {"##29Off", "Largest Loop", "All Loops"};
    set_m_bndUsePartEnum(Velkor::UICOMP_enumFactory::Create("Part Containment", 3, containments));
    m_bndUsePartEnum->set_value(ShownContainment(builder));
    m_bndUsePartEnum->set_parent_builder(builder, ContainmentProperty);
    set_m_bndUsePartEditButton(Velkor::UICOMP_buttonFactory::ActionIcon("Edit", "edit"));
    set_m_bndUsePartDisplayButton(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    // Both buttons must exist before this point, since Edit is attached to Display. They sit in
    // one row under the list, with Display attached to no component on its right.
    Velkor::UIFW_dialog_layout& edit = m_bndUsePartEditButton->ask_dialog_layout();
    edit.set_top_attachment(m_bndUsePartEnum);
    edit.set_right_attachment(m_bndUsePartDisplayButton);
    Velkor::UIFW_dialog_layout& display = m_bndUsePartDisplayButton->ask_dialog_layout();
    display.set_top_attachment(m_bndUsePartEnum);
    display.set_right_attachment(nullptr);
}

// A builder without a parameter object counts as one without a valid part.
void DmBndUsePartCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_bndUsePartEnum)
        return;
    Velkor::PARAM* param = builder->GetParamObject();
    // The variable-axis type hides all three components and returns, so the code below can show
    // the list without asking for the type again.
    if (IsVariableAxisOperation(param)) {
        m_bndUsePartEnum->set_visibility(false);
        m_bndUsePartEditButton->set_visibility(false);
        m_bndUsePartDisplayButton->set_visibility(false);
        return;
    }
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    const bool actions = operation && SCOPR_is_valid_part(operation) && m_bndUsePartEnum->ask_value() != 0;
    m_bndUsePartEnum->set_visibility(true);
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // two different members.
    for (Velkor::UICOMP* button : {static_cast<Velkor::UICOMP*>(m_bndUsePartEditButton),
                                   static_cast<Velkor::UICOMP*>(m_bndUsePartDisplayButton)}) {
        button->set_sensitivity(actions);
        button->set_visibility(actions);
    }
}

// The drive method takes the new containment; the dialog is built anew.
void DmBndUsePartCi::ChangeContainment(Velkor::CamBuilder::DmBndBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    Velkor::PARAM* param = builder->GetParamObject();
    if (Velkor::DPMBD* boundary = OperationDrivesBoundary(builder)
                                      ? ObjectAs<Velkor::DPMBD>(DriveMethodObject(param), Velkor::DPMBDClassId)
                                      : nullptr)
        ApplyContainment(boundary, IsVariableAxisOperation(param) ? 0 : m_bndUsePartEnum->ask_value());
    // The reload comes before the rebuild, so the dialog is built from a builder that already
    // holds the new state.
    action.Reload();
    if (Cstd* dialog = OwningDialog(this))
        dialog->RebuildDialog();
}

// A coded host error goes on to the dialog, one without a code ends the
// action; either way validation is back on.
void DmBndUsePartCi::RunContainment(Velkor::CamBuilder::DmBndBuilder* builder, int mode)
{
    Velkor::PARAM* param = builder->GetParamObject();
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    // The part may have changed since SetCompSensitivity() last ran, so the Edit button is judged
    // afresh. This affects only the button; RunContainmentAction makes its own checks of the part.
    m_bndUsePartEditButton->set_sensitivity(operation && SCOPR_is_valid_part(operation) &&
                                            m_bndUsePartEnum->ask_value() != 0);
    LegacyAction action(builder->GetOperationBuilder());
    try {
        RunContainmentAction(param, m_bndUsePartEnum->ask_value(), mode);
    } catch (const Velkor::Error::Exception& error) {
        if (error.askCode() != 0)
            throw;
    }
    // Accepted or not, the builder reloads what the legacy dialog left in the parameters.
    if (mode == EditContainment)
        static_cast<void>(UI_SCOP__edit_part_cont_dialog(LegacyUiObject(param)));
    action.Reload();
}

Velkor::OM::UpdateResult DmBndUsePartCi::update()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_bndUsePartEnum)
        return Velkor::OM::UpdateNotHandled;
    // One event is handled per call, with a changed choice ahead of the buttons. The buttons need
    // no null test, because implement_init creates them together with the list tested above.
    if (m_bndUsePartEnum->ask_event())
        ChangeContainment(builder);
    else if (m_bndUsePartEditButton->ask_event())
        RunContainment(builder, EditContainment);
    else if (m_bndUsePartDisplayButton->ask_event())
        RunContainment(builder, DisplayContainment);
    else
        return Velkor::OM::UpdateNotHandled;
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
