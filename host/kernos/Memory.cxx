/*
 * Hands out heap memory in two ways: plain blocks, tracked by one running count, and blocks of a
 * named pool, which lists them until they are freed singly or with the pool. A pool takes
 * allocations while it is in the set of live pools. Deleting an object searches those pools first,
 * then asks the registered release functions in order until one claims it. A reset drops pool
 * failures still waiting, while pools and counts stay.
 */
#include "kernos/Memory.hxx"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Limits.hxx"
#include "standin/Standin.hxx"

struct CMEM_pool_s {
    int sizeClass;
    std::string name;
    std::vector<void*> blocks;
};

namespace {

std::set<CMEM_pool_s*>& pools()
{
    static std::set<CMEM_pool_s*> live;
    return live;
}

// Rises in SM_alloc and when SM_realloc starts from null, falls when SM_free gets a block; pool
// blocks are not counted.
std::size_t& allocations()
{
    static std::size_t count = 0;
    return count;
}

int& failingPoolAllocations()
{
    static int count = 0;
    return count;
}

const bool poolFailureReset = [] {
    standin::on_reset([] { failingPoolAllocations() = 0; });
    return true;
}();

[[noreturn]] void no_memory(const char* call, std::size_t size)
{
    ERROR_raise(__FILE__, __LINE__, kernos::NoMemoryError, "%s: no memory for %zu bytes", call, size);
}

} // namespace

void* SM_alloc(std::size_t size)
{
    // A size of 0 still asks for one byte, so that a null here can mean nothing but failure.
    void* block = std::calloc(1, size ? size : 1);
    if (!block)
        no_memory("SM_alloc", size);
    ++allocations();
    return block;
}

void* SM_calloc(std::size_t count, std::size_t size)
{
    // Dividing avoids the wrap the product could suffer: with a 64-bit size_t, 2^61 elements of 8
    // bytes would multiply to 0, but 2^61 exceeds max / 8 = 2^61 - 1 and raises.
    if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size)
        no_memory("SM_calloc", std::numeric_limits<std::size_t>::max());
    return SM_alloc(count * size);
}

void* SM_alloc_persistent(std::size_t size) { return SM_alloc(size); }

char* SM_string_copy(const char* text)
{
    if (!text)
        return nullptr;
    auto* copy = static_cast<char*>(SM_alloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

void* SM_realloc(void* memory, std::size_t size)
{
    // On failure the block stays the caller's, as it was.
    void* block = std::realloc(memory, size ? size : 1);
    if (!block)
        no_memory("SM_realloc", size);
    // Resizing null makes a new block; otherwise the block was already counted.
    if (!memory)
        ++allocations();
    return block;
}

void SM_free(void* memory)
{
    if (memory)
        --allocations();
    std::free(memory);
}

CMEM_pool_s* CMEM_private_create_pool(int sizeClass, const char* name, int line, const char* path)
{
    auto* pool = new CMEM_pool_s{sizeClass, name ? name : "", {}};
    pools().insert(pool);
    // The pool is live before the call is recorded, so a raise from the record has to take it out
    // again.
    try {
        standin::record("CMEM_private_create_pool", standin::args(sizeClass, name, line, path));
    } catch (...) {
        // Raised by name: the host made no pool.
        pools().erase(pool);
        delete pool;
        throw;
    }
    return pool;
}

void CMEM_private_delete_pool(CMEM_pool_s* pool)
{
    standin::record("CMEM_private_delete_pool", pool ? standin::args(pool->name) : "null");
    if (!pool || !pools().erase(pool))
        return;
    for (void* block : pool->blocks)
        std::free(block);
    delete pool;
}

void* CMEM_private_alloc_in_pool(CMEM_pool_s* pool, std::size_t size)
{
    if (!pool || !pools().count(pool))
        return nullptr;
    // With a count of 2 the next two calls on a live pool answer null and the third allocates; a
    // call without a live pool leaves the count alone.
    if (failingPoolAllocations() > 0) {
        --failingPoolAllocations();
        return nullptr;
    }
    // Fresh pool memory is not zeroed: what the library reads it must have written.
    void* block = std::malloc(size ? size : 1);
    if (!block)
        no_memory("CMEM_private_alloc_in_pool", size);
    std::memset(block, kernos::FreshPoolByte, size ? size : 1);
    pool->blocks.push_back(block);
    return block;
}

namespace {

std::vector<bool (*)(void*)>& releasers()
{
    static std::vector<bool (*)(void*)> registered;
    return registered;
}

bool release_pool_block(void* block)
{
    for (CMEM_pool_s* pool : pools()) {
        auto found = std::find(pool->blocks.begin(), pool->blocks.end(), block);
        if (found == pool->blocks.end())
            continue;
        // The block leaves the list before it is freed, or deleting the pool would free it a
        // second time.
        pool->blocks.erase(found);
        std::free(block);
        return true;
    }
    return false;
}

} // namespace

void kernos::on_delete_object(bool (*release)(void* object)) { releasers().push_back(release); }

void CMEM_private_delete_object(void* object)
{
    standin::record("CMEM_private_delete_object", object ? "ptr" : "null");
    if (!object || release_pool_block(object))
        return;
    for (bool (*release)(void*) : releasers())
        if (release(object))
            return;
}

namespace Velkor::Memory {
void* CppMemory::allocate(std::size_t size) { return ::operator new(size); }
void CppMemory::free(void* memory) { ::operator delete(memory); }
} // namespace Velkor::Memory

namespace kernos {
std::size_t live_pools() { return pools().size(); }
std::size_t pool_blocks(const CMEM_pool_s* pool)
{
    return pool && pools().count(const_cast<CMEM_pool_s*>(pool)) ? pool->blocks.size() : 0;
}
void fail_pool_allocations(int count) { failingPoolAllocations() = count; }
std::size_t live_allocations() { return allocations(); }
} // namespace kernos
