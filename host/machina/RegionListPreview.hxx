// What the host's cut-region computation of a face-milling operation hands
// a preview of its cut regions: the regions, the planes of their levels and
// the axis normal to them, and the blank bodies; and the interface through
// which it calls that preview.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct CMEM_pool_s;
struct RING_header_s;

// One cut region; its boundary is a ring of curves.
struct CAM_cut_region_s {
    RING_header_s* boundary;
};
RING_header_s* CAM_cut_region_ask_boundary(const CAM_cut_region_s* region);

// The computation's list of regions, walked from its first node; a node may
// carry no region.
struct CAM_region_node_s {
    CAM_region_node_s* next;
    CAM_cut_region_s* region;
};
struct CAM_region_list_s {
    CAM_region_node_s* first;
};

// A list of bodies; `count` bounds the walk.
struct CAM_body_node_s {
    CAM_body_node_s* next;
    Velkor::OM::tag_t body;
};
struct CAM_body_list_s {
    int count;
    CAM_body_node_s* first;
};

namespace Velkor::Cam {

using PlaneOrigin = std::array<double, 3>;
// The origins of the level planes by the kind of level.
using LevelPlanes = std::map<int, std::vector<PlaneOrigin>>;

// The preview that the cut-region computation draws through.
class IPreviewRegionDisplayFtor {
public:
    virtual ~IPreviewRegionDisplayFtor();
    virtual void Refresh() = 0;
    virtual void Display(const CAM_region_list_s* regions, const LevelPlanes* planes, const double axis[3],
                         const CAM_body_list_s* bodies) = 0;
    virtual bool IsOutOfDate() const = 0;
    virtual void SetOutOfDate(bool outOfDate) = 0;
    virtual void RedrawPlanes() = 0;
    virtual int GetPlaneMode() const = 0;
    virtual void SetPlaneMode(int mode) = 0;
    virtual void Clear() = 0;
    virtual void SetShowBlankBodies(bool show) = 0;
    virtual void SetBlankBodies(const CAM_body_list_s* bodies) = 0;

protected:
    IPreviewRegionDisplayFtor() = default;
    IPreviewRegionDisplayFtor(const IPreviewRegionDisplayFtor&) = default;
    IPreviewRegionDisplayFtor& operator=(const IPreviewRegionDisplayFtor&) = default;
};

} // namespace Velkor::Cam

namespace Velkor {
class PARAM;
}

// The cut regions of a face-milling operation, computed now and handed to
// the preview's Display with the level planes, their axis and the
// operation's blank bodies: 0, or an error code (nothing displayed).
[[nodiscard]] int PMOP_fc_display_cut_regions(Velkor::PARAM* operation, Velkor::Cam::IPreviewRegionDisplayFtor* preview);
// The bodies of the operation's geometry of a type (3001: blank) as a host
// list, null when it has none; valid until the next call or reset.
const CAM_body_list_s* PMOP_fc_ask_geometry_bodies(Velkor::PARAM* operation, int type);

namespace machina {

// Stand-in: a region list, and a body list, that own their nodes (and the
// regions' boundaries, in a pool of their own).
class CutRegionList {
public:
    CutRegionList();
    ~CutRegionList();
    CutRegionList(const CutRegionList&) = delete;
    CutRegionList& operator=(const CutRegionList&) = delete;

#ifdef TESSARO_STANDIN
    // A region whose boundary holds the named curves; with none the boundary
    // is empty and cannot be extruded.
    void add_region(const std::vector<std::string>& curves);
    // A node that carries no region.
    void add_empty_node();
#endif
    const CAM_region_list_s* list();

private:
    CMEM_pool_s* m_pool;
    std::vector<CAM_cut_region_s> m_regions;
    std::vector<bool> m_hasRegion;
    std::vector<CAM_region_node_s> m_nodes;
    CAM_region_list_s m_list{};
};

class BodyList {
public:
    explicit BodyList(std::vector<Velkor::OM::tag_t> bodies);
#ifdef TESSARO_STANDIN
    // The count the list declares (the number of bodies by default).
    void set_count(int count) { m_count = count; }
#endif
    const CAM_body_list_s* list();

private:
    std::vector<Velkor::OM::tag_t> m_bodies;
    std::vector<CAM_body_node_s> m_nodes;
    int m_count;
    CAM_body_list_s m_list{};
};

#ifdef TESSARO_STANDIN
// Stand-in: the regions (each the curves of its boundary), level planes and
// axis the operation's computation finds, and the bodies of its geometry.
void set_cut_regions(Velkor::PARAM* operation, const std::vector<std::vector<std::string>>& regions,
                     const Velkor::Cam::LevelPlanes& planes, const std::array<double, 3>& axis);
void set_geometry_bodies(Velkor::PARAM* operation, int type, std::vector<Velkor::OM::tag_t> bodies);
#endif

} // namespace machina
