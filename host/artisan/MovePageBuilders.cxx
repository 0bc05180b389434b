/*
 * Keeps the values of the move pages as named properties on builder objects: a constructor writes
 * the defaults, and the getters read them back through small helpers that also record the call and
 * its answer. Static initialisers register the classes with the host registry, install the journal
 * handler for the arc axis and map move kinds to class names, which move_builder_class then looks
 * up. Builders that own others make them on first request and delete them in cascade_destroy
 * before handing over to their base. The offset builder also keeps a face normal and an offset
 * direction as plain members, outside the properties.
 */
#include "artisan/MovePageBuilders.hxx"

#include <map>
#include <string>
#include <vector>

#include "artisan/PropertyReads.hxx"
#include "artisan/RoundPointBuilder.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* MovePageBaseClass = "Velkor::CamBuilder::MoveBuilder";
constexpr const char* RoundedMoveClass = "Velkor::CamBuilder::RoundedMoveBuilder";

namespace R = OM::registry;

// Runs during static initialisation; the int exists only to give the lambda something to
// initialise. RoundedMoveBuilder goes in first because five of the later entries name it as their
// parent.
const int movePageBuilderClasses = [] {
    R::add_host_class_of<RoundedMoveBuilder>(RoundedMoveClass, MovePageBaseClass);
    R::add_host_class_of<OffsetDataBuilder>("Velkor::CamBuilder::OffsetDataBuilder", "Velkor::JAX_BUILDER");
    R::add_host_class_of<MoveToPointBuilder>("Velkor::CamBuilder::MoveToPointBuilder", RoundedMoveClass);
    R::add_host_class_of<DeltaMoveBuilder>("Velkor::CamBuilder::DeltaMoveBuilder", RoundedMoveClass);
    R::add_host_class_of<VectorDistanceMoveBuilder>("Velkor::CamBuilder::VectorDistanceMoveBuilder", RoundedMoveClass);
    R::add_host_class_of<AlongToolAxisMoveBuilder>("Velkor::CamBuilder::AlongToolAxisMoveBuilder", RoundedMoveClass);
    R::add_host_class_of<NormalToToolAxisMoveBuilder>("Velkor::CamBuilder::NormalToToolAxisMoveBuilder",
                                                      RoundedMoveClass);
    R::add_host_class_of<AlongMcsAxisMoveBuilder>("Velkor::CamBuilder::AlongMcsAxisMoveBuilder", MovePageBaseClass);
    R::add_host_class_of<AlongMachineAxisMoveBuilder>("Velkor::CamBuilder::AlongMachineAxisMoveBuilder",
                                                      MovePageBaseClass);
    return 0;
}();
// This class id is kept, unlike the others, because the journal handler below needs it to check
// its builder argument.
const int circularClass = R::add_host_class_of<CircularAboutAxisMoveBuilder>(
    "Velkor::CamBuilder::CircularAboutAxisMoveBuilder", MovePageBaseClass);

// Both part numbers may be 1 because they index different OwnedParts members, m_parts and
// m_offsetParts. Two parts in the same member would need different numbers.
constexpr int MoveRoundPointPart = 1;
constexpr int MoveOffsetDataPart = 1;
// The item codes of the definition, settings and Motion groups, which every
// page builder lists unless the host set-up says otherwise.
const std::vector<int> MovePageItemCodes = {4293, 4294, 4295};

// Property names are built from these, so index 3 with "Axis" gives "aAxis". The order is the axis
// numbering callers use; the first three entries also serve the MCS axes.
const char* const MoveAxisNames[] = {"x", "y", "z", "a", "b", "c"};
const char* const DeltaMoveAxes[] = {"deltaX", "deltaY", "deltaZ"};

// Guards the array lookups: with a count of 3, axes 0 to 2 pass while -1 and 3 are refused.
bool IsMoveAxis(int axis, int count) { return axis >= 0 && axis < count; }

// The value is worked out by the caller before the record is written, so a record made during that
// read comes before this one. The value is returned unchanged.
template <class T>
T logged_read(const char* call, const OM::Object* builder, T value)
{
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

// The unset value is the answer when the property has not been written; the constructors write
// their properties, so it is a fallback.
int logged_int_read(const char* call, const JAX_BASE_BUILDER* builder, const char* property, int unset)
{
    return logged_read(call, builder, IntProperty(*builder, property, unset));
}

double logged_double_read(const char* call, const JAX_BASE_BUILDER* builder, const char* property)
{
    return logged_read(call, builder, DoubleProperty(*builder, property, 0.0));
}

OM::tag_t logged_tag_read(const char* call, const JAX_BASE_BUILDER* builder, const char* property)
{
    return logged_read(call, builder, TagProperty(*builder, property));
}

// The arc axis: another direction, or none (0).
const int circularJournal = [] {
    // Argument 0 is the builder and argument 1 the direction tag. A builder of another class gives
    // 1 before anything is written. Only "arcAxis" changes; "arcAxisType" keeps its value, so
    // choosing a vector as the axis type is a separate step.
    scribe::set_default_handler("CAM.CircularAboutAxisMoveBuilder", 6, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<CircularAboutAxisMoveBuilder>(arguments, circularClass);
        const OM::tag_t* direction = scribe::argument<OM::tag_t>(arguments, 1);
        if (!builder)
            return 1;
        // An absent direction argument is stored as 0, the same as an explicit "none". The tag is
        // kept as an int, which is how GetArcAxis expects to read it back.
        builder->SetProperty("arcAxis", static_cast<int>(direction ? *direction : 0));
        return 0;
    });
    return 0;
}();

} // namespace

// ---- rounding -------------------------------------------------------------------------

RoundPointBuilder* RoundedMoveBuilder::GetRoundPointBuilder()
{
    auto* rounding = m_parts.Get<RoundPointBuilder>(MoveRoundPointPart, "Velkor::CamBuilder::RoundPointBuilder");
    standin::record("RoundedMoveBuilder::GetRoundPointBuilder", standin::args(this), standin::describe(rounding));
    return rounding;
}

// The rounding builder is deleted first, while this builder is still whole, and the base then
// destroys what it holds itself.
void RoundedMoveBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    MoveBuilder::cascade_destroy();
}

// ---- offset of a target point ---------------------------------------------------------

OffsetDataBuilder::OffsetDataBuilder(int memoryType, void* owner) : JAX_BUILDER(memoryType, owner)
{
    SetProperty("point", 0);
    SetProperty("offsetType", 0);
    SetProperty("offsetVector", 0);
    SetProperty("offsetDistance", 0.0);
}

OM::tag_t OffsetDataBuilder::GetPoint() { return logged_tag_read("OffsetDataBuilder::GetPoint", this, "point"); }

// Changes only the property: the face flag, the face normal and a direction kept earlier stay as
// they were.
void OffsetDataBuilder::SetPoint(OM::tag_t point)
{
    standin::record("OffsetDataBuilder::SetPoint", standin::args(this, static_cast<int>(point)));
    SetProperty("point", static_cast<int>(point));
}

bool OffsetDataBuilder::HasPoint()
{
    return logged_read("OffsetDataBuilder::HasPoint", this, TagProperty(*this, "point") != 0);
}

// Stricter than HasPoint: a point that is set still answers false after SetNoFace.
bool OffsetDataBuilder::CanOffsetPoint()
{
    return logged_read("OffsetDataBuilder::CanOffsetPoint", this, m_onFace && TagProperty(*this, "point") != 0);
}

// Makes a new direction object on each successful call. A point at (10, 5, 2) with the default
// normal gives a direction starting there and pointing along (0, 0, 1). When the flag or the point
// is missing, no direction is made and 0 is recorded and returned.
OM::tag_t OffsetDataBuilder::AskFaceDirection()
{
    const OM::tag_t point = TagProperty(*this, "point");
    OM::tag_t direction = 0;
    if (m_onFace && point != 0) {
        double origin[3] = {0.0, 0.0, 0.0};
        POINT_ask_coordinates(point, origin);
        direction = DIRECTION_create(origin, m_faceNormal);
    }
    return logged_read("OffsetDataBuilder::AskFaceDirection", this, direction);
}

// Copies the vector out of the direction object, so later reads do not need the tag. The origin is
// read because the call supplies it, but it is not kept.
void OffsetDataBuilder::StoreFaceDirection(OM::tag_t direction)
{
    standin::record("OffsetDataBuilder::StoreFaceDirection", standin::args(this, static_cast<int>(direction)));
    double origin[3];
    double vector[3];
    // A tag that yields no direction data leaves any direction kept earlier, and its flag, in
    // force.
    if (!DIRECTION_ask_data(direction, origin, vector))
        return;
    m_hasDirection = true;
    for (int i = 0; i < 3; ++i)
        m_direction[i] = vector[i];
}

// The caller's array is written only when the answer is true; on false it keeps its old contents,
// so test the result before using it.
bool OffsetDataBuilder::AskOffsetDirection(double direction[3])
{
    if (m_hasDirection)
        for (int i = 0; i < 3; ++i)
            direction[i] = m_direction[i];
    return logged_read("OffsetDataBuilder::AskOffsetDirection", this, m_hasDirection);
}

int OffsetDataBuilder::GetOffsetType()
{
    return logged_int_read("OffsetDataBuilder::GetOffsetType", this, "offsetType", 0);
}

double OffsetDataBuilder::GetOffsetDistance()
{
    return logged_double_read("OffsetDataBuilder::GetOffsetDistance", this, "offsetDistance");
}

OM::tag_t OffsetDataBuilder::GetOffsetVector()
{
    return logged_tag_read("OffsetDataBuilder::GetOffsetVector", this, "offsetVector");
}

// The normal is copied as given, without scaling it to unit length, and the point becomes
// offsettable again after SetNoFace.
void OffsetDataBuilder::SetFaceNormal(const double normal[3])
{
    m_onFace = true;
    for (int i = 0; i < 3; ++i)
        m_faceNormal[i] = normal[i];
}

// The stored normal stays but is not used while the flag is off. A direction already kept by
// StoreFaceDirection is still answered.
void OffsetDataBuilder::SetNoFace() { m_onFace = false; }

// ---- move to a point ------------------------------------------------------------------

MoveToPointBuilder::MoveToPointBuilder(int memoryType, void* owner) : RoundedMoveBuilder(memoryType, owner)
{
    SetProperty("point", 0);
    SetDialogItemCodes(MovePageItemCodes);
}

OM::tag_t MoveToPointBuilder::GetPoint() { return logged_tag_read("MoveToPointBuilder::GetPoint", this, "point"); }

// The offset builder is made on the first call that finds m_hasOffset set, and later calls reach
// it under the same part number. With the flag off this answers null without touching a part made
// earlier, which lives on until cascade_destroy.
OffsetDataBuilder* MoveToPointBuilder::GetOffsetDataBuilder()
{
    OffsetDataBuilder* offset =
        m_hasOffset ? m_offsetParts.Get<OffsetDataBuilder>(MoveOffsetDataPart, "Velkor::CamBuilder::OffsetDataBuilder")
                    : nullptr;
    standin::record("MoveToPointBuilder::GetOffsetDataBuilder", standin::args(this), standin::describe(offset));
    return offset;
}

// Works from the derived class down: offset data here, then the rounding builder, then what the
// move builder owns. Leaving out the base call would leave those behind.
void MoveToPointBuilder::cascade_destroy()
{
    m_offsetParts.DeleteAll();
    RoundedMoveBuilder::cascade_destroy();
}

// ---- delta, along a vector, along and normal to the tool axis -------------------------

DeltaMoveBuilder::DeltaMoveBuilder(int memoryType, void* owner) : RoundedMoveBuilder(memoryType, owner)
{
    SetProperty("intent", 0);
    for (const char* axis : DeltaMoveAxes)
        SetProperty(axis, 0.0);
    SetDialogItemCodes(MovePageItemCodes);
}

int DeltaMoveBuilder::GetIntent() { return logged_int_read("DeltaMoveBuilder::GetIntent", this, "intent", 0); }

// An axis outside 0 to 2 answers 0.0 and leaves no record, whereas a delta that really is zero is
// recorded.
double DeltaMoveBuilder::GetDelta(int axis)
{
    return IsMoveAxis(axis, 3) ? logged_double_read("DeltaMoveBuilder::GetDelta", this, DeltaMoveAxes[axis]) : 0.0;
}

VectorDistanceMoveBuilder::VectorDistanceMoveBuilder(int memoryType, void* owner)
    : RoundedMoveBuilder(memoryType, owner)
{
    SetProperty("vector", 0);
    SetProperty("moveEnd", 0);
    // Spelled with a capital E here and in GetEndPoint, while the circular builder uses
    // "endPoint". The spelling in the constructor and the getter must agree.
    SetProperty("EndPoint", 0);
    SetProperty("distance", 0.0);
    SetDialogItemCodes(MovePageItemCodes);
}

OM::tag_t VectorDistanceMoveBuilder::GetVector()
{
    return logged_tag_read("VectorDistanceMoveBuilder::GetVector", this, "vector");
}

// Tells the caller which of "EndPoint" and "distance" applies. Both are held regardless, so
// switching the choice loses neither.
int VectorDistanceMoveBuilder::GetMoveEnd()
{
    return logged_int_read("VectorDistanceMoveBuilder::GetMoveEnd", this, "moveEnd", 0);
}

OM::tag_t VectorDistanceMoveBuilder::GetEndPoint()
{
    return logged_tag_read("VectorDistanceMoveBuilder::GetEndPoint", this, "EndPoint");
}

double VectorDistanceMoveBuilder::GetDistance()
{
    return logged_double_read("VectorDistanceMoveBuilder::GetDistance", this, "distance");
}

AlongToolAxisMoveBuilder::AlongToolAxisMoveBuilder(int memoryType, void* owner) : RoundedMoveBuilder(memoryType, owner)
{
    SetProperty("distance", 0.0);
    SetDialogItemCodes(MovePageItemCodes);
}

double AlongToolAxisMoveBuilder::GetDistance()
{
    return logged_double_read("AlongToolAxisMoveBuilder::GetDistance", this, "distance");
}

NormalToToolAxisMoveBuilder::NormalToToolAxisMoveBuilder(int memoryType, void* owner)
    : RoundedMoveBuilder(memoryType, owner)
{
    // This choice decides whether "vector" or "point" counts; the other keeps its value and can
    // still be read.
    SetProperty("moveType", 0);
    SetProperty("vector", 0);
    SetProperty("point", 0);
    SetProperty("angle", 0.0);
    SetProperty("distance", 0.0);
    SetDialogItemCodes(MovePageItemCodes);
}

int NormalToToolAxisMoveBuilder::GetMoveType()
{
    return logged_int_read("NormalToToolAxisMoveBuilder::GetMoveType", this, "moveType", 0);
}

OM::tag_t NormalToToolAxisMoveBuilder::GetVector()
{
    return logged_tag_read("NormalToToolAxisMoveBuilder::GetVector", this, "vector");
}

OM::tag_t NormalToToolAxisMoveBuilder::GetPoint()
{
    return logged_tag_read("NormalToToolAxisMoveBuilder::GetPoint", this, "point");
}

double NormalToToolAxisMoveBuilder::GetAngle()
{
    return logged_double_read("NormalToToolAxisMoveBuilder::GetAngle", this, "angle");
}

// Stores the angle as given, with no conversion or wrapping, so a right angle must arrive as about
// 1.5708 and not as 90.
void NormalToToolAxisMoveBuilder::SetAngle(double radians)
{
    standin::record("NormalToToolAxisMoveBuilder::SetAngle", standin::args(this, radians));
    SetProperty("angle", radians);
}

double NormalToToolAxisMoveBuilder::GetDistance()
{
    return logged_double_read("NormalToToolAxisMoveBuilder::GetDistance", this, "distance");
}

// ---- along axes -----------------------------------------------------------------------

AlongMcsAxisMoveBuilder::AlongMcsAxisMoveBuilder(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    for (int axis = 0; axis < 3; ++axis)
        SetProperty(std::string(MoveAxisNames[axis]) + "Axis", 0.0);
}

// Builds the property name from the index, so axis 2 reads "zAxis". The range test has to come
// first, since the index goes straight into the name array.
double AlongMcsAxisMoveBuilder::GetAxis(int axis)
{
    if (!IsMoveAxis(axis, 3))
        return 0.0;
    return logged_read("AlongMcsAxisMoveBuilder::GetAxis", this,
                       DoubleProperty(*this, std::string(MoveAxisNames[axis]) + "Axis", 0.0));
}

AlongMachineAxisMoveBuilder::AlongMachineAxisMoveBuilder(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    // Covers all six axes, giving "xOutput" and "xAxis" through "cOutput" and "cAxis". Every axis
    // starts as output with a value of 0.0.
    for (const char* axis : MoveAxisNames) {
        SetProperty(std::string(axis) + "Output", 1);
        SetProperty(std::string(axis) + "Axis", 0.0);
    }
    // Leaves out 4294, which the rounded move builders list through MovePageItemCodes.
    SetDialogItemCodes({4293, 4295});
}

// For a bad axis 0 means not output, although a fresh builder answers 1 for the valid axes 0 to 5.
int AlongMachineAxisMoveBuilder::GetOutput(int axis)
{
    if (!IsMoveAxis(axis, 6))
        return 0;
    return logged_read("AlongMachineAxisMoveBuilder::GetOutput", this,
                       IntProperty(*this, std::string(MoveAxisNames[axis]) + "Output", 0));
}

double AlongMachineAxisMoveBuilder::GetAxis(int axis)
{
    if (!IsMoveAxis(axis, 6))
        return 0.0;
    return logged_read("AlongMachineAxisMoveBuilder::GetAxis", this,
                       DoubleProperty(*this, std::string(MoveAxisNames[axis]) + "Axis", 0.0));
}

// ---- circular about an axis -----------------------------------------------------------

CircularAboutAxisMoveBuilder::CircularAboutAxisMoveBuilder(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    // The three choices each pick between values stored side by side: axis type, motion end and
    // extend method. Changing one does not clear the values belonging to the alternative.
    SetProperty("centerPoint", 0);
    SetProperty("arcAxisType", 0);
    SetProperty("arcAxis", 0);
    SetProperty("motionEndType", 0);
    SetProperty("sweepAngle", 0.0);
    SetProperty("endPoint", 0);
    SetProperty("arcExtendMethod", 0);
    SetProperty("extendAngle", 0.0);
    SetProperty("extendDistance", 0.0);
    SetDialogItemCodes({4293, 4295});
}

OM::tag_t CircularAboutAxisMoveBuilder::GetCenterPoint()
{
    return logged_tag_read("CircularAboutAxisMoveBuilder::GetCenterPoint", this, "centerPoint");
}

int CircularAboutAxisMoveBuilder::GetArcAxisType()
{
    return logged_int_read("CircularAboutAxisMoveBuilder::GetArcAxisType", this, "arcAxisType", 0);
}

OM::tag_t CircularAboutAxisMoveBuilder::GetArcAxis()
{
    return logged_tag_read("CircularAboutAxisMoveBuilder::GetArcAxis", this, "arcAxis");
}

int CircularAboutAxisMoveBuilder::GetMotionEndType()
{
    return logged_int_read("CircularAboutAxisMoveBuilder::GetMotionEndType", this, "motionEndType", 0);
}

double CircularAboutAxisMoveBuilder::GetSweepAngle()
{
    return logged_double_read("CircularAboutAxisMoveBuilder::GetSweepAngle", this, "sweepAngle");
}

// Does not touch "motionEndType", so the sweep counts only while that choice says angle.
void CircularAboutAxisMoveBuilder::SetSweepAngle(double radians)
{
    standin::record("CircularAboutAxisMoveBuilder::SetSweepAngle", standin::args(this, radians));
    SetProperty("sweepAngle", radians);
}

OM::tag_t CircularAboutAxisMoveBuilder::GetEndPoint()
{
    return logged_tag_read("CircularAboutAxisMoveBuilder::GetEndPoint", this, "endPoint");
}

int CircularAboutAxisMoveBuilder::GetExtendMethod()
{
    return logged_int_read("CircularAboutAxisMoveBuilder::GetExtendMethod", this, "arcExtendMethod", 0);
}

double CircularAboutAxisMoveBuilder::GetExtendAngle()
{
    return logged_double_read("CircularAboutAxisMoveBuilder::GetExtendAngle", this, "extendAngle");
}

// Likewise leaves "arcExtendMethod" alone; the caller sets the method separately.
void CircularAboutAxisMoveBuilder::SetExtendAngle(double radians)
{
    standin::record("CircularAboutAxisMoveBuilder::SetExtendAngle", standin::args(this, radians));
    SetProperty("extendAngle", radians);
}

double CircularAboutAxisMoveBuilder::GetExtendDistance()
{
    return logged_double_read("CircularAboutAxisMoveBuilder::GetExtendDistance", this, "extendDistance");
}

} // namespace Velkor::CamBuilder

namespace artisan {

namespace {

// A local static is built on first use, so a registration from another unit's static set-up finds
// a live map whatever order the units are initialised in.
std::map<int, std::string>& moveBuilderClasses()
{
    static std::map<int, std::string> classes;
    return classes;
}

// Kinds 8 and 9 get no entry here, so they answer the plain move builder unless another unit
// registers them.
const int movePageBuilderKinds = [] {
    register_move_builder_class(2, "Velkor::CamBuilder::MoveToPointBuilder");
    register_move_builder_class(3, "Velkor::CamBuilder::DeltaMoveBuilder");
    register_move_builder_class(4, "Velkor::CamBuilder::VectorDistanceMoveBuilder");
    register_move_builder_class(5, "Velkor::CamBuilder::AlongToolAxisMoveBuilder");
    register_move_builder_class(6, "Velkor::CamBuilder::NormalToToolAxisMoveBuilder");
    register_move_builder_class(7, "Velkor::CamBuilder::AlongMcsAxisMoveBuilder");
    register_move_builder_class(10, "Velkor::CamBuilder::CircularAboutAxisMoveBuilder");
    register_move_builder_class(11, "Velkor::CamBuilder::AlongMachineAxisMoveBuilder");
    return 0;
}();

} // namespace

// A second registration of a kind replaces the first, so the last one to run wins. The name is
// copied into the map, and the caller's text need not outlive the call.
void register_move_builder_class(int kind, const char* className) { moveBuilderClasses()[kind] = className; }

// The returned text for a registered kind belongs to the map: registering that kind again can
// invalidate the pointer. Looking up with find keeps unknown kinds from adding empty entries.
const char* move_builder_class(int kind)
{
    auto found = moveBuilderClasses().find(kind);
    return found == moveBuilderClasses().end() ? "Velkor::CamBuilder::MoveBuilder" : found->second.c_str();
}

} // namespace artisan
