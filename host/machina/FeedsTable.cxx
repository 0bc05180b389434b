/*
 * Answers feed queries from one shared state: the index of a feed, whether it is active, the
 * library lookup, path statuses and the operations inside a machining feature operation. The
 * setters in namespace machina fill that state, the global functions read it and record their
 * calls, and a reset restores the defaults. Operations are remembered by tag rather than by
 * pointer, so one that has gone can be noticed when its tag is resolved.
 */
#include "machina/FeedsTable.hxx"

#include <map>
#include <set>
#include <utility>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// The ids are 0 until the initialiser below registers the classes and stores the real ones.
int MILL_mthdClassId = 0;
int DRILL_mthdClassId = 0;
int MEOPClassId = 0;

namespace {

const int feedsTableClasses = [] {
    MILL_mthdClassId = OM::registry::add_host_class_of<MILL_mthd>("Velkor::MILL_mthd", "Velkor::NCMTHD");
    DRILL_mthdClassId = OM::registry::add_host_class_of<DRILL_mthd>("Velkor::DRILL_mthd", "Velkor::NCMTHD");
    MEOPClassId = OM::registry::add_host_class_of<MEOP>("Velkor::MEOP", "Velkor::OPR");
    return 0;
}();

// The feeds a record holds, by parameter index: rapid, approach, engage,
// first cut, step over, retract, return, cut, traversal, departure.
const std::map<int, int> feedIndexes = {{10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4},
                                        {15, 5}, {16, 6}, {17, 7}, {18, 8}, {19, 9}};

struct FeedsTableState {
    machina::FeedsTableEntry entry;
    int result = 0;
    // Pairs of operation type and feed index, not parameter index. A pair that is absent counts as
    // active.
    std::set<std::pair<int, int>> inactive;
    bool optimizationAllowed = true;
    std::map<OM::tag_t, int> pathStatus;
    std::map<OM::tag_t, std::vector<OM::tag_t>> meopOperations;
};

FeedsTableState& feedsTable()
{
    static FeedsTableState instance;
    return instance;
}

const int feedsTableReset = [] {
    // The fresh state also brings back the default library entry and result 0, so a lookup right
    // after a reset succeeds.
    standin::on_reset([] { feedsTable() = FeedsTableState{}; });
    return 0;
}();

} // namespace

} // namespace Velkor

int PARAM_ask_feed_index_of_param_index(int paramIndex)
{
    auto found = Velkor::feedIndexes.find(paramIndex);
    // Parameter 12 gives 2, and parameter 25, which is not in the map, gives -1.
    int index = found == Velkor::feedIndexes.end() ? -1 : found->second;
    standin::record("PARAM_ask_feed_index_of_param_index", standin::args(paramIndex), std::to_string(index));
    return index;
}

bool PARAM_is_feed_index_active(int paramType, int feedIndex)
{
    bool active = !Velkor::feedsTable().inactive.count({paramType, feedIndex});
    standin::record("PARAM_is_feed_index_active", standin::args(paramType, feedIndex), active ? "true" : "false");
    return active;
}

int PARAM_retrieve_feedrate_opts(Velkor::PARAM* param, PARAM_feedrate_opts_s* record)
{
    const Velkor::FeedsTableState& state = Velkor::feedsTable();
    // A null record forces answer 1, which leaves through the early return below before anything
    // is written to the record.
    int result = record ? state.result : 1;
    standin::record("PARAM_retrieve_feedrate_opts", standin::args(param), std::to_string(result));
    // 1 to 5 find nothing; any other answer comes with the entry.
    if (result >= 1 && result <= 5)
        return result;
    record->surfaceSpeed = state.entry.surfaceSpeed;
    record->feedPerTooth = state.entry.feedPerTooth;
    record->spindleSpeed = state.entry.spindleSpeed;
    // Parameter 17 is the cut feed, at index 7. It is the one feed whose value and unit are filled
    // in; the others can get a percentage only.
    const int cut = Velkor::feedIndexes.at(17);
    record->feedValue[cut] = state.entry.cutFeed;
    record->feedUnit[cut] = state.entry.cutUnit;
    // A percentage for parameter 12 goes to feedPercent[2]. Feeds the entry doesn't list keep what
    // the caller put in the record, and parameters without a feed index are skipped.
    for (const auto& [paramIndex, percent] : state.entry.percentages)
        if (auto found = Velkor::feedIndexes.find(paramIndex); found != Velkor::feedIndexes.end())
            record->feedPercent[found->second] = percent;
    return result;
}

bool FRO_isFeedrateOptimzationAllowed(Velkor::PARAM* param)
{
    bool allowed = Velkor::feedsTable().optimizationAllowed;
    standin::record("FRO_isFeedrateOptimzationAllowed", standin::args(param), allowed ? "true" : "false");
    return allowed;
}

void OPR_set_path_status(Velkor::PARAM* operation, int status)
{
    // A call with a null operation is still recorded, but stores no status.
    standin::record("OPR_set_path_status", standin::args(operation, status));
    if (operation)
        Velkor::feedsTable().pathStatus[OM_ask_object_tag(operation)] = status;
}

Velkor::PARAM** MEOP_ask_operations(Velkor::PARAM* meop, int* count)
{
    // Tags are resolved anew on each call, and those without an object are left out. If one of
    // three operations has gone, the count and the array both cover two.
    std::vector<Velkor::PARAM*> live;
    auto found = meop ? Velkor::feedsTable().meopOperations.find(OM_ask_object_tag(meop))
                      : Velkor::feedsTable().meopOperations.end();
    if (found != Velkor::feedsTable().meopOperations.end())
        for (Velkor::OM::tag_t tag : found->second)
            if (Velkor::OM::Object* object = OM_ask_object_of_tag(tag))
                live.push_back(static_cast<Velkor::PARAM*>(object));
    standin::record("MEOP_ask_operations", standin::args(meop), std::to_string(live.size()));
    // The count is set before the empty case returns, so a caller gets 0 along with the null
    // array.
    if (count)
        *count = static_cast<int>(live.size());
    if (live.empty())
        return nullptr;
    auto** operations = static_cast<Velkor::PARAM**>(SM_alloc(live.size() * sizeof(Velkor::PARAM*)));
    for (std::size_t i = 0; i < live.size(); ++i)
        operations[i] = live[i];
    return operations;
}

namespace machina {

void set_feeds_table(const FeedsTableEntry& entry) { Velkor::feedsTable().entry = entry; }
void set_feeds_table_result(int result) { Velkor::feedsTable().result = result; }
const FeedsTableEntry& feeds_table() { return Velkor::feedsTable().entry; }
int feeds_table_result() { return Velkor::feedsTable().result; }
void set_feed_inactive(int paramType, int paramIndex)
{
    // Translates the parameter index to the feed index that the query uses: 14 is stored as 4. A
    // parameter without a feed is ignored.
    auto found = Velkor::feedIndexes.find(paramIndex);
    if (found != Velkor::feedIndexes.end())
        Velkor::feedsTable().inactive.insert({paramType, found->second});
}
void set_feedrate_optimization_allowed(bool allowed) { Velkor::feedsTable().optimizationAllowed = allowed; }

int path_status(Velkor::PARAM* operation)
{
    auto found = operation ? Velkor::feedsTable().pathStatus.find(OM_ask_object_tag(operation))
                           : Velkor::feedsTable().pathStatus.end();
    return found == Velkor::feedsTable().pathStatus.end() ? -1 : found->second;
}

void set_meop_operations(Velkor::PARAM* meop, std::vector<Velkor::PARAM*> operations)
{
    // The new operations replace the earlier ones of this object. Only tags are kept, so the state
    // doesn't own the operations.
    std::vector<Velkor::OM::tag_t>& tags = Velkor::feedsTable().meopOperations[OM_ask_object_tag(meop)];
    tags.clear();
    for (Velkor::PARAM* operation : operations)
        tags.push_back(OM_ask_object_tag(operation));
}

} // namespace machina
