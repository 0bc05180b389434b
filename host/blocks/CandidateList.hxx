// The candidates of a pick in the graphics window: before a selection block
// takes a pick, the host hands the objects under the cursor to the block's
// candidate-list callback, which may add objects to the list or take them
// out; the block then takes the first candidate its filters accept.
#pragma once

#include <vector>

#include "blocks/Selection.hxx"

struct SEL_cand_list_s {
    std::vector<Velkor::OM::tag_t> objects;
};

using SEL_cand_list_cb_t = void (*)(SEL_cand_list_s* candidates, void* clientData);

// Sets (null: removes) the candidate-list callback of a block.
void SEL_register_cand_list_cb(Velkor::UICOMP_selection* selection, SEL_cand_list_cb_t callback, void* clientData);
int SEL_cand_list_ask_count(const SEL_cand_list_s* candidates);
Velkor::OM::tag_t SEL_cand_list_ask_object(const SEL_cand_list_s* candidates, int index);
bool SEL_cand_list_contains(const SEL_cand_list_s* candidates, Velkor::OM::tag_t object);
// Adds an object at the end (once); takes every entry of an object out.
void SEL_cand_list_add(SEL_cand_list_s* candidates, Velkor::OM::tag_t object);
void SEL_cand_list_remove(SEL_cand_list_s* candidates, Velkor::OM::tag_t object);

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in user action: the user makes the block the active one (it takes the
// keyboard focus) and picks `object` in the graphics window. The candidates
// (the object) go through the block's candidate-list callback; the first
// left that the block's entity filter takes is picked as user_pick_object
// picks it (the block's filters, the filter of the component holding it, the
// change delivered). False when nothing was picked.
bool user_pick_candidate(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t object);
#endif
} // namespace blocks
