/*
 * Decides which sub-operations of an edited tool path a selection may take, and registers two
 * editor classes and an attribute of the editor builder while the program loads. SetFilter stores
 * a filter number, and AcceptSubop applies it to one sub-operation at a time. Filters 1 and 3 walk
 * the path's events in search of motions, while filter 2 looks in the list of edited
 * sub-operations, to which SetEdited and RecordTouchedSubops add.
 */
#include "artisan/ToolPathEditor.hxx"

#include <algorithm>
#include <cstddef>

#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int editorContainerClass [[maybe_unused]] = OM::registry::add_host_class_of<ToolPathEditorRootContainer>(
    "Velkor::CamBuilder::ToolPathEditorRootContainer", "Velkor::CamBuilder::SubopRootContainer");
// The attribute entry below keeps this variable's address, not its value, so it sees the id once
// the registration has stored it.
int editorBuilderClassId = 0;

} // namespace

// The attribute's offset inside the builder, as the library's own attribute
// tables take theirs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct ToolPathEditorBuilderLayout {
    // The member is private, and the builder names this struct as a friend in the enclosing
    // namespace. Moved into the unnamed namespace, it would be another type without that access.
    static constexpr std::size_t ExtendOriginsOffset = offsetof(ToolPathEditorBuilder, m_extendOrigins);
};
#pragma GCC diagnostic pop

OM::AttributeId ToolPathEditorBuilder::m_extendOriginsAttId;

namespace {

// Six doubles, two points of three coordinates. It must stay above the registration that uses it,
// since these initialisers run from top to bottom.
OM::ClassAttributeStruct extendOriginsAttribute = OM::registry::host_attribute(
    &editorBuilderClassId, &ToolPathEditorBuilder::m_extendOriginsAttId, "m_extendOrigins",
    static_cast<std::uint32_t>(ToolPathEditorBuilderLayout::ExtendOriginsOffset), 6, OM::KindDouble);

const int editorBuilderClass [[maybe_unused]] = [] {
    // The class comes first because its registration yields the id the attribute is added under.
    editorBuilderClassId = OM::registry::add_host_class_of<ToolPathEditorBuilder>(
        "Velkor::CamBuilder::ToolPathEditorBuilder", "Velkor::CamBuilder::CamBuilder");
    OM::registry::add_host_attribute(editorBuilderClassId, &extendOriginsAttribute);
    return 0;
}();

// A motion straight down: it ends below where the one before it ended, above the same point.
bool plunges(const PATH_event* event, const PATH_event* before)
{
    // The event before is null at the start of the path, so the first motion is never a plunge.
    if (!event || !before || event->type() != PATH_MOTION_EVENT || before->type() != PATH_MOTION_EVENT)
        return false;
    const double* end = event->motion().endPoint;
    const double* start = before->motion().endPoint;
    // X and Y are compared without a tolerance: from (10, 5, 3) to (10, 5, -2) is a plunge, to
    // (10, 5.001, -2) is not.
    return end[0] == start[0] && end[1] == start[1] && end[2] < start[2];
}

// Whether a motion of the sub-operation, or one with the motion before it, passes `test`.
template <class Test>
bool any_motion(PATH_entity* path, const Cam::Subop* subop, Test test)
{
    // The sub-operation itself is not tested for null, so callers must pass a real one.
    if (!path || !subop->first_event())
        return false;
    const std::vector<PATH_event*>& events = path->events();
    // Both end events are included, and a negative start index ends the loop at once. The event
    // before comes from the whole path, so a sub-operation's first motion can be compared with one
    // that precedes the sub-operation.
    for (int at = path->index_of(subop->first_event()); at >= 0 && at <= path->index_of(subop->last_event()); ++at)
        if (test(events[static_cast<std::size_t>(at)], at > 0 ? events[static_cast<std::size_t>(at - 1)] : nullptr))
            return true;
    return false;
}

bool cuts(PATH_entity* path, const Cam::Subop* subop)
{
    return any_motion(path, subop,
                      [](const PATH_event* event, const PATH_event*) { return event->type() == PATH_MOTION_EVENT; });
}

} // namespace

void ToolPathEditorRootContainer::SetFilter(int index)
{
    standin::record("ToolPathEditorRootContainer::SetFilter", standin::args(this, index));
    m_filter = index;
}

bool ToolPathEditorRootContainer::IsFirstOrLastCut(Cam::Subop* subop) const
{
    // Sub-operations without motions are skipped from either end: if only B and C of A, B, C, D
    // have motions, B and C match and A and D do not. If none has, both searches reach the end and
    // the answer is false.
    auto cutting = [this](const Cam::Subop* candidate) { return cuts(path(), candidate); };
    auto first = std::find_if(subops().begin(), subops().end(), cutting);
    auto last = std::find_if(subops().rbegin(), subops().rend(), cutting);
    return (first != subops().end() && *first == subop) || (last != subops().rend() && *last == subop);
}

bool ToolPathEditorRootContainer::AcceptSubop(Cam::ISubop* subop)
{
    auto* known = dynamic_cast<Cam::Subop*>(subop);
    // Stays true for filter 0 and for numbers without a rule below, even when the cast gave null;
    // filters 1 to 3 refuse a null.
    bool accepted = true;
    if (m_filter == 1)
        accepted = known && IsFirstOrLastCut(known);
    else if (m_filter == 2)
        accepted = known && std::find(m_edited.begin(), m_edited.end(), known) != m_edited.end();
    else if (m_filter == 3)
        accepted = known && any_motion(path(), known, plunges);
    standin::record("ToolPathEditorRootContainer::AcceptSubop", standin::args(this, known),
                    standin::arg_text(accepted));
    return accepted;
}

void ToolPathEditorRootContainer::SetReversedStart(Cam::ISubop* subop, int flag, const double point[3])
{
    auto* known = dynamic_cast<Cam::Subop*>(subop);
    standin::record("ToolPathEditorRootContainer::SetReversedStart",
                    standin::args(this, known, flag) + ", " + standin::arg_text(point[0]) + " " +
                        standin::arg_text(point[1]) + " " + standin::arg_text(point[2]));
}

void ToolPathEditorRootContainer::SetEdited(Cam::Subop* subop) { m_edited.push_back(subop); }

void ToolPathEditorRootContainer::RecordTouchedSubops(int count, Cam::SubopList* subops, const int* indices)
{
    // The base class gets the call unchanged, including the indices, which the loop below does not
    // use.
    SubopRootContainer::RecordTouchedSubops(count, subops, indices);
    // Stops at the smaller of the count and the list's size: a count of 5 with three entries looks
    // at three. Repeated entries do no harm to the search in AcceptSubop.
    for (int i = 0; subops && i < count && i < subops->Size(); ++i)
        if (auto* subop = dynamic_cast<Cam::Subop*>(subops->GetASubop(i)))
            m_edited.push_back(subop);
}

} // namespace Velkor::CamBuilder
