// Copies of dialog item lists that the host hands out (a customisation
// builder's lists); whoever receives one frees it with
// UI_CSTD_delete_dialog_items.
#pragma once

#include <vector>

#include "navis/ItemList.hxx"

// Frees a list copy and its items; null is ignored.
void UI_CSTD_delete_dialog_items(CAM_items_list_s* list);

namespace forma {
#ifdef TESSARO_STANDIN
// Stand-in: a new copy of `items`, to be freed with UI_CSTD_delete_dialog_items.
CAM_items_list_s* copy_dialog_items(const std::vector<CAM_item_id_s>& items);
// Stand-in: copies handed out and not freed yet.
int live_dialog_item_copies();
#endif
} // namespace forma
