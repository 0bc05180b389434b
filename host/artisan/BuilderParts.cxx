/*
 * Makes sub-builders on first request and deletes them together. One holder keeps its parts by
 * pointer; the other keeps tags and makes a part anew when its tag yields no object.
 */
#include "artisan/BuilderParts.hxx"

#include "artisan/OwnedParts.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

OM::Object* BuilderParts::GetObject(int role, const char* className)
{
    OM::Object*& part = m_parts[role];
    if (!part)
        part = host_create<OM::Object>(className);
    return part;
}

void BuilderParts::DeleteAll()
{
    std::map<int, OM::Object*> parts;
    // Emptying the member before the loop means a deletion that leads back here finds nothing to
    // delete twice.
    parts.swap(m_parts);
    for (const auto& [role, part] : parts)
        if (part && OM::registry::is_live(part))
            OM_delete_object(part);
}

OM::Object* OwnedParts::GetObject(int part, const char* className)
{
    OM::tag_t& tag = m_parts[part];
    OM::Object* made = tag ? OM_ask_object_of_tag(tag) : nullptr;
    if (!made) {
        made = host_create<OM::Object>(className);
        tag = OM_ask_object_tag(made);
    }
    return made;
}

void OwnedParts::DeleteAll()
{
    std::map<int, OM::tag_t> owned;
    owned.swap(m_parts);
    for (const auto& [part, tag] : owned)
        if (OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr)
            OM_delete_object(object);
}

} // namespace Velkor::CamBuilder
