#include "machina/PointToPointState.hxx"

#include <list>
#include <map>
#include <utility>

#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "standin/Standin.hxx"

// The number identifies the ring in the record; the loads count how often geometry was put in
// since it was made or recycled.
struct PTP_ring_s {
    int number;
    int loads;
};

namespace {

struct PointToPointHostState {
    std::list<PTP_ring_s> rings;
    // Not an owner: it normally points into the list above, and a reset clears both together.
    PTP_ring_s* current = nullptr;
    std::map<const Velkor::PARAM*, int> entryCounts;
    std::map<std::pair<const Velkor::PARAM*, int>, int> entryStates;
    std::map<std::pair<const Velkor::PARAM*, int>, PARAM_feed_s> feeds;
    std::list<PARAM_feed_s> duplicates;
};

PointToPointHostState& ptpHostState()
{
    static PointToPointHostState state;
    return state;
}

const int ptpHostStateReset = [] {
    standin::on_reset([] { ptpHostState() = PointToPointHostState{}; });
    return 0;
}();

// The stand-in's pool of the point-to-point routines: a name, never a real pool.
CMEM_pool_s* const ptpPool = reinterpret_cast<CMEM_pool_s*>(&ptpHostState);

std::string ringText(const PTP_ring_s* ring) { return ring ? "ring " + std::to_string(ring->number) : "null"; }

PTP_ring_s* newRing()
{
    auto& rings = ptpHostState().rings;
    // The number is taken from the size before the insertion. Rings are not removed between
    // resets, so the first is 1, the next 2, and no number repeats.
    rings.push_back(PTP_ring_s{static_cast<int>(rings.size()) + 1, 0});
    return &rings.back();
}

PARAM_feed_s& feedOf(Velkor::PARAM* param, int index)
{
    // Existing feeds are left untouched; a missing one is created as value 0.0 with unit 0.
    return ptpHostState().feeds.try_emplace({param, index}, PARAM_feed_s{0.0, 0}).first->second;
}

} // namespace

CMEM_pool_s* PTP_ask_ptp_pool() { return ptpPool; }

PTP_ring_s* PTP_ask_current_geom_ring()
{
    standin::record("PTP_ask_current_geom_ring", {}, ringText(ptpHostState().current));
    return ptpHostState().current;
}

void PTP_set_current_geom_ring(PTP_ring_s* ring)
{
    standin::record("PTP_set_current_geom_ring", ringText(ring));
    ptpHostState().current = ring;
}

PTP_ring_s* RING_create_in_pool_private(CMEM_pool_s* pool)
{
    // The pool is only compared by address and never read through. A ring is made just for the
    // pool PTP_ask_ptp_pool returns; another pool gets null.
    PTP_ring_s* ring = pool == ptpPool ? newRing() : nullptr;
    standin::record("RING_create_in_pool_private", standin::args(pool == ptpPool), ringText(ring));
    return ring;
}

// The ring stays in the list with its number, so pointers to it remain usable; only its load count
// returns to 0.
void RING_recycle(PTP_ring_s* ring)
{
    standin::record("RING_recycle", ringText(ring));
    if (ring)
        ring->loads = 0;
}

void PTPOP_load_geom(Velkor::PARAM* operation, PTP_ring_s* ring)
{
    standin::record("PTPOP_load_geom", standin::args(operation) + ", " + ringText(ring));
    if (ring)
        ++ring->loads;
}

void pti001(int mode) { standin::record("pti001", standin::args(mode)); }

int PARAM_ask_num_entries(Velkor::PARAM* param)
{
    auto found = ptpHostState().entryCounts.find(param);
    // An object without a set count has 0 entries, and asking does not create one.
    const int count = found == ptpHostState().entryCounts.end() ? 0 : found->second;
    standin::record("PARAM_ask_num_entries", standin::args(param), std::to_string(count));
    return count;
}

void PARAM_set_entry_state(Velkor::PARAM* param, int entry, int state)
{
    standin::record("PARAM_set_entry_state", standin::args(param, entry, state));
    ptpHostState().entryStates[{param, entry}] = state;
}

PARAM_feed_s* PARAM_ask_feed(Velkor::PARAM* param, int index, bool* inherited)
{
    Velkor::PARAM* source = nullptr;
    // A feed counts as inherited only when the object says so and also names a source; a null
    // object falls through to its own key.
    const bool fromSource = param && param->AskInheritedFrom(index, &source) && source;
    *inherited = fromSource;
    // This refers to the stored feed itself, so writing through the result changes the source when
    // the feed is inherited. Asking also creates a missing feed, after which own_feed finds it for
    // that object.
    PARAM_feed_s& feed = feedOf(fromSource ? source : param, index);
    standin::record("PARAM_ask_feed", standin::args(param, index),
                    standin::args(feed.value, feed.unit) + (fromSource ? ", inherited" : ""));
    return &feed;
}

PARAM_feed_s* FEED_duplicate(const PARAM_feed_s* feed)
{
    standin::record("FEED_duplicate", standin::args(feed->value, feed->unit));
    // The copy is independent of the original and stays alive until the reset, even after
    // PARAM_set_feed has used it.
    ptpHostState().duplicates.push_back(*feed);
    return &ptpHostState().duplicates.back();
}

void PARAM_set_feed(Velkor::PARAM* param, int index, PARAM_feed_s* feed)
{
    standin::record("PARAM_set_feed", standin::args(param, index, feed->value, feed->unit));
    // The values are copied, so later changes to the argument do not reach the object. The
    // inheritance link must be cut as well, or PARAM_ask_feed would go on returning the source's
    // feed.
    feedOf(param, index) = *feed;
    // The object's own feed now: it no longer inherits it.
    param->SetInheritedFrom(index, nullptr);
}

namespace machina {

void set_num_entries(Velkor::PARAM* param, int count) { ptpHostState().entryCounts[param] = count; }

int entry_state(Velkor::PARAM* param, int entry)
{
    auto found = ptpHostState().entryStates.find({param, entry});
    return found == ptpHostState().entryStates.end() ? 0 : found->second;
}

void set_feed(Velkor::PARAM* param, int index, double value, int unit) { feedOf(param, index) = {value, unit}; }

const PARAM_feed_s* own_feed(Velkor::PARAM* param, int index)
{
    // Uses find rather than feedOf, so that inspecting does not create the feed it looks for.
    auto found = ptpHostState().feeds.find({param, index});
    return found == ptpHostState().feeds.end() ? nullptr : &found->second;
}

// Passing true makes a new ring each time. Passing false only forgets the current one, which stays
// in the list: true, false, true ends on ring 2 after a reset if no other rings were made.
void set_current_geom_ring(bool exists) { ptpHostState().current = exists ? newRing() : nullptr; }

int ring_loads(const PTP_ring_s* ring) { return ring ? ring->loads : 0; }

} // namespace machina
