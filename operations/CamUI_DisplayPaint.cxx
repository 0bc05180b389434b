/*
 * Shows two flags of a display builder, feed rates and arrows, as dialog items. Initialisation
 * stores the builder, creates the widgets and then binds them.
 */
#include "operations/CamUI_DisplayPaint.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "operations/CamUI_DisplayPanels.hxx"

namespace Velkor::CamUI {

void DisplayPaint::implement_init(Velkor::OM::MethodicObject* data)
{
    SetCompBuilder(dynamic_cast<JAX_BASE_BUILDER*>(data));
    create_tree(data, data != nullptr);
    // The list copies the widget pointers as they are now, so this has to follow create_tree.
    BindDisplayPanel(this, {{m_feedDisplayFlag, "feed_display_flag"}, {m_arrowDisplayFlag, "arrow_display_flag"}});
}

void DisplayPaint::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    if (m_feedDisplayFlag)
        m_feedDisplayFlag->set_label("Feed Rates");
    if (m_arrowDisplayFlag)
        m_arrowDisplayFlag->set_label("Arrows");
}

int DisplayPaint::ask_num_dialog_items() { return CountDisplayPanelItems({m_feedDisplayFlag, m_arrowDisplayFlag}); }

void DisplayPaint::ask_dialog_items(MT_item_s* items)
{
    // Names the same widgets as the count above, so the items filled match the number reported.
    FillDisplayPanelItems(items, {m_feedDisplayFlag, m_arrowDisplayFlag});
}

} // namespace Velkor::CamUI
