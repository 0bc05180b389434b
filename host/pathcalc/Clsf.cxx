/*
 * Walks the host's ring lists and logs the display and legacy listing calls for tool paths. A list
 * is looked up by its header's address: one filled through ring_append yields those entries, and
 * any other is treated as a geometry list whose entries are built from its items. SLIST_get_next
 * and SLIST_get_node_by_position share that lookup. The listing routines change no state; ed02 and
 * g510 return scripted answers.
 */
#include "pathcalc/Clsf.hxx"

#include <map>
#include <memory>

#include "standin/Standin.hxx"

MTRDAT_s mtrdat;

namespace {

// The defaults let a listing go ahead: 3 from ed02 means go on, and 0 from g510 is not the 2 that
// declines.
struct ClsfListingScript {
    int opened = 3;
    int destination = 0;
};

ClsfListingScript& clsf_listing()
{
    static ClsfListingScript script;
    return script;
}

// Restores the scripted answers and the motion record; the ring and item entries are not touched.
const int clsfListingReset = [] {
    standin::on_reset([] {
        clsf_listing() = ClsfListingScript{};
        mtrdat = MTRDAT_s{};
    });
    return 0;
}();

// Holds borrowed pointers: a node must outlive its place in the list, and ring_clear drops the
// places without freeing the nodes.
std::map<const RING_header_s*, std::vector<SLIST_node_s*>>& ring_entries()
{
    static std::map<const RING_header_s*, std::vector<SLIST_node_s*>> entries;
    return entries;
}

// The entries of a geometry list: one per item, whose user data points to the item's tag.
struct ItemEntries {
    // The nodes point into this vector, so it must not grow or be reassigned while they are in
    // use.
    std::vector<Velkor::OM::tag_t> items;
    std::vector<std::unique_ptr<SLIST_node_s>> nodes;
    std::vector<SLIST_node_s*> order;
};

std::map<const RING_header_s*, ItemEntries>& item_entries()
{
    static std::map<const RING_header_s*, ItemEntries> entries;
    return entries;
}

// A walk from the start sees the items the list holds then.
const std::vector<SLIST_node_s*>& item_nodes(RING_header_s* list, bool fromStart)
{
    ItemEntries& entries = item_entries()[list];
    // Continuing a walk reuses the nodes built at its start, so the caller's node pointer can
    // still be matched.
    if (!fromStart)
        return entries.order;
    // Starting again frees the earlier nodes, so pointers from a previous walk of this list are no
    // longer valid.
    entries.items = machina::list_items(list);
    entries.nodes.clear();
    entries.order.clear();
    // Taken by reference because each node stores the element's address; a copy would be gone
    // after its turn of the loop.
    for (Velkor::OM::tag_t& item : entries.items) {
        entries.nodes.push_back(std::make_unique<SLIST_node_s>(SLIST_node_s{&item}));
        entries.order.push_back(entries.nodes.back().get());
    }
    return entries.order;
}

// A header counts as a ring list from its first ring_append until ring_clear; outside that time
// the geometry items are used.
const std::vector<SLIST_node_s*>& ring_nodes(RING_header_s* list, bool fromStart)
{
    auto found = ring_entries().find(list);
    return found == ring_entries().end() ? item_nodes(list, fromStart) : found->second;
}

std::string clsf_path_name(const CLSF_TP_t* path) { return path ? standin::arg_text(path->name) : "null"; }

} // namespace

SLIST_node_s* SLIST_get_next(RING_header_s* list, SLIST_node_s* node)
{
    // A null node starts a walk and so refreshes a geometry list.
    const std::vector<SLIST_node_s*>& nodes = ring_nodes(list, node == nullptr);
    if (nodes.empty())
        return nullptr;
    if (!node)
        return nodes.front();
    // Stops one short of the end, so the last node, like an unknown one, gives null. The first
    // match wins, so a node should stand in a ring once: in A, B, A the walk would go from the
    // second A back to B.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        if (nodes[i] == node)
            return nodes[i + 1];
    return nullptr;
}

SLIST_node_s* SLIST_get_node_by_position(RING_header_s* list, int position)
{
    SLIST_node_s* node = nullptr;
    // Counts as a walk from the start: on a geometry list it rebuilds the nodes and ends a walk in
    // progress.
    const std::vector<SLIST_node_s*>& nodes = ring_nodes(list, true);
    // Checked for at least 1 before the cast, as a negative position would become a huge unsigned
    // number. Position 1 is index 0.
    if (position >= 1 && static_cast<std::size_t>(position) <= nodes.size())
        node = nodes[static_cast<std::size_t>(position - 1)];
    standin::record("SLIST_get_node_by_position", standin::args(position), node ? "entry" : "null");
    return node;
}

void* SLIST_ask_user_data(SLIST_node_s* node) { return node ? node->userData : nullptr; }

void UI_CLSF_display_path(CLSF_t* clsf, CLSF_TP_t* path)
{
    standin::record("UI_CLSF_display_path", standin::arg_text(clsf ? clsf->file : std::string()) + ", " +
                                                clsf_path_name(path));
}

void UI_CLSF_list_path(CLSF_t* clsf, CLSF_TP_t* path)
{
    standin::record("UI_CLSF_list_path", standin::arg_text(clsf ? clsf->file : std::string()) + ", " +
                                             clsf_path_name(path));
}

int ed02(int* flag)
{
    const int answer = clsf_listing().opened;
    // A null flag is logged as 0, here and in the other listing routines.
    standin::record("ed02", standin::args(flag ? *flag : 0), std::to_string(answer));
    return answer;
}

int g510(int* flag)
{
    const int answer = clsf_listing().destination;
    standin::record("g510", standin::args(flag ? *flag : 0), std::to_string(answer));
    return answer;
}

void ed15(int* flag) { standin::record("ed15", standin::args(flag ? *flag : 0)); }

void ed09(int* flag) { standin::record("ed09", standin::args(flag ? *flag : 0)); }

void um2012(int* flag, CLSF_TP_t* path)
{
    standin::record("um2012", standin::args(flag ? *flag : 0) + ", " + clsf_path_name(path));
}

void g511(int* flag) { standin::record("g511", standin::args(flag ? *flag : 0)); }

void ed03(int* flag) { standin::record("ed03", standin::args(flag ? *flag : 0)); }

namespace pathcalc {

// The first append creates the list's entry, which from then on takes precedence over geometry
// items.
void ring_append(RING_header_s* list, SLIST_node_s* node) { ring_entries()[list].push_back(node); }

void ring_clear(RING_header_s* list) { ring_entries().erase(list); }

// Both answers stay in force over repeated calls until they are set again or reset.
void script_motion_listing(int opened, int destination)
{
    clsf_listing().opened = opened;
    clsf_listing().destination = destination;
}

} // namespace pathcalc
