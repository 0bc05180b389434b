/*
 * Sorts the picks of a gesture before the base selection takes them. gesture first looks for
 * another set that holds the entity, then passes the picked objects to FilterPickedObject, which
 * keeps, drops or parks each one, and finally StoreDirectSelections puts picks outside the
 * collector into the object list. CollectExistingEntities must run before the filtering, because
 * it sets m_partComponent and the prototype map that the filter compares with. Parked entities
 * wait in one map, keyed by component, until ClearPendingEntities empties it.
 */
#include "geometry/CamUI_GeometrySelection.hxx"

#include <algorithm>
#include <cstdio>

#include "artisan/GeometrySetBuilder.hxx"
#include "blocks/SelectObject.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "frameset/Util.hxx"
#include "geometry/CamUI_GeometrySet.hxx"
#include "kernos/Error.hxx"
#include "machina/ToolDisplay.hxx"
#include "scribe/Journal.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SelectObjectListInterface = "SelectObjectList";
constexpr int AddToSelectObjectListOperation = 6;
// The interaction's gesture bit that lets the collector take the picks.
constexpr int CollectorGestureBit = 0x20;
// The one entity type StoreEntity accepts; StoreDirectSelections drops a refused pick and shows
// NotStoredText.
constexpr int DirectlyStoredType = 15;
constexpr const char* NotStoredText = "The selected object cannot be stored in this geometry set.";

bool IsOneOfCodes(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool InGesture(const std::vector<Velkor::OM::tag_t>& gesture, Velkor::OM::tag_t object)
{
    return std::find(gesture.begin(), gesture.end(), object) != gesture.end();
}

} // namespace

GeometrySet* GeometrySelection::OwnerRow() const { return dynamic_cast<GeometrySet*>(ask_parent()); }

// Binds in one of three ways: a null list gives a selection bound to nothing, a list of exactly
// one collector binds to that collector, and any other list, an empty one included, binds to the
// list itself.
void GeometrySelection::InitCreate(Velkor::SelectObjectList* list)
{
    if (!list) {
        init(nullptr);
        post_init();
        return;
    }
    set_m_selectObjectList(list);
    const int count = list->ask_count();
    if (count > 1 && MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "n_objs <= 1");
    auto* collector = count == 1 ? dynamic_cast<Velkor::SC_collector*>(OM_ask_object_of_tag(list->ask_object(0)))
                                 : nullptr;
    if (collector) {
        init(collector);
        // init was given only the collector, so the list is attached here; gesture detaches and
        // restores the same attribute around the base call.
        OM_set_pointer(this, selection_listAttId, list);
        set_mask(GIT_ask_gesture_mask(this) | CollectorGestureBit);
        SetAutoProgress(false);
    } else {
        init(list);
    }
    post_init();
}

void GeometrySelection::AddToSelectObjectList(Velkor::OM::tag_t tag)
{
    if (!m_selectObjectList)
        return;
    if (const int refused = Velkor::JAM::ClassInitializer::GetJournalledInterface(SelectObjectListInterface)
                                ->Call(AddToSelectObjectListOperation, {OM_ask_object_tag(m_selectObjectList), tag, true}))
        ReportOnDialog(this, refused);
}

PendingEntities* GeometrySelection::GetPendingEntities() { return m_pendingEntitiesToAdd; }

// Empties the entity lists but keeps the map and its component keys. GetPendingEntities can
// therefore return a map in which nothing is parked, and HasPendingEntities is the test for
// content.
void GeometrySelection::ClearPendingEntities()
{
    if (!m_pendingEntitiesToAdd)
        return;
    for (auto& [component, entities] : *m_pendingEntitiesToAdd)
        entities.clear();
}

bool GeometrySelection::HasPendingEntities()
{
    return m_pendingEntitiesToAdd &&
           std::any_of(m_pendingEntitiesToAdd->begin(), m_pendingEntitiesToAdd->end(),
                       [](const auto& entry) { return !entry.second.empty(); });
}

// Gives 0 for an entity that is no occurrence. Otherwise entities of the same part occurrence
// share one transform, created at the first request and kept in the map until cascade_destroy.
Velkor::OM::tag_t GeometrySelection::GetOccurrenceContext(Velkor::OM::tag_t entity)
{
    if (!OCC_is_occurrence(entity))
        return 0;
    const Velkor::OM::tag_t partOccurrence = OCC_ask_part_occurrence(entity);
    if (!m_partOccAndXform)
        set_m_partOccAndXform(new OccurrenceTransforms);
    // For a new occurrence the lookup itself enters 0, which marks the transform as not yet made.
    // The reference lets the result go straight into the map.
    Velkor::OM::tag_t& transform = (*m_partOccAndXform)[partOccurrence];
    if (transform == 0)
        transform = XFORM_assy_context_parms_create(ASSY_ask_work_occurrence(), partOccurrence, 3);
    return transform;
}

Velkor::OM::Object* GeometrySelection::GetSwitchedSet()
{
    // Validity is tested again at each read, since the set may have gone after it was stored.
    return m_switchedSet && OM_valid_pointer(m_switchedSet) ? m_switchedSet : nullptr;
}

void GeometrySelection::SetSwitchedSet(Velkor::OM::Object* set)
{
    set_m_switchedSet(set && OM_valid_pointer(set) ? set : nullptr);
}

bool GeometrySelection::IsNonCollectorEntity(Velkor::OM::tag_t tag)
{
    return tag != 0 && Velkor::CamBuilder::GEOMETRY__IsNonCollectorEntity(tag);
}

void GeometrySelection::AddPendingEntity(Velkor::OM::tag_t entity, Velkor::OM::tag_t component)
{
    if (!m_pendingEntitiesToAdd)
        set_m_pendingEntitiesToAdd(new PendingEntities);
    (*m_pendingEntitiesToAdd)[component].push_back(entity);
}

// The result is a part occurrence for an occurrence and the owning part otherwise. Both kinds
// serve as keys of the pending map and as values of m_partComponent.
Velkor::OM::tag_t GeometrySelection::ComponentOf(Velkor::OM::tag_t entity)
{
    return OCC_is_occurrence(entity) ? OCC_ask_part_occurrence(entity) : OBJ_ask_owning_part(entity);
}

Velkor::OM::tag_t GeometrySelection::StoredIdOf(Velkor::OM::tag_t entity)
{
    if (IsNonCollectorEntity(entity) && !OCC_is_occurrence(entity))
        return entity;
    const Velkor::OM::tag_t prototype = OCC_is_occurrence(entity) ? OCC_ask_prototype(entity) : entity;
    return Velkor::CamBuilder::GEOMETRY__AskStoredEntityId(prototype, GetOccurrenceContext(entity));
}

void GeometrySelection::Drop(Velkor::OM::tag_t object)
{
    SEL_remove_object_from_list(this, object);
    SEL_unhighlight_single(object);
}

// Maps each prototype to its selected object and takes the component from the first object not
// skipped. With skipGesture the current picks are left out, as they would otherwise look like
// repeats of themselves. If nothing is left, m_partComponent stays 0 and the first accepted pick
// sets it.
void GeometrySelection::CollectExistingEntities(TagObjects* existing, bool skipGesture)
{
    const std::vector<Velkor::OM::tag_t>& gesture = ask_gesture_objects();
    bool first = true;
    set_m_partComponent(0);
    for (const Velkor::SEL_object_s& object : ask_selection_list()) {
        if (skipGesture && InGesture(gesture, object.tag))
            continue;
        const Velkor::OM::tag_t prototype = OCC_is_occurrence(object.tag) ? OCC_ask_prototype(object.tag) : object.tag;
        (*existing)[prototype] = object.tag;
        if (first) {
            set_m_partComponent(ComponentOf(object.tag));
            first = false;
        }
    }
}

// Say the set holds prototype 50 through component 7. A pick of 50 through component 8 is parked
// under 8, a pick of 51 through 7 may stay if the row allows it, and an allowed pick of 52 through
// 8 is parked because its component differs. Kept and parked picks are both entered in added, so
// later picks of the gesture are checked against them.
void GeometrySelection::FilterPickedObject(Velkor::OM::tag_t object, TagCounts* added, TagObjects* existing)
{
    const bool occurrence = OCC_is_occurrence(object);
    const Velkor::OM::tag_t component = ComponentOf(object);
    const Velkor::OM::tag_t prototype = occurrence ? OCC_ask_prototype(object) : object;
    const Velkor::OM::tag_t entity = StoredIdOf(object);
    const auto seen = added->find(entity);
    if (seen != added->end() && seen->second != 1) {
        Drop(object);
        return;
    }
    // This test comes before CanAddEntity, so a repeated prototype is parked without asking the
    // row.
    if (existing->count(prototype)) {
        AddPendingEntity(entity, component);
        Drop(object);
        Velkor::CamBuilder::GEOMETRY__AddEntityToSelectedObjects(entity, added);
        return;
    }
    // A non-collector entity must come alone: it is dropped without parking once the gesture has
    // counted another pick or the collector holds something.
    if (IsNonCollectorEntity(object) && (!added->empty() || (ask_sc() && !ask_sc()->ask_is_empty()))) {
        Drop(object);
        return;
    }
    GeometrySet* row = OwnerRow();
    if (row && !row->CanAddEntity(entity)) {
        Drop(object);
        return;
    }
    if (m_partComponent == 0)
        set_m_partComponent(component);
    if (m_partComponent == component) {
        Velkor::CamBuilder::GEOMETRY__AddEntityToSelectedObjects(entity, added);
        (*existing)[prototype] = object;
        return;
    }
    AddPendingEntity(entity, component);
    Drop(object);
    Velkor::CamBuilder::GEOMETRY__AddEntityToSelectedObjects(entity, added);
}

void GeometrySelection::SplitInterpartPicks()
{
    if (!GetInferInterpartSCSelection())
        return;
    const std::vector<Velkor::OM::tag_t> picked = ask_last_gesture_eids();
    if (picked.empty())
        return;
    // The first pick sets the measure, and later ones that differ in component or in being an
    // occurrence are parked. Picks from components 7, 7 and 8 leave the first two selected and
    // park the third under 8.
    const bool firstIsOccurrence = OCC_is_occurrence(picked.front());
    const Velkor::OM::tag_t firstComponent = ComponentOf(picked.front());
    for (std::size_t index = 1; index < picked.size(); ++index) {
        const Velkor::OM::tag_t entity = picked[index];
        if (OCC_is_occurrence(entity) == firstIsOccurrence && ComponentOf(entity) == firstComponent)
            continue;
        Drop(entity);
        AddPendingEntity(StoredIdOf(entity), ComponentOf(entity));
    }
}

void GeometrySelection::gesture(Velkor::OM::tag_t entity, int code)
{
    set_m_switchedSet(nullptr);
    GeometrySet* row = OwnerRow();
    // Only code 1 can switch sets. The gesture's picks are then dropped and the method returns
    // before any filtering or base handling, leaving the other set for GetSwitchedSet.
    if (code == 1 && row) {
        if (Velkor::OM::Object* other = row->FindOtherSetHolding(entity)) {
            set_m_switchedSet(other);
            // The loop walks a copy because Drop changes the selection the gesture objects come
            // from.
            for (Velkor::OM::tag_t object : std::vector<Velkor::OM::tag_t>(ask_gesture_objects()))
                Drop(object);
            Velkor::UIFW_events::Notify(this, 2);
            return;
        }
    }
    if (IsOneOfCodes(code, {1, 2, 5})) {
        TagObjects existing;
        CollectExistingEntities(&existing, true);
        ClearPendingEntities();
        TagCounts added;
        for (Velkor::OM::tag_t object : std::vector<Velkor::OM::tag_t>(ask_gesture_objects()))
            FilterPickedObject(object, &added, &existing);
    }
    // Codes 3, 6, 9 and 10 skip the filtering above but still reach StoreDirectSelections; codes
    // outside this list get the base handling alone.
    if (!IsOneOfCodes(code, {1, 2, 3, 5, 6, 9, 10})) {
        UICOMP_sc_selection::gesture(entity, code);
        return;
    }
    if (IsNonCollectorEntity(entity)) {
        UICOMP_selection::gesture(code);
    } else {
        // The base gesture runs with the list detached and works on the collector. A return added
        // before the list is set again would leave the selection without it.
        OM_set_pointer(this, selection_listAttId, nullptr);
        if (code == 5)
            SplitInterpartPicks();
        UICOMP_sc_selection::gesture(entity, code);
        OM_set_pointer(this, selection_listAttId, m_selectObjectList);
    }
    StoreDirectSelections();
}

// True means the caller has nothing to report, which includes a zero tag. False means the type is
// refused and nothing was changed.
bool GeometrySelection::StoreEntity(Velkor::OM::tag_t tag)
{
    if (tag == 0)
        return true;
    if (OBJ_ask_entity_type(tag) != DirectlyStoredType)
        return false;
    Velkor::UIFW_git* interaction = ask_git();
    interaction->store_entity(tag);
    update_handle_location();
    redefine_label_string(3);
    cg009(this);
    interaction->HighlightSelection(true);
    if (GeometrySet* row = OwnerRow())
        row->SetUpdateType(GeometrySet::DirectEntityStored);
    Velkor::UIFW_events::Notify(this, 2);
    return true;
}

// Compares both ways: direct picks missing from the list are stored or dropped, then list entries
// that are neither the collector nor a direct pick are noted but left in place. The result is true
// even after a refusal, which shows only in the message and the dropped pick.
bool GeometrySelection::StoreDirectSelections()
{
    Velkor::SC_collector* collector = ask_sc();
    if ((collector && collector->flag_byte() != 0) || !m_selectObjectList)
        return true;
    const std::vector<Velkor::OM::tag_t> direct = ask_non_sc_selections();
    bool refused = false;
    for (Velkor::OM::tag_t object : direct) {
        // StoreEntity stands last because it changes the selection; an object already listed, or
        // an occurrence, must pass without being stored.
        if (m_selectObjectList->contains(object) || OCC_is_occurrence(object) || StoreEntity(object))
            continue;
        ERROR_note(__FILE__, __LINE__, "->Object (eid = %u, type = %d) can not be stored.\n", object,
                   OBJ_ask_entity_type(object));
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "stored");
        // The user must not see a pick that the set does not hold.
        Drop(object);
        refused = true;
    }
    // One message covers all refused picks, so it waits until the loop is done.
    if (refused)
        ReportOnDialog(this, 0, NotStoredText, 0);
    for (int index = 0; index < m_selectObjectList->ask_count(); ++index) {
        const Velkor::OM::tag_t object = m_selectObjectList->ask_object(index);
        if (object == 0 || (collector && object == OM_ask_object_tag(collector)) || InGesture(direct, object))
            continue;
        ERROR_note(__FILE__, __LINE__, "->Object (eid = %u, type = %d) may not be non collector entity.\n", object,
                   OBJ_ask_entity_type(object));
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "non collector entity");
    }
    return true;
}

// The row, or without one the parent, is asked only while the entity is still accepted. The base
// filter runs in every case, even after a refusal.
void GeometrySelection::filter(Velkor::OM::tag_t tag, bool* accept)
{
    if (accept && *accept) {
        if (GeometrySet* row = OwnerRow()) {
            row->FilterEntity(tag, accept);
        } else if (Velkor::UICOMP* parent = ask_parent()) {
            // The parent takes a pointer, so it gets a copy and the base filter below still sees
            // the original tag.
            Velkor::OM::tag_t candidate = tag;
            *accept = parent->filter(this, &candidate);
        }
    }
    UICOMP_sc_selection::filter(tag, accept);
}

void GeometrySelection::focus(bool on)
{
    UICOMP_sc_selection::focus(on);
    if (GeometrySet* row = on ? OwnerRow() : nullptr)
        row->UpdateSelectionFilter(nullptr);
}

void GeometrySelection::on_hijack()
{
    GeometrySet* row = OwnerRow();
    // Rebuilding from the collector would lose entities the collector does not hold, so a row with
    // non-collector entities keeps its list.
    if (row && !row->HoldsNonCollectorEntities() && ask_sc()) {
        SEL_free_list_quietly(GetCollectorList());
        create_sel_list_from_collector();
        update_handle_location();
    }
    UICOMP_selection::on_hijack();
}

void GeometrySelection::cascade_destroy()
{
    if (m_partOccAndXform) {
        // Deleting the map frees only the tags, so the transforms made by GetOccurrenceContext are
        // logged for deletion while the map still names them.
        for (const auto& [occurrence, transform] : *m_partOccAndXform)
            UPDATE_log_entity_to_delete(transform);
        delete m_partOccAndXform;
        set_m_partOccAndXform(nullptr);
    }
    if (m_pendingEntitiesToAdd) {
        delete m_pendingEntitiesToAdd;
        set_m_pendingEntitiesToAdd(nullptr);
    }
    UICOMP_sc_selection::cascade_destroy();
}

} // namespace Velkor::CamUI
