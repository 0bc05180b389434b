#include "featscan/FindFeaturesHost.hxx"

#include <algorithm>
#include <map>
#include <set>

#include "kernos/Registry.hxx"
#include "machina/Bodies.hxx"
#include "standin/Standin.hxx"
#include "vellum/Bodies.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace {

const int findFeaturesPartClass =
    Velkor::OM::registry::add_host_class_of<Velkor::PART_part>("Velkor::PART_part", "Velkor::OM::TaggedObject");
const int findFeaturesOccurrenceClass = Velkor::OM::registry::add_host_class_of<Velkor::OCC_part_occurrence>(
    "Velkor::OCC_part_occurrence", "Velkor::OM::TaggedObject");

// Tags missing from the containers get the ordinary answer: visible, awake, loaded, and without a
// root. Only the exceptions have to be set up.
struct FindFeaturesHostState {
    featscan::RecognitionPreferences preferences;
    std::map<std::string, int> sessionInts;
    // Tags rather than pointers, so that the reset can ask whether an object still exists.
    std::vector<Velkor::OM::tag_t> made;
    std::map<Velkor::OM::tag_t, Velkor::OM::tag_t> roots;
    std::set<Velkor::OM::tag_t> hidden;
    std::set<Velkor::OM::tag_t> asleep;
    std::set<Velkor::OM::tag_t> unloaded;
    // Live marks in ascending order, because SM_set_mark appends growing numbers. SM_free_to_mark
    // relies on this order.
    std::vector<int> marks;
    int nextMark = 1;
};

// A function-local static is built on first use, so the state is ready even when it is reached
// during static initialisation.
FindFeaturesHostState& findFeaturesHost()
{
    static FindFeaturesHostState state;
    return state;
}

const int findFeaturesHostReset = [] {
    standin::on_reset([] {
        // The objects go first, because replacing the state drops the list of their tags. A tag
        // that no longer gives an object is skipped, so something deleted earlier is not deleted
        // twice.
        for (Velkor::OM::tag_t tag : findFeaturesHost().made)
            if (Velkor::OM::Object* object = OM_ask_object_of_tag(tag))
                OM_delete_object(object);
        findFeaturesHost() = FindFeaturesHostState{};
    });
    return 0;
}();

// Records the answer under the name of the host call and passes it on, which lets each preference
// query be a single line.
int recognitionPreference(const char* call, int value)
{
    standin::record(call, {}, std::to_string(value));
    return value;
}

} // namespace

namespace Velkor {

// Both object classes name this struct as a friend, which is what lets it write the private
// occurrence tag and child list.
struct FindFeaturesAssembly {
    static PART_part* MakePart(OM::tag_t occurrence)
    {
        auto* part = host_create<PART_part>("Velkor::PART_part");
        part->m_occurrence = occurrence;
        findFeaturesHost().made.push_back(OM_ask_object_tag(part));
        return part;
    }

    static OCC_part_occurrence* MakeOccurrence(OM::tag_t parent, bool visible)
    {
        auto* occurrence = host_create<OCC_part_occurrence>("Velkor::OCC_part_occurrence");
        const OM::tag_t tag = OM_ask_object_tag(occurrence);
        findFeaturesHost().made.push_back(tag);
        // A parent tag that does not give a part occurrence, such as 0 for the top, leaves the new
        // occurrence without a parent and reports nothing.
        if (auto* above = dynamic_cast<OCC_part_occurrence*>(OM_ask_object_of_tag(parent)))
            above->m_children.push_back(tag);
        if (!visible)
            findFeaturesHost().hidden.insert(tag);
        return occurrence;
    }
};

} // namespace Velkor

int CP_ask_ftr_recognition_type()
{
    return recognitionPreference("CP_ask_ftr_recognition_type", findFeaturesHost().preferences.recognitionType);
}

int CP_ask_ftr_search_bodies_type()
{
    return recognitionPreference("CP_ask_ftr_search_bodies_type", findFeaturesHost().preferences.searchBodiesType);
}

int CP_ask_ftr_use_feature_name_as_type()
{
    return recognitionPreference("CP_ask_ftr_use_feature_name_as_type",
                                 findFeaturesHost().preferences.useFeatureNameAsType);
}

int CP_ask_ftr_assign_color_attribute()
{
    return recognitionPreference("CP_ask_ftr_assign_color_attribute", findFeaturesHost().preferences.assignColour);
}

int CP_ask_ftr_map_features()
{
    return recognitionPreference("CP_ask_ftr_map_features", findFeaturesHost().preferences.mapFeatures);
}

int CCD_ask_ftr_add_cad_attributes()
{
    return recognitionPreference("CCD_ask_ftr_add_cad_attributes", findFeaturesHost().preferences.addCadAttributes);
}

int PMAN_ask_int(const char* name)
{
    // A null name is sent straight to the end iterator, since a std::string key cannot be built
    // from it. It therefore answers 0, like a name that was not set.
    auto found = name ? findFeaturesHost().sessionInts.find(name) : findFeaturesHost().sessionInts.end();
    const int value = found == findFeaturesHost().sessionInts.end() ? 0 : found->second;
    standin::record("PMAN_ask_int", standin::args(name), std::to_string(value));
    return value;
}

Velkor::OM::tag_t OCC_ask_root_of_occ_part(Velkor::OM::tag_t occurrence)
{
    auto found = findFeaturesHost().roots.find(occurrence);
    const Velkor::OM::tag_t root = found == findFeaturesHost().roots.end() ? 0 : found->second;
    standin::record("OCC_ask_root_of_occ_part", standin::args(occurrence), std::to_string(root));
    return root;
}

bool ASSY_is_geom_visible(Velkor::OM::tag_t occurrence)
{
    const bool visible = findFeaturesHost().hidden.count(occurrence) == 0;
    standin::record("ASSY_is_geom_visible", standin::args(occurrence), visible ? "true" : "false");
    return visible;
}

void OCC_set_for_type(Velkor::OM::tag_t occurrence, int type, std::vector<Velkor::OM::tag_t>* objects)
{
    // Earlier contents of the caller's vector are dropped, so the result holds this occurrence's
    // objects alone.
    objects->clear();
    // The cycle starts from 0, takes the previous entity to find the next, and ends when 0 comes
    // back.
    for (Velkor::OM::tag_t entity = OCC_cycle_ents_in_part_occ(occurrence, 0); entity;
         entity = OCC_cycle_ents_in_part_occ(occurrence, entity)) {
        int entityType = 0;
        int subtype = 0;
        RM_ask_entity_type_and_subtype(entity, &entityType, &subtype);
        if (entityType == type)
            objects->push_back(entity);
    }
    standin::record("OCC_set_for_type", standin::args(occurrence, type), std::to_string(objects->size()));
}

int RM_ask_entity_subtype(Velkor::OM::tag_t entity)
{
    int type = 0;
    int subtype = 0;
    RM_ask_entity_type_and_subtype(entity, &type, &subtype);
    return subtype;
}

// Tag 0 counts as not loaded; another tag counts as loaded unless set_unloaded named it.
bool TAG_ask_tag_loaded(Velkor::OM::tag_t tag) { return tag != 0 && findFeaturesHost().unloaded.count(tag) == 0; }

int RM_ask_sleep_state(Velkor::OM::tag_t entity) { return findFeaturesHost().asleep.count(entity) ? 1 : 0; }

bool SEL_is_rm_object(Velkor::OM::tag_t object)
{
    int type = 0;
    int subtype = 0;
    RM_ask_entity_type_and_subtype(object, &type, &subtype);
    // A type of 0 means that the query found no model entity. The local starts at 0, so it also
    // stays 0 if the query leaves it untouched.
    return type != 0;
}

bool DISP_OBJ_is_display_object(Velkor::OM::tag_t) { return false; }

void PSCM_reset_selection_filter() { standin::record("PSCM_reset_selection_filter"); }

int SM_set_mark()
{
    // Numbers are not reused before a reset, even after marks are freed, so an old mark cannot be
    // mistaken for a newer one.
    const int mark = findFeaturesHost().nextMark++;
    findFeaturesHost().marks.push_back(mark);
    standin::record("SM_set_mark", {}, std::to_string(mark));
    return mark;
}

void SM_free_to_mark(int mark)
{
    standin::record("SM_free_to_mark", standin::args(mark));
    std::vector<int>& marks = findFeaturesHost().marks;
    auto found = std::find(marks.begin(), marks.end(), mark);
    // Drops the mark and those set after it: with 1, 2 and 3 live, freeing to 2 leaves 1, and the
    // next mark is 4. For a mark that is not live, find gives the end and the empty range erases
    // nothing.
    marks.erase(found, marks.end());
}

namespace featscan {

void set_recognition_preferences(const RecognitionPreferences& preferences)
{
    // Replaces the whole set, so a field the caller leaves alone returns to its default of 0.
    findFeaturesHost().preferences = preferences;
}

void set_session_int(const std::string& name, int value) { findFeaturesHost().sessionInts[name] = value; }

Velkor::PART_part* make_part(Velkor::OM::tag_t occurrence)
{
    return Velkor::FindFeaturesAssembly::MakePart(occurrence);
}

Velkor::OCC_part_occurrence* make_part_occurrence(Velkor::OM::tag_t parent, bool visible)
{
    return Velkor::FindFeaturesAssembly::MakeOccurrence(parent, visible);
}

// The body is not added to the list of made objects, so the reset in this file does not delete it.
Velkor::OM::tag_t add_part_body(Velkor::OM::tag_t part, const std::string& name, int subtype)
{
    const Velkor::OM::tag_t body = vellum::make_entity(name, 70, subtype);
    vellum::set_entity_type(body, 70);
    vellum::add_body_to_part(part, body);
    return body;
}

void set_root_of_occurrence_part(Velkor::OM::tag_t occurrence, Velkor::OM::tag_t root)
{
    findFeaturesHost().roots[occurrence] = root;
}

// There is no call to wake an entity again; the mark lasts until the reset.
void set_asleep(Velkor::OM::tag_t entity) { findFeaturesHost().asleep.insert(entity); }

void set_unloaded(Velkor::OM::tag_t entity) { findFeaturesHost().unloaded.insert(entity); }

// A count above 0 after a dialog has finished means that a mark was set and not freed.
int live_memory_marks() { return static_cast<int>(findFeaturesHost().marks.size()); }

} // namespace featscan
