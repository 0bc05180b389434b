// The entity type of a displayed object, by its tag.
#pragma once

#include "kernos/OM.hxx"

// Entity type of tool paths and of the index lists drawn on them.
constexpr int OBJ_TOOL_PATH_TYPE = 126;

// The entity type of the object of `tag`; 0 for no object or one that is not displayed.
int OBJ_ask_entity_type(Velkor::OM::tag_t tag);

// The entity type of solid bodies.
constexpr int OBJ_SOLID_BODY_TYPE = 70;

namespace vellum {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a displayed entity of the part that is no
// object of the object model (a body, a face), by its tag.
void set_entity_type(Velkor::OM::tag_t tag, int type);
#endif
} // namespace vellum
