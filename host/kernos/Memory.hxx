// Host allocators and named memory pools.
#pragma once

#include <cstddef>

struct CMEM_pool_s;

void* SM_alloc(std::size_t size);
void* SM_realloc(void* memory, std::size_t size);
void SM_free(void* memory);
// `count` elements of `size` bytes, zeroed.
void* SM_calloc(std::size_t count, std::size_t size);
// Memory the host keeps after the call that received it; freed with SM_free.
void* SM_alloc_persistent(std::size_t size);
// A copy of `text` in host memory (null for null).
char* SM_string_copy(const char* text);

CMEM_pool_s* CMEM_private_create_pool(int sizeClass, const char* name, int line, const char* path);
void CMEM_private_delete_pool(CMEM_pool_s* pool);
// Memory that lives until its pool is deleted or it is freed; null without a pool.
void* CMEM_private_alloc_in_pool(CMEM_pool_s* pool, std::size_t size);
// Frees one block the host handed out: a pool block goes back to its pool
// before the pool goes.
void CMEM_private_delete_object(void* object);

namespace Velkor::Memory {
struct CppMemory {
    static void* allocate(std::size_t size);
    static void free(void* memory);
};
} // namespace Velkor::Memory
