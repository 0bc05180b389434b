// Feature recognition in the work part: the recognition builder that
// "CAM.CAMSetup" 25 makes and the journalled "CAM.FeatureRecognitionBuilder"
// sets and runs, the customer defaults of recognition, the user's stored
// recognition settings, the milling geometry groups of a setup with their
// bodies, and the machining features of a part.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "kernos/OM.hxx"
#include "machina/Geometry.hxx"
#include "machina/Setup.hxx"

namespace Velkor {

// A milling geometry group made for machining features: a milling geometry of its own kind.
class MILL_feature_geom : public MILL_geom {
protected:
    MILL_feature_geom(int memoryType, void* owner) : MILL_geom(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

class UICOMPJA_list;

namespace Cam {
class FeatureRecognizer;
}

namespace CamBuilder {

// Finds machining features in bodies: recognition by the rules of the
// feature library, or identification of given feature types. Its settings
// and its run go through the journalled "CAM.FeatureRecognitionBuilder".
class FeatureRecognitionBuilder : public JAX_BUILDER {
public:
    // The features the last run added, host memory the caller frees with SM_free (null when none).
    void AskNewFeatures(int* count, OM::tag_t** features) const;
    // The recognizer whose lists, features and teaching the builder uses (null: none).
    Cam::FeatureRecognizer* GetRecognizer() const;
    // The bodies a search of the workpiece or of the whole part goes through.
    std::vector<OM::tag_t> GetGeometryFromWorkpiece() const;
    std::vector<OM::tag_t> GetAllGeometryFromPart() const;
    // The journalled list of the manual features' builders, one per row.
    UICOMPJA_list* GetLstManualFeatures();
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    friend struct RecognitionJournal;

private:
    std::vector<OM::tag_t> m_newFeatures;
    UICOMPJA_list* m_manualFeatures = nullptr;
    // Made with the builder (null: the builder has none), deleted with it.
    mutable Cam::FeatureRecognizer* m_recognizer = nullptr;
    mutable bool m_recognizerMade = false;
};

} // namespace CamBuilder

} // namespace Velkor

// Customer defaults of feature recognition.
int CCD_ask_ftr_use_feature_name_as_type();
int CCD_ask_ftr_search_bodies_type();
int CCD_ask_ftr_assign_color_attribute();
int CCD_ask_ftr_map_features();
// Sets a recognition builder from the recognition settings the user stored last.
void UI_MFM_update_builder_from_registry(Velkor::OM::tag_t builder);

// The root of the setup's geometry view.
Velkor::OM::Object* SETUP_ask_geom_root(Velkor::SETUP* setup);
// The first group named `name` under `root` in the current setup's geometry
// view (depth first, `root` itself included); null when none.
Velkor::PARAM* NCGROUP_find_by_name(Velkor::OM::Object* root, const char* name);
// A group's geometry of one kind (3000 the part) whose entities are of one
// entity type (70 bodies), in the order added; host memory the caller frees
// with SM_free (null when none).
void NCGEOM_ask_entities_of_geom_type(Velkor::PARAM* group, int kind, int entityType, int* count,
                                      Velkor::OM::tag_t** entities);

// The part at the top of the user's assembly (the work part unless set otherwise).
Velkor::OM::tag_t CONTEXT_ask_user_root_part();
// The CAM session's machining features of a part, in the order made; host
// memory the caller frees with SM_free (null when none).
void UI_CAM_session_ask_features(Velkor::OM::tag_t part, int* count, Velkor::OM::tag_t** features);

namespace featscan {

// What the last recognition builder was given; it stays after the builder is
// destroyed. -1 for a setting never made.
struct RecognitionState {
    int type = -1;
    bool updatedFromRegistry = false;
    std::vector<Velkor::OM::tag_t> bodies;
    int searchType = -1;
    int useNameAsType = -1;
    int assignColour = -1;
    int mapFeatures = -1;
    std::vector<std::string> typesToIdentify;
    int runs = 0;
    Velkor::OM::tag_t direction = 0;
    int addCadAttributes = -1;
    // The repeat flag of every setting, in order.
    std::vector<int> repeatFlags;
    // The features deleted through the builder, in order.
    std::vector<Velkor::OM::tag_t> deleted;
};

#ifdef TESSARO_STANDIN
// Stand-in, until the next reset.
const RecognitionState& last_recognition();
int live_recognition_builders();
// The customer defaults of recognition (0 each by default).
void set_recognition_defaults(int useNameAsType, int searchType, int assignColour, int mapFeatures);
// A run finds a feature of each type, in order, when it has bodies to search;
// identification finds only those of the types it was given to identify
// (all when it was given none). The features join the user root part.
void script_found_features(const std::vector<std::string>& types);
// A run raises this host error instead (0: none).
void script_recognition_error(int code);
// The codes the next runs answer, one a run (a run answering a code finds
// nothing); runs after them answer 0.
void script_recognition_codes(const std::vector<int>& codes);
void set_user_root_part(Velkor::OM::tag_t part);
// A machining feature of that type already in the user root part.
Velkor::OM::Object* add_part_feature(const std::string& type);
// A geometry group of `className` named `name` under `parent` (null: the
// geometry root) in the current setup's geometry view, last among its siblings.
Velkor::PARAM* add_geometry_group(const char* className, const std::string& name, Velkor::OM::Object* parent);
// An entity added to a group's geometry of a kind.
void add_group_geometry(Velkor::PARAM* group, int kind, Velkor::OM::tag_t entity);
#endif

} // namespace featscan
