#include "drive/CamUI_DriveGeometryCi.hxx"

#include "artisan/DriveGeometryBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/DriveProcessor.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "forma/Commands.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "machina/Geometry.hxx"
#include "navis/Wizard.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SurfaceDriveGeometryDialog = "Velkor::CamUI::SurfaceDriveGeometry";
constexpr int DialogOk = -2;
constexpr int DialogCancel = -3;

// Surface area and streamline draw their cut direction and material side.
bool DrawsSurfaceVectors(int driveMethod) { return driveMethod == 30 || driveMethod == 35; }

bool HasDriveGeometry(Velkor::DPM* processor) { return processor && DPM_ask_has_drive_geometry(processor); }

// The new-style selection: a dialog of the drive-geometry builder, whose
// OK commits that builder; without one nothing runs. A refused commit is
// shown on the dialog of `panel`.
int RunNewStyleSelection(const Velkor::UICOMP* panel, Velkor::CamBuilder::SurfaceDriveGeometryBuilder* driveGeometry)
{
    if (!driveGeometry)
        return DialogCancel;
    const int answer = UIFW_edit_command(SurfaceDriveGeometryDialog, driveGeometry, nullptr);
    // A selection the builder did not take is no OK.
    if (answer == DialogOk)
        if (const int refused = CommitBuilder(driveGeometry)) {
            ReportOnDialog(panel, refused);
            return DialogCancel;
        }
    return answer;
}

// The operation's UI object, in the dialog's pool.
UI_PARAM_s* OperationUiObject(SurfaceContour* dialog, Velkor::PARAM* param)
{
    return UI_CAM_create_ui_obj(param, dialog ? dialog->GetMemoryPool() : nullptr);
}

} // namespace

void DriveGeometryCi::InitCreate(Velkor::PARAM* param)
{
    if (!param)
        return;
    set_m_paramObject(param);
    set_m_driveGeomItems(GeometryItemsFactory::Create("Specify Drive Geometry", "Select or Edit the drive geometry",
                                                      "mill_bnd"));
    post_init();
}

void DriveGeometryCi::SetCompSensitivity()
{
    if (!m_driveGeomItems)
        return;
    Velkor::DPM* processor = DriveMethodObject(m_paramObject);
    const bool select = processor != nullptr;
    const bool display = HasDriveGeometry(processor);
    if (Velkor::UICOMP_button* button = m_driveGeomItems->GetGeomSelectButton())
        button->set_sensitivity(select);
    if (Velkor::UICOMP_button* button = m_driveGeomItems->GetGeomDisplayButton())
        button->set_sensitivity(display);
}

void DriveGeometryCi::SetSelBtnIcon(const char* icon)
{
    if (Velkor::UICOMP_button* button = m_driveGeomItems ? m_driveGeomItems->GetGeomSelectButton() : nullptr)
        button->set_icon(icon);
}

// The pick commits the operation builder with validation off, so that the
// host's dialogs see what it holds, and leaves validation as it was: the
// rebuilt dialog's OK validates again. The builder is reloaded with what the
// host's dialogs wrote.
void DriveGeometryCi::SelectOrEdit()
{
    auto* dialog = ObjectAs<SurfaceContour>(ask_parent(), Velkor::CamUI::SurfaceContourClassId);
    Velkor::CamBuilder::SurfaceContourBuilder* builder = dialog ? dialog->GetSurfaceContourBuilder() : nullptr;
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    Velkor::DPM* processor = operation ? SCOPR_ask_dpm(operation) : nullptr;
    const int driveMethod = builder ? builder->GetDriveMethodType() : (operation ? SCOPR_ask_dpm_type(operation) : 0);
    Velkor::CamBuilder::SurfaceDriveGeometryBuilder* driveGeometry =
        builder && !CAM_ask_run_old_style_geometry_dialogs() ? builder->GetDriveGeometryBuilder() : nullptr;
    UI_PARAM_s* ui = OperationUiObject(dialog, m_paramObject);
    ValidationSkipped skipped(builder);
    // The host's dialogs would not see what the dialog shows after a refused commit.
    if (builder)
        if (const int refused = CommitBuilder(builder)) {
            ReportOnDialog(this, refused);
            return;
        }
    int answer = DialogCancel;
    if (driveGeometry)
        answer = RunNewStyleSelection(this, driveGeometry);
    else if (HasDriveGeometry(processor))
        answer = ui_scop__edit_drive_geom(ui);
    else
        answer = ui_scop__reselect_drive_geom(ui);
    if (answer != DialogOk)
        return;
    if (DrawsSurfaceVectors(driveMethod) && HasDriveGeometry(processor))
        UI_SCOP__cutdir_mside_vectors(ui);
    if (!builder || !dialog)
        return;
    builder->Reload();
    dialog->RebuildAfterHostDialog();
}

void DriveGeometryCi::Display()
{
    auto* dialog = ObjectAs<SurfaceContour>(ask_parent(), Velkor::CamUI::SurfaceContourClassId);
    Velkor::CamBuilder::SurfaceContourBuilder* builder = dialog ? dialog->GetSurfaceContourBuilder() : nullptr;
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    Velkor::DPM* processor = operation ? SCOPR_ask_dpm(operation) : nullptr;
    if (!HasDriveGeometry(processor))
        return;
    DPM_display_drive_geometry(processor);
    const int driveMethod = builder ? builder->GetDriveMethodType() : SCOPR_ask_dpm_type(operation);
    if (DrawsSurfaceVectors(driveMethod))
        UI_SCOP__cutdir_mside_vectors(OperationUiObject(dialog, m_paramObject));
}

Velkor::OM::UpdateResult DriveGeometryCi::update()
{
    switch (m_driveGeomItems ? m_driveGeomItems->AskButtonActivated() : 0) {
    case SelectAction:
        SelectOrEdit();
        return Velkor::OM::UpdateHandled;
    case DisplayAction:
        Display();
        return Velkor::OM::UpdateNotHandled;
    default:
        return Velkor::OM::UpdateNotHandled;
    }
}

} // namespace Velkor::CamUI
