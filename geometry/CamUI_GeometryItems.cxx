/*
 * Creates a row of three widgets, attaches them to one another whenever the dialog asks for its
 * items, and turns clicks into small codes. A caller learns of a click through AskButtonActivated,
 * since update reports UpdateHandled without looking at the event.
 */
#include "geometry/CamUI_GeometryItems.hxx"

#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void GeometryItems::InitCreate(const char* label, const char* tooltip, const char* icon)
{
    set_m_geomLabel(UICOMP_labelFactory::Create(nat110(label), nullptr));
    set_m_geomSelectAction(UICOMP_buttonFactory::ActionIcon(nat110(tooltip), icon));
    set_m_geomDisplayAction(UICOMP_buttonFactory::ActionIcon(nat110("Display"), "flashlight"));
    m_geomSelectAction->set_option(true);
    m_geomDisplayAction->set_option(true);
    post_init();
}

int GeometryItems::AskButtonActivated()
{
    // The select icon is tested first, so it wins if both icons report an event. An icon not yet
    // created counts as not clicked.
    if (m_geomSelectAction && m_geomSelectAction->ask_event())
        return 1;
    if (m_geomDisplayAction && m_geomDisplayAction->ask_event())
        return 2;
    return 0;
}

void GeometryItems::SetRowVisibility(bool visible)
{
    ShowIfPresent({m_geomLabel, m_geomSelectAction, m_geomDisplayAction}, visible);
}

void GeometryItems::SetAttachments()
{
    // Each attachment refers to a neighbour, so with one widget missing none is set.
    if (!m_geomLabel || !m_geomSelectAction || !m_geomDisplayAction)
        return;
    UIFW_dialog_layout& label = m_geomLabel->ask_dialog_layout();
    label.set_top_attachment_offset(nullptr, 8);
    label.set_left_attachment(nullptr);
    label.set_right_attachment(m_geomSelectAction);
    UIFW_dialog_layout& select = m_geomSelectAction->ask_dialog_layout();
    select.set_top_attachment(nullptr);
    select.set_right_attachment(m_geomDisplayAction);
    UIFW_dialog_layout& display = m_geomDisplayAction->ask_dialog_layout();
    display.set_top_attachment(nullptr);
    display.set_right_attachment(nullptr);
}

int GeometryItems::ask_num_dialog_items() { return 3; }

void GeometryItems::ask_dialog_items(MT_item_s* items)
{
    // The array length must agree with what ask_num_dialog_items returns, because the loop writes
    // that many items for the caller.
    UICOMP* const widgets[3] = {m_geomLabel, m_geomSelectAction, m_geomDisplayAction};
    for (int i = 0; i < 3; ++i)
        FillSingleChildItem(items + i, widgets[i]);
    SetAttachments();
}

OM::UpdateResult GeometryItems::update() { return OM::UpdateHandled; }

} // namespace Velkor::CamUI
