/*
 * Models the wire-EDM data of parameter objects and the temporary features their boundaries are
 * read into. Declared state is kept per object tag; the setters at the end fill it and the query
 * functions read it. A feature is created empty, stored in its operation or group by the caller,
 * filled with rings by WE_new_read_geom, and freed by WEOP_delete_feature. A set of live feature
 * addresses guards reading and deleting, because the holder keeps its pointer after the feature is
 * gone.
 */
#include "machina/WedmGeometry.hxx"

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

// The attribute's offset inside the parameter object, as the library's own
// attribute tables take theirs.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace Velkor {

struct WE_bnd_ring_s {
    std::vector<std::array<double, 3>> points;
};

OM::AttributeId WEOP::geomAttId;
int WEOPClassId = 0;

// WEOP names this struct as a friend, which lets offsetof reach the private m_geom member.
struct WeopLayout {
    static constexpr std::size_t GeomOffset = offsetof(WEOP, m_geom);
};

namespace {

// The class id and attribute id are passed by address, since the class id is still 0 here and is
// assigned by the initialiser below.
OM::ClassAttributeStruct weopGeomAttribute = OM::registry::host_attribute(
    &WEOPClassId, &WEOP::geomAttId, "geom", static_cast<std::uint32_t>(WeopLayout::GeomOffset), 1, OM::KindPointer);

const int weopClass = [] {
    // The class id must be set before the attribute is added, because the attribute is registered
    // under that id.
    WEOPClassId = OM::registry::add_host_class_of<WEOP>("Velkor::WEOP", "Velkor::OPR");
    OM::registry::add_host_attribute(WEOPClassId, &weopGeomAttribute);
    OM::registry::add_host_class_of<WEGEOM>("Velkor::WEGEOM", "Velkor::PARAM");
    return 0;
}();

// What a scenario or test declares of one parameter object, by tag: the
// object's own state, which stays through a reset as the object does (tags
// are never given twice).
struct WedmState {
    int cutType = 0;
    int passes = 1;
    // Answers by query code. The geometry query and the boundary query share this map, so one
    // entry serves both.
    std::map<int, int> queries;
    bool geometry = false;
    bool innerBoundary = false;
    std::vector<OM::tag_t> copied;
};

std::map<OM::tag_t, WedmState>& wedmStates()
{
    static std::map<OM::tag_t, WedmState> states;
    return states;
}

// Looking up an unknown tag creates its state with the defaults, so even a plain query adds an
// entry. Map nodes do not move, so the pointer stays valid when other objects are added.
WedmState* stateOf(PARAM* param) { return param ? &wedmStates()[OM_ask_object_tag(param)] : nullptr; }

// Features are real state: a reset does not forget those still alive.
std::set<const WE_feature_s*>& liveFeatures()
{
    // Holds addresses only. Membership is tested before a held feature is dereferenced, as the
    // pointer in its holder may outlive it.
    static std::set<const WE_feature_s*> live;
    return live;
}

std::set<const WE_feature_s*>& deletedFeatures()
{
    static std::set<const WE_feature_s*> deleted;
    return deleted;
}

WEOP* weopOf(PARAM* param)
{
    // The class test makes the static_cast valid; null and objects of other classes give null,
    // which callers use to try the group class next.
    return param && OM::registry::is_subclass(param->GetClassId(), WEOPClassId) ? static_cast<WEOP*>(param) : nullptr;
}

WEGEOM* wegeomOf(PARAM* param)
{
    return OM::registry::is_a(param, "Velkor::WEGEOM") ? static_cast<WEGEOM*>(param) : nullptr;
}

// The feature the object holds: an operation's attribute, a group's own.
WE_feature_s* heldFeature(PARAM* param)
{
    if (WEOP* weop = weopOf(param))
        return weop->AskGeometryFeature();
    WEGEOM* group = wegeomOf(param);
    return group ? group->HeldFeature() : nullptr;
}

// Corners run counter-clockwise in the plane z = 0, centred on the origin: half 10 gives a square
// of side 20 from (-10, -10) to (10, 10). The caller owns the ring.
WE_bnd_ring_s* squareRing(double half)
{
    auto* ring = new WE_bnd_ring_s;
    ring->points = {{{-half, -half, 0.0}}, {{half, -half, 0.0}}, {{half, half, 0.0}}, {{-half, half, 0.0}}};
    return ring;
}

void freeRings(WE_feature_s* feature)
{
    // Iterating by reference clears the slots themselves, so a feature that is read again holds no
    // pointer to a freed ring.
    for (WE_bnd_ring_s*& ring : feature->rings) {
        delete ring;
        ring = nullptr;
    }
}

std::string ringText(const WE_bnd_ring_s* ring)
{
    return ring ? std::to_string(ring->points.size()) + " points" : "null";
}

} // namespace

void WEOP::AttachCustomData(OM::Object* list)
{
    standin::record("IBndCustomData::AttachCustomData", standin::args(this, list));
    m_customData = list;
}

void WEOP::DetachCustomData()
{
    standin::record("IBndCustomData::DetachCustomData", standin::args(this));
    m_customData = nullptr;
}

void WEGEOM::SetWedmFeature(WE_feature_s* feature)
{
    standin::record("IWedmFeatureGeom::SetWedmFeature", standin::args(this, feature));
    // Only the pointer is stored: a feature held before is not deleted, and ownership is not
    // taken.
    m_feature = feature;
}

WE_feature_s* WEGEOM::AskWedmFeature()
{
    standin::record("IWedmFeatureGeom::AskWedmFeature", standin::args(this), standin::arg_text(m_feature));
    return m_feature;
}

void WEGEOM::AttachCustomData(OM::Object* list)
{
    standin::record("IBndCustomData::AttachCustomData", standin::args(this, list));
    m_customData = list;
}

void WEGEOM::DetachCustomData()
{
    standin::record("IBndCustomData::DetachCustomData", standin::args(this));
    m_customData = nullptr;
}

} // namespace Velkor

using Velkor::PARAM;
using Velkor::WE_feature_s;

int WEOP__ask_cut_type(PARAM* param)
{
    const int cutType = param ? Velkor::stateOf(param)->cutType : 0;
    standin::record("WEOP__ask_cut_type", standin::args(param), std::to_string(cutType));
    return cutType;
}

int WEOP__ask_num_passes(PARAM* param)
{
    // An object with no declared state answers 1 from the default; only a null object answers 0.
    const int passes = param ? Velkor::stateOf(param)->passes : 0;
    standin::record("WEOP__ask_num_passes", standin::args(param), std::to_string(passes));
    return passes;
}

int WEOP_ask_geometry_query(PARAM* param, int code)
{
    int answer = 0;
    if (param) {
        const auto& queries = Velkor::stateOf(param)->queries;
        const auto found = queries.find(code);
        // A code with no scripted answer gives 0, whatever geometry the object has.
        answer = found == queries.end() ? 0 : found->second;
    }
    standin::record("WEOP_ask_geometry_query", standin::args(param, code), std::to_string(answer));
    return answer;
}

int WEOP_ask_boundary_query(PARAM* param, int code)
{
    int answer = 0;
    if (param) {
        const auto& queries = Velkor::stateOf(param)->queries;
        const auto found = queries.find(code);
        // A scripted answer wins, even a scripted 0. Otherwise the code itself is not looked at,
        // and the inner boundary flag alone decides between 1 and 0.
        answer = found != queries.end() ? found->second : (Velkor::stateOf(param)->innerBoundary ? 1 : 0);
    }
    standin::record("WEOP_ask_boundary_query", standin::args(param, code), std::to_string(answer));
    return answer;
}

void WEOP_delete_feature(PARAM* param)
{
    WE_feature_s* feature = Velkor::heldFeature(param);
    // A feature deleted already stays deleted: the host does not look twice.
    const bool live = feature && Velkor::liveFeatures().count(feature);
    standin::record("WEOP_delete_feature", standin::args(param), live ? "deleted" : "none");
    if (!live)
        return;
    // The rings belong to the feature, which has no destructor to free them, so they must go
    // before the feature is deleted. The holder's pointer is left as it was, and a second call
    // finds the address no longer live and does nothing.
    Velkor::freeRings(feature);
    Velkor::liveFeatures().erase(feature);
    Velkor::deletedFeatures().insert(feature);
    delete feature;
}

WE_feature_s* WEOP_create_feature(PARAM* param)
{
    // Both rings start null, which lets freeRings run on a feature that was never read into. The
    // feature is not stored in the object here.
    auto* feature = new WE_feature_s{{nullptr, nullptr}};
    Velkor::liveFeatures().insert(feature);
    Velkor::deletedFeatures().erase(feature);
    standin::record("WEOP_create_feature", standin::args(param));
    return feature;
}

void WE_new_read_geom(PARAM* param, WE_feature_s* feature)
{
    standin::record("WE_new_read_geom", standin::args(param, feature));
    // The address is checked against the live set before any access, so a stale feature pointer
    // leaves the call without effect.
    if (!param || !feature || !Velkor::liveFeatures().count(feature))
        return;
    // Old rings are freed first, so repeated reads do not leak, and an object without geometry
    // leaves both slots null.
    Velkor::freeRings(feature);
    const Velkor::WedmState& state = *Velkor::stateOf(param);
    if (state.geometry)
        feature->rings[0] = Velkor::squareRing(10.0);
    // The inner ring needs both flags: with an inner boundary declared but no geometry, neither
    // ring is made. With both, a square of side 4 lies inside one of side 20.
    if (state.geometry && state.innerBoundary)
        feature->rings[1] = Velkor::squareRing(2.0);
}

void WE_BND_display(Velkor::WE_bnd_ring_s* outer, Velkor::WE_bnd_ring_s* inner)
{
    standin::record("WE_BND_display", Velkor::ringText(outer) + ", " + Velkor::ringText(inner));
}

Velkor::Cam::IBndCustomData* WEOP_ask_bnd_custom_data(PARAM* param)
{
    // The implicit conversion from WEOP or WEGEOM adjusts the pointer to the interface base and
    // keeps null as null, so the test below still works.
    Velkor::Cam::IBndCustomData* data = Velkor::weopOf(param);
    if (!data)
        data = Velkor::wegeomOf(param);
    standin::record("WEOP_ask_bnd_custom_data", standin::args(param), data ? "interface" : "null");
    return data;
}

Velkor::Cam::IWedmFeatureGeom* WEOP_ask_feature_geom(PARAM* param)
{
    // Only geometry groups implement this interface; for an operation the result is null, as its
    // feature is kept in an attribute.
    Velkor::Cam::IWedmFeatureGeom* geom = Velkor::wegeomOf(param);
    standin::record("WEOP_ask_feature_geom", standin::args(param), geom ? "interface" : "null");
    return geom;
}

namespace Velkor::CamBuilder {

void SetCustomBoundaryDataToCgapList(OM::Object* list, PARAM* param)
{
    standin::record("CamBuilder::SetCustomBoundaryDataToCgapList", standin::args(list, param));
    // A null list is kept as tag 0, so the number of entries still equals the number of calls made
    // for this object.
    if (param)
        stateOf(param)->copied.push_back(list ? OM_ask_object_tag(list) : 0);
}

} // namespace Velkor::CamBuilder

namespace machina {

// The setters dereference the state directly, so they need a non-null object, unlike the queries.
void set_wedm_cut_type(PARAM* param, int cutType) { Velkor::stateOf(param)->cutType = cutType; }
void set_wedm_query(PARAM* param, int code, int answer) { Velkor::stateOf(param)->queries[code] = answer; }
void set_wedm_num_passes(PARAM* param, int passes) { Velkor::stateOf(param)->passes = passes; }
void set_wedm_geometry(PARAM* param, bool present) { Velkor::stateOf(param)->geometry = present; }
void set_wedm_inner_boundary(PARAM* param, bool present) { Velkor::stateOf(param)->innerBoundary = present; }
bool wedm_geometry(PARAM* param) { return param && Velkor::stateOf(param)->geometry; }
bool wedm_inner_boundary(PARAM* param) { return param && Velkor::stateOf(param)->innerBoundary; }
int live_wedm_features() { return static_cast<int>(Velkor::liveFeatures().size()); }

bool wedm_feature_dangling(PARAM* param)
{
    WE_feature_s* feature = Velkor::heldFeature(param);
    // Compares the address only and never dereferences it, so it can be asked after the feature
    // has been deleted. An object that holds no feature is not dangling.
    return feature && !Velkor::liveFeatures().count(feature);
}

std::vector<Velkor::OM::tag_t> wedm_copied_lists(PARAM* param)
{
    return param ? Velkor::stateOf(param)->copied : std::vector<Velkor::OM::tag_t>{};
}

Velkor::WEOP* make_wedm_operation_param() { return host_create<Velkor::WEOP>("Velkor::WEOP"); }

Velkor::WEGEOM* make_wedm_geom_param() { return host_create<Velkor::WEGEOM>("Velkor::WEGEOM"); }

} // namespace machina
