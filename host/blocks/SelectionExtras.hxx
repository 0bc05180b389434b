// What a graphics selection block also offers: a filter callback its owner
// sets, the reason of the block's last gesture, and the location of its
// handle.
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
// The reason of the block's last gesture (SEL_reason_t; 0: none yet).
int SEL_ask_last(const UICOMP_selection* selection);
#ifdef TESSARO_STANDIN
void SEL_note_gesture(const UICOMP_selection* selection, int reason);
// The block goes: its callback and reason with it.
void SEL_forget_selection(const UICOMP_selection* selection);
#endif
// Where the block's handle is drawn: over its first object (false: it holds none).
bool SEL_get_handle_location(const UICOMP_selection* selection, double point[3]);

} // namespace Velkor
