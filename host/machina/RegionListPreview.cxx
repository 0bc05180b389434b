/*
 * Keeps prepared cut regions and geometry bodies per operation and hands them to a preview as
 * linked lists. The setters in machina fill a shared state keyed by object tag; the display
 * function looks the operation up there and passes what it finds to the preview's Display. The two
 * list classes keep their data in vectors and build the linked nodes only when list() is called,
 * so the returned pointers belong to the list object. A reset drops the whole state and with it
 * the lists handed out before.
 */
#include "machina/RegionListPreview.hxx"

#include <map>
#include <memory>
#include <utility>

#include "kernos/Memory.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

// The default axis is +Z. The regions pointer is filled by set_cut_regions in the same call that
// creates the entry, so an entry found later has a list to ask.
struct OperationCutRegions {
    std::unique_ptr<machina::CutRegionList> regions;
    Velkor::Cam::LevelPlanes planes;
    std::array<double, 3> axis{0.0, 0.0, 1.0};
};

struct CutRegionState {
    std::map<Velkor::OM::tag_t, OperationCutRegions> operations;
    std::map<std::pair<Velkor::OM::tag_t, int>, std::vector<Velkor::OM::tag_t>> bodies;
    // Owns the list most recently returned by PMOP_fc_ask_geometry_bodies, which keeps its raw
    // pointer usable after that function returns.
    std::unique_ptr<machina::BodyList> askedBodies;
};

CutRegionState& cutRegionState()
{
    static CutRegionState state;
    return state;
}

const int RegionListPreviewResetHook = [] {
    standin::on_reset([] { cutRegionState() = CutRegionState{}; });
    return 0;
}();

} // namespace

int PMOP_fc_display_cut_regions(Velkor::PARAM* operation, Velkor::Cam::IPreviewRegionDisplayFtor* preview)
{
    standin::record("PMOP_fc_display_cut_regions", standin::args(operation));
    if (!operation || !preview)
        return 1;
    // An operation without prepared regions is no error: Display is still called, with null
    // regions and planes and the +Z axis, and the answer is 0. Only a null operation or preview
    // gives 1.
    auto found = cutRegionState().operations.find(OM_ask_object_tag(operation));
    OperationCutRegions* computed = found == cutRegionState().operations.end() ? nullptr : &found->second;
    const std::array<double, 3> axis = computed ? computed->axis : std::array<double, 3>{0.0, 0.0, 1.0};
    preview->Display(computed ? computed->regions->list() : nullptr, computed ? &computed->planes : nullptr,
                     axis.data(), PMOP_fc_ask_geometry_bodies(operation, 3001));
    return 0;
}

const CAM_body_list_s* PMOP_fc_ask_geometry_bodies(Velkor::PARAM* operation, int type)
{
    standin::record("PMOP_fc_ask_geometry_bodies", standin::args(operation, type));
    CutRegionState& state = cutRegionState();
    auto found = state.bodies.find({OM_ask_object_tag(operation), type});
    if (found == state.bodies.end() || found->second.empty())
        return nullptr;
    // Replacing the list destroys the previous one, so a caller must finish its walk before asking
    // again, even for another operation or type.
    state.askedBodies = std::make_unique<machina::BodyList>(found->second);
    return state.askedBodies->list();
}

RING_header_s* CAM_cut_region_ask_boundary(const CAM_cut_region_s* region)
{
    standin::record("CAM_cut_region_ask_boundary");
    return region ? region->boundary : nullptr;
}

namespace Velkor::Cam {
IPreviewRegionDisplayFtor::~IPreviewRegionDisplayFtor() = default;
} // namespace Velkor::Cam

namespace machina {

// The pool is created before a region can be added, because add_region allocates the boundary
// rings from it.
CutRegionList::CutRegionList() : m_pool(CMEM_private_create_pool(8, "cut regions", __LINE__, __FILE__)) {}

CutRegionList::~CutRegionList() { CMEM_private_delete_pool(m_pool); }

// Adding can reallocate m_regions, which the nodes point into. Call list() again after adding; a
// list obtained earlier must not be walked any more.
void CutRegionList::add_region(const std::vector<std::string>& curves)
{
    RING_header_s* boundary = GM_create_list(m_pool, 1);
    for (const std::string& curve : curves)
        add_to_list(boundary, geometry_item(curve));
    m_regions.push_back(CAM_cut_region_s{boundary});
    m_hasRegion.push_back(true);
}

// The placeholder region keeps m_regions and m_hasRegion the same length, so one index serves
// both; list() turns the false flag into a null region pointer.
void CutRegionList::add_empty_node()
{
    m_regions.push_back(CAM_cut_region_s{nullptr});
    m_hasRegion.push_back(false);
}

const CAM_region_list_s* CutRegionList::list()
{
    // The vector gets its full size before linking, so the addresses stored in next stay valid.
    // With three regions node 0 points to 1, 1 to 2, and 2 ends with null.
    m_nodes.assign(m_regions.size(), CAM_region_node_s{});
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        m_nodes[i].region = m_hasRegion[i] ? &m_regions[i] : nullptr;
        m_nodes[i].next = i + 1 < m_nodes.size() ? &m_nodes[i + 1] : nullptr;
    }
    m_list.first = m_nodes.empty() ? nullptr : m_nodes.data();
    return &m_list;
}

// m_count reads the size of the member, not of the parameter, which has been moved from by then.
// This relies on m_bodies being declared before m_count.
BodyList::BodyList(std::vector<Velkor::OM::tag_t> bodies)
    : m_bodies(std::move(bodies)), m_count(static_cast<int>(m_bodies.size()))
{
}

const CAM_body_list_s* BodyList::list()
{
    m_nodes.assign(m_bodies.size(), CAM_body_node_s{});
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        m_nodes[i].body = m_bodies[i];
        m_nodes[i].next = i + 1 < m_nodes.size() ? &m_nodes[i + 1] : nullptr;
    }
    // The declared count comes from m_count and may differ from the number of nodes after
    // set_count: two bodies with a count of 5 still link only two nodes.
    m_list = CAM_body_list_s{m_count, m_nodes.empty() ? nullptr : m_nodes.data()};
    return &m_list;
}

void set_cut_regions(Velkor::PARAM* operation, const std::vector<std::vector<std::string>>& regions,
                     const Velkor::Cam::LevelPlanes& planes, const std::array<double, 3>& axis)
{
    // Creates the entry or reuses the existing one; a second call for the same operation replaces
    // its regions, planes and axis rather than adding to them.
    OperationCutRegions& computed = cutRegionState().operations[OM_ask_object_tag(operation)];
    computed.regions = std::make_unique<CutRegionList>();
    for (const std::vector<std::string>& curves : regions)
        computed.regions->add_region(curves);
    computed.planes = planes;
    computed.axis = axis;
}

void set_geometry_bodies(Velkor::PARAM* operation, int type, std::vector<Velkor::OM::tag_t> bodies)
{
    cutRegionState().bodies[{OM_ask_object_tag(operation), type}] = std::move(bodies);
}

} // namespace machina
