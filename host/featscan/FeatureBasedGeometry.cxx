/*
 * Keeps a record for each geometry tag and answers the feature recognition, classification and
 * dialog calls from it. Recognition turns the faces of the declared groups into NC features;
 * classification then gives a fresh tag to each declared group that holds features and puts the
 * tags in a ring. A group stores faces, not features, so its members are worked out again at each
 * question. The dialog calls find their record through the tag of the dialog's parameter object.
 * All of this sits in one static state that a reset empties, and set_feature_geometry loads a
 * geometry's record.
 */
#include "featscan/FeatureBasedGeometry.hxx"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "featscan/ManualHoles.hxx"
#include "featscan/Templates.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

// The ring of classification groups is a host list of group tags.
constexpr int ClassificationRingKind = 9;

// Works on its own copy of the names, so erasing here leaves the geometry's state.attributes as
// they were.
class FeatureSet : public Velkor::Cam::IFeatureSetMutator {
public:
    explicit FeatureSet(std::vector<std::string> attributes) : m_attributes(std::move(attributes)) {}
    // The name is copied into a string before the erase starts, which matters because
    // EraseAttributes passes a pointer into this same list. Equal names all go at once, and a null
    // name counts as an empty one.
    void EraseAttribute(const char* name) override { std::erase(m_attributes, std::string(name ? name : "")); }
    int AskAttributeCount() const override { return static_cast<int>(m_attributes.size()); }
    const char* AskAttributeName(int index) const override
    {
        // The pointer is good only until the list next changes. An index outside 0 to count - 1
        // gives an empty text, not null.
        return index >= 0 && index < AskAttributeCount() ? m_attributes[static_cast<std::size_t>(index)].c_str() : "";
    }

private:
    std::vector<std::string> m_attributes;
};

// featureSet stays null until it is first asked for, and is dropped again when the state is
// replaced.
struct GeometryRecord {
    featscan::FeatureGeometry state;
    std::unique_ptr<FeatureSet> featureSet;
    bool displayed = false;
    Velkor::OM::tag_t seed = 0;
    Velkor::OM::tag_t uiGroup = 0;
};

// A classification group: faces of a geometry.
struct ClassificationGroup {
    Velkor::OM::tag_t geometry = 0;
    std::vector<Velkor::OM::tag_t> faces;
};

struct FeatureBasedState {
    std::map<Velkor::OM::tag_t, GeometryRecord> geometries;
    std::map<Velkor::OM::tag_t, ClassificationGroup> groups;
    // Keyed by feature tag, not geometry tag. Only attribute names are kept, each once for a
    // feature.
    std::map<Velkor::OM::tag_t, std::vector<std::string>> featureAttributes;
    // Group tags of their own range, apart from the object model's and the features'.
    Velkor::OM::tag_t nextGroup = 0x71000001;
};

FeatureBasedState& featureBasedState()
{
    static FeatureBasedState state;
    return state;
}

// Registered while the program's statics are initialised. Assigning a fresh state also sets
// nextGroup back to 0x71000001, so group tags from before a reset can be given out again, and it
// destroys the feature sets handed out earlier.
const int featureBasedReset = [] {
    standin::on_reset([] { featureBasedState() = FeatureBasedState{}; });
    return 0;
}();

// Asking for an unknown geometry creates an empty record, so the queries below answer with
// defaults and need no failure path. References stay valid while other records are added, since a
// map does not move its elements.
GeometryRecord& recordOf(Velkor::OM::tag_t geometry) { return featureBasedState().geometries[geometry]; }

// A null dialog or one without a parameter object gives tag 0, so such calls share the record kept
// under 0.
Velkor::OM::tag_t geometryOfUi(const UI_PARAM_s* ui) { return ui && ui->param ? OM_ask_object_tag(ui->param) : 0; }

char* poolCopy(CMEM_pool_s* pool, const std::string& text)
{
    auto* copy = static_cast<char*>(CMEM_private_alloc_in_pool(pool, text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// An empty list gives null and no allocation; callers pair it with a count of 0.
Velkor::OM::tag_t* hostTagCopy(const std::vector<Velkor::OM::tag_t>& tags)
{
    if (tags.empty())
        return nullptr;
    auto* copy = static_cast<Velkor::OM::tag_t*>(SM_alloc(sizeof(Velkor::OM::tag_t) * tags.size()));
    std::copy(tags.begin(), tags.end(), copy);
    return copy;
}

void copyType(const featscan::ClassificationType& type, UI_FBM_geom_type_s& out)
{
    // A name too long for the field is cut to its size less one, and the result is still
    // terminated.
    std::snprintf(out.name, sizeof out.name, "%s", type.name.c_str());
    out.id = type.id;
}

// One recognised feature a classified face, in place of those the geometry had.
void makeRecognisedFeatures(Velkor::OM::tag_t geometry)
{
    // The old features go first; otherwise running recognition twice would leave two features on
    // each classified face.
    featscan::remove_recognised_features(geometry);
    for (const std::vector<Velkor::OM::tag_t>& faces : recordOf(geometry).state.groups)
        for (Velkor::OM::tag_t face : faces)
            featscan::add_nc_feature(geometry, face, false);
}

// The features the geometry holds now on the group's faces: the group
// follows the geometry when its features are made again.
std::vector<Velkor::OM::tag_t> groupMembers(const ClassificationGroup& group)
{
    std::vector<Velkor::OM::tag_t> members;
    // Members come in the order of the geometry's features, not in the order of the group's faces.
    for (const featscan::NcFeature& feature : featscan::nc_features(group.geometry))
        if (std::find(group.faces.begin(), group.faces.end(), feature.entity) != group.faces.end())
            members.push_back(feature.feature);
    return members;
}

// A ring of the declared groups that hold features now.
void classifyInto(Velkor::OM::tag_t geometry, RING_header_s* ring)
{
    for (const std::vector<Velkor::OM::tag_t>& faces : recordOf(geometry).state.groups) {
        const ClassificationGroup group{geometry, faces};
        // A group without features takes no tag. With three declared groups of which the second is
        // empty, a fresh state gives 0x71000001 to the first and 0x71000002 to the third.
        if (groupMembers(group).empty())
            continue;
        const Velkor::OM::tag_t tag = featureBasedState().nextGroup++;
        // The faces are stored by copy, so a later change to the geometry's declared groups does
        // not alter a group already tagged.
        featureBasedState().groups[tag] = group;
        machina::add_to_list(ring, tag);
    }
}

std::vector<Velkor::OM::tag_t> membersOf(Velkor::OM::tag_t group)
{
    // An unknown tag, 0 included, has no members; the lookup adds no entry.
    const auto found = featureBasedState().groups.find(group);
    return found == featureBasedState().groups.end() ? std::vector<Velkor::OM::tag_t>{} : groupMembers(found->second);
}

// Tests the declared faces alone, so a face still belongs to its group after its feature has been
// removed, whereas membersOf would no longer list that feature.
bool groupHoldsEntity(Velkor::OM::tag_t group, Velkor::OM::tag_t entity)
{
    const auto found = featureBasedState().groups.find(group);
    return found != featureBasedState().groups.end() &&
           std::find(found->second.faces.begin(), found->second.faces.end(), entity) != found->second.faces.end();
}

} // namespace

namespace Velkor::Cam {

IFeatureSetMutator::~IFeatureSetMutator() = default;

void FeatureContainerUtils::EraseAttributes(IFeatureSetMutator* set)
{
    standin::record("FeatureContainerUtils::EraseAttributes", standin::args(set != nullptr));
    // Index 0 is asked each time because the names behind an erased one move down. The loop relies
    // on each EraseAttribute call lowering the count, which FeatureSet does for a name it has just
    // reported.
    while (set && set->AskAttributeCount() > 0)
        set->EraseAttribute(set->AskAttributeName(0));
}

} // namespace Velkor::Cam

void Velkor::FBM_geom::RemoveFeature(OM::tag_t feature)
{
    standin::record("FBM_geom::RemoveFeature", standin::args(this, feature));
    FBM_geom_remove_nc_feature(OM_ask_object_tag(this), feature);
}

void FBM_geom_get_list_of_nc_feature_names(Velkor::OM::tag_t geometry, CMEM_pool_s* pool, int* count, char*** names)
{
    // The names are copies, so they do not depend on the record afterwards.
    const std::vector<std::string>& types = recordOf(geometry).state.ncFeatureTypes;
    *count = 0;
    *names =
        types.empty() ? nullptr : static_cast<char**>(CMEM_private_alloc_in_pool(pool, sizeof(char*) * types.size()));
    // The count starts at 0 and grows with each name written, so a failed array allocation leaves
    // a null array with a count of 0, the same answer as for no types.
    if (*names)
        for (const std::string& type : types)
            (*names)[(*count)++] = poolCopy(pool, type);
    standin::record("FBM_geom_get_list_of_nc_feature_names", standin::args(geometry), std::to_string(*count));
}

const char* FBM_geom_ask_nc_feature_name(Velkor::OM::tag_t geometry)
{
    // The returned pointer reaches into the record: setting the name again or replacing the
    // geometry's state can invalidate it.
    const std::string& current = recordOf(geometry).state.current;
    standin::record("FBM_geom_ask_nc_feature_name", standin::args(geometry), standin::arg_text(current));
    return current.c_str();
}

void FBM_geom_set_nc_feature_name(Velkor::OM::tag_t geometry, const char* name)
{
    standin::record("FBM_geom_set_nc_feature_name", standin::args(geometry, name));
    // Null clears the name. Setting a name makes no features by itself;
    // FBM_geom_create_nc_features does that.
    recordOf(geometry).state.current = name ? name : "";
}

void FBM_geom_create_nc_features(Velkor::OM::tag_t geometry)
{
    standin::record("FBM_geom_create_nc_features", standin::args(geometry));
    makeRecognisedFeatures(geometry);
}

Velkor::Cam::IFeatureSetMutator* FBM_geom_ask_feature_set(Velkor::OM::tag_t geometry)
{
    GeometryRecord& record = recordOf(geometry);
    // Built once from the attributes of that moment, so repeated calls return the same set with
    // earlier erasures still in effect. The record owns it, and set_feature_geometry ends its
    // life.
    if (!record.featureSet)
        record.featureSet = std::make_unique<FeatureSet>(record.state.attributes);
    standin::record("FBM_geom_ask_feature_set", standin::args(geometry));
    return record.featureSet.get();
}

bool FBM_geom_ask_accessibility(Velkor::OM::tag_t geometry)
{
    const bool accessible = recordOf(geometry).state.accessibility;
    standin::record("FBM_geom_ask_accessibility", standin::args(geometry), standin::arg_text(accessible));
    return accessible;
}

void FBM_geom_set_seed_feature(Velkor::OM::tag_t geometry, Velkor::OM::tag_t feature)
{
    standin::record("FBM_geom_set_seed_feature", standin::args(geometry, feature));
    recordOf(geometry).seed = feature;
}

void FBM_geom_ask_feature_attributes(Velkor::OM::tag_t geometry, int* count, char*** names)
{
    // The array gets one entry more than the count, for a closing null: two attributes give three
    // pointers and a count of 2. No attributes still give an allocated array holding just that
    // null. The array and each name are separate SM_alloc blocks.
    const std::vector<std::string>& attributes = recordOf(geometry).state.attributes;
    *count = static_cast<int>(attributes.size());
    *names = static_cast<char**>(SM_alloc(sizeof(char*) * (attributes.size() + 1)));
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        (*names)[i] = static_cast<char*>(SM_alloc(attributes[i].size() + 1));
        std::memcpy((*names)[i], attributes[i].c_str(), attributes[i].size() + 1);
    }
    (*names)[attributes.size()] = nullptr;
    standin::record("FBM_geom_ask_feature_attributes", standin::args(geometry), std::to_string(*count));
}

void FBM_feature_set_attribute(Velkor::OM::tag_t feature, const char* name, int kind, int value)
{
    standin::record("FBM_feature_set_attribute", standin::args(feature, name, kind, value));
    std::vector<std::string>& attributes = featureBasedState().featureAttributes[feature];
    // Setting a name twice keeps one entry. The kind and value are recorded with the call but not
    // stored with the feature.
    if (name && std::find(attributes.begin(), attributes.end(), name) == attributes.end())
        attributes.emplace_back(name);
}

void FBM_feature_remove_attribute(Velkor::OM::tag_t feature, const char* name)
{
    standin::record("FBM_feature_remove_attribute", standin::args(feature, name));
    std::erase(featureBasedState().featureAttributes[feature], std::string(name ? name : ""));
}

int FBM_geom_get_update_status(Velkor::OM::tag_t geometry)
{
    const int status = recordOf(geometry).state.updateStatus;
    standin::record("FBM_geom_get_update_status", standin::args(geometry), std::to_string(status));
    return status;
}

void FBM_geom_set_update_status(Velkor::OM::tag_t geometry, int status)
{
    standin::record("FBM_geom_set_update_status", standin::args(geometry, status));
    recordOf(geometry).state.updateStatus = status;
}

RING_header_s* FBM_geom_create_a_supergroup(Velkor::OM::tag_t geometry, CMEM_pool_s* pool)
{
    RING_header_s* ring = GM_create_list(pool, ClassificationRingKind);
    // Each call hands out new tags, even for faces that an earlier ring already covers.
    if (ring)
        classifyInto(geometry, ring);
    standin::record("FBM_geom_create_a_supergroup", standin::args(geometry), std::to_string(RING_ask_count(ring)));
    return ring;
}

Velkor::OM::tag_t FBM_geom_ask_group_with_entity(RING_header_s* ring, Velkor::OM::tag_t entity)
{
    Velkor::OM::tag_t found = 0;
    // The first group in ring order wins when several hold the entity; after that the test on
    // found skips the lookup. 0 can mean no group because group tags start at 0x71000001.
    for (Velkor::OM::tag_t group : machina::list_items(ring))
        if (!found && groupHoldsEntity(group, entity))
            found = group;
    standin::record("FBM_geom_ask_group_with_entity", standin::args(entity), std::to_string(found));
    return found;
}

void FBM_group_ask_features(Velkor::OM::tag_t group, int* count, Velkor::OM::tag_t** features)
{
    const std::vector<Velkor::OM::tag_t> members = membersOf(group);
    *count = static_cast<int>(members.size());
    *features = hostTagCopy(members);
    standin::record("FBM_group_ask_features", standin::args(group), std::to_string(*count));
}

void UI_FBM_geom_ask_classify_data(UI_PARAM_s* ui, UI_FBM_geom_classify_s* record)
{
    standin::record("UI_FBM_geom_ask_classify_data", standin::args(ui != nullptr));
    if (!record)
        return;
    const featscan::FeatureGeometry& state = recordOf(geometryOfUi(ui)).state;
    // Types beyond UI_FBM_geom_max_types are left out, here and for the chosen ones below. Entries
    // past the two counts are not written, so a caller must read only as far as the counts.
    record->numTypes = static_cast<int>(std::min<std::size_t>(state.types.size(), UI_FBM_geom_max_types));
    for (int i = 0; i < record->numTypes; ++i)
        copyType(state.types[static_cast<std::size_t>(i)], record->types[i]);
    record->numChosen = static_cast<int>(std::min<std::size_t>(state.chosen.size(), UI_FBM_geom_max_types));
    for (int i = 0; i < record->numChosen; ++i)
        copyType(state.chosen[static_cast<std::size_t>(i)], record->chosen[i]);
}

void UI_FBM_geom_clear_display(UI_PARAM_s* ui)
{
    standin::record("UI_FBM_geom_clear_display", standin::args(ui != nullptr));
    recordOf(geometryOfUi(ui)).displayed = false;
}

void UI_FBM_geom_redisplay(UI_PARAM_s* ui)
{
    standin::record("UI_FBM_geom_redisplay", standin::args(ui != nullptr));
    recordOf(geometryOfUi(ui)).displayed = true;
}

void UI_FBM_geom_set_group(UI_PARAM_s* ui, Velkor::OM::tag_t group)
{
    standin::record("UI_FBM_geom_set_group", standin::args(group));
    // Only the tag is kept; UI_FBM_geom_ask_features looks up the group's members when it is
    // called, so features made again in between are seen.
    recordOf(geometryOfUi(ui)).uiGroup = group;
}

void UI_FBM_geom_ask_features(UI_PARAM_s* ui, int* count, Velkor::OM::tag_t** features)
{
    const GeometryRecord& record = recordOf(geometryOfUi(ui));
    // A copy, so that adding the group's members leaves heldByUi unchanged. The held features come
    // first, and one that is also in the group appears twice.
    std::vector<Velkor::OM::tag_t> held = record.state.heldByUi;
    const std::vector<Velkor::OM::tag_t> group = membersOf(record.uiGroup);
    held.insert(held.end(), group.begin(), group.end());
    *count = static_cast<int>(held.size());
    *features = hostTagCopy(held);
    standin::record("UI_FBM_geom_ask_features", standin::args(ui != nullptr), std::to_string(*count));
}

void UI_FBM_geom__act_selection(UI_PARAM_s* ui)
{
    standin::record("UI_FBM_geom__act_selection", standin::args(ui != nullptr));
}

void UI_FBM_geom__act_accessibility(UI_PARAM_s* ui)
{
    standin::record("UI_FBM_geom__act_accessibility", standin::args(ui != nullptr));
    // Selecting vectors gives the geometry some.
    recordOf(geometryOfUi(ui)).state.accessibility = true;
}

void UI_FBM_geom_display_access_vectors(UI_PARAM_s* ui)
{
    standin::record("UI_FBM_geom_display_access_vectors", standin::args(ui != nullptr));
}

void UI_FBM_geom_reclassify(UI_PARAM_s* ui, RING_header_s* ring)
{
    standin::record("UI_FBM_geom_reclassify", standin::args(ui != nullptr));
    // Emptied first, or the old group tags would stand beside the new ones for the same faces. The
    // caller keeps the same ring, and the old tags still resolve through the state's groups.
    RING_delete_all_nodes(ring);
    classifyInto(geometryOfUi(ui), ring);
}

void UI_FBM_geom_set_sensitivities(UI_PARAM_s* ui)
{
    standin::record("UI_FBM_geom_set_sensitivities", standin::args(ui != nullptr));
}

void UI_FBM_geom_table_notify_cb(Velkor::EASYTL_app*, int reason, unsigned int node, void*)
{
    standin::record("UI_FBM_geom_table_notify_cb", standin::args(reason, node));
}

namespace featscan {

void set_feature_geometry(Velkor::OM::tag_t geometry, const FeatureGeometry& state)
{
    GeometryRecord& record = recordOf(geometry);
    record.state = state;
    // The old set was copied from the previous attributes; the next FBM_geom_ask_feature_set
    // builds one from the new state. The seed, the dialog's group and the displayed flag are kept.
    record.featureSet.reset();
    // Features are made at once only when the state names a current type; without one, the
    // features the geometry already has stay as they are.
    if (!state.current.empty())
        makeRecognisedFeatures(geometry);
}

// A reference into the live record, so later calls such as FBM_geom_set_update_status show through
// it; a reset ends it.
const FeatureGeometry& feature_geometry(Velkor::OM::tag_t geometry) { return recordOf(geometry).state; }

bool feature_geometry_displayed(Velkor::OM::tag_t geometry) { return recordOf(geometry).displayed; }

Velkor::OM::tag_t seed_feature(Velkor::OM::tag_t geometry) { return recordOf(geometry).seed; }

std::vector<std::string> feature_attributes(Velkor::OM::tag_t feature)
{
    // Uses find, so that asking about an unknown feature adds no entry for it.
    const auto found = featureBasedState().featureAttributes.find(feature);
    return found == featureBasedState().featureAttributes.end() ? std::vector<std::string>{} : found->second;
}

std::vector<Velkor::OM::tag_t> ring_groups(RING_header_s* ring) { return machina::list_items(ring); }

} // namespace featscan
