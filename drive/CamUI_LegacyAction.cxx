/*
 * Bridges the drive panels to the operation's legacy data: lookups that yield null when a step is
 * missing, and a bracket around the host's menus. RunCornerControlMenu shows the order:
 * constructing LegacyAction commits the builder, the menu edits the parameters, Reload brings them
 * back, and the owning dialog is rebuilt.
 */
#include "drive/CamUI_LegacyAction.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "machina/Geometry.hxx"
#include "navis/ScopDialogs.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

Velkor::SCOPR* SurfaceContourOperation(Velkor::PARAM* param)
{
    return ObjectAs<Velkor::SCOPR>(param, Velkor::SCOPRClassId);
}

Velkor::DPM* DriveMethodObject(Velkor::PARAM* param)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    return operation ? SCOPR_ask_dpm(operation) : nullptr;
}

Cstd* OwningDialog(const Velkor::UICOMP* panel)
{
    // Looks one level up only: a panel nested deeper in the dialog gets null, and its caller skips
    // the rebuild.
    Velkor::UICOMP* parent = panel ? panel->ask_parent() : nullptr;
    return ObjectAs<Cstd>(parent, Velkor::CamUI::CstdClassId);
}

UI_PARAM_s* LegacyUiObject(Velkor::PARAM* param) { return UI_CAM_create_ui_obj(param, nullptr); }

LegacyAction::LegacyAction(Velkor::CamBuilder::SurfaceContourBuilder* operation)
    : m_operation(operation), m_skipped(operation)
{
    // m_skipped is initialised before this body runs, so the commit already goes without
    // validation, and its destructor still runs if Commit raises.
    if (m_operation)
        m_operation->Commit();
}

void LegacyAction::Reload()
{
    if (m_operation)
        m_operation->Reload();
}

void LegacyAction::RestoreValidation() { m_skipped.Restore(); }

void RunCornerControlMenu(const Velkor::UICOMP* panel, Velkor::CamBuilder::SurfaceContourBuilder* operation,
                          Velkor::PARAM* param)
{
    LegacyAction action(operation);
    // Accepted or not, the builder reloads what the legacy menu left in the parameters.
    static_cast<void>(UI_SCOP__menu_corner_control(LegacyUiObject(param)));
    action.Reload();
    if (Cstd* dialog = OwningDialog(panel))
        dialog->RebuildAfterHostDialog();
}

} // namespace Velkor::CamUI
