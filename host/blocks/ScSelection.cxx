/*
 * Simulates in memory the host's collector selection: collectors, select-object lists, the
 * selection block that fills them, pick filters and the assembly lookups around them. A simulated
 * pick enters at user_gesture_pick, passes the block's filters, lands in the selection list and
 * then, through gesture, in the collector if its type allows. Queries join the two, collector
 * members first. Names, prototypes, parts, highlights and pick callbacks share one Assembly that a
 * reset replaces, so tags must not be kept across a reset. Many calls also go to the standin
 * record.
 */
#include "blocks/ScSelection.hxx"

#include <algorithm>
#include <set>

#include "blocks/SelectObject.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolDisplay.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/EntityType.hxx"

namespace {

using Velkor::OM::tag_t;

const int scCollectorClass =
    Velkor::OM::registry::add_host_class_of<Velkor::SC_collector>("Velkor::SC_collector", "Velkor::OM::TaggedObject");
// Must stay above the registration that names this class as its base: initialisers within one file
// run from top to bottom.
const int selectObjectListClass = Velkor::OM::registry::add_host_class_of<Velkor::SelectObjectList>(
    "Velkor::SelectObjectList", "Velkor::OM::TaggedObject");
const int selectObjectListNameClass = Velkor::OM::registry::add_host_class_of<Velkor::SELECT_OBJECT_list>(
    "Velkor::SELECT_OBJECT_list", "Velkor::SelectObjectList");
const int scSelectionClass = Velkor::OM::registry::add_host_class_of<Velkor::UICOMP_sc_selection>(
    "Velkor::UICOMP_sc_selection", "Velkor::UICOMP_selection");

// The parameters of a feature record.
class FeatureRecordParms : public Velkor::OM::TaggedObject {
protected:
    using Velkor::OM::TaggedObject::TaggedObject;
    // The inherited constructors are protected, so the registry needs this friendship to build an
    // instance.
    friend struct Velkor::OM::detail::RegistryAccess;
};
class SurfaceRegionParms : public FeatureRecordParms {
protected:
    using FeatureRecordParms::FeatureRecordParms;
    friend struct Velkor::OM::detail::RegistryAccess;
};

const int featureParmsClass = Velkor::OM::registry::add_host_class_of<FeatureRecordParms>(
    "Velkor::FREC_PARMS", "Velkor::OM::TaggedObject");
const int surfaceRegionParmsClass = Velkor::OM::registry::add_host_class_of<SurfaceRegionParms>(
    "Velkor::SURF_REG_PARMS", "Velkor::FREC_PARMS");

// Everything the lookups below know about entities, kept in one struct so that a reset can drop it
// by a single assignment.
struct Assembly {
    std::map<tag_t, tag_t> prototypes;   // occurrence -> prototype
    std::map<tag_t, tag_t> parts;        // non-occurrence entity -> part
    std::map<tag_t, std::string> names;  // every stand-in entity
    // Keyed by (prototype, transform); filled on demand by GEOMETRY__AskStoredEntityId.
    std::map<std::pair<tag_t, tag_t>, tag_t> storedIds;
    // Keyed by (work occurrence, part occurrence); filled on demand by
    // XFORM_assy_context_parms_create.
    std::map<std::pair<tag_t, tag_t>, tag_t> transforms;
    std::set<tag_t> highlighted;
    // Feature record -> its parameters. The map holds raw pointers that it owns, and the reset
    // hook deletes them.
    std::map<tag_t, Velkor::OM::Object*> recordParms;
    struct PickDefaults {
        SEL_filter_cb filter = nullptr;
        SEL_pick_cb pick = nullptr;
        void* clientData = nullptr;
    };
    // The block's address serves only as a key here and is not dereferenced through this map.
    std::map<const Velkor::UICOMP*, PickDefaults> pickDefaults;
    // The next tag name_entity hands out. It starts again at this value after a reset, so the same
    // set-up calls yield the same tags from it.
    tag_t next = 0x5A000001u;
};

Assembly& assembly()
{
    static Assembly state;
    return state;
}

const bool assemblyResetHook = [] {
    standin::on_reset([] {
        // The parameters have to be deleted before the assignment below, which drops the only
        // pointers kept to them.
        for (const auto& [record, parms] : assembly().recordParms)
            OM_delete_object(parms);
        assembly() = Assembly{};
    });
    return true;
}();

// Hands out consecutive tags and does not compare names, so two entities may share one;
// assembly_entity then finds the lower tag.
tag_t name_entity(const std::string& name)
{
    const tag_t tag = assembly().next++;
    assembly().names[tag] = name;
    return tag;
}

// Replays a journaled addition to a select-object list. The handler answers 1 when the list or the
// tag is missing from the arguments and 0 once the tag is in the list, even if it was there
// already.
const int selectObjectListJournal = [] {
    scribe::set_default_handler("SelectObjectList", 6, [](std::vector<Velkor::JAM::Argument>& arguments) {
        auto* list = scribe::object_argument<Velkor::SelectObjectList>(arguments, selectObjectListClass);
        const tag_t* tag = scribe::argument<tag_t>(arguments, 1);
        if (!list || !tag)
            return 1;
        list->add(*tag);
        return 0;
    });
    return 0;
}();

// The collectors "ScCollectorCollection" made, freed at the reset.
std::vector<Velkor::SC_collector*>& collection_collectors()
{
    static std::vector<Velkor::SC_collector*> made;
    return made;
}

const bool collectionResetHook = [] {
    standin::on_reset([] {
        for (Velkor::SC_collector* collector : collection_collectors())
            OM_delete_object(collector);
        collection_collectors().clear();
    });
    scribe::set_default_handler("ScCollectorCollection", 1, [](std::vector<Velkor::JAM::Argument>& arguments) {
        tag_t* const* out = scribe::argument<tag_t*>(arguments, 1);
        // The argument is itself a pointer to the caller's tag, so both levels are tested before
        // the tag is written through it.
        if (!out || !*out)
            return 1;
        Velkor::SC_collector* collector = Velkor::SC_collectorFactory::Create();
        // The caller receives only a tag, so the pointer is kept here for the reset hook to
        // delete.
        collection_collectors().push_back(collector);
        **out = OM_ask_object_tag(collector);
        return 0;
    });
    return true;
}();

} // namespace

namespace Velkor {

int SC_collector::AskSectionCount()
{
    standin::record("SC_collector::AskSectionCount", standin::args(this), std::to_string(m_sections.size()));
    return static_cast<int>(m_sections.size());
}

// Answers 0 for an index outside 0 to count - 1. The index is compared as a signed int first,
// because a negative one cast to size_t would become huge.
OM::tag_t SC_collector::AskSectionXform(int index)
{
    const OM::tag_t xform =
        index >= 0 && index < static_cast<int>(m_sections.size()) ? m_sections[static_cast<std::size_t>(index)].xform : 0;
    standin::record("SC_collector::AskSectionXform", standin::args(this, index), standin::args(xform));
    return xform;
}

// An index out of range leaves both outputs as the caller set them, so callers should give them a
// value beforehand. Either pointer may be null when that value is not wanted.
void SC_collector::AskSectionValues(int index, int* first, int* second)
{
    standin::record("SC_collector::AskSectionValues", standin::args(this, index));
    if (index < 0 || index >= static_cast<int>(m_sections.size()))
        return;
    if (first)
        *first = m_sections[static_cast<std::size_t>(index)].first;
    if (second)
        *second = m_sections[static_cast<std::size_t>(index)].second;
}

// Replaces the contents of the caller's vector rather than appending to it; the copy does not
// follow later changes to the collector.
void SC_collector::AskVqEids(std::vector<OM::tag_t>& eids)
{
    standin::record("SC_collector::AskVqEids", standin::args(this), std::to_string(m_members.size()));
    eids = m_members;
}

void SC_collector::add_section(OM::tag_t xform, int first, int second) { m_sections.push_back({xform, first, second}); }

// Members keep the order of their first addition. A repeated entity is recorded as a call but not
// stored again, so one remove_member is enough to take it out.
void SC_collector::add_member(OM::tag_t entity)
{
    standin::record("SC_collector::add_member", standin::args(this, entity));
    if (std::find(m_members.begin(), m_members.end(), entity) == m_members.end())
        m_members.push_back(entity);
}

void SC_collector::remove_member(OM::tag_t entity) { std::erase(m_members, entity); }

SC_collector* SC_collectorFactory::Create()
{
    // The static_cast relies on scCollectorClass having been registered for exactly this type.
    auto* collector = static_cast<SC_collector*>(OM::registry::create(scCollectorClass, 1, nullptr));
    standin::record("SC_collectorFactory::Create", {}, standin::describe(collector));
    return collector;
}

// Tag 0 stands for an index out of range, so a loop over the list should be bounded by
// ask_count().
OM::tag_t SelectObjectList::ask_object(int index) const
{
    return index >= 0 && index < ask_count() ? m_objects[static_cast<std::size_t>(index)] : 0;
}

bool SelectObjectList::contains(OM::tag_t tag) const
{
    return std::find(m_objects.begin(), m_objects.end(), tag) != m_objects.end();
}

// Keeps the list free of duplicates, in order of first addition.
void SelectObjectList::add(OM::tag_t tag)
{
    if (!contains(tag))
        m_objects.push_back(tag);
}

void SelectObjectList::remove(OM::tag_t tag) { std::erase(m_objects, tag); }

SelectObjectList* SelectObjectListFactory::Create()
{
    return static_cast<SelectObjectList*>(OM::registry::create(selectObjectListClass, 1, nullptr));
}

void UICOMP_sc_selection::init(OM::MethodicObject* data)
{
    UICOMP_selection::init(data);
    standin::record("UICOMP_sc_selection::init", standin::args(this, data));
    // Any other kind of data, or null, leaves the block without a collector. The methods below
    // allow for that and then treat the whole selection as direct.
    m_collector = dynamic_cast<SC_collector*>(data);
    // A block initialised on a select-object list selects into it.
    if (auto* list = dynamic_cast<SelectObjectList*>(data))
        set_selection_list_attribute(list);
}

// Moves the entities of the last user_gesture_pick into the collector. `entity` and `code` are
// only recorded; the work is driven by m_gesture, which user_gesture_pick must have filled before.
void UICOMP_sc_selection::gesture(OM::tag_t entity, int code)
{
    standin::record("UICOMP_sc_selection::gesture", standin::args(this, entity, code));
    for (OM::tag_t object : m_gesture) {
        // An entity may have left the selection list since it was picked, so only those still
        // selected reach the collector.
        const bool held = std::any_of(ask_selection_list().begin(), ask_selection_list().end(),
                                      [object](const SEL_object_s& selected) { return selected.tag == object; });
        if (held && m_collector && !CamBuilder::GEOMETRY__IsNonCollectorEntity(object))
            m_collector->add_member(object);
    }
    // Sent after the loop, so a listener that queries the block already sees the new collector
    // members.
    UIFW_events::Notify(this, 2);
}

void UICOMP_sc_selection::on_hijack() { standin::record("UICOMP_sc_selection::on_hijack", standin::args(this)); }

// Answers the selected entities that are not collector members, in selection order. With no
// collector that is the whole selection list.
std::vector<OM::tag_t> UICOMP_sc_selection::ask_non_sc_selections() const
{
    std::vector<OM::tag_t> direct;
    for (const SEL_object_s& object : const_cast<UICOMP_sc_selection*>(this)->ask_selection_list())
        if (!m_collector || std::find(m_collector->members().begin(), m_collector->members().end(), object.tag) ==
                                m_collector->members().end())
            direct.push_back(object.tag);
    return direct;
}

// Joins the collector's members with the direct selections, each entity once. With members {A, B}
// and a selection list {B, C}, the direct part is {C} and the answer is A, B, C.
std::vector<OM::tag_t> UICOMP_sc_selection::ask_all_selected_eids() const
{
    std::vector<OM::tag_t> all = m_collector ? m_collector->members() : std::vector<OM::tag_t>{};
    for (OM::tag_t direct : ask_non_sc_selections())
        if (std::find(all.begin(), all.end(), direct) == all.end())
            all.push_back(direct);
    standin::record("UICOMP_sc_selection::ask_all_selected_eids", standin::args(this),
                    std::to_string(all.size()));
    return all;
}

// Goes through the full query, so asking this also leaves an ask_all_selected_eids entry in the
// record.
bool UICOMP_sc_selection::ask_is_empty() const { return ask_all_selected_eids().empty(); }

UI::Comp::ISelectionInterpartOptions::~ISelectionInterpartOptions() = default;

void UICOMP_sc_selection::SetInferInterpartSCSelection(bool infer)
{
    standin::record("UICOMP_sc_selection::SetInferInterpartSCSelection", standin::args(this, infer));
    m_infer = infer;
}

void UICOMP_sc_selection::set_collector_filter_cb(UICOMP_sc_collector_filter_cb callback, void* clientData)
{
    standin::record("UICOMP_sc_selection::set_collector_filter_cb", standin::args(this));
    m_collectorFilter = callback;
    m_collectorFilterData = clientData;
}

void UICOMP_sc_selection::set_secondary_visibility(bool visible)
{
    standin::record("UICOMP_sc_selection::set_secondary_visibility", standin::args(this, visible));
    m_secondary = visible;
}

// Leaves `point` untouched and answers false when nothing is selected. Otherwise X is the low byte
// of the first tag: 0x5A000003 gives (3, 0, 0), and 0x5A000103 gives the same point.
bool UICOMP_sc_selection::get_handle_location(double point[3]) const
{
    const std::vector<OM::tag_t> all = ask_all_selected_eids();
    if (all.empty())
        return false;
    // The stand-in puts the handle over the first entity, one unit along X per tag.
    point[0] = static_cast<double>(all.front() & 0xFFu);
    point[1] = 0.0;
    point[2] = 0.0;
    return true;
}

void UICOMP_sc_selection::update_handle_location()
{
    standin::record("UICOMP_sc_selection::update_handle_location", standin::args(this));
}

void UICOMP_sc_selection::redefine_label_string(int how)
{
    standin::record("UICOMP_sc_selection::redefine_label_string", standin::args(this, how));
}

void UICOMP_sc_selection::SetBodyMethod(int rule, int mask, int bits)
{
    standin::record("UICOMP_sc_selection::SetBodyMethod", standin::args(this, rule, mask, bits));
    m_bodyRule[0] = rule;
    m_bodyRule[1] = mask;
    m_bodyRule[2] = bits;
}

void UICOMP_sc_selection::set_face_method(int rule, int mask, int bits)
{
    standin::record("UICOMP_sc_selection::set_face_method", standin::args(this, rule, mask, bits));
    m_faceRule[0] = rule;
    m_faceRule[1] = mask;
    m_faceRule[2] = bits;
}

void UICOMP_sc_selection::set_wireframe_method(int rule, int mask, int bits)
{
    standin::record("UICOMP_sc_selection::set_wireframe_method", standin::args(this, rule, mask, bits));
    m_wireRule[0] = rule;
    m_wireRule[1] = mask;
    m_wireRule[2] = bits;
}

void UICOMP_sc_selection::SetAutoProgress(bool on)
{
    // Recorded under the name SelectionOptions, not under this class, so a search of the record
    // has to use that name.
    standin::record("SelectionOptions::SetAutoProgress", standin::args(this, on));
    m_autoProgress = on;
}

// Rebuilds the selection list from the collector alone: direct selections are dropped, and without
// a collector the list ends up empty.
void UICOMP_sc_selection::create_sel_list_from_collector()
{
    standin::record("UICOMP_sc_selection::create_sel_list_from_collector", standin::args(this));
    ask_selection_list().clear();
    if (m_collector)
        for (OM::tag_t member : m_collector->members())
            insert(member);
}

// Plays a user's pick of several entities at once. Answers false, without notifying anyone, when
// the block is hidden or insensitive or when no entity passes the filters.
bool UICOMP_sc_selection::user_gesture_pick(int code, const std::vector<OM::tag_t>& entities)
{
    if (!is_visible() || !is_sensitive())
        return false;
    // gesture() reads this list, so entities of the previous pick must be gone before the new ones
    // are gathered.
    m_gesture.clear();
    for (OM::tag_t entity : entities) {
        bool accept = true;
        filter(entity, &accept);
        // The collector filter is asked second, and only about entities that could enter the
        // collector. The others need to pass just the block's own filter.
        if (accept && m_collectorFilter && !CamBuilder::GEOMETRY__IsNonCollectorEntity(entity))
            accept = m_collectorFilter(m_collectorFilterData, entity);
        if (!accept)
            continue;
        // An entity that is already selected is not inserted again, but it is still highlighted
        // and still counts as part of the gesture.
        if (std::none_of(ask_selection_list().begin(), ask_selection_list().end(),
                         [entity](const SEL_object_s& object) { return object.tag == entity; }))
            insert(entity);
        assembly().highlighted.insert(entity);
        m_gesture.push_back(entity);
    }
    if (m_gesture.empty())
        return false;
    standin::record("user gesture", standin::args(this, code, static_cast<int>(m_gesture.size())));
    // m_gesture has at least one element here because of the test above, so front() is valid.
    gesture(m_gesture.front(), code);
    UIFW_events::Notify(this, 2);
    return true;
}

// Builds the list on the first call and hands out the same pointer afterwards, until
// collector_list_freed or cascade_destroy resets it.
SEL_list_s* UICOMP_sc_selection::GetCollectorList()
{
    if (!m_collectorList)
        m_collectorList = new SEL_list_s{ask_selection_list(), this};
    standin::record("UICOMP_sc_selection::GetCollectorList", standin::args(this));
    return m_collectorList;
}

// Forgets the list without deleting it, since its memory is the caller's concern at this point.
// Were the pointer kept, cascade_destroy would delete it a second time. The selection and removal
// lists are emptied along with it.
void UICOMP_sc_selection::collector_list_freed()
{
    ask_selection_list().clear();
    ask_removal_list().clear();
    m_collectorList = nullptr;
}

void UICOMP_sc_selection::cascade_destroy()
{
    // Deleting a null pointer does nothing, so a block whose list was never asked for needs no
    // test.
    delete m_collectorList;
    m_collectorList = nullptr;
    m_gesture.clear();
    UICOMP_selection::cascade_destroy();
}

} // namespace Velkor

// Resets the entire filter, triples and solid features included, so it has to come before the
// calls that enable anything.
void SEL_disable_all_types(SEL_filter_s* filter)
{
    standin::record("SEL_disable_all_types");
    if (filter)
        *filter = SEL_filter_s{};
}

void SEL_enable_all_bodies(SEL_filter_s* filter, bool solidOnly)
{
    standin::record("SEL_enable_all_bodies", standin::args(solidOnly));
    if (filter)
        filter->allBodies = true;
}

void SEL_enable_all_wires(SEL_filter_s* filter, bool flag)
{
    standin::record("SEL_enable_all_wires", standin::args(flag));
    if (filter)
        filter->allWires = true;
}

void SEL_enable_all_edges(SEL_filter_s* filter)
{
    standin::record("SEL_enable_all_edges");
    if (filter)
        filter->allEdges = true;
}

// Holds a single type: a later call replaces the earlier one instead of adding to it.
void SEL_enable_solid_features(SEL_filter_s* filter, int type)
{
    standin::record("SEL_enable_solid_features", standin::args(type));
    if (filter)
        filter->solidFeatures = type;
}

// The pair (type, subtype) is the key. Enabling it twice or disabling an absent pair changes
// nothing, and entries made by SEL_set_type_enabled are kept apart from these.
void SEL_set_triple_enabled(SEL_filter_s* filter, int type, int subtype, bool enabled)
{
    standin::record("SEL_set_triple_enabled", standin::args(type, subtype, enabled));
    if (!filter)
        return;
    if (enabled)
        filter->triples.insert({type, subtype});
    else
        filter->triples.erase({type, subtype});
}

void SEL_set_type_enabled(SEL_filter_s* filter, int type, bool enabled)
{
    standin::record("SEL_set_type_enabled", standin::args(type, enabled));
    if (!filter)
        return;
    if (enabled)
        filter->types.insert(type);
    else
        filter->types.erase(type);
}

void SEL_clear_filter(SEL_filter_s* filter)
{
    standin::record("SEL_clear_filter");
    if (filter)
        *filter = SEL_filter_s{};
}

// With a null selection or filter the call is recorded and the block keeps the filter it had.
void SEL_load_maxFilter(Velkor::UICOMP_sc_selection* selection, const SEL_filter_s* filter)
{
    standin::record("SEL_load_maxFilter", standin::args(selection));
    if (selection && filter)
        selection->load_max_filter(*filter);
}

void SEL_set_init_filter(Velkor::UICOMP_sc_selection* selection, const SEL_filter_s* filter)
{
    standin::record("SEL_set_init_filter", standin::args(selection));
    if (selection && filter)
        selection->load_init_filter(*filter);
}

// These three masks have their lowest 3, 10 and 12 bits set: 7, 1023 and 4095.
int UI_SC_getAllBodyMethodMask() { return 0x7; }
int UI_SC_getAllFaceMethodMask() { return 0x3FF; }
int UI_SC_getAllWireMethodMask() { return 0xFFF; }

int UI_SC_collector_ask_suggested_type(Velkor::OM::tag_t collector)
{
    // The dynamic_cast turns an object of another class into null, which then answers type 0 like
    // a tag without an object.
    auto* object = dynamic_cast<Velkor::SC_collector*>(OM_ask_object_of_tag(collector));
    const int type = object ? object->suggested_type() : 0;
    standin::record("UI_SC_collector_ask_suggested_type", standin::args(collector), standin::arg_text(type));
    return type;
}

// Registers the callbacks user_picks_in_graphics looks up. A second call for the same dialog
// replaces the filter, the pick callback and the client data together.
void SEL_set_defaults(Velkor::UICOMP* dialog, int setting, int options, SEL_filter_cb filter, SEL_pick_cb pick,
                      void* clientData)
{
    standin::record("SEL_set_defaults", standin::args(dialog, setting, options));
    assembly().pickDefaults[dialog] = {filter, pick, clientData};
}

// Touches the selection list only. The entity stays in the collector and stays highlighted unless
// the caller sees to those as well.
void SEL_remove_object_from_list(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t object)
{
    standin::record("SEL_remove_object_from_list", standin::args(selection, object));
    if (selection)
        std::erase_if(selection->ask_selection_list(),
                      [object](const Velkor::SEL_object_s& selected) { return selected.tag == object; });
}

void SEL_unhighlight_single(Velkor::OM::tag_t object)
{
    standin::record("SEL_unhighlight_single", standin::args(object));
    assembly().highlighted.erase(object);
}

// An entity with no entry is its own prototype, so callers may pass occurrences and plain entities
// alike.
Velkor::OM::tag_t OCC_ask_prototype(Velkor::OM::tag_t occurrence)
{
    const auto found = assembly().prototypes.find(occurrence);
    const tag_t prototype = found == assembly().prototypes.end() ? occurrence : found->second;
    standin::record("OCC_ask_prototype", standin::args(occurrence), standin::arg_text(prototype));
    return prototype;
}

// Only entities from make_part_entity have an entry. An occurrence answers 0, so its part has to
// be asked of its prototype.
Velkor::OM::tag_t OBJ_ask_owning_part(Velkor::OM::tag_t entity)
{
    const auto found = assembly().parts.find(entity);
    const tag_t part = found == assembly().parts.end() ? 0 : found->second;
    standin::record("OBJ_ask_owning_part", standin::args(entity), standin::arg_text(part));
    return part;
}

Velkor::OM::tag_t ASSY_ask_work_occurrence() { return 0; }

// Null for an entity that is no feature record. The object still belongs to the assembly state and
// is deleted at the reset, so callers must not free it.
Velkor::OM::Object* FREC_ask_parms_of_frec(Velkor::OM::tag_t record)
{
    const auto found = assembly().recordParms.find(record);
    Velkor::OM::Object* parms = found == assembly().recordParms.end() ? nullptr : found->second;
    standin::record("FREC_ask_parms_of_frec", standin::args(record), standin::describe(parms));
    return parms;
}

Velkor::OM::tag_t XFORM_assy_context_parms_create(Velkor::OM::tag_t workOccurrence, Velkor::OM::tag_t partOccurrence,
                                                  int option)
{
    // operator[] adds a 0 for a new pair, and 0 marks it as not yet made. The same pair therefore
    // gets the same transform each time, whatever `option` says.
    tag_t& transform = assembly().transforms[{workOccurrence, partOccurrence}];
    if (transform == 0)
        transform = name_entity("transform");
    standin::record("XFORM_assy_context_parms_create", standin::args(workOccurrence, partOccurrence, option),
                    standin::arg_text(transform));
    return transform;
}

namespace Velkor::CamBuilder {

// Entities of these types stay direct selections: gesture() keeps them out of the collector and
// user_gesture_pick spares them the collector filter. Records from make_feature_record have type
// 205 and so belong here.
bool GEOMETRY__IsNonCollectorEntity(OM::tag_t entity)
{
    const int type = OBJ_ask_entity_type(entity);
    return type == 15 || type == 111 || type == 139 || type == 205;
}

void GEOMETRY__AddEntityToSelectedObjects(OM::tag_t entity, std::map<OM::tag_t, int>* selected)
{
    standin::record("GEOMETRY__AddEntityToSelectedObjects", standin::args(entity));
    if (selected)
        (*selected)[entity] = 1;
}

bool GEOMETRY__IsCollectorTag(OM::tag_t tag)
{
    return OM::registry::is_a(OM_ask_object_of_tag(tag), "Velkor::SC_collector");
}

// One id per pair of prototype and transform, made on first request and repeated afterwards.
// Without a transform the prototype's own tag is the id. A prototype named "face" seen through a
// transform gets an id named "face@context".
OM::tag_t GEOMETRY__AskStoredEntityId(OM::tag_t prototype, OM::tag_t transform)
{
    if (transform == 0)
        return prototype;
    tag_t& id = assembly().storedIds[{prototype, transform}];
    if (id == 0)
        id = name_entity(assembly().names[prototype] + "@context");
    return id;
}

} // namespace Velkor::CamBuilder

namespace blocks {

// The tag comes from machina, not from the counter in Assembly; only the name is kept here.
Velkor::OM::tag_t make_component(const std::string& name)
{
    const tag_t occurrence = machina::make_occurrence(0, true);
    assembly().names[occurrence] = name;
    return occurrence;
}

Velkor::OM::tag_t make_part_entity(const std::string& name, int type, Velkor::OM::tag_t part)
{
    const tag_t entity = name_entity(name);
    assembly().parts[entity] = part;
    vellum::set_entity_type(entity, type);
    return entity;
}

Velkor::OM::tag_t make_entity_occurrence(const std::string& name, Velkor::OM::tag_t prototype,
                                         Velkor::OM::tag_t partOccurrence)
{
    const tag_t occurrence = machina::make_occurrence(partOccurrence);
    assembly().names[occurrence] = name;
    assembly().prototypes[occurrence] = prototype;
    // The type is copied once, so the prototype must have its type before the occurrence is made;
    // a later change does not follow.
    vellum::set_entity_type(occurrence, OBJ_ask_entity_type(prototype));
    return occurrence;
}

// The class chosen here is what a caller of FREC_ask_parms_of_frec can tell a surface region by;
// its registered base is the plain parameter class.
Velkor::OM::tag_t make_feature_record(const std::string& name, bool surfaceRegion, Velkor::OM::tag_t part)
{
    const tag_t record = make_part_entity(name, 205, part);
    assembly().recordParms[record] =
        Velkor::OM::registry::create(surfaceRegion ? surfaceRegionParmsClass : featureParmsClass, 1, nullptr);
    return record;
}

// The map is ordered by tag, so of several entities with one name the lowest tag is answered; 0
// means that no entity has it.
Velkor::OM::tag_t assembly_entity(const std::string& name)
{
    for (const auto& [tag, entityName] : assembly().names)
        if (entityName == name)
            return tag;
    return 0;
}

std::string assembly_name(Velkor::OM::tag_t entity)
{
    const auto found = assembly().names.find(entity);
    return found == assembly().names.end() ? std::string() : found->second;
}

bool is_highlighted(Velkor::OM::tag_t object) { return assembly().highlighted.count(object) != 0; }

void set_highlighted(Velkor::OM::tag_t object, bool on)
{
    if (on)
        assembly().highlighted.insert(object);
    else
        assembly().highlighted.erase(object);
}

Velkor::OM::tag_t make_edge(const std::string& name) { return name_entity(name); }

// Needs an earlier SEL_set_defaults for this dialog with a pick callback; otherwise it answers
// false and nothing is recorded or highlighted.
bool user_picks_in_graphics(Velkor::UICOMP* dialog, Velkor::OM::tag_t object)
{
    const auto found = assembly().pickDefaults.find(dialog);
    if (found == assembly().pickDefaults.end() || !found->second.pick)
        return false;
    standin::record("user picks", standin::args(dialog, object));
    // Highlighted before the callback runs, so a callback that refuses the object can take the
    // highlight off again with SEL_unhighlight_single.
    assembly().highlighted.insert(object);
    found->second.pick({object}, found->second.clientData);
    return true;
}

} // namespace blocks

void OM_check_tag_class(Velkor::OM::tag_t tag, const char* className, const char* sourceUnit)
{
    standin::record("OM_check_tag_class", standin::args(tag, className, sourceUnit));
    Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    // Tested before the class, because the second message reads the class id through `object`. The
    // two cases raise different codes, so a caller can tell a dead tag from one of the wrong
    // class.
    if (!object)
        ERROR_raise(__FILE__, __LINE__, OM_err_deleted_tag, "%s: tag %u is of a deleted object", sourceUnit,
                    static_cast<unsigned>(tag));
    if (!Velkor::OM::registry::is_a(object, className))
        ERROR_raise(__FILE__, __LINE__, OM_err_bad_object, "%s: bad object of class %s, not %s", sourceUnit,
                    OM_ask_class_name(object->GetClassId()), className);
}

bool XFORM_is_xform_dumb(Velkor::OM::tag_t xform)
{
    standin::record("XFORM_is_xform_dumb", standin::args(xform), "true");
    return true;
}

// Writes the same matrix for every tag: elements 0, 4 and 8 are 1 and the others 0. The first nine
// thus form a 3 by 3 identity, followed by three zeros. `matrix` must have room for 12 values.
void XFORM_ask_xform(Velkor::OM::tag_t xform, double matrix[12])
{
    standin::record("XFORM_ask_xform", standin::args(xform));
    for (int i = 0; i < 12; ++i)
        matrix[i] = i % 4 == 0 && i < 9 ? 1.0 : 0.0;
}
