// The host's checks of a dialog item list being customised: each takes the
// items and their count and returns a status (0: nothing to object to).
#pragma once

struct CAM_item_id_s;

int UI_CSTD_check_scroll_items(const CAM_item_id_s* items, int count);
int UI_CSTD_check_group_items(const CAM_item_id_s* items, int count);
int UI_CSTD_check_more_less_items(const CAM_item_id_s* items, int count);
int UI_CSTD_check_more_less_item_count(const CAM_item_id_s* items, int count);
int UI_CSTD_check_all_para_item_count(const CAM_item_id_s* items, int count);
int UI_CSTD_check_nested_items(const CAM_item_id_s* items, int count);
int UI_CSTD_check_unallowed_item_on_page(const CAM_item_id_s* items, int count);
int UI_CSTD_check_page_items(const CAM_item_id_s* items, int count);
int UI_CSTD_check_collapsible_group_items(const CAM_item_id_s* items, int count);
int UI_CSTD_check_page_outside(const CAM_item_id_s* items, int count);
