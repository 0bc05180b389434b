// A host memory pool that lives for one scope, also when the host raises.
#pragma once

#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

class ScopedPool {
public:
    ScopedPool(int sizeClass, const char* name) : m_pool(CMEM_private_create_pool(sizeClass, name, __LINE__, __FILE__))
    {
    }
    ~ScopedPool() { CMEM_private_delete_pool(m_pool); }
    ScopedPool(const ScopedPool&) = delete;
    ScopedPool& operator=(const ScopedPool&) = delete;
    CMEM_pool_s* get() const { return m_pool; }

private:
    CMEM_pool_s* m_pool;
};

} // namespace Velkor::CamUI
