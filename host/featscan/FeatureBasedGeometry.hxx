// The feature geometry of a feature-based machining group (the group's own
// FBM_geom): the NC feature types it can serve and the one it serves now,
// the NC features made for that type, the classification of those features
// into groups of faces (a ring of groups the dialog walks), accessibility
// vectors, the display of the legacy UI object, and the update status. Each
// call changes the geometry at once; the group dialog's Cancel undoes none of it.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct CMEM_pool_s;
struct RING_header_s;
struct UI_PARAM_s;
// The legacy UI object of a feature-based geometry group (its feature geometry table).
using UI_FBM_geom_s = UI_PARAM_s;
namespace Velkor {
class EASYTL_app;
class FBM_geom;
} // namespace Velkor

namespace Velkor::Cam {

// The feature set of a geometry, as far as the group dialog changes it.
class IFeatureSetMutator {
public:
    virtual ~IFeatureSetMutator();
    virtual void EraseAttribute(const char* name) = 0;
    virtual int AskAttributeCount() const = 0;
    virtual const char* AskAttributeName(int index) const = 0;

protected:
    IFeatureSetMutator() = default;
    IFeatureSetMutator(const IFeatureSetMutator&) = default;
    IFeatureSetMutator& operator=(const IFeatureSetMutator&) = default;
};

struct FeatureContainerUtils {
    // Erases every attribute the set carries.
    static void EraseAttributes(IFeatureSetMutator* set);
};

} // namespace Velkor::Cam

// One feature type of a classification: its name and identifier.
struct UI_FBM_geom_type_s {
    char name[64];
    int id;
};

constexpr int UI_FBM_geom_max_types = 16;

// The classification record of the group dialog (2344 bytes, from the
// dialog's pool): the UI object, the ring of classification groups, the
// framework, the feature types of the classification and the chosen ones.
struct UI_FBM_geom_classify_s {
    UI_PARAM_s* ui;
    RING_header_s* groups;
    void* framework;
    int numTypes;
    int numChosen;
    UI_FBM_geom_type_s types[UI_FBM_geom_max_types];
    UI_FBM_geom_type_s chosen[UI_FBM_geom_max_types];
    char reserved[136];
};
static_assert(sizeof(UI_FBM_geom_classify_s) == 2344);

// NC feature types: the names (strings and array from `pool`), the current
// one ("" none), making one current, and making its NC features (the
// geometry's recognised features are replaced by one a classified face).
void FBM_geom_get_list_of_nc_feature_names(Velkor::OM::tag_t geometry, CMEM_pool_s* pool, int* count, char*** names);
const char* FBM_geom_ask_nc_feature_name(Velkor::OM::tag_t geometry);
void FBM_geom_set_nc_feature_name(Velkor::OM::tag_t geometry, const char* name);
void FBM_geom_create_nc_features(Velkor::OM::tag_t geometry);
Velkor::Cam::IFeatureSetMutator* FBM_geom_ask_feature_set(Velkor::OM::tag_t geometry);
// Whether the geometry has accessibility vectors to display.
bool FBM_geom_ask_accessibility(Velkor::OM::tag_t geometry);
// The group the dialog picked a face of: its first feature becomes the
// geometry's seed feature.
void FBM_geom_set_seed_feature(Velkor::OM::tag_t geometry, Velkor::OM::tag_t feature);
// The names of the attributes the geometry hands its features when OK takes them.
void FBM_geom_ask_feature_attributes(Velkor::OM::tag_t geometry, int* count, char*** names);
// The feature operations OK runs: set an attribute (name, kind, value), remove one.
void FBM_feature_set_attribute(Velkor::OM::tag_t feature, const char* name, int kind, int value);
void FBM_feature_remove_attribute(Velkor::OM::tag_t feature, const char* name);
int FBM_geom_get_update_status(Velkor::OM::tag_t geometry);
void FBM_geom_set_update_status(Velkor::OM::tag_t geometry, int status);

// Classification groups: a new ring of the groups the geometry's features
// fall into (from `pool`), the group of the ring that holds an entity (0:
// none), and a group's features.
RING_header_s* FBM_geom_create_a_supergroup(Velkor::OM::tag_t geometry, CMEM_pool_s* pool);
Velkor::OM::tag_t FBM_geom_ask_group_with_entity(RING_header_s* ring, Velkor::OM::tag_t entity);
void FBM_group_ask_features(Velkor::OM::tag_t group, int* count, Velkor::OM::tag_t** features);

// The legacy UI object of the group (its parameter object is the geometry).
void UI_FBM_geom_ask_classify_data(UI_FBM_geom_s* ui, UI_FBM_geom_classify_s* record);
void UI_FBM_geom_clear_display(UI_FBM_geom_s* ui);
void UI_FBM_geom_redisplay(UI_FBM_geom_s* ui);
// The group the UI object works on: its features become the ones it holds.
void UI_FBM_geom_set_group(UI_FBM_geom_s* ui, Velkor::OM::tag_t group);
// The features the UI object holds (host memory, SM_free).
void UI_FBM_geom_ask_features(UI_FBM_geom_s* ui, int* count, Velkor::OM::tag_t** features);
void UI_FBM_geom__act_selection(UI_FBM_geom_s* ui);
void UI_FBM_geom__act_accessibility(UI_FBM_geom_s* ui);
void UI_FBM_geom_display_access_vectors(UI_FBM_geom_s* ui);
// Classifies the features anew into the ring.
void UI_FBM_geom_reclassify(UI_FBM_geom_s* ui, RING_header_s* ring);
void UI_FBM_geom_set_sensitivities(UI_FBM_geom_s* ui);
// The node callback of the classification tree; its data is the record.
void UI_FBM_geom_table_notify_cb(Velkor::EASYTL_app* app, int reason, unsigned int node, void* data);

namespace featscan {

struct ClassificationType {
    std::string name;
    int id = 0;
};

// Stand-in: what the feature geometry of a group holds, until the next reset.
struct FeatureGeometry {
    std::vector<std::string> ncFeatureTypes;
    std::string current;
    // The faces of each classification group; NC features are made one a face.
    std::vector<std::vector<Velkor::OM::tag_t>> groups;
    std::vector<ClassificationType> types;
    std::vector<ClassificationType> chosen;
    bool accessibility = false;
    std::vector<std::string> attributes;
    int updateStatus = 0;
    // Features the UI object holds beyond a group's (a selection of the host's own).
    std::vector<Velkor::OM::tag_t> heldByUi;
};

#ifdef TESSARO_STANDIN
// With a current NC feature type the geometry holds its features already.
void set_feature_geometry(Velkor::OM::tag_t geometry, const FeatureGeometry& state);
const FeatureGeometry& feature_geometry(Velkor::OM::tag_t geometry);
// Whether the UI object of the geometry shows its features now.
bool feature_geometry_displayed(Velkor::OM::tag_t geometry);
// The seed feature the dialog handed the geometry (0 none).
Velkor::OM::tag_t seed_feature(Velkor::OM::tag_t geometry);
// The attributes a feature carries, as OK set them.
std::vector<std::string> feature_attributes(Velkor::OM::tag_t feature);
// The groups a ring holds now.
std::vector<Velkor::OM::tag_t> ring_groups(RING_header_s* ring);
#endif

} // namespace featscan
