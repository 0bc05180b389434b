/*
 * Provides two actions on the cut regions of a boundary drive: editing their options and drawing
 * them. Options runs a host dialog that works on the operation's parameters, then copies five
 * flags back into the builder and refreshes the sibling panels that show them. Display gathers
 * tolerances, tool and containment from the operation, hands them to the drive method and has it
 * draw the regions. Both actions hold a LegacyAction on the operation builder while they work.
 */
#include "drive/CamUI_DmBndCutRegionParmsCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "contora/BoundaryDrive.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_DmBndCutRegionDispCi.hxx"
#include "drive/CamUI_DmBndCutRegionStartCi.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "machina/ParamValues.hxx"
#include "navis/ItemList.hxx"
#include "navis/ScopDialogs.hxx"
#include "navis/Wizard.hxx"
#include "operations/CamUI_SurfaceContour.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

enum CutRegionOptionItem : int { OptionStartPointsItem = 33, OptionSeparatorItem = 1000, OptionDisplayItem = 34 };

// The drive method computes its cut regions with the operation's tool, part,
// containment and tolerances, and shows them; without a tool the message
// list says so.
void ComputeAndShowCutRegions(Velkor::SCOPR* operation, Velkor::DPMBD* boundary, Velkor::PARAM* param)
{
    UI_SCOP_refresh(LegacyUiObject(param));
    const double inside = SCOPR_ask_part_intol(operation);
    const double outside = SCOPR_ask_part_outol(operation);
    SCOPR_feed_s feed = {};
    SCOPR_ask_feed(operation, 2, &feed);
    const Velkor::OM::tag_t tool = DPM_ask_tool(boundary);
    // Tested before the parameters are filled, because the tool shape below is created from this
    // tool. Returning here leaves the drive method's parameters as they were.
    if (!tool) {
        UI_OPER_message_s messages[2] = {};
        messages[0].text = "No tool has been selected";
        UI_OPER_disp_message(0, messages);
        return;
    }
    DPMBD_parameters_s parameters = {};
    parameters.toolAxis = SCOPR_ask_taxps(operation);
    // The shape is created in the operation's own pool, not in one local to this function.
    parameters.toolShape = CUTTER_create_mill_tool_shape(tool, SCOPR_ask_op_pool(operation));
    parameters.part = SCOPR_ask_part(operation);
    parameters.containmentBoundary = SCOPR_ask_contain_bnd(operation);
    parameters.containmentLoop = SCOPR_ask_contain_ext_loop(operation);
    // The drive method takes one tolerance, so the inside and outside values are averaged: 0.02
    // and 0.04 give 0.03.
    parameters.tolerance = (inside + outside) * 0.5;
    parameters.contactTolerance = SCOPR_ask_ctp_tol(operation);
    parameters.contactAngleTolerance = SCOPR_ask_ctp_ang_tol(operation);
    parameters.cutFlag = SCOPR_ask_cut_flag(operation);
    // The drive method must have the current parameters and feed before it draws, or the regions
    // would reflect whatever it held earlier.
    DPMBD_update_parameters(boundary, &parameters, &feed);
    boundary->DisplayCutRegions();
}

// Only while the host reports boundary driving and the drive-method object
// exists. A coded host error on the way is shown and goes no further.
void DisplayBoundaryCutRegions(Velkor::PARAM* param)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    // The type is checked before the object is fetched, and the object's class is checked again
    // below, since the code after it calls boundary functions on it. If either check fails,
    // nothing is drawn and no message appears.
    if (!operation || SCOPR_ask_dpm_type(operation) != BoundaryDriveMethod)
        return;
    auto* boundary = ObjectAs<Velkor::DPMBD>(SCOPR_ask_dpm(operation), Velkor::DPMBDClassId);
    if (!boundary)
        return;
    try {
        ComputeAndShowCutRegions(operation, boundary, param);
    } catch (const Velkor::Error::Exception& error) {
        // Only positive codes can be shown as text; an exception with code zero or below ends the
        // display silently. Exceptions of other types are not caught here and reach the caller.
        if (error.askCode() <= 0)
            return;
        const char* line = ERROR_decode(error.askCode());
        const char buttons[2] = {1, 0};
        mtErrorDialog("Cut Region Failure", &line, 1, 0, buttons);
    }
}

} // namespace

void DmBndCutRegionParmsCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndCutRegionParmsCi::implement_init(Velkor::OM::MethodicObject*)
{
    // The builder is only tested, not bound: these widgets trigger actions and hold no builder
    // value.
    if (!BoundaryBuilder(this))
        return;
    set_m_bndCutRegionParamLabel(Velkor::UICOMP_labelFactory::Create("Cut Regions", nullptr));
    set_m_bndCutRegionParamOption(Velkor::UICOMP_buttonFactory::ActionIcon("Options", "properties"));
    set_m_bndCutRegionParamDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    // The casts give the three pointers one common type, which the braced list needs for the loop.
    for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_bndCutRegionParamLabel),
                                   static_cast<Velkor::UICOMP*>(m_bndCutRegionParamOption),
                                   static_cast<Velkor::UICOMP*>(m_bndCutRegionParamDisplay)})
        widget->ask_dialog_layout().set_top_attachment(nullptr);
    m_bndCutRegionParamLabel->ask_dialog_layout().set_left_attachment(nullptr);
    // Options is attached to Display on its right side, so Display has to be created before this
    // line.
    m_bndCutRegionParamOption->ask_dialog_layout().set_right_attachment(m_bndCutRegionParamDisplay);
    m_bndCutRegionParamDisplay->ask_dialog_layout().set_right_attachment(nullptr);
}

// The host's sub-dialog of start points and display options writes the
// operation; the builder takes its choices from there.
void DmBndCutRegionParmsCi::RunOptions(Velkor::CamBuilder::DmBndBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    Velkor::PARAM* param = builder->GetParamObject();
    {
        // The pool lives only for this inner block. The dialog object made from it must not be
        // used afterwards; the results are read from the parameter object instead.
        ScopedPool pool(8, "UI_SCOP-UI_SCOP__region_parm_dialog");
        UI_PARAM_s* legacy = LegacyUiObject(param);
        UI_PARAM_s* options = UI_SCOP_create(pool.get(), legacy ? legacy->items : nullptr, param);
        CAM_item_id_s items[3] = {};
        items[0].code = OptionStartPointsItem;
        items[1].code = OptionSeparatorItem;
        items[2].code = OptionDisplayItem;
        // Accepted or not, the builder takes what the legacy dialog left in the parameters.
        static_cast<void>(
            UI_SCOP__run_sub_dialog(options, items, 3, nullptr, "Cut Region Options", "Specify Cut Region Options"));
    }
    // The numeric order of the parameters differs from the order of these calls: contact is 1733
    // and the projection 1732. Pair them by name when adding one.
    builder->SetCustomStart(PARAM_ask_logical(param, CustomStartParameter));
    builder->SetDispToolEnd(PARAM_ask_logical(param, DisplayToolEndParameter));
    builder->SetDispContact(PARAM_ask_logical(param, DisplayContactParameter));
    builder->SetDispContactNormal(PARAM_ask_logical(param, DisplayContactNormalParameter));
    builder->SetDispToolEndProj(PARAM_ask_logical(param, DisplayToolEndProjectionParameter));
    // The dialog's own start choice and display toggles show what the builder took.
    if (auto* dialog = ObjectAs<SurfaceContour>(ask_parent(), Velkor::CamUI::SurfaceContourClassId)) {
        // The start panel needs more than a refresh, because the visibility of its buttons also
        // depends on the custom-start flag. This must follow the setters above, as both panels
        // show the builder's values.
        if (DmBndCutRegionStartCi* start = dialog->GetBoundaryCutRegionStart())
            start->ShowHeldStart();
        if (DmBndCutRegionDispCi* display = dialog->GetBoundaryCutRegionDisplay())
            display->refresh_dialog();
    }
}

void DmBndCutRegionParmsCi::Display(Velkor::CamBuilder::DmBndBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    DisplayBoundaryCutRegions(builder->GetParamObject());
    // Reached even when a host error was caught and shown, because DisplayBoundaryCutRegions then
    // returns normally.
    action.Reload();
}

Velkor::OM::UpdateResult DmBndCutRegionParmsCi::update()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    // Testing one button is enough, because implement_init creates all three widgets or none.
    if (!builder || !m_bndCutRegionParamOption)
        return Velkor::OM::UpdateNotHandled;
    // One action is run per call; if both buttons reported an event, Options would win.
    if (m_bndCutRegionParamOption->ask_event()) {
        RunOptions(builder);
        return Velkor::OM::UpdateHandled;
    }
    if (m_bndCutRegionParamDisplay->ask_event()) {
        Display(builder);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Must match the array in ask_dialog_items: the label and two buttons.
int DmBndCutRegionParmsCi::ask_num_dialog_items() { return 3; }

void DmBndCutRegionParmsCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_bndCutRegionParamLabel, m_bndCutRegionParamOption, m_bndCutRegionParamDisplay};
    FillChildItems(items, widgets, 3);
}

} // namespace Velkor::CamUI
