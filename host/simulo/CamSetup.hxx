// The CAM setup of the work part as the simulation control panel asks it (machina/Setup.hxx gives the setup):
// the objects that lie under navigator nodes, collected into a ring whose
// entries live in the caller's memory pool.
#pragma once

#include <vector>

#include "kernos/OM.hxx"

struct CMEM_pool_s;
struct RING_s;
struct UI_ONT_node_s;

namespace Velkor {
class SETUP;
}

// Collects each node's object and every object below it, in setup order and
// each once, into a new private ring (no node delete function). The ring's
// entries are blocks of `pool` and go with it; the caller deletes the ring
// before the pool. Null without a setup or a pool.
RING_s* SETUP_collect_node_objects(Velkor::SETUP* setup, CMEM_pool_s* pool, const std::vector<UI_ONT_node_s*>& nodes);
// An entry of such a ring: its object's tag, and whether that is an operation.
Velkor::OM::tag_t SETUP_ask_collected_tag(const void* entry);
bool SETUP_is_collected_operation(const void* entry);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: `group` is no operation, and `below` lies
// under it in this order. An object never declared a group is an operation.
void set_setup_group(Velkor::OM::tag_t group, const std::vector<Velkor::OM::tag_t>& below);
#endif
} // namespace simulo
