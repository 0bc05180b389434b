#include "machina/RegionListPreview.hxx"

#include <utility>

#include "kernos/Memory.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

RING_header_s* CAM_cut_region_ask_boundary(const CAM_cut_region_s* region)
{
    standin::record("CAM_cut_region_ask_boundary");
    return region ? region->boundary : nullptr;
}

namespace Velkor::Cam {
IPreviewRegionDisplayFtor::~IPreviewRegionDisplayFtor() = default;
} // namespace Velkor::Cam

namespace machina {

CutRegionList::CutRegionList() : m_pool(CMEM_private_create_pool(8, "cut regions", __LINE__, __FILE__)) {}

CutRegionList::~CutRegionList() { CMEM_private_delete_pool(m_pool); }

void CutRegionList::add_region(const std::vector<std::string>& curves)
{
    RING_header_s* boundary = GM_create_list(m_pool, 1);
    for (const std::string& curve : curves)
        add_to_list(boundary, geometry_item(curve));
    m_regions.push_back(CAM_cut_region_s{boundary});
    m_hasRegion.push_back(true);
}

void CutRegionList::add_empty_node()
{
    m_regions.push_back(CAM_cut_region_s{nullptr});
    m_hasRegion.push_back(false);
}

const CAM_region_list_s* CutRegionList::list()
{
    m_nodes.assign(m_regions.size(), CAM_region_node_s{});
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        m_nodes[i].region = m_hasRegion[i] ? &m_regions[i] : nullptr;
        m_nodes[i].next = i + 1 < m_nodes.size() ? &m_nodes[i + 1] : nullptr;
    }
    m_list.first = m_nodes.empty() ? nullptr : m_nodes.data();
    return &m_list;
}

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
    m_list = CAM_body_list_s{m_count, m_nodes.empty() ? nullptr : m_nodes.data()};
    return &m_list;
}

} // namespace machina
