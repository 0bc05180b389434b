// Dialog item lists handed to customisable dialogs.
#pragma once

#include <cstdint>

constexpr int CAM_ITEM_TITLE_SIZE = 132;

struct CAM_item_id_s {
    std::int32_t code;
    char title[CAM_ITEM_TITLE_SIZE];
};
static_assert(sizeof(CAM_item_id_s) == 136);

struct CAM_items_list_s {
    CAM_item_id_s* items;
    std::int32_t count;
};
