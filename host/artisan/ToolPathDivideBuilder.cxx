/*
 * Holds the settings for dividing a tool path and carries out the journalled edits of its
 * clearance plane and dividing positions. While the program loads, the builder class is registered
 * and handlers are installed under four operation numbers. A handler takes the builder from the
 * first argument, checks the second where the operation has one, and calls the matching method,
 * whose 0 or 1 becomes the answer. The plane and the positions live in the builder, while the
 * divide type and the limits are read as named properties on each call. The getters that are not
 * const also record the call with its result.
 */
#include "artisan/ToolPathDivideBuilder.hxx"

#include <climits>
#include <string>

#include "artisan/PostEvents.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* DivideBuilderInterface = "CAM.ToolPathDivideBuilder";

// The initialiser registers the class at load; divide_argument later hands the id it returns to
// object_argument.
const int divideBuilderClass = OM::registry::add_host_class_of<ToolPathDivideBuilder>(
    "Velkor::CamBuilder::ToolPathDivideBuilder", "Velkor::CamBuilder::CamBuilder");

ToolPathDivideBuilder* divide_argument(std::vector<JAM::Argument>& arguments)
{
    return scribe::object_argument<ToolPathDivideBuilder>(arguments, divideBuilderClass);
}

// A value or a tag as the operation's second argument (either passes).
bool divide_integer_argument(std::vector<JAM::Argument>& arguments, long long& value)
{
    // Index 1 is the argument after the builder. Both kinds are widened to long long, so the
    // caller can test the range before anything is narrowed to int.
    if (const int* integer = scribe::argument<int>(arguments, 1)) {
        value = *integer;
        return true;
    }
    if (const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 1)) {
        value = static_cast<long long>(*tag);
        return true;
    }
    return false;
}

// An operation of one more argument, a value or a tag, that `apply` hands the builder.
void divide_integer_operation(int number, int (*apply)(ToolPathDivideBuilder*, long long))
{
    // The lambda keeps its own copy of the function pointer, so the handler does not depend on
    // this call's parameters once it has returned.
    scribe::set_default_handler(DivideBuilderInterface, number, [apply](std::vector<JAM::Argument>& arguments) {
        ToolPathDivideBuilder* builder = divide_argument(arguments);
        long long value = 0;
        // A value no int holds is no position or entry either.
        if (!builder || !divide_integer_argument(arguments, value) || value > INT_MAX || value < INT_MIN)
            return 1;
        // The range test above lets operations 18 and 20 cast to int without changing the number;
        // whether it fits the list is left to the builder's methods.
        return apply(builder, value);
    });
}

// Runs once at load for its side effect; the true it returns only gives the constant something to
// hold.
const bool divideBuilderJournal = [] {
    divide_integer_operation(14, [](ToolPathDivideBuilder* builder, long long plane) {
        return builder->SetClearancePlane(static_cast<OM::tag_t>(plane));
    });
    // Clearing has no second argument, so it cannot go through divide_integer_operation, which
    // answers 1 when that argument is missing.
    scribe::set_default_handler(DivideBuilderInterface, 16, [](std::vector<JAM::Argument>& arguments) {
        ToolPathDivideBuilder* builder = divide_argument(arguments);
        return builder ? builder->ClearDivideEvents() : 1;
    });
    divide_integer_operation(18, [](ToolPathDivideBuilder* builder, long long position) {
        return builder->AddDivideEvent(static_cast<int>(position));
    });
    divide_integer_operation(20, [](ToolPathDivideBuilder* builder, long long entry) {
        return builder->RemoveDivideEvent(static_cast<int>(entry));
    });
    return true;
}();

} // namespace

int ToolPathDivideBuilder::GetDivideType() const { return IntProperty(*this, "divide_type", 0); }

double ToolPathDivideBuilder::GetTimeLimit() const { return DoubleProperty(*this, "time_limit", 0.0); }

double ToolPathDivideBuilder::GetDistanceLimit() const { return DoubleProperty(*this, "distance_limit", 0.0); }

double ToolPathDivideBuilder::GetTolerancePercent() const { return DoubleProperty(*this, "tolerance_percent", 0.0); }

OM::tag_t ToolPathDivideBuilder::GetClearancePlane()
{
    standin::record("ToolPathDivideBuilder::GetClearancePlane", standin::args(this), std::to_string(m_plane));
    return m_plane;
}

// Makes the events builder on first use. The parameter refers to the member itself, so the new
// object is stored there and the next call returns the same one. Passed by value, the pointer
// would be lost to later calls and to cascade_destroy.
PostEventsCiBuilder* ToolPathDivideBuilder::EventsBuilder(PostEventsCiBuilder*& builder)
{
    if (!builder)
        builder = artisan::make_post_events_builder();
    return builder;
}

PostEventsCiBuilder* ToolPathDivideBuilder::GetStartOfPathBuilder()
{
    PostEventsCiBuilder* builder = EventsBuilder(m_startEvents);
    standin::record("ToolPathDivideBuilder::GetStartOfPathBuilder", standin::args(this), standin::describe(builder));
    return builder;
}

PostEventsCiBuilder* ToolPathDivideBuilder::GetEndOfPathBuilder()
{
    PostEventsCiBuilder* builder = EventsBuilder(m_endEvents);
    standin::record("ToolPathDivideBuilder::GetEndOfPathBuilder", standin::args(this), standin::describe(builder));
    return builder;
}

int ToolPathDivideBuilder::GetNumberOfDivideEvents()
{
    standin::record("ToolPathDivideBuilder::GetNumberOfDivideEvents", standin::args(this),
                    std::to_string(m_positions.size()));
    return static_cast<int>(m_positions.size());
}

int ToolPathDivideBuilder::GetDivideEvent(int index)
{
    // With positions {4, 9}, index 1 gives 9, while 2 and -1 both give -1. The sign is tested
    // before the cast, which would turn a negative index into a huge one.
    const int position =
        index >= 0 && index < static_cast<int>(m_positions.size()) ? m_positions[static_cast<std::size_t>(index)] : -1;
    standin::record("ToolPathDivideBuilder::GetDivideEvent", standin::args(this, index), std::to_string(position));
    return position;
}

SubopRootContainer* ToolPathDivideBuilder::GetRootContainer()
{
    standin::record("ToolPathDivideBuilder::GetRootContainer", standin::args(this), standin::describe(m_container));
    return m_container;
}

PATH_entity* ToolPathDivideBuilder::GetToolPath()
{
    // Asked of the container on each call and not kept, so the answer follows a container set
    // later; null without one.
    PATH_entity* path = m_container ? m_container->path() : nullptr;
    standin::record("ToolPathDivideBuilder::GetToolPath", standin::args(this), standin::describe(path));
    return path;
}

int ToolPathDivideBuilder::SetClearancePlane(OM::tag_t plane)
{
    m_plane = plane;
    return 0;
}

int ToolPathDivideBuilder::ClearDivideEvents()
{
    m_positions.clear();
    return 0;
}

// Appends without sorting or dropping duplicates: adding 9, 4, 9 gives entries 0, 1 and 2 in that
// order. Negative positions are refused, which keeps -1 distinct as GetDivideEvent's answer for no
// entry.
int ToolPathDivideBuilder::AddDivideEvent(int position)
{
    if (position < 0)
        return 1;
    m_positions.push_back(position);
    return 0;
}

// The argument is a place in the list, not a position on the path: with {4, 9, 15}, entry 1
// removes 9 and 15 becomes entry 1. Later entries move down, so a caller removing several by place
// must start from the highest.
int ToolPathDivideBuilder::RemoveDivideEvent(int entry)
{
    // An iterator outside the list would be undefined behaviour in erase; on an empty list even
    // entry 0 stops here.
    if (entry < 0 || entry >= static_cast<int>(m_positions.size()))
        return 1;
    m_positions.erase(m_positions.begin() + entry);
    return 0;
}

// Deletes the two events builders, which exist only if their getters were called, then lets the
// base class do its part. The container is merely referred to and is not deleted here.
void ToolPathDivideBuilder::cascade_destroy()
{
    if (m_startEvents)
        OM_delete_object(m_startEvents);
    if (m_endEvents)
        OM_delete_object(m_endEvents);
    // Cleared before the base class step, so neither member still points at a deleted object.
    m_startEvents = nullptr;
    m_endEvents = nullptr;
    CamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

void UI_PARAM_load_color_opts(Velkor::OM::tag_t operation)
{
    standin::record("UI_PARAM_load_color_opts", standin::args(operation));
}
