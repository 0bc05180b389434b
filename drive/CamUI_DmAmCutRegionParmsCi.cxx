/*
 * Puts a label and two icon buttons on one row and answers their events. The options button hands
 * the operation's parameters to a host sub-dialog, then reloads the builder and refreshes the
 * owning dialog. The display button draws the regions or tells the user what is missing. Both
 * actions run while a LegacyAction on the operation builder is alive.
 */
#include "drive/CamUI_DmAmCutRegionParmsCi.hxx"

#include <vector>

#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "navis/ItemList.hxx"
#include "navis/ScopDialogs.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// Shows the cut regions of an area-milling operation, or why it cannot: a
// tool and a part are needed. A coded host error on the way is shown and
// goes no further.
void DisplayCutRegions(Velkor::PARAM* param)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    // An operation with another drive method is left without a message, as there is nothing of
    // area milling to show.
    if (!operation || SCOPR_ask_dpm_type(operation) != AreaMillingDriveMethod)
        return;
    Velkor::DPM* driveMethod = SCOPR_ask_dpm(operation);
    if (!driveMethod)
        return;
    try {
        // The part list is prepared and updated before the tool and the part are checked, so the
        // checks must stay below these two calls.
        SCOPR_prepare_part_list(operation, SCOPR_ask_op_pool(operation));
        SCOPR_update_part_list(operation);
        const bool tool = DPM_ask_tool(driveMethod) != 0;
        auto* areaMilling = ObjectAs<Velkor::DPMAM>(driveMethod, Velkor::DPMAMClassId);
        const std::vector<Velkor::OM::tag_t>* part = areaMilling ? DPMAM_ask_part(areaMilling) : nullptr;
        // A null area-milling object, a null list and an empty list all count as having no part.
        const bool hasPart = part && !part->empty();
        if (tool && hasPart) {
            driveMethod->DisplayCutRegions();
            return;
        }
        // The display call gets no count, and at most two of the three entries are filled, so an
        // untouched entry follows the last message. With only the part missing, its text lands in
        // entry 0; with both missing, entries 0 and 1 are used.
        UI_OPER_message_s messages[3] = {};
        int count = 0;
        if (!tool)
            messages[count++].text = "No tool has been selected";
        if (!hasPart)
            messages[count++].text = "No part has been selected";
        UI_OPER_disp_message(0, messages);
    } catch (const Velkor::Error::Exception& error) {
        // An error with code 0 is dropped without a dialog. Exceptions of other types are not
        // caught here and reach the caller.
        if (error.askCode() == 0)
            return;
        const char* line = ERROR_decode(error.askCode());
        const char buttons[2] = {1, 0};
        mtErrorDialog("Cut Region Failure", &line, 1, 0, buttons);
    }
}

} // namespace

void DmAmCutRegionParmsCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder)
{
    InitCreateOnCompBuilder(this, builder);
}

void DmAmCutRegionParmsCi::implement_init(Velkor::OM::MethodicObject*)
{
    if (!AreaMillingBuilder(this))
        return;
    set_m_amCutRegionParmsLabel(Velkor::UICOMP_labelFactory::Create("Cut Regions", nullptr));
    set_m_amCutRegionParmsOptions(Velkor::UICOMP_buttonFactory::ActionIcon("Options", "properties"));
    set_m_amCutRegionParmsDisplay(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    // The row is chained from left to right: the label attaches to the options button, that one to
    // the display button, and the last to no neighbour. All three widgets must therefore exist
    // before the layout is set.
    Velkor::UIFW_dialog_layout& label = m_amCutRegionParmsLabel->ask_dialog_layout();
    label.set_top_attachment_offset(nullptr, 8);
    label.set_left_attachment(nullptr);
    label.set_right_attachment(m_amCutRegionParmsOptions);
    m_amCutRegionParmsOptions->ask_dialog_layout().set_right_attachment(m_amCutRegionParmsDisplay);
    m_amCutRegionParmsDisplay->ask_dialog_layout().set_right_attachment(nullptr);
}

void DmAmCutRegionParmsCi::RunOptions(Velkor::CamBuilder::DmAmBuilder* builder)
{
    // The action lives until the end of the method, so it also spans the reload and the refresh of
    // the dialog.
    LegacyAction action(builder->GetOperationBuilder());
    CAM_item_id_s items[1] = {};
    items[0].code = CutRegionStartItem;
    // Accepted or not, the builder reloads what the legacy dialog left in the parameters.
    static_cast<void>(UI_SCOP__run_sub_dialog(LegacyUiObject(builder->GetParamObject()), items, 1, nullptr,
                                              "Cut Region Options", "Specify Cut Region Options"));
    // The reload comes before the refresh, so that the dialog is redrawn after the builder has
    // taken over what the sub-dialog changed.
    action.Reload();
    action.RestoreValidation();
    // A panel without an owning dialog skips this step; the reload above has been done all the
    // same.
    if (Cstd* dialog = OwningDialog(this)) {
        dialog->refresh_dialog();
        dialog->SetDialogSensitivity();
    }
}

void DmAmCutRegionParmsCi::Display(Velkor::CamBuilder::DmAmBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    // Unlike RunOptions, this neither reloads the builder nor refreshes the dialog.
    DisplayCutRegions(builder->GetParamObject());
}

Velkor::OM::UpdateResult DmAmCutRegionParmsCi::update()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    // Testing one button is enough, because implement_init creates the label and both buttons
    // together or returns before the first.
    if (!builder || !m_amCutRegionParmsOptions)
        return Velkor::OM::UpdateNotHandled;
    if (m_amCutRegionParmsOptions->ask_event()) {
        RunOptions(builder);
        return Velkor::OM::UpdateHandled;
    }
    if (m_amCutRegionParmsDisplay->ask_event()) {
        Display(builder);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
