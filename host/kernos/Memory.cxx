#include "kernos/Memory.hxx"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "kernos/Control.hxx"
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

std::size_t& allocations()
{
    static std::size_t count = 0;
    return count;
}

} // namespace

void* SM_alloc(std::size_t size)
{
    ++allocations();
    return std::calloc(1, size ? size : 1);
}

void* SM_realloc(void* memory, std::size_t size)
{
    if (!memory)
        ++allocations();
    return std::realloc(memory, size ? size : 1);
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
    standin::record("CMEM_private_create_pool", standin::args(sizeClass, name, line, path));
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

void* CMEM_pool_alloc(CMEM_pool_s* pool, std::size_t size)
{
    if (!pool || !pools().count(pool))
        return nullptr;
    void* block = std::calloc(1, size ? size : 1);
    pool->blocks.push_back(block);
    return block;
}

namespace Velkor::Memory {
void* CppMemory::allocate(std::size_t size) { return ::operator new(size); }
void CppMemory::free(void* memory) { ::operator delete(memory); }
} // namespace Velkor::Memory

namespace kernos {
std::size_t live_pools() { return pools().size(); }
std::size_t live_allocations() { return allocations(); }
} // namespace kernos
