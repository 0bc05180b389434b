/*
 * Presents one builder value, the silhouette width as a percentage of the tool, as a bounded
 * field. The owning dialog decides when the panel is visible; nothing here depends on the path
 * type.
 */
#include "operations/CamUI_DisplaySilhouette.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "operations/CamUI_DisplayPanels.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int DisplaySilhouetteBoundedStyle = 2;
constexpr int DisplaySilhouetteMaxPercent = 100;
} // namespace

void DisplaySilhouette::implement_init(Velkor::OM::MethodicObject* data)
{
    SetCompBuilder(dynamic_cast<JAX_BASE_BUILDER*>(data));
    create_tree(data, data != nullptr);
    // Does nothing when the cast above gave null, so the field then stays unbound.
    BindDisplayPanel(this, {{m_percentOfTool, "percent_of_tool"}});
}

void DisplaySilhouette::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    if (m_percentOfTool) {
        m_percentOfTool->set_label("% Tool");
        m_percentOfTool->set_presentation_style(DisplaySilhouetteBoundedStyle);
        // The range runs from 1 to 100, which puts a zero width outside it.
        m_percentOfTool->set_limits(1, DisplaySilhouetteMaxPercent);
    }
}

int DisplaySilhouette::ask_num_dialog_items() { return CountDisplayPanelItems({m_percentOfTool}); }

void DisplaySilhouette::ask_dialog_items(MT_item_s* items) { FillDisplayPanelItems(items, {m_percentOfTool}); }

} // namespace Velkor::CamUI
