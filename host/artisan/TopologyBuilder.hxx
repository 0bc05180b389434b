// The host's topology of a geometry: its shell sets, each a ring of member
// faces (or curves) with the class of each face and of each segment of
// their edges, and the topology primitives that answer for the members.
// The journalled interface "CAM.Topology" rebuilds (6), unifies (7),
// reverses (8) and deletes (9) shell sets.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "numera/Vector.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class Topology;
class TopologyShellSet;

// One segment of an edge: its parameter range and its host edge class.
struct TopologySegment {
    double range[2] = {0.0, 1.0};
    int edgeClass = 0;
};

// An edge of a member: a straight curve from start to end over [0, 1].
struct TopologyEdge {
    OM::tag_t tag = 0;
    OM::tag_t object = 0; // the edge's own object (0: none)
    Point3 start;
    Point3 end;
    std::vector<TopologySegment> segments;
    OM::tag_t face = 0; // its parent face (0: none)
    int sense = 1;
    int faceSense = 1;
    bool faceInverted = false;
};

// A member of a ring: type 70 a face of a solid (planar, with a surface
// when `hasSurface`), 3 a line, 205 not drawn; sense 2 reversed.
struct TopologyMember {
    OM::tag_t tag = 0;
    int type = 70;
    bool hasSurface = true;
    double range[4] = {0.0, 1.0, 0.0, 1.0};
    int sense = 1;
    int faceClass = 0;
    Point3 origin;
    Vector3 normal{0.0, 0.0, 1.0};
    Point3 end{1.0, 0.0, 0.0}; // a line's end point
    std::vector<TopologyEdge> edges;
};

class TopologyShellSet : public JAX_BUILDER {
public:
    // Faces per face class (0 undefined, 1 same, 2 opposite).
    int GetFaceCount(int faceClass) const;
    // Edge segments per edge choice (0 to 8: undefined, nonmanifold,
    // exterior, interior, inconsistent, complex, tangent, concave, convex).
    int GetEdgeCount(int choice) const;
    bool GetReversed() const { return m_reversed; }
    int GetNumberOfItems() const { return static_cast<int>(m_members.size()); }
    // The topology's display options, as the shell set answers them.
    bool GetRefresh() const;
    bool GetShowMaterialSide() const;
    double GetAngleTolerance() const { return m_angleDegrees; }
    Vector3 GetReferenceDirection() const { return m_reference; }
    int GetEdgeContext() const { return 7; }
#ifdef TESSARO_STANDIN
    const std::vector<TopologyMember>& GetMembers() const { return m_members; }
#endif
    bool HasSelectionIntent() const { return m_selectionIntent; }
    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void AddMember(const TopologyMember& member) { m_members.push_back(member); }
#endif
    std::vector<TopologyMember>& members() { return m_members; }
#ifdef TESSARO_STANDIN
    void SetSelectionIntent(bool intent) { m_selectionIntent = intent; }
    void SetReversed(bool reversed) { m_reversed = reversed; }
    void SetTopology(Topology* topology) { m_topology = topology; }
#endif
    const std::string& name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<TopologyMember> m_members;
    bool m_reversed = false;
    bool m_selectionIntent = false;
    double m_angleDegrees = 5.0;
    Vector3 m_reference{0.0, 0.0, 1.0};
    Topology* m_topology = nullptr;
    std::string m_name;
};

// The distance and angle tolerance widgets are bound to the properties
// "distance_tolerance" and "angle_tolerance".
class Topology : public JAX_BUILDER {
public:
    // The shell sets, in order (a list of their tags).
    UICOMPJA_list* GetShellList();
    void SetShowMaterialSide(bool show);
    void SetRefresh(bool refresh);
    bool GetShowMaterialSide() const { return m_showMaterialSide; }
    bool GetRefresh() const { return m_refresh; }
    // The place of a shell set in the shell list, or -1.
    int GetShellIndex(const TopologyShellSet* set);
    bool GetShellSetsDeletable();
    bool HasSelectionIntent(const TopologyShellSet* set);

    const char* WidgetProperty(const char* attributeName) const override;
    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up: a new shell set at the end, owned by the topology;
    // whether sets may be deleted; the shell sets a rebuild leaves (-1: all).
    TopologyShellSet* AddShellSet(const std::string& name);
    void SetShellSetsDeletable(bool deletable) { m_deletable = deletable; }
    void SetSetsAfterRebuild(int count) { m_afterRebuild = count; }
#endif
    std::vector<TopologyShellSet*> shell_sets();
    // What the journalled operations do.
    int Rebuild();
    int Unify(int index);
    [[nodiscard]] int Reverse(int index);
#ifdef TESSARO_STANDIN
    [[nodiscard]] int DeleteShellSet(int index);
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    UICOMPJA_list* m_list = nullptr;
    bool m_showMaterialSide = false;
    bool m_refresh = false;
    bool m_deletable = true;
    int m_afterRebuild = -1;
};

} // namespace Velkor::CamBuilder

// The topology primitives over the stand-in's shell sets. A ring is its
// shell set; a cursor starts at 0.
struct CTP_member_s {
    Velkor::OM::tag_t object = 0;
    int type = 0;
    bool hasSurface = false;
    double range[4] = {0.0, 0.0, 0.0, 0.0};
    int sense = 0;
};
bool CTP_ask_next_member(const Velkor::CamBuilder::TopologyShellSet* ring, int* cursor, CTP_member_s* member);
// Face class: 0 undefined, 1 same, 2 opposite.
int CTP_classify_face(const Velkor::CamBuilder::TopologyShellSet* ring, Velkor::OM::tag_t face);
// Up to `most` edges of a member in a context; answers how many.
int CAMGEOM_ask_edges(Velkor::OM::tag_t member, int context, int most, Velkor::OM::tag_t* edges);
// Segment `number` (from 1) of an edge; false past the last.
bool CTP_ask_edge_segment(Velkor::OM::tag_t edge, int number, double range[2]);
int CTP_classify_edge(Velkor::OM::tag_t edge, const double range[2], double angleTolerance);
// The edge's own object (0: none) and its parameter range.
Velkor::OM::tag_t CTP_ask_pxeid(Velkor::OM::tag_t edge, double range[2]);
// The parent face of an edge (0: none), the edge's sense, the face's sense and inversion.
Velkor::OM::tag_t CTP_ask_parent(Velkor::OM::tag_t edge, int* edgeSense, int* faceSense, bool* faceInverted);
void CAMGEOM_eval_curve(Velkor::OM::tag_t curve, double parameter, double point[3], double derivative[3]);
// Request 7: the point and unit normal of a surface at its parameters.
void CAMGEOM_eval_surf(Velkor::OM::tag_t surface, const double uv[2], int request, double point[3], double normal[3]);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: a face of a solid named `name` (a planar
// face with a surface) as the shell set's next member, of a face class; an
// edge of the set's last member, its own object a line of that name, with
// one segment of equal length per edge class given (one segment: the whole
// edge).
void add_topology_face(Velkor::CamBuilder::TopologyShellSet* set, const std::string& name, int faceClass);
void add_topology_edge(Velkor::CamBuilder::TopologyShellSet* set, const std::string& name,
                       const std::vector<int>& edgeClasses);
#endif
} // namespace artisan
