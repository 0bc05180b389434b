#include "framework/CamUI_DialogItems.hxx"

#include "forma/DialogItem.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

int OneDialogItem() { return 1; }

void FillSingleChildItem(MT_item_s* item, Velkor::UICOMP* child)
{
    if (!item)
        return;
    MT_initialize_item(item);
    item->type = MT_ask_component_type(ComponentTypeGuid);
    item->component = child;
}

} // namespace Velkor::CamUI
