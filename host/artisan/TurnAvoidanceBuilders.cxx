/*
 * Implements the builders behind a turning operation's non-cutting moves, together with the
 * operation's own parts and property reads. TurningOperationBuilder hands out an
 * NcmTurningBuilder, which hands out one avoidance builder per role, and the path builders among
 * those hand out a path-points builder; the param object is passed down along this chain at each
 * fetch. The path-points builder keeps an ordered list and a selected index, edited by numbered
 * journal operations that answer 0 when done and a nonzero code when refused. Each owner deletes
 * its parts before its base class is destroyed.
 */
#include "artisan/TurnAvoidanceBuilders.hxx"

#include <vector>

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/LayoutCiBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Used both to register the class and to look it up and check it, so the strings cannot drift
// apart.
constexpr const char* PathPointsBuilderClass = "Velkor::CamBuilder::TurnAvoidancePathPointsBuilder";
constexpr const char* AvoidancePartClass = "Velkor::CamBuilder::TurnAvoidancePartBuilder";

// The keys under which NcmTurningBuilder asks its parts holder for the avoidance builders. Six of
// the eight roles share the class TurnAvoidancePartBuilder, so the role and not the class name
// tells them apart.
enum TurnAvoidanceRole {
    AvoidanceFromRole,
    AvoidanceStartRole,
    AvoidanceApproachRole,
    AvoidanceStartOfEngageRole,
    AvoidanceDepartureRole,
    AvoidanceReturnRole,
    AvoidanceGohomeRole,
    AvoidanceClearanceRole,
};

// The ten values of a path point from the arguments after the builder and the index.
bool PathPointArguments(const std::vector<JAM::Argument>& arguments, TurnAvoidancePathPoint* values)
{
    const OM::tag_t* point = scribe::argument<OM::tag_t>(arguments, 2);
    const int* motion = scribe::argument<int>(arguments, 3);
    const int* feed = scribe::argument<int>(arguments, 4);
    const double* custom = scribe::argument<double>(arguments, 5);
    const int* unit = scribe::argument<int>(arguments, 6);
    const int* status = scribe::argument<int>(arguments, 7);
    const int* startStatus = scribe::argument<int>(arguments, 8);
    const OM::tag_t* startEvents = scribe::argument<OM::tag_t>(arguments, 9);
    const int* endStatus = scribe::argument<int>(arguments, 10);
    const OM::tag_t* endEvents = scribe::argument<OM::tag_t>(arguments, 11);
    // All or nothing: one absent value leaves *values untouched. The assignment that follows fills
    // the point by position, so its order has to match the order of the members of
    // TurnAvoidancePathPoint.
    if (!point || !motion || !feed || !custom || !unit || !status || !startStatus || !startEvents || !endStatus ||
        !endEvents)
        return false;
    *values = {*point, *motion, *feed, *custom, *unit, *status, *startStatus, *startEvents, *endStatus, *endEvents};
    return true;
}

// Null when the tag argument is missing, resolves to nothing or names an object of another class.
// The is_a check has to come before the static_cast, which tests nothing itself.
TurnAvoidancePathPointsBuilder* PathPointsBuilderOf(const std::vector<JAM::Argument>& arguments)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
    OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
    return OM::registry::is_a(object, PathPointsBuilderClass) ? static_cast<TurnAvoidancePathPointsBuilder*>(object)
                                                              : nullptr;
}

void InstallPathPointOperations()
{
    const char* name = TurnAvoidancePathPointsBuilder::Interface;
    // This and the handlers below answer 1 themselves when the builder or an argument is missing.
    // The builder's method is then not reached, so a queued refusal stays in place for the next
    // valid call.
    scribe::set_default_handler(name, 2, [](std::vector<JAM::Argument>& arguments) {
        TurnAvoidancePathPointsBuilder* builder = PathPointsBuilderOf(arguments);
        const int* mode = scribe::argument<int>(arguments, 1);
        return builder && mode ? builder->SetListByMode(*mode) : 1;
    });
    scribe::set_default_handler(name, 7, [](std::vector<JAM::Argument>& arguments) {
        TurnAvoidancePathPointsBuilder* builder = PathPointsBuilderOf(arguments);
        const int* index = scribe::argument<int>(arguments, 1);
        TurnAvoidancePathPoint values;
        // The && chain is evaluated from left to right, so values is passed on only after
        // PathPointArguments has filled it.
        return builder && index && PathPointArguments(arguments, &values) ? builder->InsertPoint(*index, values) : 1;
    });
    scribe::set_default_handler(name, 9, [](std::vector<JAM::Argument>& arguments) {
        TurnAvoidancePathPointsBuilder* builder = PathPointsBuilderOf(arguments);
        const int* index = scribe::argument<int>(arguments, 1);
        TurnAvoidancePathPoint values;
        return builder && index && PathPointArguments(arguments, &values) ? builder->ChangePoint(*index, values) : 1;
    });
    scribe::set_default_handler(name, 10, [](std::vector<JAM::Argument>& arguments) {
        TurnAvoidancePathPointsBuilder* builder = PathPointsBuilderOf(arguments);
        const int* index = scribe::argument<int>(arguments, 1);
        return builder && index ? builder->DeletePoint(*index) : 1;
    });
    // Both moves share one handler. The number is captured by value and passed on, because
    // MovePoint takes from it the direction and also whose refusals to check.
    for (int operation : {11, 12})
        scribe::set_default_handler(name, operation, [operation](std::vector<JAM::Argument>& arguments) {
            TurnAvoidancePathPointsBuilder* builder = PathPointsBuilderOf(arguments);
            const int* index = scribe::argument<int>(arguments, 1);
            return builder && index ? builder->MovePoint(operation, *index) : 1;
        });
}

// Runs while globals are initialized. The parent names rebuild the C++ hierarchy: approach and
// departure under the path builder, which is under the part builder. GetPathPointsBuilder depends
// on this registration when it asks whether it is a departure.
const int turnAvoidanceBuilderClasses = [] {
    namespace R = OM::registry;
    R::add_host_class_of<TurnAvoidancePathPointsBuilder>(PathPointsBuilderClass, "Velkor::CamBuilder::CamBuilder");
    R::add_host_class_of<TurnAvoidancePartBuilder>(AvoidancePartClass, "Velkor::CamBuilder::CamBuilder");
    R::add_host_class_of<TurnAvoidancePathBuilder>("Velkor::CamBuilder::TurnAvoidancePathBuilder", AvoidancePartClass);
    R::add_host_class_of<TurnAvoidanceApproachBuilder>("Velkor::CamBuilder::TurnAvoidanceApproachBuilder",
                                                       "Velkor::CamBuilder::TurnAvoidancePathBuilder");
    R::add_host_class_of<TurnAvoidanceDepartureBuilder>("Velkor::CamBuilder::TurnAvoidanceDepartureBuilder",
                                                        "Velkor::CamBuilder::TurnAvoidancePathBuilder");
    R::add_host_class_of<NcmTurningBuilder>("Velkor::CamBuilder::NcmTurningBuilder", "Velkor::CamBuilder::CamBuilder");
    R::add_host_class_of<TurningNcmOperationBuilder>("Velkor::CamBuilder::TurningNcmOperationBuilder",
                                                     "Velkor::CamBuilder::TurningOperationBuilder");
    InstallPathPointOperations();
    return 0;
}();

} // namespace

// Each call creates a new builder, unlike the getters further down, which go through a parts
// holder.
PostEventsCiBuilder* PostEventsCiBuilderFactory::Create(PARAM* param, int flag)
{
    auto* builder = host_create<PostEventsCiBuilder>("Velkor::CamBuilder::PostEventsCiBuilder");
    builder->SetParamObject(param);
    standin::record("PostEventsCiBuilderFactory::Create", standin::args(param, flag), standin::args(builder));
    return builder;
}

// ---- the path points ---------------------------------------------------------------

OM::tag_t TurnAvoidancePathPointsBuilder::GetPoint(int index) const
{
    // With 3 points, the indices -1 and 3 both give tag 0.
    return index >= 0 && index < GetNumberOfPoints() ? m_points[static_cast<std::size_t>(index)].point : 0;
}

// Takes any index unchecked. GetSelectedAvoidancePathPoint tests the range when it reads, so a
// value outside the list simply means that nothing is selected.
void TurnAvoidancePathPointsBuilder::SetSelectedAvoidancePathPoint(int index) { m_selected = index; }

bool TurnAvoidancePathPointsBuilder::GetSelectedAvoidancePathPoint(TurnAvoidancePathPoint* values) const
{
    if (m_selected < 0 || m_selected >= GetNumberOfPoints())
        return false;
    // values may be null when the caller only wants to know whether a point is selected. When the
    // answer is false, *values is left as it was.
    if (values)
        *values = m_points[static_cast<std::size_t>(m_selected)];
    return true;
}

bool TurnAvoidancePathPointsBuilder::IsPointActive(int index) const
{
    // Any status other than 0 counts as active, and an index outside the list as inactive.
    return index >= 0 && index < GetNumberOfPoints() && m_points[static_cast<std::size_t>(index)].status != 0;
}

// Takes the next queued answer for an operation, or 0 when none is waiting. A queued 0 is used up
// but lets the call go ahead: with 5 and 0 queued for operation 10, the first DeletePoint returns
// 5 and the second deletes normally.
int TurnAvoidancePathPointsBuilder::Refusal(int operation)
{
    std::deque<int>& codes = m_refusals[operation];
    if (codes.empty())
        return 0;
    const int code = codes.front();
    codes.pop_front();
    return code;
}

int TurnAvoidancePathPointsBuilder::SetListByMode(int mode)
{
    // The refusal is asked for before anything else here and in the editing methods below. A
    // refused call therefore changes nothing, and it uses up its code even when the index would
    // have been rejected anyway.
    if (int code = Refusal(2))
        return code;
    m_listBy = mode;
    return 0;
}

int TurnAvoidancePathPointsBuilder::InsertPoint(int after, const TurnAvoidancePathPoint& values)
{
    if (int code = Refusal(7))
        return code;
    // -1 stands for "before the first point", and it is the one value an empty list accepts.
    if (after < -1 || after >= GetNumberOfPoints())
        return 1;
    // The new point goes in behind after and becomes the selected one. With 3 points, after = 1
    // puts it at index 2 and after = 2 appends it at index 3.
    m_points.insert(m_points.begin() + (after + 1), values);
    m_selected = after + 1;
    return 0;
}

int TurnAvoidancePathPointsBuilder::ChangePoint(int index, const TurnAvoidancePathPoint& values)
{
    if (int code = Refusal(9))
        return code;
    if (index < 0 || index >= GetNumberOfPoints())
        return 1;
    // Replaces all ten values at once; the selection and the order of the list stay as they are.
    m_points[static_cast<std::size_t>(index)] = values;
    return 0;
}

int TurnAvoidancePathPointsBuilder::DeletePoint(int index)
{
    if (int code = Refusal(10))
        return code;
    if (index < 0 || index >= GetNumberOfPoints())
        return 1;
    m_points.erase(m_points.begin() + index);
    // Only a selection past the end is pulled back. With 3 points and 2 selected, deleting 2
    // selects 1; with 1 selected, deleting 1 leaves 1 selected, which is now the former point 2.
    // Deleting the last remaining point leaves -1, no selection.
    if (m_selected >= GetNumberOfPoints())
        m_selected = GetNumberOfPoints() - 1;
    return 0;
}

// 11 brings the point above `index` down to it, 12 the point below it up to it.
int TurnAvoidancePathPointsBuilder::MovePoint(int operation, int index)
{
    if (int code = Refusal(operation))
        return code;
    // Both ends of the swap have to lie in the list. With 3 points and index 2, operation 11 swaps
    // points 1 and 2, while operation 12 would need index 3 and returns 1.
    const int other = operation == 11 ? index - 1 : index + 1;
    if (index < 0 || index >= GetNumberOfPoints() || other < 0 || other >= GetNumberOfPoints())
        return 1;
    std::swap(m_points[static_cast<std::size_t>(index)], m_points[static_cast<std::size_t>(other)]);
    // The selection stays on the position and not on the point that was there, so it ends on the
    // point just brought in.
    m_selected = index;
    return 0;
}

// ---- the avoidance sub-builders -----------------------------------------------------------

TurnAvoidancePathPointsBuilder* TurnAvoidancePathBuilder::GetPathPointsBuilder()
{
    auto* points = m_parts.Get<TurnAvoidancePathPointsBuilder>(0, PathPointsBuilderClass);
    // Set again on every fetch, so a param object changed on this builder since the last call
    // reaches the points.
    points->SetParamObject(GetParamObject());
    points->SetIsDeparture(OM::registry::is_a(this, "Velkor::CamBuilder::TurnAvoidanceDepartureBuilder"));
    return points;
}

void TurnAvoidancePathBuilder::cascade_destroy()
{
    // The parts go first, while this builder is still whole; the base class's destruction comes
    // last.
    m_parts.DeleteAll();
    TurnAvoidancePartBuilder::cascade_destroy();
}

// Fetches the part for a role and gives it the current param object each time. className has to
// name the class registered for T, since the result is used as a T.
template <class T>
T* NcmTurningBuilder::Part(int role, const char* className)
{
    T* part = m_parts.Get<T>(role, className);
    part->SetParamObject(m_param);
    return part;
}

TurnAvoidancePartBuilder* NcmTurningBuilder::GetAvoidanceFromBuilder()
{
    return Part<TurnAvoidancePartBuilder>(AvoidanceFromRole, AvoidancePartClass);
}

TurnAvoidancePartBuilder* NcmTurningBuilder::GetAvoidanceStartBuilder()
{
    return Part<TurnAvoidancePartBuilder>(AvoidanceStartRole, AvoidancePartClass);
}

// Approach and departure have classes of their own because they derive from the path builder,
// which supplies the path points; the other roles use the plain part class.
TurnAvoidanceApproachBuilder* NcmTurningBuilder::GetAvoidanceApproachBuilder()
{
    return Part<TurnAvoidanceApproachBuilder>(AvoidanceApproachRole, "Velkor::CamBuilder::TurnAvoidanceApproachBuilder");
}

TurnAvoidancePartBuilder* NcmTurningBuilder::GetAvoidanceStartOfEngageBuilder()
{
    return Part<TurnAvoidancePartBuilder>(AvoidanceStartOfEngageRole, AvoidancePartClass);
}

TurnAvoidanceDepartureBuilder* NcmTurningBuilder::GetAvoidanceDepartureBuilder()
{
    return Part<TurnAvoidanceDepartureBuilder>(AvoidanceDepartureRole,
                                               "Velkor::CamBuilder::TurnAvoidanceDepartureBuilder");
}

TurnAvoidancePartBuilder* NcmTurningBuilder::GetAvoidanceReturnBuilder()
{
    return Part<TurnAvoidancePartBuilder>(AvoidanceReturnRole, AvoidancePartClass);
}

TurnAvoidancePartBuilder* NcmTurningBuilder::GetAvoidanceGohomeBuilder()
{
    return Part<TurnAvoidancePartBuilder>(AvoidanceGohomeRole, AvoidancePartClass);
}

TurnAvoidancePartBuilder* NcmTurningBuilder::GetAvoidanceClearanceBuilder()
{
    return Part<TurnAvoidancePartBuilder>(AvoidanceClearanceRole, AvoidancePartClass);
}

void NcmTurningBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

// Role 0 in m_nonCuttingParts belongs to this builder. The class is taken from
// NonCuttingBuilderClass(), and whatever that names has to be an NcmTurningBuilder, as the result
// is used as one.
NcmTurningBuilder* TurningOperationBuilder::GetNcmTurningBuilder()
{
    auto* ncm = m_nonCuttingParts.Get<NcmTurningBuilder>(0, NonCuttingBuilderClass());
    ncm->SetParamObject(GetParamObject());
    return ncm;
}

JAX_BUILDER* TurningOperationBuilder::NonCuttingMoves() { return GetNcmTurningBuilder(); }

// Roles of the turning operation's own parts beside its non-cutting builder.
enum TurningOperationPart { TurningLayoutPart = 1, TurningHolderAnglePart, TurningFeedsPart };

// The part roles start at 1 because the non-cutting builder already holds 0 in the same holder; a
// repeated number would make two parts share a key. This getter passes no param object on.
LayoutCiBuilder* TurningOperationBuilder::GetLayoutCiBuilder()
{
    return m_nonCuttingParts.Get<LayoutCiBuilder>(TurningLayoutPart, "Velkor::CamBuilder::LayoutCiBuilder");
}

InheritableDoubleBuilder* TurningOperationBuilder::GetTurnMachTlHolderAngleBuilder()
{
    // The param object goes in with the request here, where the feeds getter below sets it
    // afterwards.
    return m_nonCuttingParts.GetInheriting<InheritableDoubleBuilder>(
        TurningHolderAnglePart, "Velkor::CamBuilder::InheritableDoubleBuilder", GetParamObject());
}

FeedsTurnBuilder* TurningOperationBuilder::GetFeedsTurnBuilder()
{
    auto* feeds = m_nonCuttingParts.Get<FeedsTurnBuilder>(TurningFeedsPart, "Velkor::CamBuilder::FeedsTurnBuilder");
    feeds->SetParamObject(GetParamObject());
    standin::record("TurningOperationBuilder::GetFeedsTurnBuilder", standin::args(this), standin::describe(feeds));
    return feeds;
}

// Copies the property's text into held and returns a pointer into it, because the PropertyValue is
// local and dies on return. A property that holds no string gives empty text.
const char* TurningOperationBuilder::MachText(const char* property, std::string& held) const
{
    const PropertyValue value = GetProperty(property);
    const std::string* text = std::get_if<std::string>(&value);
    held = text ? *text : std::string();
    return held.c_str();
}

const char* TurningOperationBuilder::GetMachAdditional() const
{
    // Each text getter has its own member as buffer, so reading one leaves the pointer returned by
    // the other valid. A pointer lasts until the same getter is called again.
    return MachText("additional_commands", m_machAdditional);
}

const char* TurningOperationBuilder::GetMachCycleSubroutineName() const
{
    return MachText("machine_cycle_subroutine_name", m_machSubroutine);
}

// This flag and the reads below look the property up at each call and keep nothing in the builder,
// so they follow later changes to it.
bool TurningOperationBuilder::GetUpdateIpw() const { return Velkor::CamBuilder::FlagProperty(*this, "update_ipw", false); }
bool TurningOperationBuilder::GetReorientToolHolder() const { return Velkor::CamBuilder::FlagProperty(*this, "reorient_tool_holder", false); }
bool TurningOperationBuilder::GetRotateTrackingPoint() const
{
    return Velkor::CamBuilder::FlagProperty(*this, "rotate_tracking_point", false);
}
bool TurningOperationBuilder::GetFlipToolAroundHolder() const
{
    return Velkor::CamBuilder::FlagProperty(*this, "flip_tool_around_holder", false);
}
bool TurningOperationBuilder::GetUseMachineCycle() const { return Velkor::CamBuilder::FlagProperty(*this, "use_machine_cycle", false); }
int TurningOperationBuilder::GetMotionOutput() const { return Velkor::CamBuilder::IntProperty(*this, "motion_output", 0); }

// Reads from the non-cutting builder's own properties, as *this is the NcmTurningBuilder and not
// the operation.
bool NcmTurningBuilder::GetAvoidanceToStartOfEngage() const
{
    return Velkor::CamBuilder::FlagProperty(*this, "avoidance_to_start_of_engage", false);
}
bool NcmTurningBuilder::GetAvoidanceBetweenRegions() const
{
    return Velkor::CamBuilder::FlagProperty(*this, "avoidance_between_regions", false);
}
bool NcmTurningBuilder::GetAvoidanceAfterLastRetract() const
{
    return Velkor::CamBuilder::FlagProperty(*this, "avoidance_after_last_retract", false);
}

const char* TurningOperationBuilder::NonCuttingBuilderClass() const { return "Velkor::CamBuilder::NcmTurningBuilder"; }

void TurningOperationBuilder::cascade_destroy()
{
    // The non-cutting, layout, holder angle and feeds builders sit in one holder, so this single
    // call deletes them all before the operation itself is destroyed.
    m_nonCuttingParts.DeleteAll();
    OperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
