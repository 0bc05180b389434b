// Sub-builders that a builder makes when first asked for and deletes with
// itself. Kept by tag, so that one deleted behind the builder's back is
// made again rather than handed out dead.
#pragma once

#include <map>

#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

class OwnedParts {
public:
    template <class T>
    T* Get(int part, const char* className)
    {
        OM::tag_t& tag = m_parts[part];
        OM::Object* made = tag ? OM_ask_object_of_tag(tag) : nullptr;
        if (!made) {
            made = host_create<OM::Object>(className);
            tag = OM_ask_object_tag(made);
        }
        return static_cast<T*>(made);
    }

    void DeleteAll()
    {
        std::map<int, OM::tag_t> owned;
        owned.swap(m_parts);
        for (const auto& [part, tag] : owned)
            if (OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr)
                OM_delete_object(object);
    }

private:
    std::map<int, OM::tag_t> m_parts;
};

} // namespace Velkor::CamBuilder
