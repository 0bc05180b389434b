// The host's legacy wire-EDM actions on an operation's UI object: geometry,
// inner boundary and slug checking, each handed a custom-item record.
#pragma once

#include <cstddef>

struct UI_PARAM_s;

// Four pointer-sized fields, zeroed before use: the dialog item (a code and
// an empty title) and a 32-bit flag are the ones the actions read.
struct UI_CSTD_custom_item_s {
    void* item;
    void* reserved0;
    int* flag;
    void* reserved1;
};

// -2 when the user accepted the edit; scripted by "wedm geometry" (-2 by
// default), raising the code "wedm geometry error" answers (0: none).
[[nodiscard]] int UI_PARAM__act_wedm_geom(UI_PARAM_s* ui, UI_CSTD_custom_item_s* record);
// Scripted by "wedm inner boundary" / "wedm inner boundary error".
[[nodiscard]] int UI_PARAM__act_wedm_inner_bnd(UI_PARAM_s* ui, UI_CSTD_custom_item_s* record);
// Scripted by "wedm slug checking" / "wedm slug checking error".
[[nodiscard]] int UI_PARAM__act_wedm_slug_checking(UI_PARAM_s* ui, UI_CSTD_custom_item_s* record);

// Memory that lives until CMEM_private_delete_object frees it, zeroed.
void* CMEM_private_alloc_persistent(std::size_t size);

namespace navis {
#ifdef TESSARO_STANDIN
// Blocks CMEM_private_alloc_persistent gave and nobody freed yet.
int live_persistent_blocks();
// Frees a block CMEM_private_alloc_persistent gave; false for any other.
bool release_persistent_block(void* block);
#endif
} // namespace navis
