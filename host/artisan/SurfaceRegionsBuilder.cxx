/*
 * Keeps an in-memory model of bodies, faces and edges, together with the surface-region builders
 * and features that refer to it by tag. The make_region functions at the end fill the model, the
 * PX_ and ES_ functions look things up in it, and the SURF_REG_ functions combine it with a
 * feature's faces to find edges. A builder comes from the journal, is loaded from a feature or
 * starts empty, and on commit turns a new region into a feature. Builders enter the model's list
 * when made and leave it in cascade_destroy.
 */
#include "artisan/SurfaceRegionsBuilder.hxx"

#include <algorithm>
#include <map>

#include "artisan/PropertyReads.hxx"
#include "blocks/ScSelection.hxx"
#include "kernos/Registry.hxx"
#include "machina/Setup.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

const int surfaceRegionsClass =
    Velkor::OM::registry::add_host_class_of<CB::SurfaceRegions>("Velkor::CamBuilder::SurfaceRegions", "Velkor::JAX_BUILDER");
const int surfaceRegionFeatureClass = Velkor::OM::registry::add_host_class_of<CB::SurfaceRegionFeature>(
    "Velkor::CamBuilder::SurfaceRegionFeature", "Velkor::OM::MethodicObject");

// The solid bodies: which body a face or edge lies on, the edges of each
// face and the faces of each edge.
struct RegionModel {
    // Bodies are entered here too, each mapped to itself, so asking for the body of a body returns
    // it.
    std::map<tag_t, tag_t> bodyOf;
    std::map<tag_t, std::vector<tag_t>> facesOf;
    std::map<tag_t, std::vector<tag_t>> edgesOf;
    // Holds one or two faces for an edge made with at least one, and must mirror edgesOf: the
    // boundary search goes from face to edge by one map and back by the other.
    std::map<tag_t, std::vector<tag_t>> edgeFaces;
    std::map<tag_t, std::pair<tag_t, tag_t>> vertices;
    // The builders made by the journal and not yet destroyed, in the order they were made.
    std::vector<CB::SurfaceRegions*> builders;
    int updateMode = 1;
    // Copied into a builder when the journal makes it, so a later change does not reach existing
    // builders.
    bool withoutBoundary = false;
};

// The model is built on the first call, so static initialisers can use it whatever order they run
// in.
RegionModel& regionModel()
{
    static RegionModel model;
    return model;
}

const bool regionModelReset = [] {
    standin::on_reset([] {
        // The geometry and the modes go back to their defaults, but the builders still exist and
        // must remain in the list. The copy has to be taken before the assignment wipes it.
        std::vector<CB::SurfaceRegions*> builders = regionModel().builders;
        regionModel() = RegionModel{};
        regionModel().builders = builders;
    });
    return true;
}();

CB::SurfaceRegions* JournalledRegions(const std::vector<Velkor::JAM::Argument>& arguments)
{
    return scribe::object_argument<CB::SurfaceRegions>(arguments, surfaceRegionsClass);
}

// Operations that take (builder, tag).
void InstallRegionTagOperation(int number, void (CB::SurfaceRegions::*set)(tag_t))
{
    // Only the presence of the tag is tested, so a tag of 0 is passed on to the setter. The member
    // pointer is captured by value because the handler runs after this function has returned.
    scribe::set_default_handler("CAM.SurfaceRegions", number, [set](std::vector<Velkor::JAM::Argument>& arguments) {
        CB::SurfaceRegions* regions = JournalledRegions(arguments);
        const tag_t* tag = scribe::argument<tag_t>(arguments, 1);
        if (!regions || !tag)
            return 1;
        (regions->*set)(*tag);
        return 0;
    });
}

// Returns a copy, empty for an unknown key. Using find rather than indexing keeps a mere question
// from adding entries to the model.
std::vector<tag_t> FoundIn(const std::map<tag_t, std::vector<tag_t>>& map, tag_t key)
{
    auto found = map.find(key);
    return found == map.end() ? std::vector<tag_t>{} : found->second;
}

const int surfaceRegionsJournal = [] {
    InstallRegionTagOperation(4, &CB::SurfaceRegions::SetSeedFace);
    InstallRegionTagOperation(11, &CB::SurfaceRegions::SetSteepBody);
    InstallRegionTagOperation(14, &CB::SurfaceRegions::SetDirection);
    InstallRegionTagOperation(22, &CB::SurfaceRegions::SetCutDirection);
    scribe::set_default_handler("CAM.SurfaceRegions", 20, [](std::vector<Velkor::JAM::Argument>& arguments) {
        CB::SurfaceRegions* regions = JournalledRegions(arguments);
        const bool* limit = scribe::argument<bool>(arguments, 1);
        if (!regions || !limit)
            return 1;
        regions->SetLimitSteepByCutDirection(*limit);
        return 0;
    });
    // (setup, feature tag or 0, out builder): a builder creating a region or editing the feature.
    scribe::set_default_handler("CAM.CAMSetup", 24, [](std::vector<Velkor::JAM::Argument>& arguments) {
        const tag_t* featureTag = scribe::argument<tag_t>(arguments, 1);
        tag_t* const* out = scribe::argument<tag_t*>(arguments, 2);
        if (!featureTag || !out || !*out)
            return 1;
        // Tag 0 asks for a new region. Another tag must belong to a SurfaceRegionFeature, and the
        // class test before the cast ensures that.
        Velkor::OM::Object* object = *featureTag ? OM_ask_object_of_tag(*featureTag) : nullptr;
        auto* feature = object && Velkor::OM::registry::is_subclass(object->GetClassId(), surfaceRegionFeatureClass)
                            ? static_cast<CB::SurfaceRegionFeature*>(object)
                            : nullptr;
        // Tells the two reasons for a null feature apart: none was asked for, or the tag named
        // something else.
        if (*featureTag && !feature)
            return 1;
        // Comes before the builder is made, so a refusal leaves nothing to undo and the output
        // untouched.
        if (int refused = standin::next_answer("surface regions builder", 0))
            return refused;
        auto* regions = host_create<CB::SurfaceRegions>("Velkor::CamBuilder::SurfaceRegions");
        // A new region gets its lists only from this call; Edit would make them itself.
        regions->MakeLists();
        regions->SetAllowNoBoundary(regionModel().withoutBoundary);
        if (feature)
            regions->Edit(feature);
        // The matching removal is in cascade_destroy; without it this list would keep a dangling
        // pointer.
        regionModel().builders.push_back(regions);
        **out = OM_ask_object_tag(regions);
        return 0;
    });
    // (list, tag, out): takes the object out of the list; (list): empties it.
    scribe::set_default_handler("SelectObjectList", 10, [](std::vector<Velkor::JAM::Argument>& arguments) {
        // A missing argument is looked up as tag 0. An object of another kind fails the
        // dynamic_cast and ends in return 1. Only the first two arguments are read.
        auto* list = dynamic_cast<Velkor::SelectObjectList*>(
            OM_ask_object_of_tag(scribe::argument<tag_t>(arguments, 0) ? *scribe::argument<tag_t>(arguments, 0) : 0));
        const tag_t* tag = scribe::argument<tag_t>(arguments, 1);
        if (!list || !tag)
            return 1;
        list->remove(*tag);
        return 0;
    });
    scribe::set_default_handler("SelectObjectList", 12, [](std::vector<Velkor::JAM::Argument>& arguments) {
        auto* list = dynamic_cast<Velkor::SelectObjectList*>(
            OM_ask_object_of_tag(scribe::argument<tag_t>(arguments, 0) ? *scribe::argument<tag_t>(arguments, 0) : 0));
        if (!list)
            return 1;
        list->clear();
        return 0;
    });
    return 0;
}();

} // namespace

namespace Velkor::CamBuilder {

// The property wins; the edited feature's type is only the fallback, and 0 serves when no feature
// is being edited.
int SurfaceRegions::GetType() const { return IntProperty(*this, "type", m_feature ? m_feature->type : 0); }

int SurfaceRegions::GetFaceOption() const { return IntProperty(*this, "face_option", 0); }

// Translates a widget's attribute name into the property it is bound to, or null for a name not in
// the table. The values must match the strings used by the getters and by Edit.
const char* SurfaceRegions::WidgetProperty(const char* attributeName) const
{
    static const std::map<std::string, const char*> properties = {
        {"m_featureType", "type"},
        {"m_faceOption", "face_option"},
        {"m_surfaceRegionName", "name"},
        {"m_traverseInteriorEdges", "traverse_interior_edges"},
        {"m_useTangentEdgeAngles", "use_tangent_edge_angles"},
        {"m_angleTolerance", "angle_tolerance"},
        {"m_atTimestamp", "at_timestamp"},
        {"m_isoclineAngle", "isocline_angle"},
        {"m_createRegionsOption", "create_regions"},
    };
    // A null name is replaced before the lookup, because a std::string key cannot be built from a
    // null pointer.
    auto found = properties.find(attributeName ? attributeName : "");
    return found == properties.end() ? nullptr : found->second;
}

// The three lists are made together and cleared together in cascade_destroy, so testing m_faces
// answers for all of them. A repeated call does nothing.
void SurfaceRegions::MakeLists()
{
    if (!m_faces) {
        m_faces = SelectObjectListFactory::Create();
        m_boundary = SelectObjectListFactory::Create();
        m_excluded = SelectObjectListFactory::Create();
    }
}

// The feature must not be null. Its faces are added to whatever the lists already hold, and the
// excluded list is left alone.
void SurfaceRegions::Edit(SurfaceRegionFeature* feature)
{
    MakeLists();
    // From here on OnCommit creates no feature.
    m_feature = feature;
    SetProperty("type", feature->type);
    SetProperty("name", feature->name);
    for (tag_t face : feature->faces)
        m_faces->add(face);
    for (tag_t face : feature->boundaryFaces)
        m_boundary->add(face);
    m_seedFace = feature->seedFace;
    m_steepBody = feature->steepBody;
}

void SurfaceRegions::OnCommit()
{
    if (m_feature)
        return;
    // A new region: the feature of what the builder holds.
    auto* feature = host_create<SurfaceRegionFeature>("Velkor::CamBuilder::SurfaceRegionFeature");
    feature->type = GetType();
    // The loops below use the lists unchecked, so a builder that never had them gets empty ones
    // now.
    MakeLists();
    for (int i = 0; i < m_faces->ask_count(); ++i)
        feature->faces.push_back(m_faces->ask_object(i));
    for (int i = 0; i < m_boundary->ask_count(); ++i)
        feature->boundaryFaces.push_back(m_boundary->ask_object(i));
    feature->seedFace = m_seedFace;
    feature->steepBody = m_steepBody;
    standin::record("CamBuilder::SurfaceRegions::commit", standin::args(this), standin::describe(feature));
    // The tag is kept so that cascade_destroy can delete the feature. As m_feature stays null, a
    // second commit makes and stores a second feature.
    m_created.push_back(OM_ask_object_tag(feature));
}

void SurfaceRegions::cascade_destroy()
{
    // Taken out first, so that live_surface_regions stops returning a builder that is being torn
    // down.
    std::erase(regionModel().builders, this);
    for (SelectObjectList* list : {m_faces, m_boundary, m_excluded})
        if (list)
            OM_delete_object(list);
    m_faces = m_boundary = m_excluded = nullptr;
    // Deletes only features that this builder's commits made; one handed to Edit is not in
    // m_created and stays.
    for (tag_t created : m_created)
        OM_delete_object(OM_ask_object_of_tag(created));
    m_created.clear();
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder

// Works for faces, edges and bodies alike, since bodyOf holds all three; an unknown tag gives 0.
tag_t PX_face_ask_body_sm(tag_t faceOrEdge)
{
    auto found = regionModel().bodyOf.find(faceOrEdge);
    const tag_t body = found == regionModel().bodyOf.end() ? 0 : found->second;
    standin::record("PX_face_ask_body_sm", standin::args(faceOrEdge), standin::args(body));
    return body;
}

// The same lookup as PX_face_ask_body_sm, but recorded under its own name, so the record shows
// which was called.
tag_t ES_solid_ask_body(tag_t face)
{
    auto found = regionModel().bodyOf.find(face);
    const tag_t body = found == regionModel().bodyOf.end() ? 0 : found->second;
    standin::record("ES_solid_ask_body", standin::args(face), standin::args(body));
    return body;
}

std::vector<tag_t> PX_face_ask_edges(tag_t face) { return FoundIn(regionModel().edgesOf, face); }

std::vector<tag_t> PX_edge_ask_faces(tag_t edge) { return FoundIn(regionModel().edgeFaces, edge); }

std::vector<tag_t> PX_body_ask_faces(tag_t body) { return FoundIn(regionModel().facesOf, body); }

// The caller supplies room for two tags. Both are written in all cases, as 0 for an unknown edge.
void PX_edge_ask_vertices(tag_t edge, tag_t vertices[2])
{
    auto found = regionModel().vertices.find(edge);
    vertices[0] = found == regionModel().vertices.end() ? 0 : found->second.first;
    vertices[1] = found == regionModel().vertices.end() ? 0 : found->second.second;
}

namespace {

// A feature's faces: those it copies, else its seed and boundary faces.
std::vector<tag_t> RegionFeatureFaces(tag_t feature)
{
    auto* region = dynamic_cast<CB::SurfaceRegionFeature*>(OM_ask_object_of_tag(feature));
    if (!region)
        return {};
    // Adds up the copied faces, the seed face and the steep body's faces. A face can appear twice,
    // for example a seed face that lies on the steep body, so the callers have to allow for
    // repeats.
    std::vector<tag_t> faces = region->faces;
    if (region->seedFace)
        faces.push_back(region->seedFace);
    if (region->steepBody)
        for (tag_t face : PX_body_ask_faces(region->steepBody))
            faces.push_back(face);
    return faces;
}

} // namespace

// Calls collect once for each boundary edge, passing data through unchanged. Suppose the region
// holds F1 and F2, which share one edge, and F1 shares another with F3 outside. The first edge
// counts two faces inside and is skipped; the second counts one and is reported.
void SURF_REG_find_boundary_edges(tag_t feature, void (*collect)(tag_t edge, void* data), void* data)
{
    standin::record("SURF_REG_find_boundary_edges", standin::args(feature));
    const std::vector<tag_t> faces = RegionFeatureFaces(feature);
    // An edge bounds the region when only one of its faces is in it.
    std::vector<tag_t> seen;
    for (tag_t face : faces)
        for (tag_t edge : PX_face_ask_edges(face)) {
            int inside = 0;
            // Counts a face as 1 however often it occurs in the list; adding the raw count would
            // make a repeated face look like two and hide a real boundary edge.
            for (tag_t other : PX_edge_ask_faces(edge))
                inside += std::count(faces.begin(), faces.end(), other) != 0 ? 1 : 0;
            // The seen list keeps an edge from being reported again when its face is repeated in
            // the list.
            if (inside == 1 && std::find(seen.begin(), seen.end(), edge) == seen.end()) {
                seen.push_back(edge);
                collect(edge, data);
            }
        }
}

// Returns inner and boundary edges alike, each once, in the order they are first met.
std::vector<tag_t> SURF_REG_ask_feature_edges(tag_t feature)
{
    std::vector<tag_t> edges;
    for (tag_t face : RegionFeatureFaces(feature))
        for (tag_t edge : PX_face_ask_edges(face))
            if (std::find(edges.begin(), edges.end(), edge) == edges.end())
                edges.push_back(edge);
    return edges;
}

// A tag that does not lead to a surface region feature counts as not suppressed.
bool FEATURE_is_suppressed(tag_t feature)
{
    auto* region = dynamic_cast<CB::SurfaceRegionFeature*>(OM_ask_object_of_tag(feature));
    return region && region->suppressed;
}

bool FEATURE_is_being_updated(tag_t) { return false; }

bool FEATURE_ask_needs_update(tag_t feature)
{
    auto* region = dynamic_cast<CB::SurfaceRegionFeature*>(OM_ask_object_of_tag(feature));
    const bool needs = region && region->needsUpdate;
    standin::record("FEATURE_ask_needs_update", standin::args(feature), standin::args(needs));
    return needs;
}

void UPDATE_log_object_to_update(tag_t object) { standin::record("UPDATE_log_object_to_update", standin::args(object)); }

// Gives 1 until set_feature_update_mode changes it, and again after a reset.
int UI_EDITF_get_update_mode()
{
    standin::record("UI_EDITF_get_update_mode", {}, standin::args(regionModel().updateMode));
    return regionModel().updateMode;
}

void DSS_TEMP_display_brevolith(tag_t entity) { standin::record("DSS_TEMP_display_brevolith", standin::args(entity)); }

int CCD_ask_surfaceRegion_faceSIRule()
{
    standin::record("CCD_ask_surfaceRegion_faceSIRule", {}, "2");
    return 2;
}

namespace artisan {

tag_t make_region_body(const std::string& name)
{
    const tag_t body = vellum::make_entity(name, RM_FACE_TYPE, 0);
    vellum::set_entity_type(body, OBJ_SOLID_BODY_TYPE);
    regionModel().bodyOf[body] = body;
    // Indexing alone adds an empty face list for the new body.
    regionModel().facesOf[body];
    return body;
}

tag_t make_region_face(const std::string& name, tag_t body)
{
    const tag_t face = vellum::make_entity(name, RM_FACE_TYPE, 2);
    vellum::set_entity_type(face, OBJ_SOLID_BODY_TYPE);
    regionModel().bodyOf[face] = body;
    // Appended in the order of making, which is the order PX_body_ask_faces returns.
    regionModel().facesOf[body].push_back(face);
    return face;
}

// Either face may be 0. With only a first face, edgeFaces holds just that one, so the edge bounds
// a region that contains it.
tag_t make_region_edge(const std::string& name, tag_t first, tag_t second)
{
    const tag_t edge = vellum::make_entity(name, RM_FACE_TYPE, 3);
    vellum::set_entity_type(edge, OBJ_SOLID_BODY_TYPE);
    // The body comes from the first face only, so a first face of 0 gives body 0. The lookup also
    // leaves an entry in the record.
    regionModel().bodyOf[edge] = PX_face_ask_body_sm(first);
    // New vertices are made for each edge, so edges that meet in a corner do not share a vertex
    // tag.
    regionModel().vertices[edge] = {vellum::make_entity(name + "-start", RM_FACE_TYPE, 4),
                                    vellum::make_entity(name + "-end", RM_FACE_TYPE, 4)};
    for (tag_t face : {first, second})
        if (face) {
            regionModel().edgesOf[face].push_back(edge);
            regionModel().edgeFaces[edge].push_back(face);
        }
    return edge;
}

void set_feature_update_mode(int mode) { regionModel().updateMode = mode; }

void set_region_without_boundary(bool allowed) { regionModel().withoutBoundary = allowed; }

// Returns a copy, so a caller can destroy builders while walking it, though the pointers to those
// are then dead.
std::vector<CB::SurfaceRegions*> live_surface_regions() { return regionModel().builders; }

} // namespace artisan
