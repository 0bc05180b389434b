// Entities of the part that the host has condemned (deleted, but kept until
// the next update so that an undo or a pick can revive them), and whether an
// entity is shown.
#pragma once

#include "kernos/OM.hxx"

// 1 when the entity is condemned, 0 otherwise.
int RM_ask_condemned_state(Velkor::OM::tag_t entity);
// The entity becomes live again; nothing for one that is not condemned.
void RM_uncondemn_entity(Velkor::OM::tag_t entity);
// 1 shows the entity, 0 hides it.
void SO_set_visibility_option(Velkor::OM::tag_t entity, int option);

namespace vellum {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: the entity is condemned and hidden.
void condemn_entity(Velkor::OM::tag_t entity);
bool is_condemned(Velkor::OM::tag_t entity);
// Whether the entity is shown (an entity the host was never told of is).
bool is_visible(Velkor::OM::tag_t entity);
#endif
} // namespace vellum
