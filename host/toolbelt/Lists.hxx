// The host's small containers: ring lists of pointers, which builders hand
// out and their receivers free, and growable pointer arrays.
#pragma once

#include <cstddef>

struct RING_list_s;
struct CARR_ptrarray_s;

// A new empty ring list; RING_free releases it (not what its entries point to).
RING_list_s* RING_create();
void RING_append(RING_list_s* list, void* entry);
int RING_ask_count(const RING_list_s* list);
// The entry at `index` from 0, null outside the list.
void* RING_ask_nth(const RING_list_s* list, int index);
void RING_free(RING_list_s* list);

// A growable array of pointers starting with room for `initial` and growing by `grow`.
CARR_ptrarray_s* CARR_create_ptrarray(int initial, int grow);
void CARR_append_ptr(CARR_ptrarray_s* array, void* entry);
int CARR_ask_count(const CARR_ptrarray_s* array);
void* CARR_ask_nth(const CARR_ptrarray_s* array, int index);
void CARR_free(CARR_ptrarray_s* array);

namespace toolbelt {
#ifdef TESSARO_STANDIN
// Stand-in: ring lists and pointer arrays not freed yet.
std::size_t live_ring_lists();
std::size_t live_pointer_arrays();
#endif
} // namespace toolbelt
