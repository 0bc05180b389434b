// What a graphics selection block also offers: a filter callback its owner
// sets and the location of its handle; the reason of its last gesture is
// kept here too.
#pragma once

#include "blocks/Selection.hxx"

namespace Velkor {

// Answers whether the block may pick the object of `tag`.
using SEL_filter_cb_t = bool (*)(OM::tag_t tag, void* clientData);

// Sets (null: removes) the block's filter callback, asked before the block
// takes a pick.
void SEL_set_filter_callback(UICOMP_selection* selection, SEL_filter_cb_t callback, void* clientData);
#ifdef TESSARO_STANDIN
// Whether the block's filter callback lets it pick the object (true without one).
bool SEL_filter_callback_accepts(UICOMP_selection* selection, OM::tag_t tag);
#endif
#ifdef TESSARO_STANDIN
// The block's last gesture had `reason` (UICOMP_selection::ask_last).
void SEL_note_gesture(const UICOMP_selection* selection, int reason);
// The block goes: its callback and reason with it.
void SEL_forget_selection(const UICOMP_selection* selection);
#endif
// Where the block's handle is drawn: over its first object (false: it holds none).
bool SEL_get_handle_location(const UICOMP_selection* selection, double point[3]);

} // namespace Velkor
