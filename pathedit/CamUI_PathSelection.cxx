/*
 * Lets the user pick events of one tool path and keeps them in a path display, m_selectHeadIndex,
 * from which the host selection list is rebuilt. A pick or unpick delivers objects with attached
 * events; these are read out, added to or removed from the display, and then UpdateSelection
 * refills the host list and NotifyChanged reports the change. AppendObjects goes through the
 * display in the same way but does not notify. Hiding the block moves the held events into a saved
 * array, and showing it puts them back. InitCreate has to supply owner, path and filter before the
 * rest can work.
 */
#include "pathedit/CamUI_PathSelection.hxx"

#include <algorithm>

#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "kernos/Memory.hxx"
#include "machina/ToolPath.hxx"
#include "navis/PathIndex.hxx"
#include "navis/SubopDisplay.hxx"
#include "toolbelt/Lists.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

namespace {

// What the block may pick: tool paths and the segments drawn on them.
constexpr Velkor::SEL_filter_triple_s PathSelectionTriple{OBJ_TOOL_PATH_TYPE, -1, 0};
constexpr int PathSelectionMask = 4195744;

// The events a pick attached to a selected object; none without an attachment.
Velkor::SEL_path_events_s* PickedEvents(const Velkor::SEL_object_s& object)
{
    return static_cast<Velkor::SEL_path_events_s*>(object.appData);
}

// An attachment with a count of 0 gives null as well, so callers need only one test. Call it
// before DeleteSelObjAppData, which frees the attachment read here.
Velkor::PATH_event* FirstPickedEvent(const Velkor::SEL_object_s& object)
{
    Velkor::SEL_path_events_s* picked = PickedEvents(object);
    return picked && picked->count > 0 ? picked->events[0] : nullptr;
}

// The entries of a pointer array as events, and the array freed.
std::vector<Velkor::PATH_event*> TakePickedEvents(CARR_ptrarray_s* array)
{
    std::vector<Velkor::PATH_event*> events;
    for (int i = 0; i < CARR_ask_count(array); ++i)
        events.push_back(static_cast<Velkor::PATH_event*>(CARR_ask_nth(array, i)));
    CARR_free(array);
    return events;
}

} // namespace

void PathSelection::InitCreate(Velkor::CamBuilder::ISubopRootContainer* owner, Velkor::PATH_entity* path, bool many,
                               bool confirm)
{
    InitCreate(owner, path, nullptr, many, confirm);
}

void PathSelection::InitCreate(Velkor::CamBuilder::ISubopRootContainer* owner, Velkor::PATH_entity* path,
                               Velkor::CamBuilder::ISubopSelectionFilter* filter, bool many, bool confirm)
{
    // Owner, path and filter are stored before init, because implement_init creates the path
    // display from the owner and the path.
    set_m_pathOwner(dynamic_cast<Velkor::OM::TaggedObject*>(owner));
    set_m_toolPath(path);
    set_m_subopSelectFilter(filter);
    init(nullptr);
    post_init();
    set_many(many);
    if (confirm)
        return;
    SEL_disable_confirmation(this);
    SEL_initialize_selected_object(&ask_preselected(), 0, nullptr);
}

void PathSelection::implement_init(Velkor::OM::MethodicObject*)
{
    SEL_enable_filter_triples(ask_filter(), 1, &PathSelectionTriple, 0);
    SEL_set_mask(this, PathSelectionMask);
    // This runs RestoreSavedEvents before the display below exists; with nothing saved yet it
    // returns at once.
    set_visibility(true);
    set_cue("Specify Parameters or Select Path");
    set_label("Select Path Segment");
    set_m_selectHeadIndex(PathDisplayFactory::Create(Owner(), m_toolPath, 500, 0, false, nullptr, true));
    set_m_appendMode(false);
}

void PathSelection::implement_destroy()
{
    OM_delete_object(m_selectHeadIndex);
    set_m_selectHeadIndex(nullptr);
    if (m_preselectHeadIndex)
        PTHDSP_delete_index(m_preselectHeadIndex, true);
    set_m_preselectHeadIndex(nullptr);
    // Events saved while hidden are the block's own, also when it goes hidden.
    ReleaseSavedEvents();
}

// The owner is stored as a tagged object, so the interface is cast back on each use; null when
// there is no owner or it lacks the interface.
Velkor::CamBuilder::ISubopRootContainer* PathSelection::Owner() const
{
    return dynamic_cast<Velkor::CamBuilder::ISubopRootContainer*>(m_pathOwner);
}

// Without a filter every event is accepted. With one, the question is put for the sub-operation
// that owns the event, looked up on m_toolPath, so that path must be the one the event belongs to.
bool PathSelection::Accepts(Velkor::PATH_event* event) const
{
    return !m_subopSelectFilter || m_subopSelectFilter->AcceptSubop(PATH_ask_event_subop(m_toolPath, event));
}

// ---- ISubopSelection ------------------------------------------------------------------

void PathSelection::GetSelectedObjects(Velkor::Cam::SubopList* list)
{
    Velkor::PATH_event** events = nullptr;
    int count = 0;
    GetSelectedEvents(&events, &count);
    if (list) {
        list->SetSubopCount(count);
        // One entry is pushed for each event, not for each sub-operation: three selected events of
        // the same sub-operation push it three times. Events without a sub-operation are left out.
        for (int i = 0; i < count; ++i)
            if (Velkor::Cam::ISubop* subop = PATH_ask_event_subop(m_toolPath, events[i]))
                list->PushBack(subop);
    }
    SM_free(events);
}

// Outside append mode the old selection goes first, even when list is null or none of its entries
// can be used, so nothing is selected afterwards. In append mode such a call changes nothing. Each
// usable sub-operation adds the whole range from its first to its last path event.
void PathSelection::AppendObjects(Velkor::Cam::SubopList* list)
{
    if (!m_appendMode)
        EmptySelection();
    bool appended = false;
    for (int i = 0; list && i < list->Size(); ++i) {
        Velkor::Cam::ISubop* subop = list->GetASubop(i);
        if (!subop || (m_subopSelectFilter && !m_subopSelectFilter->AcceptSubop(subop)))
            continue;
        Velkor::PATH_event* first = subop->GetFirstPathEvent();
        Velkor::PATH_event* last = subop->GetLastPathEvent();
        if (!first || !last)
            continue;
        AppendToSelection(first, last);
        appended = true;
    }
    if (appended)
        UpdateSelection();
}

void PathSelection::RefreshSelection()
{
    if (Velkor::CamBuilder::ISubopRootContainer* owner = Owner())
        set_m_toolPath(owner->GetToolPath());
    ResetSelection(m_toolPath);
}

void PathSelection::EmptySelection()
{
    remove_all();
    if (m_selectHeadIndex)
        m_selectHeadIndex->Empty();
    EmptyPreselection();
    cg009(this);
    SEL_free_list(this);
}

// ---- own operations -------------------------------------------------------------------

void PathSelection::GetSelectedEvents(Velkor::PATH_event*** events, int* count)
{
    *events = nullptr;
    *count = 0;
    Velkor::PTHDSP* head = m_selectHeadIndex ? m_selectHeadIndex->AskFirstIndex() : nullptr;
    if (!head)
        return;
    CARR_ptrarray_s* collected = CARR_create_ptrarray(25, 25);
    for (Velkor::PATH_event* event = AskFirstPathIndexEvent(head); event; event = AskNextPathIndexEvent(head, event))
        CARR_append_ptr(collected, event);
    const std::vector<Velkor::PATH_event*> found = TakePickedEvents(collected);
    if (found.empty())
        return;
    *events = static_cast<Velkor::PATH_event**>(SM_alloc(found.size() * sizeof(Velkor::PATH_event*)));
    std::copy(found.begin(), found.end(), *events);
    *count = static_cast<int>(found.size());
}

// The display and m_toolPath have to name the same path, since sub-operations and following events
// are looked up on m_toolPath for events that the display holds.
void PathSelection::ResetSelection(Velkor::PATH_entity* path)
{
    if (m_selectHeadIndex)
        m_selectHeadIndex->BindPath(path);
    remove_all();
    EmptyPreselection();
    cg009(this);
    SEL_free_list(this);
    set_m_toolPath(path);
}

// Rebuilds the host list from the display instead of patching it, which also drops the raw objects
// a pick has put there. Each index list goes in as one tag, so a list of ten events counts as one
// selected object. Without an index list the host selection is left empty.
void PathSelection::UpdateSelection()
{
    remove_all();
    Velkor::PTHDSP* head = m_selectHeadIndex ? m_selectHeadIndex->AskFirstIndex() : nullptr;
    if (!head)
        return;
    PTHDSP_display_range_perm(head);
    for (Velkor::PTHDSP* index = head; index; index = PTHDSP_ask_next_index(index))
        insert(OM_ask_object_tag(index));
}

void PathSelection::AppendToSelection(Velkor::PATH_event* first, Velkor::PATH_event* last)
{
    if (m_selectHeadIndex)
        m_selectHeadIndex->AddRange(first, last);
}

void PathSelection::EmptyPreselection()
{
    if (!m_preselectHeadIndex)
        return;
    GIT_set_presel_object(0, 0);
    PTHDSP_delete_index(m_preselectHeadIndex, true);
    set_m_preselectHeadIndex(nullptr);
}

// The pointer is cleared after the deletion, so a second call for the same object does nothing.
// Events have to be copied out before.
void PathSelection::DeleteSelObjAppData(Velkor::SEL_object_s* object)
{
    if (!object || !object->appData)
        return;
    CMEM_private_delete_object(object->appData);
    object->appData = nullptr;
}

// Uses up the attachments. Take three objects, one without an attachment, one with 0 events and
// one with 4 of which the filter refuses 1: the array gets 3 events, the second object is removed
// from the selection and the first is passed over.
CARR_ptrarray_s* PathSelection::BuildSelectedEventsArray(std::vector<Velkor::SEL_object_s>& list)
{
    if (list.empty())
        return nullptr;
    CARR_ptrarray_s* events = CARR_create_ptrarray(25, 25);
    std::vector<Velkor::OM::tag_t> withoutEvents;
    for (Velkor::SEL_object_s& object : list) {
        Velkor::SEL_path_events_s* picked = PickedEvents(object);
        if (!picked)
            continue;
        for (int i = 0; i < picked->count; ++i)
            if (Accepts(picked->events[i]))
                CARR_append_ptr(events, picked->events[i]);
        if (picked->count == 0)
            withoutEvents.push_back(object.tag);
        DeleteSelObjAppData(&object);
    }
    // Removing changes the list walked above, so it comes after the walk.
    for (Velkor::OM::tag_t tag : withoutEvents)
        remove(tag);
    return events;
}

Velkor::PATH_event* PathSelection::AskFirstPathIndexEvent(Velkor::PTHDSP* index)
{
    return index ? PTHDSP_ask_first_event(index) : nullptr;
}

// Finds the index list that holds the event and steps along the path inside it; at the list's last
// event it jumps to the first event of the next list. With lists covering events 2 to 4 and 8 to
// 9, the event after 3 is 4, after 4 comes 8, and after 9 null ends the walk.
Velkor::PATH_event* PathSelection::AskNextPathIndexEvent(Velkor::PTHDSP* index, Velkor::PATH_event* event)
{
    for (; index; index = PTHDSP_ask_next_index(index)) {
        if (!PTHDSP_holds_event(index, event))
            continue;
        if (event != PTHDSP_ask_last_event(index))
            return PATH_ask_adjacent_event(m_toolPath, event, 1);
        return AskFirstPathIndexEvent(PTHDSP_ask_next_index(index));
    }
    return nullptr;
}

Velkor::PTHDSP* PathSelection::GetLastPathIndex(Velkor::PTHDSP* index)
{
    while (index && PTHDSP_ask_next_index(index))
        index = PTHDSP_ask_next_index(index);
    return index;
}

// ---- host operations ------------------------------------------------------------------

void PathSelection::filter(Velkor::OM::tag_t tag, bool* accept)
{
    implement_filter(tag, accept);
    Velkor::UICOMP_selection::filter(tag, accept);
}

void PathSelection::implement_filter(Velkor::OM::tag_t tag, bool* accept)
{
    if (!accept)
        return;
    if (OBJ_ask_entity_type(tag) != OBJ_TOOL_PATH_TYPE) {
        *accept = false;
        return;
    }
    // The segment drawn for the preselection is not a pick of its own.
    const bool preselection = m_preselectHeadIndex && OM_ask_object_tag(m_preselectHeadIndex) == tag;
    if (preselection && !(m_selectHeadIndex && m_selectHeadIndex->HoldsIndex(tag)))
        *accept = false;
}

const char* PathSelection::ask_icon() { return "path"; }

// The drawn preselection is dropped for every reason before the reason is handled, so Preselect
// can store a new index without losing track of an old one.
void PathSelection::gesture(int reason)
{
    Velkor::UICOMP_selection::gesture(reason);
    EmptyPreselection();
    switch (reason) {
    case Velkor::SEL_reason_pick: PickOne(); break;
    case Velkor::SEL_reason_unpick: UnpickOne(); break;
    case Velkor::SEL_reason_pick_several: PickSeveral(); break;
    case Velkor::SEL_reason_unpick_several: UnpickSeveral(); break;
    case Velkor::SEL_reason_cursor_moved:
    case Velkor::SEL_reason_preselect_gone: DeleteSelObjAppData(&ask_preselected()); break;
    case Velkor::SEL_reason_preselect_off:
        set_highlight(ask_preselected(), false);
        DeleteSelObjAppData(&ask_preselected());
        break;
    case Velkor::SEL_reason_preselect: Preselect(); break;
    case Velkor::SEL_reason_reset:
        EmptySelection();
        NotifyChanged();
        break;
    default: break;
    }
}

// The events must be copies that do not depend on the host list or its attachments, because
// EmptySelection clears that list before they are added. Outside append mode the new events
// replace the old ones.
void PathSelection::AddPicked(Velkor::PATH_event* const* events, int count)
{
    if (!m_appendMode)
        EmptySelection();
    if (m_selectHeadIndex)
        m_selectHeadIndex->AddEvents(events, count);
    UpdateSelection();
    NotifyChanged();
}

void PathSelection::RemovePicked(Velkor::PATH_event* const* events, int count)
{
    if (m_selectHeadIndex)
        m_selectHeadIndex->RemoveEvents(events, count);
    UpdateSelection();
    NotifyChanged();
}

void PathSelection::PickOne()
{
    std::vector<Velkor::SEL_object_s>& selected = ask_selection_list();
    if (selected.empty())
        return;
    Velkor::SEL_object_s& picked = selected.back();
    Velkor::PATH_event* event = FirstPickedEvent(picked);
    // The event pointer is copied out before the attachment holding it is freed, and the tag
    // before remove changes the list that picked refers into.
    DeleteSelObjAppData(&picked);
    const Velkor::OM::tag_t tag = picked.tag;
    // A pick that carries no event, or one on a sub-operation the filter
    // refuses, goes again and leaves the selection as it was.
    if (!event || !Accepts(event)) {
        set_highlight(picked, false);
        remove(tag);
        return;
    }
    AddPicked(&event, 1);
}

void PathSelection::UnpickOne()
{
    std::vector<Velkor::SEL_object_s>& removed = ask_removal_list();
    if (removed.empty())
        return;
    Velkor::PATH_event* event = FirstPickedEvent(removed.back());
    DeleteSelObjAppData(&removed.back());
    RemovePicked(&event, event ? 1 : 0);
}

void PathSelection::PickSeveral()
{
    // When the filter leaves no event, AddPicked is not called, so the events held by the display
    // stay even outside append mode.
    const std::vector<Velkor::PATH_event*> events = TakePickedEvents(BuildSelectedEventsArray(ask_selection_list()));
    if (!events.empty())
        AddPicked(events.data(), static_cast<int>(events.size()));
}

void PathSelection::UnpickSeveral()
{
    const std::vector<Velkor::PATH_event*> events = TakePickedEvents(BuildSelectedEventsArray(ask_removal_list()));
    RemovePicked(events.data(), static_cast<int>(events.size()));
}

// Replaces the preselected object by an index made for the first attached event alone. If the
// filter refuses that event the tag stays 0, so no object is preselected.
void PathSelection::Preselect()
{
    Velkor::SEL_object_s& preselected = ask_preselected();
    Velkor::PATH_event* event = FirstPickedEvent(preselected);
    if (!event)
        return;
    set_highlight(preselected, false);
    preselected.tag = 0;
    if (Accepts(event)) {
        Velkor::PTHDSP* index = PTHDSP_create_index(m_toolPath, event);
        PTHDSP_display_single_perm(index);
        set_m_preselectHeadIndex(index);
        preselected.tag = OM_ask_object_tag(index);
        GIT_set_presel_object(preselected.tag, OBJ_TOOL_PATH_TYPE);
    }
    DeleteSelObjAppData(&preselected);
}

void PathSelection::NotifyChanged() { Velkor::UIFW_events::Notify(this, Velkor::UIFW_EVENT_CHANGED); }

// ---- hiding and showing ---------------------------------------------------------------

void PathSelection::set_visibility(bool visible)
{
    Velkor::UICOMP_selection::set_visibility(visible);
    if (visible)
        RestoreSavedEvents();
    else
        SaveSelectedEvents();
}

// While hidden the display shows nothing; what it held comes back when the
// block is shown. Hidden again before it was shown, the block keeps what it
// saved the first time unless the display holds events again.
void PathSelection::SaveSelectedEvents()
{
    if (!m_selectHeadIndex)
        return;
    Velkor::PATH_event** events = nullptr;
    int count = 0;
    GetSelectedEvents(&events, &count);
    if (count > 0) {
        // The saved array takes over the memory from GetSelectedEvents, so an older one is
        // released first.
        ReleaseSavedEvents();
        set_m_tempSelEvents(events);
        set_m_tempNumSelEvents(count);
    }
    m_selectHeadIndex->Empty();
}

void PathSelection::RestoreSavedEvents()
{
    if (!m_tempSelEvents)
        return;
    // First and last are the same event, so each goes in as a range of one. Events selected while
    // the block was hidden stay and are joined by these.
    for (int i = 0; i < m_tempNumSelEvents; ++i)
        AppendToSelection(m_tempSelEvents[i], m_tempSelEvents[i]);
    UpdateSelection();
    ReleaseSavedEvents();
}

// Clearing pointer and count keeps the array from being freed twice and tells RestoreSavedEvents
// that there is nothing to bring back.
void PathSelection::ReleaseSavedEvents()
{
    SM_free(m_tempSelEvents);
    set_m_tempSelEvents(nullptr);
    set_m_tempNumSelEvents(0);
}

} // namespace Velkor::CamUI
