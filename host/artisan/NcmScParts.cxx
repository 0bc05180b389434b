/*
 * Supplies the parts of the surface-contour builder and implements the engage/retract and transfer
 * builders that those parts are. A part is fetched by slot and class name, while option values
 * come from properties that widgets write. Types, planes, points and post commands are members,
 * changed by setters that record the call first. Journal handlers installed at load time unpack an
 * argument list, check it in full and only then call the builder. Event sets take the longest
 * path: the handler asks for a refusal code, then has the transfer builder make and fill the set,
 * and returns its tag.
 */
#include "artisan/NcmScParts.hxx"

#include <cstring>

#include "artisan/GeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/NcmScBuilder.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The handlers below read the two class ids when they run, not when they are installed, so they
// see the registered values.
const int scEngRetBuilderClass = OM::registry::add_host_class_of<NcmScEngRetBuilder>(
    "Velkor::CamBuilder::NcmScEngRetBuilder", "Velkor::CamBuilder::NcmBuilder");
const int transferBuilderClass = OM::registry::add_host_class_of<NcmTransferBuilder>(
    "Velkor::CamBuilder::NcmTransferBuilder", "Velkor::CamBuilder::NcmBuilder");

// The surface-contour builder's parts, by slot, after those of NcmScBuilder.cxx.
enum ScPartSlot : int {
    // These run from 201 to 214. They share the builder with slots 101 and 102, so the ranges must
    // not meet, or two getters would ask for one slot under different classes.
    ScEngageOpenAreaSlot = 201,
    ScEngageAgainstCheckSlot,
    ScEngageInitialSlot,
    ScRetractOpenAreaSlot,
    ScRetractAgainstCheckSlot,
    ScRetractFinalSlot,
    ScCommonClearanceSlot,
    ScBetweenRegionsSlot,
    ScWithinRegionsSlot,
    ScInitialFinalSlot,
    ScAvoidanceFromSlot,
    ScAvoidanceStartSlot,
    ScAvoidanceReturnSlot,
    ScAvoidanceGohomeSlot,
};

// The parts of an engage/retract and of a transfer builder; an inheritable
// value's slot is also its parameter index.
enum ScMoveSlot : int {
    // These run from 301 to 319. One numbering serves two classes: an engage/retract builder uses
    // 301 to 308 and a transfer builder 309 to 319. Inserting an entry renumbers what follows,
    // including parameter indexes.
    ScLengthSlot = 301,
    ScHeightSlot,
    ScRadiusSlot,
    ScDiameterSlot,
    ScLinearExtensionSlot,
    ScEffectDistSlot,
    ScHelicalRampAngleSlot,
    ScPlaneSlot,
    TransferApproachClearanceSlot,
    TransferDepartureClearanceSlot,
    TransferTraverseClearanceSlot,
    TransferApproachHeightSlot,
    TransferApproachLengthSlot,
    TransferDepartureHeightSlot,
    TransferDepartureLengthSlot,
    TransferTraverseDistanceSlot,
    // The three event slots must stay next to each other and in the order of Move, because
    // EventSetBuilder computes the slot by adding the move to this one.
    TransferApproachEventsSlot,
    TransferDepartureEventsSlot,
    TransferTraverseEventsSlot,
};

constexpr const char* ScDistanceName = "Velkor::CamBuilder::InheritableToolDepBuilder";
constexpr const char* ScClearanceName = "Velkor::CamBuilder::NcmClearanceBuilder";
constexpr const char* ScEngRetName = "Velkor::CamBuilder::NcmScEngRetBuilder";
constexpr const char* ScTransferName = "Velkor::CamBuilder::NcmTransferBuilder";
constexpr const char* ScAvoidanceName = "Velkor::CamBuilder::NcmAvoidancePointBuilder";

using ScArguments = std::vector<JAM::Argument>;

// Copies one argument into value and tells whether it could be read. On failure value keeps what
// the caller put there. V is deduced from the variable passed, so that variable's type decides
// what the argument is read as.
template <class V>
bool read_sc_argument(const ScArguments& arguments, std::size_t at, V& value)
{
    const V* read = scribe::argument<V>(arguments, at);
    if (read)
        value = *read;
    return read != nullptr;
}

int set_sc_type(ScArguments& a)
{
    auto* b = scribe::object_argument<NcmScEngRetBuilder>(a, scEngRetBuilderClass);
    int type = 0;
    // The builder is tested first, so a wrong one ends the call before the type is read. The comma
    // expression runs the void setter and then yields 0, the success code.
    return b && read_sc_argument(a, 1, type) ? (b->SetType(type), 0) : 1;
}

int set_sc_plane(ScArguments& a)
{
    auto* b = scribe::object_argument<NcmScEngRetBuilder>(a, scEngRetBuilderClass);
    // Declared as a tag and not an int, so that the argument is read as a tag. A tag of 0 that is
    // present in the list is passed on like another.
    OM::tag_t plane = 0;
    return b && read_sc_argument(a, 1, plane) ? (b->SetPlane(plane), 0) : 1;
}

// A count, then that many point tags.
int set_sc_points(ScArguments& a)
{
    auto* b = scribe::object_argument<NcmScEngRetBuilder>(a, scEngRetBuilderClass);
    int count = 0;
    // The list must hold exactly the builder, the count and the tags: a count of 3 needs 5
    // arguments. A negative count is refused before the cast, which would turn it into a huge
    // unsigned number. A count of 0 with 2 arguments is valid and empties the list.
    if (!b || !read_sc_argument(a, 1, count) || count < 0 || a.size() != 2 + static_cast<std::size_t>(count))
        return 1;
    // The tags are gathered in a local list first, so an unreadable one in the middle returns 1
    // and leaves the builder's points as they were.
    std::vector<OM::tag_t> points(static_cast<std::size_t>(count), 0);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!read_sc_argument(a, 2 + i, points[i]))
            return 1;
    b->SetPoints(std::move(points));
    return 0;
}

// (builder tag, out event-set builder tag): the move's event set, or the
// code the stand-in refuses with (the out tag then 0).
scribe::Handler event_set_of(NcmTransferBuilder::Move move)
{
    // The move is captured by value, which lets one function serve three operations.
    return [move](ScArguments& a) {
        auto* b = scribe::object_argument<NcmTransferBuilder>(a, transferBuilderClass);
        // The argument holds a pointer to the caller's tag, and scribe::argument returns a pointer
        // to that argument. Hence the two tests: one for an argument that could not be read, one
        // for a null pointer inside it.
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 1);
        if (!b || !out || !*out)
            return 1;
        **out = 0;
        // Asked before EventSetBuilder, because that call makes the set as a side effect; a
        // refused move must not gain one. The refusal code is returned unchanged, so the caller
        // can see something other than 0 or 1.
        if (int refused = b->EventSetRefusal(move))
            return refused;
        **out = OM_ask_object_tag(b->EventSetBuilder(move));
        return 0;
    };
}

const int scPartsJournal = [] {
    scribe::set_default_handler("CAM.NcmScEngRetBuilder", 2, set_sc_type);
    scribe::set_default_handler("CAM.NcmScEngRetBuilder", 8, set_sc_plane);
    scribe::set_default_handler("CAM.NcmScEngRetBuilder", 23, set_sc_points);
    // Operations 34, 35 and 36 stand for approach, departure and traverse. The move is fixed here
    // and is not among the arguments, so a wrong pairing would hand out another move's events.
    scribe::set_default_handler("CAM.NcmTransferBuilder", 34, event_set_of(NcmTransferBuilder::Approach));
    scribe::set_default_handler("CAM.NcmTransferBuilder", 35, event_set_of(NcmTransferBuilder::Departure));
    scribe::set_default_handler("CAM.NcmTransferBuilder", 36, event_set_of(NcmTransferBuilder::Traverse));
    return 0;
}();

} // namespace

// ---- NcmScBuilder's parts ------------------------------------------------------

NcmScEngRetBuilder* NcmScBuilder::GetEngageOpenAreaBuilder()
{
    // Each getter on this builder pairs a slot with the name of the class it casts to. The cast is
    // unchecked, so both must be changed together.
    return static_cast<NcmScEngRetBuilder*>(Part(ScEngageOpenAreaSlot, ScEngRetName));
}

NcmScEngRetBuilder* NcmScBuilder::GetEngageAgainstCheckBuilder()
{
    return static_cast<NcmScEngRetBuilder*>(Part(ScEngageAgainstCheckSlot, ScEngRetName));
}

NcmScEngRetBuilder* NcmScBuilder::GetEngageInitialBuilder()
{
    return static_cast<NcmScEngRetBuilder*>(Part(ScEngageInitialSlot, ScEngRetName));
}

NcmScEngRetBuilder* NcmScBuilder::GetRetractOpenAreaBuilder()
{
    return static_cast<NcmScEngRetBuilder*>(Part(ScRetractOpenAreaSlot, ScEngRetName));
}

NcmScEngRetBuilder* NcmScBuilder::GetRetractAgainstCheckBuilder()
{
    return static_cast<NcmScEngRetBuilder*>(Part(ScRetractAgainstCheckSlot, ScEngRetName));
}

NcmScEngRetBuilder* NcmScBuilder::GetRetractFinalBuilder()
{
    return static_cast<NcmScEngRetBuilder*>(Part(ScRetractFinalSlot, ScEngRetName));
}

NcmClearanceBuilder* NcmScBuilder::GetTransferCommonClearanceBuilder()
{
    return static_cast<NcmClearanceBuilder*>(Part(ScCommonClearanceSlot, ScClearanceName));
}

// Between regions, within regions and initial/final are three separate transfer builders, slots
// 208 to 210. Each has its own clearances, distances and event sets.
NcmTransferBuilder* NcmScBuilder::GetTransferBetweenRegionsBuilder()
{
    return static_cast<NcmTransferBuilder*>(Part(ScBetweenRegionsSlot, ScTransferName));
}

NcmTransferBuilder* NcmScBuilder::GetTransferWithinRegionsBuilder()
{
    return static_cast<NcmTransferBuilder*>(Part(ScWithinRegionsSlot, ScTransferName));
}

NcmTransferBuilder* NcmScBuilder::GetTransferInitialFinalBuilder()
{
    return static_cast<NcmTransferBuilder*>(Part(ScInitialFinalSlot, ScTransferName));
}

NcmAvoidancePointBuilder* NcmScBuilder::GetTransferAvoidanceFromBuilder()
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(ScAvoidanceFromSlot, ScAvoidanceName));
}

NcmAvoidancePointBuilder* NcmScBuilder::GetTransferAvoidanceStartBuilder()
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(ScAvoidanceStartSlot, ScAvoidanceName));
}

NcmAvoidancePointBuilder* NcmScBuilder::GetTransferAvoidanceReturnBuilder()
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(ScAvoidanceReturnSlot, ScAvoidanceName));
}

NcmAvoidancePointBuilder* NcmScBuilder::GetTransferAvoidanceGohomeBuilder()
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(ScAvoidanceGohomeSlot, ScAvoidanceName));
}

// ---- NcmScEngRetBuilder ----------------------------------------------------------

void NcmScEngRetBuilder::SetType(int type)
{
    standin::record("NcmScEngRetBuilder::SetType", standin::args(this, type));
    m_type = type;
}

// Hands out a copy in a block from SM_alloc, which the caller owns and must release; later changes
// to the builder do not reach it. Both pointers are written without a test, so neither may be
// null.
void NcmScEngRetBuilder::GetPoints(int* count, OM::tag_t** points) const
{
    *count = static_cast<int>(m_points.size());
    *points = nullptr;
    // With no points the caller gets a count of 0 and a null array, and there is no block to
    // release.
    if (m_points.empty())
        return;
    *points = static_cast<OM::tag_t*>(SM_alloc(m_points.size() * sizeof(OM::tag_t)));
    // Tags are plain values, so a byte copy is enough.
    std::memcpy(*points, m_points.data(), m_points.size() * sizeof(OM::tag_t));
}

// Replaces the whole list and does not append. The parameter is taken by value, so a caller that
// moves its vector in avoids a copy.
void NcmScEngRetBuilder::SetPoints(std::vector<OM::tag_t> points)
{
    // Must come before the move below, which gives up the contents of points and with them the
    // size to be recorded. Only the number of points is recorded, not the tags.
    standin::record("NcmScEngRetBuilder::SetPoints", standin::args(this, points.size()));
    m_points = std::move(points);
}

// Shared by the six distance getters below. It fits only slots whose part is an
// InheritableToolDepBuilder; the ramp angle in 307 and the plane in 308 are of other classes and
// call Part themselves.
InheritableToolDepBuilder* NcmScEngRetBuilder::Distance(int slot)
{
    return static_cast<InheritableToolDepBuilder*>(Part(slot, ScDistanceName));
}

InheritableToolDepBuilder* NcmScEngRetBuilder::GetLengthBuilder() { return Distance(ScLengthSlot); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetHeightBuilder() { return Distance(ScHeightSlot); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetRadiusBuilder() { return Distance(ScRadiusSlot); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetDiameterBuilder() { return Distance(ScDiameterSlot); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetLinearExtensionBuilder() { return Distance(ScLinearExtensionSlot); }
InheritableToolDepBuilder* NcmScEngRetBuilder::GetEffectDistBuilder() { return Distance(ScEffectDistSlot); }

// A plain inheritable number and not a tool-dependent distance, so it needs its own class name and
// cast.
InheritableDoubleBuilder* NcmScEngRetBuilder::GetHelicalRampAngleBuilder()
{
    return static_cast<InheritableDoubleBuilder*>(
        Part(ScHelicalRampAngleSlot, "Velkor::CamBuilder::InheritableDoubleBuilder"));
}

CamPlane* NcmScEngRetBuilder::GetPlaneBuilder()
{
    return static_cast<CamPlane*>(Part(ScPlaneSlot, "Velkor::CamBuilder::CamPlane"));
}

// Stores the tag in m_plane only. The part that GetPlaneBuilder returns from slot 308 is a
// separate object and is not touched.
void NcmScEngRetBuilder::SetPlane(OM::tag_t plane)
{
    standin::record("NcmScEngRetBuilder::SetPlane", standin::args(this, plane));
    m_plane = plane;
}

// ---- NcmTransferBuilder ----------------------------------------------------------

NcmClearanceBuilder* NcmTransferBuilder::GetApproachClearanceBuilder()
{
    // Approach, departure and traverse each have their own clearance part, apart from the common
    // clearance that the surface-contour builder holds in slot 207.
    return static_cast<NcmClearanceBuilder*>(Part(TransferApproachClearanceSlot, ScClearanceName));
}

NcmClearanceBuilder* NcmTransferBuilder::GetDepartureClearanceBuilder()
{
    return static_cast<NcmClearanceBuilder*>(Part(TransferDepartureClearanceSlot, ScClearanceName));
}

NcmClearanceBuilder* NcmTransferBuilder::GetTraverseClearanceBuilder()
{
    return static_cast<NcmClearanceBuilder*>(Part(TransferTraverseClearanceSlot, ScClearanceName));
}

InheritableToolDepBuilder* NcmTransferBuilder::GetApproachHeightBuilder()
{
    return static_cast<InheritableToolDepBuilder*>(Part(TransferApproachHeightSlot, ScDistanceName));
}

InheritableToolDepBuilder* NcmTransferBuilder::GetApproachLengthBuilder()
{
    return static_cast<InheritableToolDepBuilder*>(Part(TransferApproachLengthSlot, ScDistanceName));
}

InheritableToolDepBuilder* NcmTransferBuilder::GetDepartureHeightBuilder()
{
    return static_cast<InheritableToolDepBuilder*>(Part(TransferDepartureHeightSlot, ScDistanceName));
}

InheritableToolDepBuilder* NcmTransferBuilder::GetDepartureLengthBuilder()
{
    return static_cast<InheritableToolDepBuilder*>(Part(TransferDepartureLengthSlot, ScDistanceName));
}

InheritableToolDepBuilder* NcmTransferBuilder::GetTraverseDistanceBuilder()
{
    return static_cast<InheritableToolDepBuilder*>(Part(TransferTraverseDistanceSlot, ScDistanceName));
}

// The shared body of the three setters below. The move indexes both the name table and
// m_postCommands, so it must be one of the three Move values, and the names must stand in that
// order. For Departure the second name is recorded and the second entry is stored.
void NcmTransferBuilder::SetPostCommands(Move move, OM::tag_t events)
{
    static const char* const names[] = {"NcmTransferBuilder::SetApproachPostCommands",
                                        "NcmTransferBuilder::SetDeparturePostCommands",
                                        "NcmTransferBuilder::SetTraversePostCommands"};
    standin::record(names[move], standin::args(this, events));
    m_postCommands[move] = events;
}

void NcmTransferBuilder::SetApproachPostCommands(OM::tag_t events) { SetPostCommands(Approach, events); }
void NcmTransferBuilder::SetDeparturePostCommands(OM::tag_t events) { SetPostCommands(Departure, events); }
void NcmTransferBuilder::SetTraversePostCommands(OM::tag_t events) { SetPostCommands(Traverse, events); }

// Returns the event set of one move, filling it with the available events the first time only.
// Later calls return the part as it stands, so entries added to m_available after the first call
// do not reach it.
UdeSet* NcmTransferBuilder::EventSetBuilder(Move move)
{
    // Approach gives 317, Departure 318 and Traverse 319.
    const int slot = TransferApproachEventsSlot + static_cast<int>(move);
    // Must be asked before Part, which makes a missing part. Asked afterwards it would find the
    // part there, and a new set would stay empty.
    const bool made = HasPart(slot);
    auto* set = static_cast<UdeSet*>(Part(slot, "Velkor::CamBuilder::UdeSet"));
    if (!made) {
        for (const auto& [name, label] : m_available)
            set->AddAvailable(name.c_str(), label.c_str());
        // The set's path object, which the move keeps once it has events.
        set->SyncPathToBuilder();
    }
    return set;
}

// Overwrites all three flags, so a caller that wants to change one must pass the other two again.
void NcmTransferBuilder::SetParts(bool approach, bool departure, bool traverse)
{
    m_has[Approach] = approach;
    m_has[Departure] = departure;
    m_has[Traverse] = traverse;
}

bool NcmScBuilder::GetOutputContactData() const
{
    return standin::answered("NcmScBuilder::GetOutputContactData", this, Logical("output_contact_data"));
}

double NcmScBuilder::GetMaxToolAxisChange() const
{
    return standin::answered("NcmScBuilder::GetMaxToolAxisChange", this, Real("max_tool_axis_change", 0.0));
}

// The result is 0 for smoothing on and 1 for off, so it must not be used directly as a truth
// value.
int NcmScBuilder::GetSmoothingOption() const
{
    return standin::answered("NcmScBuilder::GetSmoothingOption", this, Integer("smoothing_option", 0));
}

// The property holds the tag as an integer, which is cast back to the tag type here.
OM::tag_t NcmScEngRetBuilder::GetVector() const
{
    return standin::answered("NcmScEngRetBuilder::GetVector", this, static_cast<OM::tag_t>(Integer("vector", 0)));
}

int NcmScEngRetBuilder::GetMeasureFrom() const
{
    return standin::answered("NcmScEngRetBuilder::GetMeasureFrom", this, Integer("measure_from", 0));
}

double NcmScEngRetBuilder::GetArcAngle() const
{
    return standin::answered("NcmScEngRetBuilder::GetArcAngle", this, Real("arc_angle", 0.0));
}

double NcmScEngRetBuilder::GetSwingAngle() const
{
    return standin::answered("NcmScEngRetBuilder::GetSwingAngle", this, Real("swing_angle", 0.0));
}

double NcmScEngRetBuilder::GetRampAngle() const
{
    return standin::answered("NcmScEngRetBuilder::GetRampAngle", this, Real("ramp_angle", 0.0));
}

bool NcmScEngRetBuilder::GetUseEffectDist() const
{
    return standin::answered("NcmScEngRetBuilder::GetUseEffectDist", this, Logical("use_effect_dist"));
}

// The number beside the property name is 1 for the two methods and the traverse type, but 0 for
// the tool-axis options, so the lines are not interchangeable.
int NcmTransferBuilder::GetApproachMethod() const
{
    return standin::answered("NcmTransferBuilder::GetApproachMethod", this, Integer("approach_method", 1));
}

int NcmTransferBuilder::GetDepartureMethod() const
{
    return standin::answered("NcmTransferBuilder::GetDepartureMethod", this, Integer("departure_method", 1));
}

int NcmTransferBuilder::GetTraverseType() const
{
    return standin::answered("NcmTransferBuilder::GetTraverseType", this, Integer("traverse_type", 1));
}

int NcmTransferBuilder::GetApproachToolAxisOption() const
{
    return standin::answered("NcmTransferBuilder::GetApproachToolAxisOption", this,
                             Integer("approach_tool_axis_option", 0));
}

int NcmTransferBuilder::GetDepartureToolAxisOption() const
{
    return standin::answered("NcmTransferBuilder::GetDepartureToolAxisOption", this,
                             Integer("departure_tool_axis_option", 0));
}

// Approach and departure read different properties, so each move can have its own vector.
OM::tag_t NcmTransferBuilder::GetApproachVector() const
{
    return standin::answered("NcmTransferBuilder::GetApproachVector", this,
                             static_cast<OM::tag_t>(Integer("approach_vector", 0)));
}

OM::tag_t NcmTransferBuilder::GetDepartureVector() const
{
    return standin::answered("NcmTransferBuilder::GetDepartureVector", this,
                             static_cast<OM::tag_t>(Integer("departure_vector", 0)));
}

// The axis tag is read whatever GetApproachToolAxisOption returns; combining the two is left to
// the caller.
OM::tag_t NcmTransferBuilder::GetApproachToolAxis() const
{
    return standin::answered("NcmTransferBuilder::GetApproachToolAxis", this,
                             static_cast<OM::tag_t>(Integer("approach_tool_axis", 0)));
}

OM::tag_t NcmTransferBuilder::GetDepartureToolAxis() const
{
    return standin::answered("NcmTransferBuilder::GetDepartureToolAxis", this,
                             static_cast<OM::tag_t>(Integer("departure_tool_axis", 0)));
}

} // namespace Velkor::CamBuilder
