// Bodies of the work part and of the part occurrences of an assembly, the
// user names of objects, and light-weight bodies a pick must promote before
// it holds them.
#pragma once

#include <string>

#include "kernos/OM.hxx"

namespace Velkor::OM {
// The name a user gave an object; null for none.
struct UserObjectName {
    static const char* Get(tag_t object);
};
} // namespace Velkor::OM

// The entities of a part occurrence, one after `previous` (0: the first); 0 after the last.
Velkor::OM::tag_t OCC_cycle_ents_in_part_occ(Velkor::OM::tag_t partOccurrence, Velkor::OM::tag_t previous);
// The part occurrence above an occurrence; 0 at the top.
Velkor::OM::tag_t OCC_ask_parent_part_occ(Velkor::OM::tag_t occurrence);
// 0 a full body, 1 light-weight, 2 shadow light-weight.
int OCC_ask_lwo_kind(Velkor::OM::tag_t object);
// Makes a light-weight body a full one; answers it.
Velkor::OM::tag_t OCC_promote_lwo(Velkor::OM::tag_t object);
// The part an object belongs to (bodies of the work part and of its
// occurrences: the work part; the prototype of an occurrence set with
// machina::set_prototype: another part).
Velkor::OM::tag_t PART_ask_part_of_object(Velkor::OM::tag_t object);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a solid body (entity type 70, subtype 0)
// in `occurrence` (0: the work part's own), of another part than the work
// part when `otherPart`, light-weight of `lwoKind`; named `userName` by the
// user unless empty. `key` names the entity for scenarios. Answers its tag.
Velkor::OM::tag_t make_body(const std::string& key, Velkor::OM::tag_t occurrence, const std::string& userName,
                            int lwoKind = 0, bool otherPart = false);
void set_user_name(Velkor::OM::tag_t object, const std::string& name);
// `occurrence` is an occurrence in the work part of `prototype`, an object of
// another part; what OCC_ask_prototype_of_occ answers, which is the
// occurrence itself for any other.
void set_prototype(Velkor::OM::tag_t occurrence, Velkor::OM::tag_t prototype);
Velkor::OM::tag_t prototype_of(Velkor::OM::tag_t occurrence);
// How often a light-weight body was promoted.
int promotions(Velkor::OM::tag_t object);
#endif
} // namespace machina
