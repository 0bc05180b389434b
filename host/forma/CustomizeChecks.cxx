/*
 * Answers the host's item list checks from a script instead of examining the items. Every entry
 * point passes its own name and the count to Check, which fetches the status, records the call and
 * returns it.
 */
#include "forma/CustomizeChecks.hxx"

#include <string>

#include "standin/Standin.hxx"

namespace {

// Stand-in: every check answers its scripted status, else 0.
int Check(const char* name, int count)
{
    // The name is the script's key, so an answer scripted for one check leaves the others at 0. It
    // is fetched before recording because the record includes it.
    int status = standin::next_answer(name, 0);
    standin::record(name, std::to_string(count), std::to_string(status));
    return status;
}

} // namespace

// The item pointer is unnamed in all these functions because it is never read; the count goes only
// into the record.
int UI_CSTD_check_scroll_items(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_scroll_items", count); }
int UI_CSTD_check_group_items(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_group_items", count); }
int UI_CSTD_check_more_less_items(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_more_less_items", count); }
int UI_CSTD_check_more_less_item_count(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_more_less_item_count", count); }
int UI_CSTD_check_all_para_item_count(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_all_para_item_count", count); }
int UI_CSTD_check_nested_items(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_nested_items", count); }
int UI_CSTD_check_unallowed_item_on_page(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_unallowed_item_on_page", count); }
int UI_CSTD_check_page_items(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_page_items", count); }
int UI_CSTD_check_collapsible_group_items(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_collapsible_group_items", count); }
int UI_CSTD_check_page_outside(const CAM_item_id_s*, int count) { return Check("UI_CSTD_check_page_outside", count); }
