/*
 * Runs selection blocks: a user_ method checks that the block may take the action, changes the
 * selected, removed or preselected records, and reports it through gesture, Deliver or both. Tool
 * path events are picked with an attached event array, whole objects by tag alone. The filters
 * that the free functions fill decide what can_pick and accepts let through. The number of live
 * attachments and the object preselected in graphics are held once for the whole process, and
 * release_selection_block frees what the picks attached.
 */
#include "blocks/Selection.hxx"
#include "blocks/SelectionExtras.hxx"
#include "frameset/Util.hxx"

#include <algorithm>
#include <cstddef>

#include "kernos/Control.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "navis/WedmGeometryUi.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor {

OM::AttributeId UICOMP_selection::selection_listAttId;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct SelectionLayout {
    static constexpr std::size_t ListOffset = offsetof(UICOMP_selection, m_selectionList);
};
#pragma GCC diagnostic pop

} // namespace Velkor

namespace {

int selectionClassId = 0;

// Is given the addresses of the class id and the attribute id, so it can be built while the class
// id is still 0. It must stay above selectionClass, which registers it, since objects in one file
// are initialised in the order of their definitions.
Velkor::OM::ClassAttributeStruct selectionListAttribute = Velkor::OM::registry::host_attribute(
    &selectionClassId, &Velkor::UICOMP_selection::selection_listAttId, "selection_list",
    static_cast<std::uint32_t>(Velkor::SelectionLayout::ListOffset), 1, Velkor::OM::KindPointer);

const int selectionClass = [] {
    selectionClassId =
        Velkor::OM::registry::add_host_class_of<Velkor::UICOMP_selection>("Velkor::UICOMP_selection", "Velkor::UICOMP");
    Velkor::OM::registry::add_host_attribute(selectionClassId, &selectionListAttribute);
    return selectionClassId;
}();

// Counts the attachments that attach_events has made and release_selection_block has not yet
// freed. The reset hook below leaves it alone and clears the graphics preselection only.
int& pick_attachments()
{
    static int count = 0;
    return count;
}

Velkor::OM::tag_t& graphics_preselection()
{
    static Velkor::OM::tag_t tag = 0;
    return tag;
}

// The snap mask a block starts with when it allows point snapping.
constexpr int DefaultSnapMask = 0x1FFF;

const bool selectionResetHook = [] {
    standin::on_reset([] { graphics_preselection() = 0; });
    return true;
}();

// What a pick of `event` attaches to its selected object.
Velkor::SEL_path_events_s* attach_events(const std::vector<Velkor::PATH_event*>& events)
{
    // Two blocks are allocated, the record and its array of event pointers; the events themselves
    // are not copied. Both go in release_selection_block, which also takes the live count back
    // down. For three events the record's count is 3, while the live count rises by one.
    auto* attached = static_cast<Velkor::SEL_path_events_s*>(SM_alloc(sizeof(Velkor::SEL_path_events_s)));
    attached->count = static_cast<int>(events.size());
    attached->events = static_cast<Velkor::PATH_event**>(SM_alloc(events.size() * sizeof(Velkor::PATH_event*)));
    std::copy(events.begin(), events.end(), attached->events);
    ++pick_attachments();
    return attached;
}

Velkor::SEL_object_s picked_object(Velkor::OM::tag_t tag, Velkor::PATH_event* event)
{
    Velkor::SEL_object_s object;
    object.tag = tag;
    object.appData = attach_events({event});
    object.highlighted = true;
    return object;
}

// The events are on the tool path of `tag`.
bool on_path(Velkor::OM::tag_t tag, const std::vector<Velkor::PATH_event*>& events)
{
    // The cast gives null for a tag that is no tool path. An empty event list is refused
    // explicitly, because all_of is true for an empty range.
    auto* path = dynamic_cast<Velkor::PATH_entity*>(OM_ask_object_of_tag(tag));
    return path && !events.empty() && std::all_of(events.begin(), events.end(), [path](Velkor::PATH_event* event) {
               return path->index_of(event) >= 0;
           });
}

} // namespace

namespace Velkor {

void UICOMP_selection::set_many(bool many)
{
    standin::record("UICOMP_selection::set_many", standin::args(this, many));
    m_many = many;
}

void UICOMP_selection::remove_all()
{
    standin::record("UICOMP_selection::remove_all", standin::args(this));
    m_selected.clear();
    // Comes after the list has changed, as in remove and insert, so that the call works on the new
    // selection.
    move_value_to_builder();
}

void UICOMP_selection::remove(OM::tag_t tag)
{
    standin::record("UICOMP_selection::remove", standin::args(this, tag));
    // Erases every record of the tag, since a tool path can be held once for each picked event. A
    // tag that is not held leaves the list as it was.
    std::erase_if(m_selected, [tag](const SEL_object_s& object) { return object.tag == tag; });
    move_value_to_builder();
}

// Appends without looking for the tag, so a caller that wants no duplicates checks first, as
// user_pick_object does.
void UICOMP_selection::insert(OM::tag_t tag)
{
    standin::record("UICOMP_selection::insert", standin::args(this, tag));
    SEL_object_s object;
    object.tag = tag;
    object.highlighted = true;
    m_selected.push_back(object);
    move_value_to_builder();
}

void UICOMP_selection::set_highlight(SEL_object_s& object, bool on)
{
    standin::record("UICOMP_selection::set_highlight", standin::args(this, object.tag, on));
    object.highlighted = on;
}

void UICOMP_selection::advance_to_next()
{
    standin::record("UICOMP_selection::advance_to_next", standin::args(this));
    ++m_advances;
}

const char* UICOMP_selection::ask_icon() { return m_icon.c_str(); }

void UICOMP_selection::set_selection_icon(const char* icon)
{
    standin::record("UICOMP_selection::set_selection_icon", standin::args(this, icon));
    m_icon = icon ? icon : "";
}

// Can only turn acceptance off: accept must come in true, and with no triples, or for a listed
// type, it is left as it was. Only the type is compared, so a triple's subtype and detail play no
// part. With triples of types 5 and 7, an object of type 6 is refused.
void UICOMP_selection::filter(OM::tag_t tag, bool* accept)
{
    const std::vector<SEL_filter_triple_s>& triples = m_entityFilter.filterTriples;
    if (!accept || triples.empty())
        return;
    const int type = OBJ_ask_entity_type(tag);
    const bool listed = std::any_of(triples.begin(), triples.end(),
                                    [type](const SEL_filter_triple_s& triple) { return triple.type == type; });
    if (!listed)
        *accept = false;
}

void UICOMP_selection::gesture(int reason)
{
    standin::record("UICOMP_selection::gesture", standin::args(this, reason));
    SEL_note_gesture(this, reason);
}

std::vector<OM::tag_t> UICOMP_selection::selected_tags() const
{
    std::vector<OM::tag_t> tags;
    for (const SEL_object_s& object : m_selected)
        tags.push_back(object.tag);
    return tags;
}

UIFW_git* UICOMP_selection::ask_git()
{
    // Made on first use and then kept, so later calls return the same git until cascade_destroy
    // lets it go.
    if (!m_git)
        m_git = UIFW_gitFactory::CreateOwn(this);
    standin::record("UICOMP_selection::ask_git", standin::args(this), standin::describe(m_git));
    return m_git;
}

void UICOMP_selection::cascade_destroy()
{
    UIFW_git* git = m_git;
    // Cleared before the deletion, so that code reached during it does not find a git that is
    // going away.
    m_git = nullptr;
    OM::registry::DestroyParts parts;
    parts.run([&] { UIFW_git::DeleteOwned(git, this); });
    parts.run([&] {
        m_lastSelected.clear();
        m_lastDeselected.clear();
        m_selected.clear();
        m_removed.clear();
        m_preselected = SEL_object_s{};
        SEL_forget_selection(this);
        UICOMP::cascade_destroy();
    });
    parts.pass_on();
}

bool UICOMP_selection::can_pick(OM::tag_t tag)
{
    // A hidden or insensitive block refuses before the filter is asked. After that both the entity
    // filter and the callback must agree, and the callback is not asked once the filter has
    // refused.
    if (!is_visible() || !is_sensitive())
        return false;
    bool accept = true;
    filter(tag, &accept);
    return accept && SEL_filter_callback_accepts(this, tag);
}

bool UICOMP_selection::user_pick(OM::tag_t tag, PATH_event* event)
{
    if (!on_path(tag, {event}) || !can_pick(tag))
        return false;
    // A block of one object lets the one it had go.
    if (!m_many)
        m_selected.clear();
    // Added directly and not through insert, which attaches no event.
    m_selected.push_back(picked_object(tag, event));
    gesture(SEL_reason_pick);
    return true;
}

bool UICOMP_selection::user_pick_several(OM::tag_t tag, const std::vector<PATH_event*>& events)
{
    // A block of one object refuses the whole gesture rather than taking one of the events.
    if (!m_many || !on_path(tag, events) || !can_pick(tag))
        return false;
    for (PATH_event* event : events)
        m_selected.push_back(picked_object(tag, event));
    gesture(SEL_reason_pick_several);
    return true;
}

bool UICOMP_selection::user_unpick(OM::tag_t tag, PATH_event* event)
{
    // can_pick is left out here, so an object that the filter would now refuse can still be
    // unpicked.
    if (!on_path(tag, {event}) || !is_visible() || !is_sensitive())
        return false;
    // Fills the removal list only; m_selected is not changed here. The assignment also drops what
    // an earlier unpick left in the list.
    m_removed.assign(1, picked_object(tag, event));
    gesture(SEL_reason_unpick);
    return true;
}

bool UICOMP_selection::user_unpick_several(OM::tag_t tag, const std::vector<PATH_event*>& events)
{
    if (!m_many || !on_path(tag, events) || !is_visible() || !is_sensitive())
        return false;
    m_removed.clear();
    for (PATH_event* event : events)
        m_removed.push_back(picked_object(tag, event));
    gesture(SEL_reason_unpick_several);
    return true;
}

bool UICOMP_selection::user_preselect(OM::tag_t tag, PATH_event* event)
{
    if (!on_path(tag, {event}) || !can_pick(tag))
        return false;
    // The object the cursor rested on before goes; what it carried is the block's to free.
    m_preselected = picked_object(tag, event);
    gesture(SEL_reason_preselect);
    return true;
}

bool UICOMP_selection::user_pick_object(OM::tag_t tag)
{
    if (!can_pick(tag))
        return false;
    UICOMP* holder = ask_parent();
    // The parent is asked as well, by the address of the tag, so a tag it changes is the one
    // picked from here on.
    if (holder && !holder->filter(this, &tag))
        return false;
    if (!m_many)
        m_selected.clear();
    if (std::none_of(m_selected.begin(), m_selected.end(),
                     [tag](const SEL_object_s& object) { return object.tag == tag; }))
        insert(tag);
    m_lastSelected.assign(1, m_selected.back());
    // When the object was already held, the last record may belong to another one, so the tag is
    // set again. With 4 and 9 held and 4 picked once more, nothing is inserted and the copy of 9's
    // record gets tag 4.
    m_lastSelected.back().tag = tag;
    m_lastDeselected.clear();
    // The last-gesture lists are filled before gesture and Deliver, so a handler that calls
    // ask_last_selected sees this pick.
    gesture(SEL_reason_pick);
    UIFW_events::Deliver(this);
    return true;
}

bool UICOMP_selection::user_unpick_object(OM::tag_t tag)
{
    auto picked = std::find_if(m_selected.begin(), m_selected.end(),
                               [tag](const SEL_object_s& object) { return object.tag == tag; });
    if (!is_visible() || !is_sensitive() || picked == m_selected.end())
        return false;
    // Copied before the erase, which makes the iterator invalid.
    m_lastDeselected.assign(1, *picked);
    m_lastSelected.clear();
    m_selected.erase(picked);
    gesture(SEL_reason_unpick);
    UIFW_events::Deliver(this);
    return true;
}

bool UICOMP_selection::user_repick_objects(const std::vector<OM::tag_t>& removed, const std::vector<OM::tag_t>& added)
{
    if (!is_visible() || !is_sensitive() || !m_many)
        return false;
    // The additions are checked before the first removal, so a refused object leaves the selection
    // as it was.
    for (OM::tag_t tag : added)
        if (!can_pick(tag))
            return false;
    std::vector<SEL_object_s> gone;
    for (OM::tag_t tag : removed) {
        auto picked = std::find_if(m_selected.begin(), m_selected.end(),
                                   [tag](const SEL_object_s& object) { return object.tag == tag; });
        if (picked == m_selected.end())
            return false;
        // One record goes for each listed tag, so a tag held twice has to be listed twice to go
        // entirely, whereas remove takes all its records at once.
        gone.push_back(*picked);
        m_selected.erase(picked);
    }
    m_lastSelected.clear();
    for (OM::tag_t tag : added) {
        insert(tag);
        m_lastSelected.push_back(m_selected.back());
    }
    m_lastDeselected = gone;
    gesture(SEL_reason_pick_several);
    UIFW_events::Deliver(this);
    return true;
}

std::vector<OM::tag_t> UICOMP_selection::flatten() const
{
    standin::record("UICOMP_selection::flatten", standin::args(this), std::to_string(m_selected.size()));
    return selected_tags();
}

// Goes through the other flatten, so that call is recorded here too. The array comes from
// SM_alloc; with nothing selected the result is 0 and the array pointer is null. The tags argument
// itself must not be null.
int UICOMP_selection::flatten(OM::tag_t** tags) const
{
    const std::vector<OM::tag_t> selected = flatten();
    *tags = nullptr;
    if (selected.empty())
        return 0;
    *tags = static_cast<OM::tag_t*>(SM_alloc(selected.size() * sizeof(OM::tag_t)));
    std::copy(selected.begin(), selected.end(), *tags);
    return static_cast<int>(selected.size());
}

void UICOMP_selection::ask_last_selected(std::vector<SEL_object_s>* selected,
                                         std::vector<SEL_object_s>* deselected) const
{
    if (selected)
        *selected = m_lastSelected;
    if (deselected)
        *deselected = m_lastDeselected;
}

void UICOMP_selection::allow_rectangle_select(bool allow)
{
    standin::record("UICOMP_selection::allow_rectangle_select", standin::args(this, allow));
    m_rectangle = allow;
}

void UICOMP_selection::SetShowInactiveString(bool show)
{
    standin::record("UICOMP_selection::SetShowInactiveString", standin::args(this, show));
    m_inactiveString = show;
}

void UICOMP_selection::SetShowSecondary(bool colour, bool string)
{
    standin::record("UICOMP_selection::SetShowSecondary", standin::args(this, colour, string));
}

void UICOMP_selection::SetUpdateOption(int option)
{
    standin::record("UICOMP_selection::SetUpdateOption", standin::args(this, option));
    m_updateOption = option;
}

void UICOMP_selection::SetDisplayTemporaryPoint(bool display)
{
    standin::record("UICOMP_selection::SetDisplayTemporaryPoint", standin::args(this, display));
    m_temporaryPoint = display;
}

void UICOMP_selection::set_mask(int mask)
{
    standin::record("UICOMP_selection::set_mask", standin::args(this, mask));
    m_mask = mask;
}

void UICOMP_selection::set_option_mask(int options)
{
    standin::record("UICOMP_selection::set_option_mask", standin::args(this, options));
    m_optionMask = options;
}

void UICOMP_selection::set_label_string(const char* label)
{
    standin::record("UICOMP_selection::set_label_string", standin::args(this, label));
    set_label(label);
}

void UICOMP_selection::allow_point_snaping(int first, int second)
{
    standin::record("UICOMP_selection::allow_point_snaping", standin::args(this, first, second));
    // Fills in the default only while the mask is 0, so one given earlier stays: after
    // set_snap_mask(5) it remains 5. Both arguments are recorded and have no effect on the mask.
    if (!m_snapMask)
        m_snapMask = DefaultSnapMask;
}

void UICOMP_selection::set_snap_mask(int mask)
{
    standin::record("UICOMP_selection::set_snap_mask", standin::args(this, mask));
    m_snapMask = mask;
}

OM::tag_t UICOMP_selection::ask_object(int index) const
{
    // With three objects the indices 0 to 2 are valid and others give tag 0. The sign is tested
    // before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < ask_count() ? m_selected[static_cast<std::size_t>(index)].tag : 0;
}

bool UICOMP_selection::accepts(OM::tag_t object) const
{
    // Starts at 0, which the test of the listed types refuses, so an object left without a type
    // does not pass by it.
    int type = 0;
    RM_ask_entity_type_and_subtype(object, &type, nullptr);
    return (type == RM_FACE_TYPE && m_entityFilter.allFaces) || (type != 0 && m_entityFilter.types.contains(type));
}

bool UICOMP_selection::user_select(OM::tag_t object, std::string& problem)
{
    if (!is_visible() || !is_sensitive()) {
        problem = "the selection is hidden or insensitive";
        return false;
    }
    if (object && !accepts(object)) {
        problem = "the selection does not take that object";
        return false;
    }
    // Tag 0 empties the block, even one that holds many, and the empty selection is still
    // delivered.
    if (!m_many || !object)
        m_selected.clear();
    if (object)
        insert(object);
    UIFW_events::Deliver(this);
    return true;
}

void UICOMP_selection::allow_full_journal(bool allow)
{
    standin::record("UICOMP_selection::allow_full_journal", standin::args(this, allow));
    m_fullJournal = allow;
}

void UICOMP_selection::set_scope(int scope)
{
    standin::record("UICOMP_selection::set_scope", standin::args(this, scope));
    m_scope = scope;
}

void UICOMP_selection::SetStepStatus(int status)
{
    standin::record("UICOMP_selection::SetStepStatus", standin::args(this, status));
    m_stepStatus = status;
}

UICOMP_selection* UICOMP_selectionFactory::Create(bool many, const char* blockId, const char* cue)
{
    auto* block = static_cast<UICOMP_selection*>(OM::registry::create(selectionClass, 1, nullptr));
    block->m_many = many;
    block->m_blockId = blockId ? blockId : "";
    block->set_cue(cue);
    standin::record("UICOMP_selectionFactory::Create", standin::args(many, blockId, cue), standin::describe(block));
    return block;
}

bool UICOMP_selection::user_gesture(int reason)
{
    // Lets through only reasons that change no record here. Picks and unpicks have their own
    // methods, which fill the lists before they call gesture.
    const int known[] = {SEL_reason_cursor_moved, SEL_reason_preselect_gone, SEL_reason_preselect_off,
                         SEL_reason_reset};
    if (std::find(std::begin(known), std::end(known), reason) == std::end(known) || !is_visible() || !is_sensitive())
        return false;
    gesture(reason);
    return true;
}

void SEL_disable_confirmation(UICOMP_selection* selection)
{
    standin::record("SEL_disable_confirmation", standin::args(selection));
    if (selection)
        selection->m_confirm = false;
}

void SEL_enable_filter_triples(::SEL_filter_s* filter, int count, const SEL_filter_triple_s* triples, int flag)
{
    std::string listed;
    for (int i = 0; triples && i < count; ++i)
        listed += " (" + standin::args(triples[i].type, triples[i].subtype, triples[i].detail) + ")";
    standin::record("SEL_enable_filter_triples", standin::args(count, flag) + listed);
    // Replaces the earlier triples, so the last call counts, while SEL_enable_rm_types adds to its
    // set. A null array or a count of 0 or less leaves the filter unchanged.
    if (filter && triples && count > 0)
        filter->filterTriples.assign(triples, triples + count);
}

void SEL_set_mask(UICOMP_selection* selection, int mask)
{
    standin::record("SEL_set_mask", standin::args(selection, mask));
    if (selection)
        selection->m_mask = mask;
}

void SEL_set_presel_hiliting(UICOMP_selection* selection, bool on)
{
    standin::record("SEL_set_presel_hiliting", standin::args(selection, on));
    if (selection)
        selection->m_preselHighlight = on;
}

} // namespace Velkor

void SEL_enable_all_faces(SEL_filter_s* filter, int flag)
{
    standin::record("SEL_enable_all_faces", standin::args(flag));
    if (filter)
        filter->allFaces = true;
}

void SEL_enable_all_edges(SEL_filter_s* filter, int enable)
{
    standin::record("SEL_enable_all_edges", standin::args(enable));
    if (filter)
        filter->allEdges = enable != 0;
}

void SEL_enable_rm_types(SEL_filter_s* filter, int count, const int* types)
{
    standin::record("SEL_enable_rm_types", standin::args(count));
    for (int i = 0; filter && types && i < count; ++i)
        filter->types.insert(types[i]);
}

namespace {
std::string SelectionListedClasses(int count, const int* classes)
{
    std::string listed;
    for (int at = 0; classes && at < count; ++at)
        listed += " " + std::to_string(classes[at]);
    return listed;
}
} // namespace

// Only the record is written, here and in SEL_disable_om_classes: whichever classes are listed,
// the filter itself stays as it was.
void SEL_enable_om_classes(SEL_filter_s* filter, int count, const int* classes)
{
    standin::record("SEL_enable_om_classes",
                    standin::args(filter != nullptr, count) + SelectionListedClasses(count, classes));
}

void SEL_disable_om_classes(SEL_filter_s* filter, int count, const int* classes)
{
    standin::record("SEL_disable_om_classes",
                    standin::args(filter != nullptr, count) + SelectionListedClasses(count, classes));
}

void SEL_highlight_single(Velkor::OM::tag_t object, bool on)
{
    standin::record("SEL_highlight_single", standin::args(object, on));
}

void SEL_snap_filter(Velkor::OM::tag_t object) { standin::record("SEL_snap_filter", standin::args(object)); }

void SEL_initialize_selected_object(Velkor::SEL_object_s* object, Velkor::OM::tag_t tag, void* appData)
{
    standin::record("SEL_initialize_selected_object", standin::args(tag, appData));
    if (!object)
        return;
    object->tag = tag;
    object->appData = appData;
    object->highlighted = false;
}

// Empties the removal list and leaves the selection list, where SEL_free_list empties both.
void cg009(Velkor::UICOMP_selection* selection)
{
    standin::record("cg009", standin::args(selection));
    if (selection)
        selection->ask_removal_list().clear();
}

void SEL_unhighlight_list(std::vector<Velkor::SEL_object_s>& list)
{
    standin::record("SEL_unhighlight_list", standin::args(static_cast<int>(list.size())));
    for (Velkor::SEL_object_s& object : list)
        object.highlighted = false;
}

void SEL_free_list(Velkor::UICOMP_selection* selection)
{
    standin::record("SEL_free_list", standin::args(selection));
    if (!selection)
        return;
    selection->ask_selection_list().clear();
    selection->ask_removal_list().clear();
}

void GIT_set_presel_object(Velkor::OM::tag_t tag, int type)
{
    standin::record("GIT_set_presel_object", standin::args(tag, type));
    // One value serves the whole process, not one for each block, and a reset sets it to 0. The
    // type is recorded and not kept.
    graphics_preselection() = tag;
}

int GIT_ask_gesture_mask(Velkor::UICOMP_selection* selection)
{
    const int mask = selection ? selection->mask() : 0;
    standin::record("GIT_ask_gesture_mask", standin::args(selection), std::to_string(mask));
    return mask;
}

namespace {

// A block of the persistent kind, or else a pick's attached event array.
bool release_selection_block(void* object)
{
    // The persistent kind gets the first say. What it does not claim is read as a
    // SEL_path_events_s, so a block of another kind must not reach the lines below.
    if (navis::release_persistent_block(object))
        return true;
    auto* attached = static_cast<Velkor::SEL_path_events_s*>(object);
    SM_free(attached->events);
    SM_free(attached);
    --pick_attachments();
    return true;
}

const int selectionReleaser = [] {
    kernos::on_delete_object(&release_selection_block);
    return 0;
}();

} // namespace

namespace blocks {
// Back at 0 when the attachments made by picks have all been freed.
int live_pick_attachments() { return pick_attachments(); }
Velkor::OM::tag_t preselected_in_graphics() { return graphics_preselection(); }
} // namespace blocks
