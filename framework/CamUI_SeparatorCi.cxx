/*
 * Presents the component to the host as one dialog item that is initialised and given the
 * separator type, with no child widget.
 */
#include "framework/CamUI_SeparatorCi.hxx"

#include "forma/DialogItem.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int SeparatorItem = 6;
}

int SeparatorCi::ask_num_dialog_items() { return OneDialogItem(); }

void SeparatorCi::ask_dialog_items(MT_item_s* items)
{
    if (!items)
        return;
    MT_initialize_item(items);
    items->type = SeparatorItem;
}

} // namespace Velkor::CamUI
