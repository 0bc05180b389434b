// The work part's solid bodies: each a body of entity type 70 (subtype 0)
// with its body reference and its faces (type 70, subtype 2), shown or
// blanked. Walking, blanking and face queries are logged.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

// The part's entity after `*entity` of the type and subtype (from 0: the
// first), in the order made; 0 after the last. A part given bodies of its
// own (add_body_to_part) walks those, any other the work part's.
void ES_cycle_entities_by_subtype(Velkor::OM::tag_t part, int type, int subtype, Velkor::OM::tag_t* entity);
// Whether the entity is blanked (hidden from the display).
bool ES_is_blanked(Velkor::OM::tag_t entity);
// The faces of the body of a body reference, in a new array the caller frees
// with SM_free; 0 when answered, 1 (none, null) for no body reference.
int PX_body_ask_faces_sm(Velkor::OM::tag_t bodyReference, int* count, Velkor::OM::tag_t** faces);
// Whether an object of the part (an entity or an object of the object
// model) still exists.
bool RM_ask_alive_state(Velkor::OM::tag_t object);
// Regenerates the display; the kind of regeneration and its options are the host's.
void DSS_REGEN_regenerate_display(int kind, void* options);

namespace vellum {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a solid body of the work part with faces
// of those names, blanked or not; without a body reference it is a body the
// modeller does not know. Answers the body's tag.
Velkor::OM::tag_t make_solid_body(const std::string& name, const std::vector<std::string>& faceNames, bool blanked,
                                  bool withReference = true);
// The body reference of a body (0: none) and its faces.
Velkor::OM::tag_t body_reference(Velkor::OM::tag_t body);
std::vector<Velkor::OM::tag_t> body_faces(Velkor::OM::tag_t body);
// Gives a part (not the work part) a body of its own.
void add_body_to_part(Velkor::OM::tag_t part, Velkor::OM::tag_t body);
// Removes an entity from the part: it is no longer alive.
void delete_entity(Velkor::OM::tag_t entity);
#endif
} // namespace vellum
