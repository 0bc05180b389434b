// What the find features dialog asks of the session around recognition:
// the CAM preferences of recognition, parts and part occurrences of the
// assembly with their bodies, the state of entities (subtype, loaded,
// asleep), selection and display queries, and memory marks.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {

// A part; its occurrence tag is set when the part is loaded as a component.
class PART_part : public OM::TaggedObject {
public:
    OM::tag_t AskOccurrence() const { return m_occurrence; }

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
    friend struct FindFeaturesAssembly;

private:
    OM::tag_t m_occurrence = 0;
};
extern int PART_partClassId;

// A part occurrence of the assembly, with the part occurrences below it.
class OCC_part_occurrence : public OM::TaggedObject {
public:
    const std::vector<OM::tag_t>& AskChildren() const { return m_children; }

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
    friend struct FindFeaturesAssembly;

private:
    std::vector<OM::tag_t> m_children;
};
extern int OCC_part_occurrenceClassId;

} // namespace Velkor

// The CAM preferences of recognition.
int CP_ask_ftr_recognition_type();
int CP_ask_ftr_search_bodies_type();
int CP_ask_ftr_use_feature_name_as_type();
int CP_ask_ftr_assign_color_attribute();
int CP_ask_ftr_map_features();
// The customer default of adding modeling feature attributes.
int CCD_ask_ftr_add_cad_attributes();
// An integer setting of the session by name (0 when not set).
int PMAN_ask_int(const char* name);

// The root part occurrence of the occurrence's part; 0 for a part that is not in an assembly.
Velkor::OM::tag_t OCC_ask_root_of_occ_part(Velkor::OM::tag_t occurrence);
bool ASSY_is_geom_visible(Velkor::OM::tag_t occurrence);
// The objects of an entity type in a part occurrence, in the order made.
void OCC_set_for_type(Velkor::OM::tag_t occurrence, int type, std::vector<Velkor::OM::tag_t>* objects);
int RM_ask_entity_subtype(Velkor::OM::tag_t entity);
bool TAG_ask_tag_loaded(Velkor::OM::tag_t tag);
// 0 awake, 1 asleep.
int RM_ask_sleep_state(Velkor::OM::tag_t entity);
// Whether a selected object is a model object, and whether it is a display object.
bool SEL_is_rm_object(Velkor::OM::tag_t object);
bool DISP_OBJ_is_display_object(Velkor::OM::tag_t object);
// The session's selection filter returns to the one the user set.
void PSCM_reset_selection_filter();

// Memory the host allocates after a mark is freed back to it.
int SM_set_mark();
void SM_free_to_mark(int mark);

namespace featscan {

struct RecognitionPreferences {
    int recognitionType = 0;
    int searchBodiesType = 0;
    int useFeatureNameAsType = 0;
    int assignColour = 0;
    int mapFeatures = 0;
    int addCadAttributes = 0;
};
#ifdef TESSARO_STANDIN
void set_recognition_preferences(const RecognitionPreferences& preferences);
void set_session_int(const std::string& name, int value);

// A part (its occurrence tag 0 unless given) and a part occurrence under
// `parent` (0: at the top), visible unless told otherwise; both live until the reset.
Velkor::PART_part* make_part(Velkor::OM::tag_t occurrence);
Velkor::OCC_part_occurrence* make_part_occurrence(Velkor::OM::tag_t parent, bool visible);
// A body of a part, made by name with its entity subtype.
Velkor::OM::tag_t add_part_body(Velkor::OM::tag_t part, const std::string& name, int subtype);
// The root occurrence the host answers for an occurrence's part.
void set_root_of_occurrence_part(Velkor::OM::tag_t occurrence, Velkor::OM::tag_t root);
void set_asleep(Velkor::OM::tag_t entity);
void set_unloaded(Velkor::OM::tag_t entity);
int live_memory_marks();
#endif

} // namespace featscan
