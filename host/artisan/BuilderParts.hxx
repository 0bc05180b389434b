// The sub-builders a host builder hands out: each made on first use (or when
// the host set-up says the builder holds one) and deleted with its owner.
#pragma once

#include <map>

#include "kernos/OM.hxx"

namespace Velkor::CamBuilder {

class BuilderParts {
public:
    // The part of `role`, made of `className` when there is none yet.
    template <class T>
    T* Get(int role, const char* className)
    {
        return static_cast<T*>(GetObject(role, className));
    }

#ifdef TESSARO_STANDIN
    // The inheritable value of `role`, made as Get makes it, inheriting from `param`.
    template <class T, class Param>
    T* GetInheriting(int role, const char* className, Param* param)
    {
        T* value = Get<T>(role, className);
        value->SetParentObject(param);
        return value;
    }
#endif

    // The part of `role`, or null while the builder holds none.
    template <class T>
    T* Find(int role) const
    {
        auto found = m_parts.find(role);
        return found == m_parts.end() ? nullptr : static_cast<T*>(found->second);
    }

#ifdef TESSARO_STANDIN
    // Deletes every part that still lives.
    void DeleteAll();
#endif

private:
    OM::Object* GetObject(int role, const char* className);

    std::map<int, OM::Object*> m_parts;
};

} // namespace Velkor::CamBuilder
