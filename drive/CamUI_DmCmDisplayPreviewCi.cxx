/*
 * Offers two buttons for the contour profile drive, one to show where the cut starts and ends and
 * one to compute and draw its path. update() finds the pressed button and calls
 * DisplayStartEndOrPreview, which first checks part, walls and tool and stops with a warning at
 * the first that is missing. Only then does it show the points or go on to PreviewContourPath.
 * That check can also change the drive method, as it gives it the operation's tool when a shape is
 * needed and none is set.
 */
#include "drive/CamUI_DmCmDisplayPreviewCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "contora/ToolShapes.hxx"
#include "drive/CamUI_ContourProfile.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "machina/Setup.hxx"
#include "machina/Turning.hxx"
#include "toolbelt/Messages.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

// The wall geometry of the operation.
constexpr int WallGeometryType = 3017;
// Parameters of the drive method under which it needs a tool shape (at 1).
constexpr int ToolShapeParameters[] = {1834, 1836};
// The operation's preparation: ready, or without walls to cut.
constexpr int PreparedToCut = 1;
constexpr int PreparedWithoutWalls = -1;

void WarnOfMissingInput(const char* line)
{
    const char buttons[2] = {1, 0};
    mtWarningDialog("Operation Parameter Error", &line, 1, 0, buttons);
}

void ShowPreviewError(const char* title, const char* line)
{
    const char buttons[2] = {1, 0};
    mtErrorDialog(title, &line, 1, 0, buttons);
}

// Whether the drive method has what its displays need, or was just given
// the operation's tool; tells the user of the first thing missing.
bool HasDisplayInput(Velkor::SCOPR* operation, Velkor::DPMCM* processor)
{
    // A null list ends the check silently, while an empty one tells the user to specify the part.
    const std::vector<Velkor::OM::tag_t>* part = DPMCM_ask_part(processor);
    if (!part)
        return false;
    if (part->empty()) {
        WarnOfMissingInput("No part geometry specified.\nPlease specify the Part geometry using the Part icon.");
        return false;
    }
    // Walls must be given when they are not automatic, and also when the operation inherits its
    // wall geometry. With automatic walls and nothing inherited the list is not looked at.
    if (!DPMCM_ask_auto_walls(processor) || NCGEOM_is_inherited_geom_type(operation, WallGeometryType)) {
        const Velkor::DPMCM_wall_list_s* walls = DPMCM_ask_pure_wall_list(processor);
        if (!walls)
            return false;
        if (walls->regions.empty()) {
            WarnOfMissingInput("No wall geometry specified.\nPlease use the Automatic option or specify the Wall "
                               "geometry using the Wall icon.");
            return false;
        }
    }
    bool needsTool = false;
    // One parameter at 1 is enough: with 1834 at 0 and 1836 at 1 a tool is needed. Once one is
    // found, the rest are not asked.
    for (int parameter : ToolShapeParameters)
        needsTool = needsTool || processor->AskIntParameter(parameter) == 1;
    // A tool already set on the drive method is kept; the operation's cutter is used only to fill
    // a gap.
    if (needsTool && !DPM_ask_tool(processor)) {
        Velkor::CUTTER* tool = SCOPR_ask_cutter(operation);
        CUTTER_shape_s* shape =
            tool ? CUTTER_create_mill_tool_shape(OM_ask_object_tag(tool), SCOPR_ask_op_pool(operation)) : nullptr;
        DPM_set_tool(processor, CUTTER_ask_shape_tag(shape));
        // The drive method is asked again, so a shape that did not reach it ends in the warning,
        // whatever the reason.
        if (!DPM_ask_tool(processor)) {
            WarnOfMissingInput("No tool specified.\nPlease specify the tool.");
            return false;
        }
    }
    return true;
}

} // namespace

void DmCmDisplayPreviewCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmCmDisplayPreviewCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    if (!data || !builder)
        return;
    set_m_dmcmDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display Start and End", "flashlight"));
    set_m_dmcmPreviewPath(Velkor::UICOMP_buttonFactory::ActionIcon("Preview Path", "flashlight"));
    // Both buttons are created in any case and only hidden without an active contour profile, so
    // later code can test one of them for null and use both.
    const bool active = ActiveContourProfile(builder) != nullptr;
    m_dmcmDisplay->set_visibility(active);
    m_dmcmPreviewPath->set_visibility(active);
}

void DmCmDisplayPreviewCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    // This method only hides the buttons; with an active profile it leaves the visibility as
    // implement_init set it.
    if (!builder || !m_dmcmDisplay || ActiveContourProfile(builder))
        return;
    m_dmcmDisplay->set_visibility(false);
    m_dmcmPreviewPath->set_visibility(false);
}

Velkor::OM::UpdateResult DmCmDisplayPreviewCi::update()
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    if (!builder || !m_dmcmDisplay)
        return Velkor::OM::UpdateNotHandled;
    const bool display = m_dmcmDisplay->ask_event() != 0;
    // Preview is not asked for when Display has an event, so one call runs one action at most.
    const bool preview = !display && m_dmcmPreviewPath->ask_event() != 0;
    if (!display && !preview)
        return Velkor::OM::UpdateNotHandled;
    DisplayStartEndOrPreview(LegacyUiObject(builder->GetParamObject()), display ? StartAndEnd : PathPreview);
    if (ask_parent())
        UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

void DmCmDisplayPreviewCi::DisplayStartEndOrPreview(UI_PARAM_s* ui, DisplayMode mode)
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    Velkor::DPMCM* processor = ContourProfileProcessor(builder);
    // The check stands before both modes, so PreviewContourPath can use the processor without
    // testing it again.
    if (!processor || !HasDisplayInput(ActiveContourProfile(builder), processor))
        return;
    if (mode == StartAndEnd)
        UI_SCOP_display_start_end_pts(ui);
    else
        PreviewContourPath(ui);
}

void DmCmDisplayPreviewCi::PreviewContourPath(UI_PARAM_s* ui)
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    Velkor::SCOPR* operation = ActiveContourProfile(builder);
    Velkor::DPMCM* processor = ContourProfileProcessor(builder);
    try {
        UI_SCOP_prepare_ui(ui);
        // A result of 1 goes on to make the path and -1 leads to the message about walls below;
        // for other results nothing is drawn or reported.
        const int prepared = SCOPR_prepare_processing(operation, SCOPR_ask_op_pool(operation));
        if (prepared == PreparedToCut && DPMCM_process(processor, &UI_OPER_disp_message) == 1) {
            // The path is drawn last, on the refreshed display, and only if the processing left
            // one.
            SCOPR_update_part_list(operation);
            DSS_refresh_display();
            if (DPMCM_has_path(processor))
                DPMCM_display_path(processor);
        }
        if (prepared == PreparedWithoutWalls)
            ShowPreviewError("Operation Parameter Error", "Unable to preview path.\nSelect Walls first if not yet.");
    } catch (const Velkor::Error::Exception& error) {
        // An error with code 0 ends the preview without a message, and others show the host's last
        // error text. Neither kind is thrown on, so the status area is still cleared below.
        if (error.askCode() != 0)
            ShowPreviewError("Preview Path Failure", ERROR_ask_last_error());
    }
    mtClearStatusArea();
}

// This count and the filling below belong together: one item, taken by the display button.
int DmCmDisplayPreviewCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmCmDisplayPreviewCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmcmDisplay); }

} // namespace Velkor::CamUI
