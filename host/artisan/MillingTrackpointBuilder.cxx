/*
 * Edits a milling tool's list of tracking points for the journal and copies the list out as plain
 * arrays. Five handlers are installed while static objects are initialised; each finds the
 * builder, asks it for a refusal code and only then calls its insert, change, delete or swap
 * method. Those methods share one vector, and an index is a place in it, so an insertion or
 * deletion shifts the indices of the points behind it. Unless refused, a handler answers 0 when
 * done, 1 for unusable arguments and 2 for an index outside the list.
 */
#include "artisan/MillingTrackpointBuilder.hxx"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int millingTrackpointClass = OM::registry::add_host_class_of<MillingTrackpointBuilder>(
    "Velkor::CamBuilder::MillingTrackpointBuilder", "Velkor::CamBuilder::CamBuilder");

using TrackpointArguments = std::vector<JAM::Argument>;

template <class T>
T* allocate_trackpoint_array(int count)
{
    // A count of 0 still asks for one entry, so an empty list does not lead to a zero-byte
    // request.
    return static_cast<T*>(SM_alloc(sizeof(T) * static_cast<std::size_t>(count > 0 ? count : 1)));
}

char* copy_trackpoint_name(const std::string& name)
{
    auto* copy = static_cast<char*>(SM_alloc(name.size() + 1));
    std::memcpy(copy, name.c_str(), name.size() + 1);
    return copy;
}

std::string capitals(std::string text)
{
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The nine values from `first` on, in the operations' order; false when one is missing.
bool trackpoint_values(const TrackpointArguments& arguments, std::size_t first, MillingTrackpointValues& values)
{
    // With first = 2 the name is argument 2, the three doubles are 3 to 5 and the five integers 6
    // to 10, which leaves 11 and 12 for the outputs.
    const char* name = scribe::text_argument(arguments, first);
    const double* diameter = scribe::argument<double>(arguments, first + 1);
    const double* distance = scribe::argument<double>(arguments, first + 2);
    const double* zOffset = scribe::argument<double>(arguments, first + 3);
    const int* integers[5] = {};
    for (std::size_t i = 0; i < 5; ++i)
        integers[i] = scribe::argument<int>(arguments, first + 4 + i);
    if (!name || !diameter || !distance || !zOffset ||
        std::any_of(std::begin(integers), std::end(integers), [](const int* value) { return !value; }))
        return false;
    // Filled by position, so this order has to match the member order of MillingTrackpointValues.
    // A false answer above leaves values untouched.
    values = {name,         *diameter,    *distance,    *zOffset,    *integers[0],
              *integers[1], *integers[2], *integers[3], *integers[4]};
    return true;
}

std::string* stored_name_argument(TrackpointArguments& arguments, std::size_t at)
{
    // The argument is itself a pointer; null comes back both when it is absent and when it holds
    // null, and the name output is then skipped.
    std::string* const* out = scribe::argument<std::string*>(arguments, at);
    return out ? *out : nullptr;
}

// An operation of "CAM.MillingTrackpointBuilder": the builder's tag and an
// index; a refused operation answers the builder's code, an index outside 2.
template <class Apply>
void install_trackpoint_operation(int number, Apply apply)
{
    scribe::set_default_handler(
        "CAM.MillingTrackpointBuilder", number, [number, apply](TrackpointArguments& arguments) {
            auto* builder = scribe::object_argument<MillingTrackpointBuilder>(arguments, millingTrackpointClass);
            const int* index = scribe::argument<int>(arguments, 1);
            if (!builder || !index)
                return 1;
            // Asked after the argument check and before apply, so a refused call changes nothing,
            // while a malformed one answers 1 whatever code is set.
            if (int refusal = builder->Refusal(number))
                return refusal;
            return apply(*builder, *index, arguments);
        });
}

const int millingTrackpointJournal = [] {
    install_trackpoint_operation(1, [](MillingTrackpointBuilder& b, int position, TrackpointArguments& arguments) {
        MillingTrackpointValues values;
        if (!trackpoint_values(arguments, 2, values))
            return 1;
        if (!b.Insert(position, std::move(values), stored_name_argument(arguments, 11)))
            return 2;
        if (int* const* index = scribe::argument<int*>(arguments, 12); index && *index)
            **index = position;
        return 0;
    });
    install_trackpoint_operation(2, [](MillingTrackpointBuilder& b, int index, TrackpointArguments& arguments) {
        MillingTrackpointValues values;
        if (!trackpoint_values(arguments, 2, values))
            return 1;
        return b.Change(index, std::move(values), stored_name_argument(arguments, 11)) ? 0 : 2;
    });
    install_trackpoint_operation(
        3, [](MillingTrackpointBuilder& b, int index, TrackpointArguments&) { return b.Delete(index) ? 0 : 2; });
    // Index 2 swaps points 1 and 2; index 0 becomes Swap(-1), which fails the range check and
    // answers 2.
    install_trackpoint_operation(
        4, [](MillingTrackpointBuilder& b, int index, TrackpointArguments&) { return b.Swap(index - 1) ? 0 : 2; });
    install_trackpoint_operation(
        5, [](MillingTrackpointBuilder& b, int index, TrackpointArguments&) { return b.Swap(index) ? 0 : 2; });
    return 0;
}();

} // namespace

void MillingTrackpointBuilder::GetTrackpoints(MillingTrackpointArrays* arrays) const
{
    const int count = GetNumberOfTrackpoints();
    arrays->count = count;
    // Each name is a block of its own, so the caller has to free the names before the array that
    // points to them.
    arrays->names = allocate_trackpoint_array<char*>(count);
    arrays->diameters = allocate_trackpoint_array<double>(count);
    arrays->distances = allocate_trackpoint_array<double>(count);
    arrays->zOffsets = allocate_trackpoint_array<double>(count);
    arrays->zOffsetUsed = allocate_trackpoint_array<int>(count);
    arrays->adjusts = allocate_trackpoint_array<int>(count);
    arrays->adjustUsed = allocate_trackpoint_array<int>(count);
    arrays->cutcoms = allocate_trackpoint_array<int>(count);
    arrays->cutcomUsed = allocate_trackpoint_array<int>(count);
    for (int i = 0; i < count; ++i) {
        const MillingTrackpointValues& point = m_points[static_cast<std::size_t>(i)];
        arrays->names[i] = copy_trackpoint_name(point.name);
        arrays->diameters[i] = point.diameter;
        arrays->distances[i] = point.distance;
        arrays->zOffsets[i] = point.zOffset;
        arrays->zOffsetUsed[i] = point.zOffsetUsed;
        arrays->adjusts[i] = point.adjust;
        arrays->adjustUsed[i] = point.adjustUsed;
        arrays->cutcoms[i] = point.cutcom;
        arrays->cutcomUsed[i] = point.cutcomUsed;
    }
    standin::record("MillingTrackpointBuilder::GetTrackpoints", standin::args(this), standin::args(count));
}

void MillingTrackpointBuilder::SetSelectedTrackpoint(int index)
{
    standin::record("MillingTrackpointBuilder::SetSelectedTrackpoint", standin::args(this, index));
    m_selectedIndex = index;
}

// Tries the capitalised name, then adds numbers to that name rather than to the last try: with TP
// and TP_1 taken, tp becomes TP_2. The point at except is not compared; -1 matches no index, so
// every point counts.
std::string MillingTrackpointBuilder::UniqueName(const std::string& typed, int except) const
{
    const std::string wanted = capitals(typed);
    auto taken = [&](const std::string& name) {
        for (std::size_t i = 0; i < m_points.size(); ++i)
            if (static_cast<int>(i) != except && m_points[i].name == name)
                return true;
        return false;
    };
    std::string name = wanted;
    for (int suffix = 1; taken(name); ++suffix)
        name = wanted + "_" + std::to_string(suffix);
    return name;
}

int MillingTrackpointBuilder::Refusal(int number) const
{
    auto found = m_refusals.find(number);
    return found == m_refusals.end() ? 0 : found->second;
}

bool MillingTrackpointBuilder::Insert(int position, MillingTrackpointValues values, std::string* stored)
{
    // A position equal to the count is allowed and appends: a list of 3 points accepts 0 to 3.
    if (position < 0 || position > GetNumberOfTrackpoints())
        return false;
    values.name = UniqueName(values.name, -1);
    // Copied out before the move below, which may leave values.name empty.
    if (stored)
        *stored = values.name;
    m_points.insert(m_points.begin() + position, std::move(values));
    return true;
}

bool MillingTrackpointBuilder::Change(int index, MillingTrackpointValues values, std::string* stored)
{
    if (!IsPoint(index))
        return false;
    // Passing the point's own index lets it keep its name; otherwise an unchanged TP would become
    // TP_1.
    values.name = UniqueName(values.name, index);
    if (stored)
        *stored = values.name;
    m_points[static_cast<std::size_t>(index)] = std::move(values);
    return true;
}

bool MillingTrackpointBuilder::Delete(int index)
{
    if (!IsPoint(index))
        return false;
    m_points.erase(m_points.begin() + index);
    return true;
}

// Swaps the point at `first` with the one after it.
bool MillingTrackpointBuilder::Swap(int first)
{
    // Both neighbours must exist: a list of 3 points accepts 0 or 1 here.
    if (!IsPoint(first) || !IsPoint(first + 1))
        return false;
    std::swap(m_points[static_cast<std::size_t>(first)], m_points[static_cast<std::size_t>(first) + 1]);
    return true;
}

} // namespace Velkor::CamBuilder
