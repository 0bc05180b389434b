/*
 * Hands out heap copies of item lists and frees them, keeping a count of those still out so that
 * an unfreed copy can be noticed.
 */
#include "forma/DialogItemCopies.hxx"

#include <algorithm>

#include "standin/Standin.hxx"

namespace {
int& liveCopies()
{
    static int live = 0;
    return live;
}
} // namespace

void UI_CSTD_delete_dialog_items(CAM_items_list_s* list)
{
    standin::record("UI_CSTD_delete_dialog_items", list ? std::to_string(list->count) : "null");
    if (!list)
        return;
    // The array goes first, since its pointer is inside the list.
    delete[] list->items;
    delete list;
    --liveCopies();
}

namespace forma {

CAM_items_list_s* copy_dialog_items(const std::vector<CAM_item_id_s>& items)
{
    // The array has one slot more than count says, so count alone tells how many items are valid.
    auto* list = new CAM_items_list_s{new CAM_item_id_s[items.size() + 1], static_cast<std::int32_t>(items.size())};
    std::copy(items.begin(), items.end(), list->items);
    ++liveCopies();
    return list;
}

int live_dialog_item_copies() { return liveCopies(); }

} // namespace forma
