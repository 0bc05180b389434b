/*
 * Models a topology as a list of shell sets whose members are faces or curves, with classified
 * edge segments on them. Topology owns the list and the sets, and the journal handlers call its
 * rebuild, unify, reverse and delete operations. The free functions at the end know objects only
 * by tag, so they search the register of live shell sets, which AddShellSet fills and the set's
 * cascade_destroy clears. A set must therefore be in both the topology's list and the register to
 * be fully visible. The last two functions fill a set with simple geometry: a face first, then its
 * edges.
 */
#include "artisan/TopologyBuilder.hxx"

#include <algorithm>
#include <cmath>

#include "artisan/ObjectList.hxx"
#include "blocks/ScSelection.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Both class numbers are used later: this one to check journal arguments, the next to create shell
// sets.
const int topologyClass = OM::registry::add_host_class_of<Topology>("Velkor::CamBuilder::Topology", "Velkor::JAX_BUILDER");
const int topologyShellSetClass =
    OM::registry::add_host_class_of<TopologyShellSet>("Velkor::CamBuilder::TopologyShellSet", "Velkor::JAX_BUILDER");

// The host edge classes each edge choice counts.
const std::vector<int> TopologyChoiceClasses[] = {{0}, {1}, {3}, {4, 5, 6, 7, 8}, {4}, {5}, {6}, {7}, {8}};

// Every live shell set, for the primitives that answer by tag.
std::vector<TopologyShellSet*>& liveShellSets()
{
    // Holds plain pointers without ownership, so a set has to leave this list before its memory
    // goes.
    static std::vector<TopologyShellSet*> sets;
    return sets;
}

// Searches every live set, not just one topology's. The result points into the set's own member
// list, so it must not be kept across a change to that list.
const TopologyMember* FindTopologyMember(OM::tag_t tag)
{
    for (TopologyShellSet* set : liveShellSets())
        for (const TopologyMember& member : set->GetMembers())
            if (member.tag == tag)
                return &member;
    return nullptr;
}

// Compares the edge's topology tag, not the tag of the part edge in its object field;
// CTP_ask_pxeid leads from the first to the second.
const TopologyEdge* FindTopologyEdge(OM::tag_t tag)
{
    for (TopologyShellSet* set : liveShellSets())
        for (const TopologyMember& member : set->GetMembers())
            for (const TopologyEdge& edge : member.edges)
                if (edge.tag == tag)
                    return &edge;
    return nullptr;
}

Topology* JournalledTopology(const std::vector<JAM::Argument>& arguments)
{
    return scribe::object_argument<Topology>(arguments, topologyClass);
}

// Operations 7 to 9: (topology, shell index); 1 for a wrong argument.
void InstallShellOperation(int number, int (Topology::*operation)(int))
{
    // The member pointer is captured by value, because the handler runs long after this function
    // has returned.
    scribe::set_default_handler("CAM.Topology", number, [operation](std::vector<JAM::Argument>& arguments) {
        Topology* topology = JournalledTopology(arguments);
        const int* index = scribe::argument<int>(arguments, 1);
        if (!topology || !index)
            return 1;
        return (topology->*operation)(*index);
    });
}

// A lambda initialises the constant so that the four handlers are installed at start-up, before a
// journal can be played.
const int topologyJournal = [] {
    // 6 (topology): rebuilds with the tolerances the builder holds.
    scribe::set_default_handler("CAM.Topology", 6, [](std::vector<JAM::Argument>& arguments) {
        Topology* topology = JournalledTopology(arguments);
        return topology ? topology->Rebuild() : 1;
    });
    InstallShellOperation(7, &Topology::Unify);
    InstallShellOperation(8, &Topology::Reverse);
    InstallShellOperation(9, &Topology::DeleteShellSet);
    return 0;
}();

} // namespace

int TopologyShellSet::GetFaceCount(int faceClass) const
{
    // The type test keeps out curves, whose faceClass would otherwise be counted as well.
    return static_cast<int>(std::count_if(m_members.begin(), m_members.end(), [faceClass](const TopologyMember& member) {
        return member.type == 70 && member.faceClass == faceClass;
    }));
}

// Counts segments, not edges. An edge with segments of classes 4, 6 and 0 adds 2 to choice 3,
// which covers classes 4 to 8, and 1 to choice 0.
int TopologyShellSet::GetEdgeCount(int choice) const
{
    // The choice indexes a table of nine entries, so anything outside 0 to 8 must stop here.
    if (choice < 0 || choice > 8)
        return 0;
    const std::vector<int>& classes = TopologyChoiceClasses[choice];
    int count = 0;
    for (const TopologyMember& member : m_members)
        for (const TopologyEdge& edge : member.edges)
            for (const TopologySegment& segment : edge.segments)
                count += std::find(classes.begin(), classes.end(), segment.edgeClass) != classes.end() ? 1 : 0;
    return count;
}

// The flag belongs to the topology; a set without one answers false.
bool TopologyShellSet::GetRefresh() const { return m_topology && m_topology->GetRefresh(); }

bool TopologyShellSet::GetShowMaterialSide() const { return m_topology && m_topology->GetShowMaterialSide(); }

void TopologyShellSet::cascade_destroy()
{
    // Must happen before the object goes, or the next search by tag would follow a dangling
    // pointer.
    std::erase(liveShellSets(), this);
    JAX_BUILDER::cascade_destroy();
}

UICOMPJA_list* Topology::GetShellList()
{
    // Made on first use, so the other methods go through this getter instead of reading m_list,
    // which can be null.
    if (!m_list)
        m_list = artisan::make_object_list();
    return m_list;
}

void Topology::SetShowMaterialSide(bool show)
{
    standin::record("CamBuilder::Topology::SetShowMaterialSide", standin::args(this, show));
    m_showMaterialSide = show;
}

void Topology::SetRefresh(bool refresh)
{
    standin::record("CamBuilder::Topology::SetRefresh", standin::args(this, refresh));
    m_refresh = refresh;
}

// Gives the position in the shell list, or -1 for a null set or one that is not listed. The loop
// ends at the first match because index is then no longer negative.
int Topology::GetShellIndex(const TopologyShellSet* set)
{
    int index = -1;
    const std::vector<OM::tag_t>& tags = GetShellList()->tags();
    if (set)
        for (std::size_t at = 0; at < tags.size() && index < 0; ++at)
            index = tags[at] == OM_ask_object_tag(set) ? static_cast<int>(at) : -1;
    standin::record("CamBuilder::Topology::GetShellIndex", standin::args(this, set), std::to_string(index));
    return index;
}

bool Topology::GetShellSetsDeletable()
{
    standin::record("CamBuilder::Topology::GetShellSetsDeletable", standin::args(this), standin::arg_text(m_deletable));
    return m_deletable;
}

bool Topology::HasSelectionIntent(const TopologyShellSet* set)
{
    // A null set is answered with false, and the question is still logged.
    const bool intent = set && set->HasSelectionIntent();
    standin::record("CamBuilder::Topology::HasSelectionIntent", standin::args(this, set), standin::arg_text(intent));
    return intent;
}

// Translates a member name to the property name behind it. A null or unknown name gives null.
const char* Topology::WidgetProperty(const char* attributeName) const
{
    const std::string name = attributeName ? attributeName : "";
    if (name == "m_distanceTolerance")
        return "distance_tolerance";
    if (name == "m_angleTolerance")
        return "angle_tolerance";
    return nullptr;
}

// The set is named and tied to this topology before it is listed, so whoever finds it through the
// list sees it complete. The topology keeps ownership of the returned set.
TopologyShellSet* Topology::AddShellSet(const std::string& name)
{
    auto* set = static_cast<TopologyShellSet*>(OM::registry::create(topologyShellSetClass, 1, nullptr));
    set->SetTopology(this);
    set->SetName(name);
    liveShellSets().push_back(set);
    GetShellList()->Append(OM_ask_object_tag(set));
    return set;
}

// Returns a separate vector of pointers, so a caller can delete sets while walking it. Tags that
// do not lead to a shell set are skipped.
std::vector<TopologyShellSet*> Topology::shell_sets()
{
    std::vector<TopologyShellSet*> sets;
    for (OM::tag_t tag : GetShellList()->tags())
        if (auto* set = dynamic_cast<TopologyShellSet*>(OM_ask_object_of_tag(tag)))
            sets.push_back(set);
    return sets;
}

int Topology::Rebuild()
{
    standin::record("CamBuilder::Topology::Rebuild", standin::args(this));
    // A negative m_afterRebuild leaves the list alone. Otherwise sets are dropped from the end
    // until that many remain: with five sets and a value of 3, indexes 4 and 3 go. Testing the
    // result of DeleteShellSet ends the loop when nothing could be removed, which would otherwise
    // repeat forever.
    if (m_afterRebuild >= 0)
        while (GetShellList()->Size() > m_afterRebuild && DeleteShellSet(GetShellList()->Size() - 1) == 0) {
        }
    return 0;
}

// Gives every face of the set class 1 and leaves curves as they are. Returns 1 when the index
// leads to no shell set.
int Topology::Unify(int index)
{
    auto* set = dynamic_cast<TopologyShellSet*>(OM_ask_object_of_tag(GetShellList()->At(index)));
    if (!set)
        return 1;
    for (TopologyMember& member : set->members())
        if (member.type == 70)
            member.faceClass = 1;
    return 0;
}

int Topology::Reverse(int index)
{
    auto* set = dynamic_cast<TopologyShellSet*>(OM_ask_object_of_tag(GetShellList()->At(index)));
    if (!set)
        return 1;
    set->SetReversed(!set->GetReversed());
    // Senses 1 and 2 change places, so a second call restores them. Any other value becomes 2.
    for (TopologyMember& member : set->members())
        member.sense = member.sense == 2 ? 1 : 2;
    return 0;
}

int Topology::DeleteShellSet(int index)
{
    // The object is fetched before the removal, since afterwards the same index would name the
    // next set.
    OM::Object* set = OM_ask_object_of_tag(GetShellList()->At(index));
    if (!set || !GetShellList()->Remove(index))
        return 1;
    // Deleted only once its tag is out of the list, so the list never offers a set that this call
    // has destroyed.
    OM_delete_object(set);
    return 0;
}

void Topology::cascade_destroy()
{
    // The sets go before the list because shell_sets finds them through it. It also makes a list
    // when there was none, which is why m_list is tested only afterwards.
    for (TopologyShellSet* set : shell_sets())
        OM_delete_object(set);
    if (m_list)
        OM_delete_object(m_list);
    m_list = nullptr;
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

// Walks a set one member per call: start the cursor at 0 and repeat until the answer is false. At
// the end, or with a null or negative cursor, member is left untouched.
bool CTP_ask_next_member(const CB::TopologyShellSet* ring, int* cursor, CTP_member_s* member)
{
    const bool more = ring && cursor && *cursor >= 0 && *cursor < ring->GetNumberOfItems();
    if (more) {
        const CB::TopologyMember& next = ring->GetMembers()[static_cast<std::size_t>(*cursor)];
        member->object = next.tag;
        member->type = next.type;
        // Only a member of type 70 can report a surface, whatever its own flag says.
        member->hasSurface = next.type == 70 && next.hasSurface;
        std::copy(next.range, next.range + 4, member->range);
        member->sense = next.sense;
        ++*cursor;
    }
    standin::record("CTP_ask_next_member", standin::args(ring, cursor ? *cursor : -1), standin::arg_text(more));
    return more;
}

// The shell set argument is ignored; the face is looked up among all live sets. An unknown tag
// gives class 0.
int CTP_classify_face(const CB::TopologyShellSet*, tag_t face)
{
    const CB::TopologyMember* member = CB::FindTopologyMember(face);
    const int faceClass = member ? member->faceClass : 0;
    standin::record("CTP_classify_face", standin::args(face), std::to_string(faceClass));
    return faceClass;
}

int CAMGEOM_ask_edges(tag_t member, int context, int most, tag_t* edges)
{
    const CB::TopologyMember* found = CB::FindTopologyMember(member);
    int count = 0;
    if (found)
        for (const CB::TopologyEdge& edge : found->edges)
            if (count < most)
                edges[count++] = edge.tag;
    standin::record("CAMGEOM_ask_edges", standin::args(member, context, most), std::to_string(count));
    return count;
}

// Segments are numbered from 1, so a caller counts up until the answer is false. The range is
// written only when the segment exists.
bool CTP_ask_edge_segment(tag_t edge, int number, double range[2])
{
    const CB::TopologyEdge* found = CB::FindTopologyEdge(edge);
    const bool exists = found && number >= 1 && number <= static_cast<int>(found->segments.size());
    if (exists) {
        range[0] = found->segments[static_cast<std::size_t>(number - 1)].range[0];
        range[1] = found->segments[static_cast<std::size_t>(number - 1)].range[1];
    }
    return exists;
}

int CTP_classify_edge(tag_t edge, const double range[2], double angleTolerance)
{
    int edgeClass = 0;
    if (const CB::TopologyEdge* found = CB::FindTopologyEdge(edge))
        for (const CB::TopologySegment& segment : found->segments)
            if (segment.range[0] == range[0] && segment.range[1] == range[1])
                edgeClass = segment.edgeClass;
    standin::record("CTP_classify_edge", standin::args(edge, range[0], range[1], angleTolerance),
                    std::to_string(edgeClass));
    return edgeClass;
}

// The range is 0 to 1 for every edge, known or not, matching the parameters the segments are
// divided over.
tag_t CTP_ask_pxeid(tag_t edge, double range[2])
{
    const CB::TopologyEdge* found = CB::FindTopologyEdge(edge);
    range[0] = 0.0;
    range[1] = 1.0;
    return found ? found->object : 0;
}

// All three outputs are written even for an unknown edge, as 0, 0 and false.
tag_t CTP_ask_parent(tag_t edge, int* edgeSense, int* faceSense, bool* faceInverted)
{
    const CB::TopologyEdge* found = CB::FindTopologyEdge(edge);
    *edgeSense = found ? found->sense : 0;
    *faceSense = found ? found->faceSense : 0;
    *faceInverted = found && found->faceInverted;
    return found ? found->face : 0;
}

// Treats edges and curve members alike as a straight line from start to end over the parameters 0
// to 1, trying edges first. From (2, 0, 0) to (12, 5, 0), parameter 0.5 gives the point (7, 2.5,
// 0).
void CAMGEOM_eval_curve(tag_t curve, double parameter, double point[3], double derivative[3])
{
    Velkor::Point3 start;
    Velkor::Point3 end;
    if (const CB::TopologyEdge* edge = CB::FindTopologyEdge(curve)) {
        start = edge->start;
        end = edge->end;
    } else if (const CB::TopologyMember* member = CB::FindTopologyMember(curve)) {
        start = member->origin;
        end = member->end;
    }
    // The derivative of a straight line is the same at every parameter, and the point below is
    // computed from it.
    derivative[0] = end.x - start.x;
    derivative[1] = end.y - start.y;
    derivative[2] = end.z - start.z;
    point[0] = start.x + parameter * derivative[0];
    point[1] = start.y + parameter * derivative[1];
    point[2] = start.z + parameter * derivative[2];
    standin::record("CAMGEOM_eval_curve", standin::args(curve, parameter));
}

void CAMGEOM_eval_surf(tag_t surface, const double uv[2], int request, double point[3], double normal[3])
{
    const CB::TopologyMember* member = CB::FindTopologyMember(surface);
    const Velkor::Point3 origin = member ? member->origin : Velkor::Point3{};
    const Velkor::Vector3 axis = member ? member->normal : Velkor::Vector3{0.0, 0.0, 1.0};
    // The parameters are added directly to X and Y, whichever way the normal points: uv (3, 4)
    // from origin (1, 0, 0) gives (4, 4, 0).
    point[0] = origin.x + uv[0];
    point[1] = origin.y + uv[1];
    point[2] = origin.z;
    normal[0] = axis.x;
    normal[1] = axis.y;
    normal[2] = axis.z;
    standin::record("CAMGEOM_eval_surf", standin::args(surface, uv[0], uv[1], request));
}

namespace artisan {

void add_topology_face(CB::TopologyShellSet* set, const std::string& name, int faceClass)
{
    CB::TopologyMember member;
    member.tag = blocks::make_part_entity(name, 70, 0);
    member.faceClass = faceClass;
    // The member count before adding becomes X, so the first face lies at 0, the second at 1, and
    // no two origins coincide in a set built this way.
    member.origin = Velkor::Point3{static_cast<double>(set->GetNumberOfItems()), 0.0, 0.0};
    set->AddMember(member);
}

// The edge goes to the member added last, so its face must be added first; an empty set is left
// unchanged.
void add_topology_edge(CB::TopologyShellSet* set, const std::string& name, const std::vector<int>& edgeClasses)
{
    if (set->members().empty())
        return;
    CB::TopologyMember& member = set->members().back();
    CB::TopologyEdge edge;
    // Two entities are made for one edge: the part edge, and the topology edge whose tag the
    // searches use.
    edge.object = blocks::make_part_entity(name, 3, 0);
    edge.tag = blocks::make_edge(name + " (topology)");
    edge.start = member.origin;
    edge.end = Velkor::Point3{member.origin.x + 10.0, member.origin.y + 5.0, 0.0};
    edge.face = member.tag;
    const double count = static_cast<double>(edgeClasses.size());
    // Divides 0 to 1 evenly among the classes: three give 0 to 1/3, 1/3 to 2/3 and 2/3 to 1. With
    // no classes the loop does not run, so nothing is divided by zero.
    for (std::size_t at = 0; at < edgeClasses.size(); ++at)
        edge.segments.push_back({{static_cast<double>(at) / count, static_cast<double>(at + 1) / count}, edgeClasses[at]});
    member.edges.push_back(edge);
}

} // namespace artisan
