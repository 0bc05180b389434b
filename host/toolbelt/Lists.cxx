/*
 * Implements two pointer containers over std::vector, each with a count of instances created and
 * not yet freed. Entries are stored as given and never deleted here, so their owner must release
 * them. Both kinds share entry_at for bounds-checked reads, and their calls accept a null
 * container.
 */
#include "toolbelt/Lists.hxx"

#include <vector>

#include "standin/Standin.hxx"

struct RING_list_s {
    std::vector<void*> entries;
};

struct CARR_ptrarray_s {
    std::vector<void*> entries;
    int grow = 1;
};

namespace {

std::size_t& ring_lists()
{
    static std::size_t count = 0;
    return count;
}

std::size_t& pointer_arrays()
{
    static std::size_t count = 0;
    return count;
}

void* entry_at(const std::vector<void*>& entries, int index)
{
    // With three entries, 0 to 2 are valid, while -1 and 3 give null.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return nullptr;
    return entries[static_cast<std::size_t>(index)];
}

} // namespace

RING_list_s* RING_create()
{
    ++ring_lists();
    return new RING_list_s;
}

void RING_append(RING_list_s* list, void* entry)
{
    if (list)
        list->entries.push_back(entry);
}

int RING_ask_count(const RING_list_s* list) { return list ? static_cast<int>(list->entries.size()) : 0; }

void* RING_ask_nth(const RING_list_s* list, int index) { return list ? entry_at(list->entries, index) : nullptr; }

void RING_free(RING_list_s* list)
{
    // Leaving before the decrement matters: the counter is unsigned and would wrap below zero.
    if (!list)
        return;
    --ring_lists();
    delete list;
}

CARR_ptrarray_s* CARR_create_ptrarray(int initial, int grow)
{
    standin::record("CARR_create_ptrarray", standin::args(initial, grow));
    ++pointer_arrays();
    auto* array = new CARR_ptrarray_s;
    // This reserves room only, so the count stays 0; a negative request must not reach the
    // unsigned cast.
    array->entries.reserve(static_cast<std::size_t>(initial > 0 ? initial : 0));
    // A step of at least 1 ensures that the reserve in CARR_append_ptr asks for more room.
    array->grow = grow > 0 ? grow : 1;
    return array;
}

void CARR_append_ptr(CARR_ptrarray_s* array, void* entry)
{
    if (!array)
        return;
    // A full array of 2 with step 3 reserves room for at least 5.
    if (array->entries.size() == array->entries.capacity())
        array->entries.reserve(array->entries.size() + static_cast<std::size_t>(array->grow));
    array->entries.push_back(entry);
}

int CARR_ask_count(const CARR_ptrarray_s* array) { return array ? static_cast<int>(array->entries.size()) : 0; }

void* CARR_ask_nth(const CARR_ptrarray_s* array, int index)
{
    return array ? entry_at(array->entries, index) : nullptr;
}

void CARR_free(CARR_ptrarray_s* array)
{
    if (!array)
        return;
    --pointer_arrays();
    delete array;
}

namespace toolbelt {
std::size_t live_ring_lists() { return ring_lists(); }
std::size_t live_pointer_arrays() { return pointer_arrays(); }
} // namespace toolbelt
