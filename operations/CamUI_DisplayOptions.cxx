/*
 * Assembles the tool, path, paint and silhouette panels into two top-level groups and applies
 * their builder when the dialog is confirmed. The path panel's display type drives the silhouette
 * panel: its visibility is set once at the end of initialisation and again on each path panel
 * event. Other events go to the base class.
 */
#include "operations/CamUI_DisplayOptions.hxx"

#include "artisan/DisplayBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "operations/CamUI_DisplayPaint.hxx"
#include "operations/CamUI_DisplayPanels.hxx"
#include "operations/CamUI_DisplayPath.hxx"
#include "operations/CamUI_DisplaySilhouette.hxx"
#include "operations/CamUI_DisplayTool.hxx"

namespace Velkor::CamUI {

void DisplayOptions::implement_init(Velkor::OM::MethodicObject* data)
{
    // The cast yields null for a builder of another type; on_apply then returns 0 and applies
    // nothing.
    set_m_compBuilder(dynamic_cast<Velkor::CamBuilder::OperationDisplayOptionsBuilder*>(data));
    create_tree(data, data != nullptr);
    // Runs after create_tree because it reads the path panel's current choice.
    UpdateSilhouetteVisibility();
}

void DisplayOptions::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Display Options");
    set_cue("Specify display parameters");
    ArrangeDisplayGroup(m_toolGroup, "##02Tool", {m_toolDisplay});
    // This group starts collapsed and is itself a member of the path group below.
    ArrangeDisplayGroup(m_pathMoreGroup, "More", {m_paintDisplay}, false);
    ArrangeDisplayGroup(m_pathGroup, "##22Path", {m_pathDisplay, m_silhouDisplay, m_pathMoreGroup});
}

int DisplayOptions::ask_num_dialog_items() { return CountDisplayPanelItems({m_toolGroup, m_pathGroup}); }

void DisplayOptions::ask_dialog_items(MT_item_s* items) { FillDisplayPanelItems(items, {m_toolGroup, m_pathGroup}); }

void DisplayOptions::UpdateSilhouetteVisibility()
{
    // Without a path panel the silhouette panel is hidden. Type 1 (Dashed) hides it, type 4
    // (Silhouette Fill) shows it.
    if (m_silhouDisplay)
        m_silhouDisplay->set_visibility(m_pathDisplay && IsSilhouettePathDisplay(m_pathDisplay->GetPathDisplayType()));
}

Velkor::OM::UpdateResult DisplayOptions::update()
{
    if (m_pathDisplay && m_pathDisplay->ask_event()) {
        UpdateSilhouetteVisibility();
        return Velkor::OM::UpdateHandled;
    }
    return UICOMP::update();
}

// An input-validation error keeps the dialog open; any other passes on.
int DisplayOptions::on_apply()
{
    Velkor::CamBuilder::OperationDisplayOptionsBuilder* builder = m_compBuilder;
    if (!builder)
        return 0;
    // validate() comes first, so an exception from it leaves ApplyDisplayOptions() uncalled.
    return ApplyReportingInputValidation(__FILE__, __LINE__, [builder] {
        builder->validate();
        builder->ApplyDisplayOptions();
    });
}

} // namespace Velkor::CamUI
