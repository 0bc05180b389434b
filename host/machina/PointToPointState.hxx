// What the host's point-to-point routines keep beyond an operation's legacy
// data: the current geometry ring and the pool rings live in, the
// machine-control routine, and, on the parameter object, its numbered
// entries with their states and its feed values.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
}

struct CMEM_pool_s;
// A ring of point-to-point geometry.
struct PTP_ring_s;

// A feed: its value and unit.
struct PARAM_feed_s {
    double value;
    int unit;
};

// The pool of the point-to-point routines.
CMEM_pool_s* PTP_ask_ptp_pool();
// The ring the point-to-point routines work on (null: none).
PTP_ring_s* PTP_ask_current_geom_ring();
void PTP_set_current_geom_ring(PTP_ring_s* ring);
PTP_ring_s* RING_create_in_pool_private(CMEM_pool_s* pool);
// Empties a ring for another use.
void RING_recycle(PTP_ring_s* ring);
// Fills the ring with the geometry the operation holds at index 3010.
void PTPOP_load_geom(Velkor::PARAM* operation, PTP_ring_s* ring);
// The machine-control routine of the point-to-point operation: 1 before the
// machine-control dialog, 2 after one that answered 4.
void pti001(int mode);

// The numbered entries the parameter object lists (from 1), and the state
// of one of them.
int PARAM_ask_num_entries(Velkor::PARAM* param);
void PARAM_set_entry_state(Velkor::PARAM* param, int entry, int state);
// The feed the parameter object uses at `index`, its own or the one it
// inherits (`inherited` true): that one is its source's.
PARAM_feed_s* PARAM_ask_feed(Velkor::PARAM* param, int index, bool* inherited);
// A copy of the feed, which PARAM_set_feed takes.
PARAM_feed_s* FEED_duplicate(const PARAM_feed_s* feed);
// The object's own feed at `index` becomes that of `feed`.
void PARAM_set_feed(Velkor::PARAM* param, int index, PARAM_feed_s* feed);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in set-up and inspection until the next reset.
void set_num_entries(Velkor::PARAM* param, int count);
// The state of an entry (0 until set).
int entry_state(Velkor::PARAM* param, int entry);
void set_feed(Velkor::PARAM* param, int index, double value, int unit);
// The object's own feed at `index`, or null.
const PARAM_feed_s* own_feed(Velkor::PARAM* param, int index);
// A current geometry ring (made in the pool) or none.
void set_current_geom_ring(bool exists);
// What a ring holds: how often it was loaded since it was made or recycled.
int ring_loads(const PTP_ring_s* ring);
#endif
} // namespace machina
