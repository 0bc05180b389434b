/*
 * Shows a button that flips the material side of the drive surfaces. An event runs in a fixed
 * order: the display is refreshed, the journalled flip is called on the surface builder, then the
 * surfaces of the operation are flipped and their vector drawn, and at the end the dialog is
 * updated. The builder and the parameter object are fetched anew on each call, not kept in fields.
 */
#include "drive/CamUI_FlipMaterialCi.hxx"

#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_SurfaceArea.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "milldlg/SurfaceArea.hxx"
#include "navis/Navigation.hxx"
#include "pathcalc/SurfaceArea.hxx"

namespace Velkor::CamUI {

void FlipMaterialCi::InitCreate(Velkor::CamBuilder::FlipMaterialCiBuilder* builder)
{
    InitCreateKeepingBuilder(this, builder);
}

void FlipMaterialCi::implement_init(Velkor::OM::MethodicObject*)
{
    set_m_dmSurfCutDirFlipMaterial(Velkor::UICOMP_buttonFactory::ActionIcon("Flip Material", "reverse_direction"));
}

void FlipMaterialCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmSurfPartBuilder* builder = SurfaceAreaPartBuilder(this);
    Velkor::PARAM* param = builder ? builder->GetParamObject() : nullptr;
    // Without a processor the button keeps the visibility it had.
    if (!m_dmSurfCutDirFlipMaterial || !SurfaceProcessor(param))
        return;
    // With no drive surfaces the count is 0 and the button is hidden; one surface is enough to
    // show it.
    m_dmSurfCutDirFlipMaterial->set_visibility(SurfaceCount(OperationDriveSurfaces(param)) > 0);
}

Velkor::OM::UpdateResult FlipMaterialCi::update()
{
    Velkor::CamBuilder::DmSurfPartBuilder* builder = SurfaceAreaPartBuilder(this);
    Velkor::PARAM* param = builder ? builder->GetParamObject() : nullptr;
    if (!SurfaceProcessor(param) || !m_dmSurfCutDirFlipMaterial || !m_dmSurfCutDirFlipMaterial->ask_event())
        return Velkor::OM::UpdateNotHandled;
    if (Velkor::CamBuilder::DmSurfBuilder* surf = builder->GetSurfBuilder()) {
        // The refresh precedes the journalled call, so it happens even when that call is refused.
        DSS_REFRSH_refresh_display();
        // Refused, the material side stays: nothing is turned on the screen either.
        if (const int refused =
                Journalled("CAM.DmSurfBuilder")->Call(Velkor::CamBuilder::DmSurfFlipMaterial, {OM_ask_object_tag(surf)})) {
            ReportOnDialog(this, refused);
            // A refusal still counts as handled, because the event was this button's, but
            // UpdateDialog is skipped.
            return Velkor::OM::UpdateHandled;
        }
    }
    // Other drive methods have no surfaces to turn: the flip is only journalled.
    SGRID_list_s* surfaces = OperationDriveSurfaces(param);
    // The flip comes before the drawing, so that the vector shows the new side.
    if (SurfaceCount(surfaces) > 0) {
        UI_SCOP_dm_surf_flip_mside(surfaces);
        UI_SCOP_draw_mat_side_vector(surfaces);
    }
    UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
