#include "vellum/EntityType.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

int OBJ_ask_entity_type(Velkor::OM::tag_t tag)
{
    const Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    const bool toolPath = Velkor::OM::registry::is_a(object, "Velkor::PATH_entity") ||
                          Velkor::OM::registry::is_a(object, "Velkor::PTHDSP");
    const int type = toolPath ? OBJ_TOOL_PATH_TYPE : 0;
    standin::record("OBJ_ask_entity_type", standin::args(tag), std::to_string(type));
    return type;
}
