/*
 * Shows the tool position as a choice bound to the surface builder and keeps it from clashing with
 * a scallop-height stepover. An event on the choice reaches update(), which answers the forbidden
 * pair with a warning and a journalled change to "Tanto". Each handled event ends with an update
 * of the dialog.
 */
#include "drive/CamUI_DmSurfToolPosCi.hxx"

#include "artisan/Stepover.hxx"
#include "drive/CamUI_SurfaceArea.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {
// The stepover method that keeps a scallop height.
constexpr int ScallopStepover = 2;
} // namespace

void DmSurfToolPosCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmSurfToolPosCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!IsA(data, Velkor::PARAMClassId) || !builder)
        return;
    // The label positions must match SurfaceToolPosition, since update() compares the choice with
    // ToolPositionOn.
    const char* const positions[] = {"##13On", "Tanto"};
    set_m_dmSurfToolPos(Velkor::UICOMP_enumFactory::Create("Tool Position", 2, positions));
    m_dmSurfToolPos->set_value(builder->GetToolPositionOption());
    m_dmSurfToolPos->set_parent_builder(builder, "dm_surf_tool_pos");
}

Velkor::OM::UpdateResult DmSurfToolPosCi::update()
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!builder || !m_dmSurfToolPos || !m_dmSurfToolPos->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // All three conditions are needed: with stepover type 2 and position 0 the correction runs,
    // while type 2 with position 1 goes straight to UpdateDialog.
    if (SurfaceProcessor(builder->GetParamObject()) &&
        builder->GetStepoverBuilder()->GetStepoverType() == ScallopStepover &&
        m_dmSurfToolPos->ask_value() == ToolPositionOn) {
        UIFW_ask_uifw()->ShowWarning("Tool Position must be TANTO in order to use Scallop Height as Stepover method.");
        // A refusal is reported but does not end the method, so the choice is refreshed from the
        // builder either way.
        if (const int refused = Journalled("CAM.DmSurfBuilder")
                                    ->Call(Velkor::CamBuilder::DmSurfSetToolPosition,
                                           {OM_ask_object_tag(builder), int{ToolPositionTanto}}))
            ReportOnDialog(this, refused);
        // The choice shows what the builder holds again.
        refresh_dialog();
    }
    UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

int DmSurfToolPosCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmSurfToolPosCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmSurfToolPos); }

} // namespace Velkor::CamUI
