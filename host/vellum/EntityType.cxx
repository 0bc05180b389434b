/*
 * Answers an object's entity type by its tag, first from the object model for the tool path
 * classes and then from a map that set_entity_type fills and a reset clears.
 */
#include "vellum/EntityType.hxx"

#include <map>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<Velkor::OM::tag_t, int>& displayedEntities()
{
    static std::map<Velkor::OM::tag_t, int> entities;
    return entities;
}

const bool entityTypeResetHook = [] {
    standin::on_reset([] { displayedEntities().clear(); });
    return true;
}();

} // namespace

int OBJ_ask_entity_type(Velkor::OM::tag_t tag)
{
    const Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    const bool toolPath = Velkor::OM::registry::is_a(object, "Velkor::PATH_entity") ||
                          Velkor::OM::registry::is_a(object, "Velkor::PTHDSP");
    const auto entity = displayedEntities().find(tag);
    // The object model wins: a tool path answers 126 even if its tag was given another type, and a
    // tag found in neither place answers 0.
    const int type = toolPath ? OBJ_TOOL_PATH_TYPE : entity != displayedEntities().end() ? entity->second : 0;
    standin::record("OBJ_ask_entity_type", standin::args(tag), std::to_string(type));
    return type;
}

namespace vellum {

void set_entity_type(Velkor::OM::tag_t tag, int type) { displayedEntities()[tag] = type; }

} // namespace vellum
