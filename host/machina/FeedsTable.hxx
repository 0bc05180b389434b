// What the host knows of feeds beyond one feeds builder: where a parameter's
// feed sits in a feed-rate options record, which feeds an operation type
// has, the feeds-and-speeds library, feed-rate optimisation, the method
// groups of milling and drilling, and the machining feature operation,
// which holds operations of its own.
#pragma once

#include <vector>

#include "machina/Groups.hxx"
#include "machina/Operation.hxx"

// Room for every feed index of a record.
constexpr int PARAM_FEEDRATE_OPTS_FEEDS = 32;

// Speeds and feeds as the feeds-and-speeds library hands them out: the
// caller fills the feeds it shows first; the library overwrites them.
struct PARAM_feedrate_opts_s {
    double surfaceSpeed;
    double feedPerTooth;
    double spindleSpeed;
    double feedValue[PARAM_FEEDRATE_OPTS_FEEDS];
    int feedUnit[PARAM_FEEDRATE_OPTS_FEEDS];
    // Percent of the cut feed.
    double feedPercent[PARAM_FEEDRATE_OPTS_FEEDS];
};

namespace Velkor {

class MILL_mthd : public NCMTHD {
protected:
    MILL_mthd(int memoryType, void* owner) : NCMTHD(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

class DRILL_mthd : public NCMTHD {
protected:
    DRILL_mthd(int memoryType, void* owner) : NCMTHD(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

// A machining feature operation: the operations it machines with.
class MEOP : public OPR {
protected:
    MEOP(int memoryType, void* owner) : OPR(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

// The wire-EDM method group.
class WEDM_mthd : public NCMTHD {
protected:
    WEDM_mthd(int memoryType, void* owner) : NCMTHD(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

extern int MILL_mthdClassId;
extern int DRILL_mthdClassId;
extern int MEOPClassId;
extern int WEDM_mthdClassId;

} // namespace Velkor

// The feed index of a parameter index in a feed-rate options record; negative
// for a parameter that has none.
int PARAM_ask_feed_index_of_param_index(int paramIndex);
// Whether operations of the type have the feed of that index.
bool PARAM_is_feed_index_active(int paramType, int feedIndex);
// Looks the object's speeds and feeds up in the library: 1 nothing looked
// up, 2 part material, 3 tool material, 4 cut method undefined, 5 no entry
// matches; 0 (or another answer) found, the record filled.
[[nodiscard]] int PARAM_retrieve_feedrate_opts(Velkor::PARAM* param, PARAM_feedrate_opts_s* record);
bool FRO_isFeedrateOptimzationAllowed(Velkor::PARAM* param);
// The operation's tool-path status (2: to be generated again).
void OPR_set_path_status(Velkor::PARAM* operation, int status);
// The operations of a machining feature operation, in an array the caller
// frees with SM_free (null when it holds none).
Velkor::PARAM** MEOP_ask_operations(Velkor::PARAM* meop, int* count);

namespace machina {

// Stand-in: a library entry. Without one set, the library finds the values below.
struct FeedsTableEntry {
    double surfaceSpeed = 120.0;
    double feedPerTooth = 0.1;
    double spindleSpeed = 3820.0;
    double cutFeed = 764.0;
    int cutUnit = 1;
    // By parameter index: percent of the cut feed (0: none given).
    std::vector<std::pair<int, double>> percentages;
};
#ifdef TESSARO_STANDIN
// What the library answers (PARAM_retrieve_feedrate_opts) until the next reset.
void set_feeds_table(const FeedsTableEntry& entry);
void set_feeds_table_result(int result);
const FeedsTableEntry& feeds_table();
int feeds_table_result();
// An operation type without the feed of a parameter index.
void set_feed_inactive(int paramType, int paramIndex);
void set_feedrate_optimization_allowed(bool allowed);
// The status last set (-1: none).
int path_status(Velkor::PARAM* operation);
void set_meop_operations(Velkor::PARAM* meop, std::vector<Velkor::PARAM*> operations);
#endif

} // namespace machina
