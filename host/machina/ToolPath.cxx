/*
 * Keeps a tool path as an ordered list of event pointers and lets sub-operations hold runs of
 * those same pointers. PATH_entity creates events through Make, keeps them in m_made until they
 * are deleted, and lists in m_events the ones currently on the path. A Subop has its own event
 * list; a motion generated into it is made by its path and, while the sub-operation is on the
 * path, placed there too. LayOut rebuilds the path order from the sub-operations' lists. The PATH_
 * and CEVENT_ functions at the end answer from an event's position in the path or from the event
 * itself.
 */
#include "machina/ToolPath.hxx"

#include <algorithm>

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

// Initialisers in one source file run top to bottom, so a class named as parent below is
// registered before its subclass: PATH_event before PATH_3x_linear, Cam::Subop before
// Cam::ManualMove. Keep that order when adding classes.
const int pathEventClass = OM::registry::add_host_class_of<PATH_event>("Velkor::PATH_event", "Velkor::OM::TaggedObject");
// A 3-axis linear motion is an event of its own class.
const int linearMotionClass [[maybe_unused]] = PATH_3x_linearClassId =
    OM::registry::add_host_class_of<PATH_event>("Velkor::PATH_3x_linear", "Velkor::PATH_event");
const int pathEntityClass [[maybe_unused]] =
    OM::registry::add_host_class_of<PATH_entity>("Velkor::PATH_entity", "Velkor::OM::TaggedObject");
const int subopClass [[maybe_unused]] = OM::registry::add_host_class_of<Cam::Subop>("Velkor::Cam::Subop", "Velkor::OM::MethodicObject");
const int manualMoveClass [[maybe_unused]] =
    OM::registry::add_host_class_of<Cam::ManualMove>("Velkor::Cam::ManualMove", "Velkor::Cam::Subop");

// Null counts as no motion, so callers can pass list entries without a check of their own.
bool is_path_motion(const PATH_event* event) { return event && event->type() == PATH_MOTION_EVENT; }

int event_class_of(int type, const CEVENT_motion_s& motion)
{
    // The type is tested first because a zeroed motion record has kind 0, which is also the linear
    // kind. A type 612 event therefore still gets the plain event class, while type 100 with kind
    // 0 gets the linear one.
    return type == PATH_MOTION_EVENT && motion.kind == PATH_LINEAR_MOTION ? PATH_3x_linearClassId : pathEventClass;
}

} // namespace

// The constant 0 is set before any run-time initialiser runs, so it does not overwrite the class
// id assigned further up during registration.
int PATH_3x_linearClassId = 0;

bool last_motion_end(const std::vector<PATH_event*>& events, Cam::NCPos& end)
{
    // Searches from the back, so the first hit is the last motion. Without a hit, `end` is left as
    // it was.
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (!is_path_motion(*event))
            continue;
        std::copy((*event)->motion().endPoint, (*event)->motion().endPoint + 3, end.point);
        std::copy((*event)->motion().endAxis, (*event)->motion().endAxis + 3, end.axis);
        return true;
    }
    return false;
}

void PATH_entity::cascade_destroy()
{
    // The events go first, while the path is still intact; the base class then does its own part.
    DropEvents();
    OM::TaggedObject::cascade_destroy();
}

void PATH_entity::DropEvents()
{
    m_events.clear();
    std::vector<PATH_event*> made;
    // Both member lists are already empty when the deletions start, so nothing reached from a
    // deletion can find a half-deleted event through the path. Events off the path are deleted
    // too, since m_made lists them as well. Sub-operations' own lists are not cleared here.
    made.swap(m_made);
    for (PATH_event* event : made)
        OM_delete_object(event);
}

void PATH_entity::AdoptEvent(PATH_event* event)
{
    if (!event)
        return;
    // Hand an event over only once: m_made is not checked for duplicates, and DropEvents deletes
    // each entry. The event is not added to its sub-operation's list.
    m_made.push_back(event);
    m_events.push_back(event);
}

// Creates an event that the path owns but does not yet list. Putting it into m_events or into the
// sub-operation's list is left to the caller, which is what lets copies and cut events exist off
// the path.
PATH_event* PATH_entity::Make(int type, Cam::Subop* subop, const CEVENT_motion_s& motion)
{
    auto* event = static_cast<PATH_event*>(OM::registry::create(event_class_of(type, motion), 1, nullptr));
    event->m_motion = motion;
    event->m_type = type;
    event->m_subop = subop;
    m_made.push_back(event);
    return event;
}

PATH_event* PATH_entity::AddEvent(int type, Cam::Subop* subop) { return AddMade(Make(type, subop, CEVENT_motion_s{})); }

// Appends to the path and to the sub-operation's list together, so both keep the same order. An
// event without a sub-operation is on the path only.
PATH_event* PATH_entity::AddMade(PATH_event* event)
{
    m_events.push_back(event);
    if (Cam::Subop* subop = event->m_subop)
        subop->add_event(event);
    return event;
}

PATH_event* PATH_entity::AddMotion(const CEVENT_motion_s& motion, Cam::Subop* subop)
{
    return AddMade(Make(PATH_MOTION_EVENT, subop, motion));
}

PATH_event* PATH_entity::AddTrackingChange(int type, const double offset[3], Cam::Subop* subop)
{
    PATH_event* event = AddEvent(type, subop);
    // The event is already on the path here; its motion record stays zeroed, and only the offset
    // carries data.
    std::copy(offset, offset + 3, event->m_tracking.offset);
    return event;
}

void PATH_entity::SetRapid(PATH_event* event, bool rapid)
{
    // An event off the path is ignored, as is null.
    if (index_of(event) >= 0)
        event->m_rapid = rapid;
}

void PATH_entity::SetMotion(PATH_event* event, const CEVENT_motion_s& motion)
{
    // Only a motion on the path is changed; for another event the call does nothing.
    if (index_of(event) >= 0 && event->m_type == PATH_MOTION_EVENT)
        event->m_motion = motion;
}

PATH_event* PATH_entity::CopyEvent(const PATH_event* event, Cam::Subop* subop)
{
    // Goes through Make, so the path deletes the copy. The source's type and motion also choose
    // the class, and the remaining state is copied by hand: a new field in PATH_event needs a line
    // here.
    PATH_event* copy = Make(event->m_type, subop, event->m_motion);
    copy->m_tracking = event->m_tracking;
    copy->m_rapid = event->m_rapid;
    return copy;
}

PATH_event* PATH_entity::MakeMotion(const CEVENT_motion_s& motion, Cam::Subop* subop)
{
    return Make(PATH_MOTION_EVENT, subop, motion);
}

void PATH_entity::Place(PATH_event* event, const PATH_event* after)
{
    // Without an event of its own yet, the sub-operation's first one follows
    // the last event of the nearest sub-operation before it that has one.
    for (const Cam::Subop* before = event->subop() ? event->subop()->previous_subop() : nullptr; !after && before;
         before = before->previous_subop())
        after = before->last_event();
    // With events A, B, C and `after` B, the new event lands at index 2. If `after` is still null,
    // nothing precedes the event and it goes to the front; if `after` is not on the path, the
    // event goes to the end.
    auto at = after ? std::find(m_events.begin(), m_events.end(), after) : m_events.end();
    m_events.insert(at == m_events.end() ? (after ? m_events.end() : m_events.begin()) : at + 1, event);
}

void PATH_entity::LayOut(const std::vector<Cam::Subop*>& subops)
{
    // Only the order is rebuilt. Events of sub-operations left out of the list drop off the path
    // but stay in m_made, so they can be laid out again later. Children of a group are not
    // followed, so they must be listed themselves.
    m_events.clear();
    for (const Cam::Subop* subop : subops)
        m_events.insert(m_events.end(), subop->events().begin(), subop->events().end());
}

int PATH_entity::index_of(const PATH_event* event) const
{
    // A linear search, so the cost grows with the length of the path.
    auto found = std::find(m_events.begin(), m_events.end(), event);
    return found == m_events.end() ? -1 : static_cast<int>(found - m_events.begin());
}

bool PATH_entity::tool_after(const PATH_event* event, double point[3], double axis[3]) const
{
    // An event that is not on the path gives -1, so the loop does not run and the outputs stay
    // untouched. For a motion followed by two tracking changes, asking at index 2 steps back to
    // the motion at index 0.
    for (int index = index_of(event); index >= 0; --index) {
        const PATH_event* motion = m_events[static_cast<std::size_t>(index)];
        if (!is_path_motion(motion))
            continue;
        std::copy(motion->m_motion.endPoint, motion->m_motion.endPoint + 3, point);
        std::copy(motion->m_motion.endAxis, motion->m_motion.endAxis + 3, axis);
        return true;
    }
    return false;
}

namespace Cam {

ISubop* Subop::GetNextSubop()
{
    standin::record("Subop::GetNextSubop", standin::args(this), standin::describe(m_next));
    return m_next;
}

ISubop* Subop::GetPreviousSubop()
{
    standin::record("Subop::GetPreviousSubop", standin::args(this), standin::describe(m_previous));
    return m_previous;
}

bool Subop::HasMotions()
{
    // Looks at the sub-operation's own events only, not at those of its children.
    const bool motions = std::any_of(m_events.begin(), m_events.end(), is_path_motion);
    standin::record("Subop::HasMotions", standin::args(this), standin::arg_text(motions));
    return motions;
}

PATH_event* Subop::first_event() const
{
    if (!m_group)
        return m_events.empty() ? nullptr : m_events.front();
    // Goes depth first and skips children without events, so an empty first child does not hide
    // the events of the second.
    for (const Subop* child : m_children)
        if (PATH_event* first = child->first_event())
            return first;
    return nullptr;
}

PATH_event* Subop::last_event() const
{
    if (!m_group)
        return m_events.empty() ? nullptr : m_events.back();
    // The mirror of first_event: children are tried from the last to the first.
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child)
        if (PATH_event* last = (*child)->last_event())
            return last;
    return nullptr;
}

PATH_event* Subop::GetFirstPathEvent()
{
    PATH_event* first = first_event();
    standin::record("Subop::GetFirstPathEvent", standin::args(this), standin::describe(first));
    return first;
}

PATH_event* Subop::GetLastPathEvent()
{
    PATH_event* last = last_event();
    standin::record("Subop::GetLastPathEvent", standin::args(this), standin::describe(last));
    return last;
}

const char* Subop::GetName()
{
    standin::record("Subop::GetName", standin::args(this), standin::arg_text(m_name));
    // The pointer refers to m_name's own storage and is valid only until the name changes or the
    // sub-operation is destroyed.
    return m_name.c_str();
}

void Subop::Release()
{
    // Recorded before the check, with the count as it will be afterwards: releasing the last hold
    // records 0, one release too many records -1 and then raises the error. Reaching 0 deletes
    // nothing here.
    standin::record("Subop::Release", standin::args(this), std::to_string(m_holds - 1));
    if (m_holds < 1)
        ERROR_internal(__FILE__, __LINE__, "Subop %s released once more than it was held", m_name.c_str());
    --m_holds;
}

void Subop::AskSubopOffset(double offset[3])
{
    standin::record("Subop::AskSubopOffset", standin::args(this));
    std::copy(m_subopOffset, m_subopOffset + 3, offset);
}

IMotionPath* Subop::CreateMotionPath()
{
    standin::record("Subop::CreateMotionPath", standin::args(this));
    return new MotionPath(this);
}

// A motion generated into the sub-operation joins its operation's path
// right after the sub-operation's last event.
void Subop::AddMotion(int kind, const double point[3], const double axis[3])
{
    standin::record("Subop::AddMotion", standin::args(this, kind));
    // Without a path there is nothing to own the event, so the motion is dropped.
    if (!m_path)
        return;
    // Zeroed first, since only the end point, end axis and kind are known here; the start, arc and
    // radius fields stay 0.
    CEVENT_motion_s motion{};
    std::copy(point, point + 3, motion.endPoint);
    std::copy(axis, axis + 3, motion.endAxis);
    motion.kind = kind;
    PATH_event* event = m_path->MakeMotion(motion, this);
    // Must come before the push_back below. Otherwise last_event could return the new event
    // itself, which is not on the path yet, and Place would put it at the path's end instead of
    // after this sub-operation's events. Off the path, the event waits in m_events until the next
    // LayOut.
    if (m_onPath)
        m_path->Place(event, last_event());
    m_events.push_back(event);
}

bool Subop::AskEndPoint(double point[3])
{
    NCPos end;
    const bool found = last_motion_end(m_events, end);
    // `point` is written only on success, so the caller's value survives when there is no motion.
    if (found)
        std::copy(end.point, end.point + 3, point);
    standin::record("Subop::AskEndPoint", standin::args(this), standin::arg_text(found));
    return found;
}

bool Subop::AskEndToolAxis(double axis[3])
{
    NCPos end;
    const bool found = last_motion_end(m_events, end);
    if (found)
        std::copy(end.axis, end.axis + 3, axis);
    standin::record("Subop::AskEndToolAxis", standin::args(this), standin::arg_text(found));
    return found;
}

void Subop::AskOffsetVector(double offset[3])
{
    standin::record("Subop::AskOffsetVector", standin::args(this));
    // This is the path offset, kept apart from the one AskSubopOffset returns; set_offsets sets
    // both.
    std::copy(m_pathOffset, m_pathOffset + 3, offset);
}

// Sets this side of the links only; the neighbours need their own call to point back. Place relies
// on the previous links to find where a first event belongs.
void Subop::set_neighbours(Subop* previous, Subop* next)
{
    m_previous = previous;
    m_next = next;
}

// Changes only the sub-operation's list; the path's list is the caller's business.
void Subop::add_event(PATH_event* event) { m_events.push_back(event); }

void Subop::set_offsets(const double subopOffset[3], const double pathOffset[3])
{
    std::copy(subopOffset, subopOffset + 3, m_subopOffset);
    std::copy(pathOffset, pathOffset + 3, m_pathOffset);
}

// The list holds plain pointers: destroying it, like Clear and Erase, neither deletes the
// sub-operations nor releases a hold on them.
SubopList::~SubopList() = default;

int SubopList::Size() const
{
    standin::record("SubopList::Size", "", std::to_string(m_subops.size()));
    return static_cast<int>(m_subops.size());
}

ISubop* SubopList::GetASubop(int index) const
{
    // An index outside 0 to Size() - 1 gives null.
    ISubop* subop = index >= 0 && index < static_cast<int>(m_subops.size()) ? m_subops[index] : nullptr;
    standin::record("SubopList::GetASubop", standin::args(index));
    return subop;
}

void SubopList::PushBack(ISubop* subop)
{
    standin::record("SubopList::PushBack");
    m_subops.push_back(subop);
}

ISubop* SubopList::Back() const
{
    standin::record("SubopList::Back");
    return m_subops.empty() ? nullptr : m_subops.back();
}

void SubopList::Clear()
{
    standin::record("SubopList::Clear");
    m_subops.clear();
}

void SubopList::Erase(int index)
{
    standin::record("SubopList::Erase", standin::args(index));
    // Later entries move down by one: erasing index 1 of A, B, C leaves C at index 1, so a loop
    // that erases must not step on afterwards. An index out of range changes nothing.
    if (index >= 0 && index < static_cast<int>(m_subops.size()))
        m_subops.erase(m_subops.begin() + index);
}

void SubopList::SetSubopCount(int count)
{
    standin::record("SubopList::SetSubopCount", standin::args(count));
    // A negative count is raised to 0 first; cast to an unsigned size it would become huge and
    // make reserve throw. Size() is unchanged by this call.
    m_subops.reserve(static_cast<std::size_t>(std::max(count, 0)));
}

SubopList* SubopListFactory::CreateSubopList()
{
    standin::record("SubopListFactory::CreateSubopList");
    return new SubopList;
}

} // namespace Cam

} // namespace Velkor

namespace {

using Velkor::PATH_entity;
using Velkor::PATH_event;

PATH_event* path_event_at(PATH_entity* path, int index)
{
    const auto& events = path->events();
    // The null for an index off either end is what stops path_walk_to_type, so callers may step
    // past the path without a check.
    return index >= 0 && index < static_cast<int>(events.size()) ? events[static_cast<std::size_t>(index)] : nullptr;
}

// The first event of `type` from `index` on, stepping by `direction`.
PATH_event* path_walk_to_type(PATH_entity* path, int index, int type, int direction)
{
    // `direction` must be 1 or -1: with 0 the index would never move, and an event of another type
    // would loop forever.
    for (PATH_event* event = path_event_at(path, index); event; event = path_event_at(path, index += direction))
        if (event->type() == type)
            return event;
    return nullptr;
}

std::string path_point_text(const double point[3])
{
    return "(" + standin::args(point[0], point[1], point[2]) + ")";
}

} // namespace

PATH_event* PATH_ask_first_event(PATH_entity* path)
{
    PATH_event* event = path ? path_event_at(path, 0) : nullptr;
    standin::record("PATH_ask_first_event", standin::args(path), standin::describe(event));
    return event;
}

PATH_event* PATH_ask_last_event(PATH_entity* path)
{
    // For an empty path the index is 0 - 1 = -1, which path_event_at turns into null.
    PATH_event* event = path ? path_event_at(path, static_cast<int>(path->events().size()) - 1) : nullptr;
    standin::record("PATH_ask_last_event", standin::args(path), standin::describe(event));
    return event;
}

PATH_event* PATH_ask_adjacent_event(PATH_entity* path, PATH_event* event, int direction)
{
    const int index = path ? path->index_of(event) : -1;
    // An unknown event has to be ruled out first: its index -1 plus 1 would be 0 and wrongly give
    // the path's first event. Only the sign of `direction` counts, so 5 steps one event forward.
    PATH_event* next = index < 0 || direction == 0 ? nullptr : path_event_at(path, index + (direction > 0 ? 1 : -1));
    standin::record("PATH_ask_adjacent_event", standin::args(path, event, direction), standin::describe(next));
    return next;
}

PATH_event* PATH_ask_nearest_event_of_type(PATH_entity* path, PATH_event* event, int type, int direction)
{
    const int index = path ? path->index_of(event) : -1;
    PATH_event* found = nullptr;
    // A found index means the event is on the path, so it can be read here without its own null
    // check.
    if (index >= 0 && direction == 0)
        found = event->type() == type ? event : nullptr;
    else if (index >= 0)
        found = path_walk_to_type(path, index + (direction > 0 ? 1 : -1), type, direction > 0 ? 1 : -1);
    standin::record("PATH_ask_nearest_event_of_type", standin::args(path, event, type, direction),
                    standin::describe(found));
    return found;
}

PATH_event* PATH_ask_adjacent_motion(PATH_entity* path, PATH_event* motion, int direction)
{
    // `motion` may be an event of another type, as only its place in the path is used. Unlike the
    // search by type, direction 0 gives null.
    const int index = path ? path->index_of(motion) : -1;
    PATH_event* found = index < 0 || direction == 0
                            ? nullptr
                            : path_walk_to_type(path, index + (direction > 0 ? 1 : -1), Velkor::PATH_MOTION_EVENT,
                                           direction > 0 ? 1 : -1);
    standin::record("PATH_ask_adjacent_motion", standin::args(path, motion, direction), standin::describe(found));
    return found;
}

int PATH_ask_event_type(PATH_entity* path, PATH_event* event)
{
    // A null event has type 0; the path is not needed for the answer.
    const int type = event ? event->type() : 0;
    standin::record("PATH_ask_event_type", standin::args(path, event), std::to_string(type));
    return type;
}

int PATH_ask_motion_kind(PATH_entity* path, PATH_event* motion)
{
    // The failure value is -1 because 0 is already the kind of a linear motion.
    const int kind = motion && motion->type() == Velkor::PATH_MOTION_EVENT ? motion->motion().kind : -1;
    standin::record("PATH_ask_motion_kind", standin::args(path, motion), std::to_string(kind));
    return kind;
}

bool PATH_ask_motion_end(PATH_entity* path, PATH_event* motion, double point[3], double axis[3])
{
    const bool found = motion && motion->type() == Velkor::PATH_MOTION_EVENT;
    if (found) {
        std::copy(motion->motion().endPoint, motion->motion().endPoint + 3, point);
        std::copy(motion->motion().endAxis, motion->motion().endAxis + 3, axis);
    }
    standin::record("PATH_ask_motion_end", standin::args(path, motion),
                    found ? path_point_text(point) + " " + path_point_text(axis) : "false");
    return found;
}

bool PATH_ask_tool_after_event(PATH_entity* path, PATH_event* event, double point[3], double axis[3])
{
    // A null path gives false before tool_after is called, and the outputs stay untouched.
    const bool found = path && path->tool_after(event, point, axis);
    standin::record("PATH_ask_tool_after_event", standin::args(path, event),
                    found ? path_point_text(point) + " " + path_point_text(axis) : "false");
    return found;
}

Velkor::Cam::ISubop* PATH_ask_event_subop(PATH_entity* path, PATH_event* event)
{
    Velkor::Cam::Subop* subop = event ? event->subop() : nullptr;
    standin::record("PATH_ask_event_subop", standin::args(path, event), standin::describe(subop));
    // The conversion to ISubop may shift the address, because Subop has several base classes; null
    // stays null. Do not replace it with a reinterpret_cast.
    return subop;
}

CEVENT_s* PATH_entity_event_to_cevent(PATH_entity* path, PATH_event* event)
{
    standin::record("PATH_entity_event_to_cevent", standin::args(path, event));
    // The record is the event itself, handed out opaquely.
    return reinterpret_cast<CEVENT_s*>(event);
}

bool CEVENT_ask_data(const CEVENT_s* record, int type, void* data)
{
    // Undoes the cast in PATH_entity_event_to_cevent, so `record` must come from there and its
    // event must still exist.
    const auto* event = reinterpret_cast<const PATH_event*>(record);
    const bool tracking = type == Velkor::PATH_TRACKING_EVENT || type == Velkor::PATH_TRACKING_EVENT_2;
    // `type` must match the event's own type exactly: asking a 617 event for 612 fails, although
    // both use the same record. Other types fail even when they match, since they have no record
    // to copy. `data` must have room for the record of the type asked for, and is written only on
    // success.
    const bool found = event && data && event->type() == type && (type == Velkor::PATH_MOTION_EVENT || tracking);
    if (found && tracking)
        *static_cast<Velkor::CEVENT_tracking_s*>(data) = event->tracking();
    else if (found)
        *static_cast<Velkor::CEVENT_motion_s*>(data) = event->motion();
    standin::record("CEVENT_ask_data", standin::args(type), standin::arg_text(found));
    return found;
}
