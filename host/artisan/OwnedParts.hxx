// Sub-builders that a builder makes when first asked for and deletes with
// itself. Kept by tag, so that one deleted behind the builder's back is
// made again rather than handed out dead.
#pragma once

#include <map>

#include "kernos/OM.hxx"

namespace Velkor::CamBuilder {

class OwnedParts {
public:
    template <class T>
    T* Get(int part, const char* className)
    {
        return static_cast<T*>(GetObject(part, className));
    }

#ifdef TESSARO_STANDIN
    void DeleteAll();
#endif

private:
    OM::Object* GetObject(int part, const char* className);

    std::map<int, OM::tag_t> m_parts;
};

} // namespace Velkor::CamBuilder
