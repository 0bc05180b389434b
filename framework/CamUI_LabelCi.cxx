/*
 * Places one dialog item, text or icon, for customised item lists; InitData stores what it shows
 * and ask_dialog_items fills the item from that.
 */
#include "framework/CamUI_LabelCi.hxx"

#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int TextLabelItem = 5;
constexpr int IconLabelItem = 19;
} // namespace

void LabelCi::InitData(const char* label, const char* icon)
{
    if (label)
        set_m_label(label);
    // Giving an icon switches the item to icon mode; a later label alone does not switch back.
    if (icon) {
        set_m_icon(icon);
        set_m_useIcon(true);
    }
}

int LabelCi::ask_num_dialog_items() { return OneDialogItem(); }

void LabelCi::ask_dialog_items(MT_item_s* items)
{
    if (!items)
        return;
    MT_initialize_item(items);
    if (m_useIcon) {
        items->type = IconLabelItem;
        items->icon = m_icon;
    } else {
        items->type = TextLabelItem;
        items->text = m_label;
    }
    mtVaAddExtendedAttributes(-2, 1, items, 11, 0, 0);
}

} // namespace Velkor::CamUI
