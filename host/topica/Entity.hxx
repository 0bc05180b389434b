// Colours of displayed entities.
#pragma once

#include "kernos/OM.hxx"

void ES_write_color(Velkor::OM::tag_t entity, int colour);

namespace topica {
#ifdef TESSARO_STANDIN
// The colour last written to an entity, or -1.
int entity_colour(Velkor::OM::tag_t entity);
// Stand-in set-up: the colour an entity has before the library writes one.
void set_entity_colour(Velkor::OM::tag_t entity, int colour);
#endif
} // namespace topica
