/*
 * Turns an event on a tool path into a stretch of neighbouring events, and keeps a separate list
 * of selected ones. Each range method finds the event's place on the path, widens or orders a pair
 * of places, and has Run copy that stretch into a new ring list. Such a list leaves the selection
 * alone until it is passed to AddToSelection. The path is reached through the root container, so
 * the container has to be set before a range can be anything but empty. The selection method,
 * start events and end event are only stored here; the range methods work from their arguments.
 */
#include "artisan/TpeRangeSelectionBuilder.hxx"

#include <algorithm>
#include <cmath>
#include <string>

#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Lists.hxx"

namespace Velkor::CamBuilder {

namespace {

// Registered while the program loads; Create needs this class number to make a builder.
const int rangeSelectionBuilderClass = OM::registry::add_host_class_of<TpeRangeSelectionBuilder>(
    "Velkor::CamBuilder::TpeRangeSelectionBuilder", "Velkor::CamBuilder::CamBuilder");

// Events that are no motion count as not rapid, so they do not break a range between rapids.
bool is_rapid(const PATH_event* event) { return event->type() == PATH_MOTION_EVENT && event->rapid(); }

// The height of the tool after the event at `place`; false before any motion.
bool height_after(const PATH_entity* path, int place, double& height)
{
    double point[3];
    double axis[3];
    if (!path->tool_after(path->events()[static_cast<std::size_t>(place)], point, axis))
        return false;
    // Height is the third coordinate of the tool position; the tool axis plays no part.
    height = point[2];
    return true;
}

// Two events with no known height match each other, so the events before the first motion form a
// level of their own. A known height never matches an unknown one.
bool same_height(const PATH_entity* path, int place, bool known, double height)
{
    double other = 0.0;
    const bool otherKnown = height_after(path, place, other);
    // The caller passes the height of the picked event, not of the neighbour, so small differences
    // cannot add up along a run.
    return known == otherKnown && (!known || std::fabs(other - height) <= 1e-9);
}

std::string count_text(RING_list_s* list) { return std::to_string(RING_ask_count(list)); }

} // namespace

void TpeRangeSelectionBuilder::SetSelectionMethod(int method)
{
    standin::record("TpeRangeSelectionBuilder::SetSelectionMethod", standin::args(this, method));
    m_method = method;
}

int TpeRangeSelectionBuilder::GetSelectionMethod()
{
    standin::record("TpeRangeSelectionBuilder::GetSelectionMethod", standin::args(this), std::to_string(m_method));
    return m_method;
}

void TpeRangeSelectionBuilder::SetStartEventCount(int count)
{
    standin::record("TpeRangeSelectionBuilder::SetStartEventCount", standin::args(this, count));
    // Sets every slot to null, dropping start events given earlier, so the count has to be set
    // before the events. A negative count gives no slots.
    m_starts.assign(static_cast<std::size_t>(std::max(count, 0)), nullptr);
}

int TpeRangeSelectionBuilder::GetStartEventCount()
{
    standin::record("TpeRangeSelectionBuilder::GetStartEventCount", standin::args(this), std::to_string(m_starts.size()));
    return static_cast<int>(m_starts.size());
}

void TpeRangeSelectionBuilder::SetStartEvent(int index, PATH_event* event)
{
    standin::record("TpeRangeSelectionBuilder::SetStartEvent", standin::args(this, index, event));
    // An index outside the count is recorded but otherwise ignored; the slots do not grow.
    if (index >= 0 && index < static_cast<int>(m_starts.size()))
        m_starts[static_cast<std::size_t>(index)] = event;
}

PATH_event* TpeRangeSelectionBuilder::GetStartEvent(int index)
{
    PATH_event* event =
        index >= 0 && index < static_cast<int>(m_starts.size()) ? m_starts[static_cast<std::size_t>(index)] : nullptr;
    standin::record("TpeRangeSelectionBuilder::GetStartEvent", standin::args(this, index), standin::describe(event));
    return event;
}

void TpeRangeSelectionBuilder::SetEndEvent(PATH_event* event)
{
    standin::record("TpeRangeSelectionBuilder::SetEndEvent", standin::args(this, event));
    m_end = event;
}

PATH_event* TpeRangeSelectionBuilder::GetEndEvent()
{
    standin::record("TpeRangeSelectionBuilder::GetEndEvent", standin::args(this), standin::describe(m_end));
    return m_end;
}

PATH_entity* TpeRangeSelectionBuilder::Path() const
{
    // Null without a container, or with one of another class; the range methods then answer an
    // empty list.
    auto* container = dynamic_cast<SubopRootContainer*>(m_container);
    return container ? container->path() : nullptr;
}

// Both ends are included. The caller makes sure that there is a path and that `to` lies on it, as
// neither is checked here; a negative `from` gives an empty list.
RING_list_s* TpeRangeSelectionBuilder::Run(int from, int to) const
{
    RING_list_s* list = RING_create();
    for (int place = from; place >= 0 && place <= to; ++place)
        RING_append(list, Path()->events()[static_cast<std::size_t>(place)]);
    return list;
}

// Walks outwards from the event until the next neighbour is rapid. With events 0 and 4 rapid and 1
// to 3 cutting, event 2 gives places 1 to 3, while event 4 gives itself alone.
RING_list_s* TpeRangeSelectionBuilder::SelectRangeBetweenRapids(PATH_event* event)
{
    PATH_entity* path = Path();
    const int at = path ? path->index_of(event) : -1;
    int from = at;
    int to = at;
    // A rapid motion is a range of its own.
    const bool fromRapid = at >= 0 && is_rapid(event);
    while (!fromRapid && from > 0 && !is_rapid(path->events()[static_cast<std::size_t>(from - 1)]))
        --from;
    // The test of `to` matters for an event that is not on the path: from -1 the next place would
    // be 0, and the walk would start there.
    while (!fromRapid && to >= 0 && to + 1 < static_cast<int>(path->events().size()) &&
           !is_rapid(path->events()[static_cast<std::size_t>(to + 1)]))
        ++to;
    RING_list_s* list = at >= 0 ? Run(from, to) : RING_create();
    standin::record("TpeRangeSelectionBuilder::SelectRangeBetweenRapids", standin::args(this, event), count_text(list));
    return list;
}

// Only the unbroken run around the event counts. With heights 5, 2, 2, 5, 2 the event at place 1
// gives places 1 and 2; place 4 has the same height but is cut off by place 3.
RING_list_s* TpeRangeSelectionBuilder::SelectRangeCutLevel(PATH_event* event)
{
    PATH_entity* path = Path();
    const int at = path ? path->index_of(event) : -1;
    double height = 0.0;
    const bool known = at >= 0 && height_after(path, at, height);
    int from = at;
    int to = at;
    while (from > 0 && same_height(path, from - 1, known, height))
        --from;
    while (to >= 0 && to + 1 < static_cast<int>(path->events().size()) && same_height(path, to + 1, known, height))
        ++to;
    RING_list_s* list = at >= 0 ? Run(from, to) : RING_create();
    standin::record("TpeRangeSelectionBuilder::SelectRangeCutLevel", standin::args(this, event), count_text(list));
    return list;
}

RING_list_s* TpeRangeSelectionBuilder::SelectRangeFromTo(PATH_event* start, PATH_event* end)
{
    PATH_entity* path = Path();
    const int from = path ? path->index_of(start) : -1;
    const int to = path ? path->index_of(end) : -1;
    // The two events may come in either order: places 5 and 2 give 2 to 5, four events. If either
    // is not on the path the list is empty.
    RING_list_s* list = from >= 0 && to >= 0 ? Run(std::min(from, to), std::max(from, to)) : RING_create();
    standin::record("TpeRangeSelectionBuilder::SelectRangeFromTo", standin::args(this, start, end), count_text(list));
    return list;
}

void TpeRangeSelectionBuilder::EmptySelection()
{
    standin::record("TpeRangeSelectionBuilder::EmptySelection", standin::args(this));
    // Forgets the pointers only; the events, the start events and the end event stay as they are.
    m_selected.clear();
}

int TpeRangeSelectionBuilder::GetSelectedEventCount()
{
    standin::record("TpeRangeSelectionBuilder::GetSelectedEventCount", standin::args(this),
                    std::to_string(m_selected.size()));
    return static_cast<int>(m_selected.size());
}

RING_list_s* TpeRangeSelectionBuilder::GetSelectedEvents()
{
    RING_list_s* list = RING_create();
    // The cast fixes the pointer type that readers of the untyped list must cast back to. Two
    // selected events of one sub-operation give it twice, so the length equals the selected count.
    for (PATH_event* event : m_selected)
        RING_append(list, static_cast<Cam::ISubop*>(event->subop()));
    standin::record("TpeRangeSelectionBuilder::GetSelectedEvents", standin::args(this), count_text(list));
    return list;
}

// Entries must be PATH_event pointers, as the range methods return them; a list from
// GetSelectedEvents holds sub-operations and does not fit. The list is not freed here.
void TpeRangeSelectionBuilder::AddToSelection(RING_list_s* events)
{
    standin::record("TpeRangeSelectionBuilder::AddToSelection", standin::args(this), count_text(events));
    for (int i = 0; i < RING_ask_count(events); ++i) {
        auto* event = static_cast<PATH_event*>(RING_ask_nth(events, i));
        // Skips null entries and events already held, so the selection keeps the order in which
        // events were first added.
        if (event && std::find(m_selected.begin(), m_selected.end(), event) == m_selected.end())
            m_selected.push_back(event);
    }
}

bool TpeRangeSelectionBuilder::IsEventSelected(PATH_event* event)
{
    const bool selected = std::find(m_selected.begin(), m_selected.end(), event) != m_selected.end();
    standin::record("TpeRangeSelectionBuilder::IsEventSelected", standin::args(this, event), standin::arg_text(selected));
    return selected;
}

ISubopRootContainer* TpeRangeSelectionBuilder::GetRootContainer()
{
    standin::record("TpeRangeSelectionBuilder::GetRootContainer", standin::args(this),
                    standin::describe(dynamic_cast<OM::Object*>(m_container)));
    return m_container;
}

TpeRangeSelectionBuilder* TpeRangeSelectionBuilderFactory::Create(ISubopRootContainer* container)
{
    // The class number was registered for this very type, which is what makes the static cast
    // valid.
    auto* builder = static_cast<TpeRangeSelectionBuilder*>(OM::registry::create(rangeSelectionBuilderClass, 1, nullptr));
    builder->SetRootContainer(container);
    standin::record("TpeRangeSelectionBuilderFactory::Create", "", standin::describe(builder));
    return builder;
}

} // namespace Velkor::CamBuilder
