/*
 * Keeps the values of three kinds of tool-turning moves as named properties and records the calls
 * that read or write them. Two kinds are created by factories for an owning parameter object, the
 * third by the journal handler for an operation; each new builder is declared to the move-builder
 * code before its caller gets it. A rotate-tool move refers to a tracking point by index, and the
 * points themselves sit in the tool's own tag list. Initial values, adjust-register marks and
 * solid points are shared state that lasts until a reset.
 */
#include "artisan/RotateToolBuilders.hxx"

#include <map>
#include <vector>

#include "artisan/MovePageBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/Turning.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::Cam {

namespace {

const int solidTrackpointClass =
    OM::registry::add_host_class_of<SolidTrackpoint>("Velkor::Cam::SolidTrackpoint", "Velkor::TRACKPOINT");

} // namespace

bool SolidTrackpoint::AskOffset(int axis, double* offset) const
{
    // The range is tested first, so m_defined is not indexed outside 0 to 2.
    const bool defined = axis >= 0 && axis < 3 && m_defined[axis];
    if (defined)
        *offset = solid().offsets[axis];
    // *offset goes into the record only when it was set here, since the caller may have passed an
    // uninitialised variable.
    standin::record("SolidTrackpoint::AskOffset", standin::args(this, axis),
                    defined ? standin::arg_text(*offset) : "false");
    return defined;
}

void SolidTrackpoint::SetOffset(int axis, double offset)
{
    if (axis < 0 || axis >= 3)
        return;
    // Defined is kept apart from the value, so an offset of 0.0 still counts: AskOffset then
    // answers true with 0.0.
    m_defined[axis] = true;
    solid().offsets[axis] = offset;
}

} // namespace Velkor::Cam

namespace {

// Which tracking points have an adjust register (stand-in state).
// Solid tracking points the stand-in made, deleted with the reset.
std::vector<Velkor::OM::tag_t>& rotateToolSolidPoints()
{
    // Tags are kept instead of pointers, so the reset can look up whether a point still exists.
    static std::vector<Velkor::OM::tag_t> made;
    return made;
}

std::map<Velkor::OM::tag_t, bool>& rotateToolAdjusted()
{
    static std::map<Velkor::OM::tag_t, bool> adjusted;
    return adjusted;
}

artisan::RotateToolMoveValues& rotateToolMoveValues()
{
    static artisan::RotateToolMoveValues values;
    return values;
}

const int rotateToolReset = [] {
    standin::on_reset([] {
        // Cleared along with the points, so a leftover mark cannot apply to a later object that
        // has the same tag.
        rotateToolAdjusted().clear();
        rotateToolMoveValues() = {};
        std::vector<Velkor::OM::tag_t> made;
        // The shared list is emptied before the first deletion, so nothing a deletion does to it
        // can disturb the loop.
        made.swap(rotateToolSolidPoints());
        for (Velkor::OM::tag_t tag : made)
            if (Velkor::OM::Object* point = OM_ask_object_of_tag(tag))
                OM_delete_object(point);
    });
    return 0;
}();

} // namespace

bool TRACKPOINT_ask_adjust_register(const Velkor::TRACKPOINT* point, int* reg)
{
    // A null point stops before the lookup. For an unmarked point, operator[] adds an entry
    // holding false, which reads as "no register", and *reg stays as it was.
    const bool has = point && rotateToolAdjusted()[OM_ask_object_tag(point)];
    if (has)
        *reg = point->solid().adjust;
    standin::record("TRACKPOINT_ask_adjust_register", standin::args(point), has ? standin::arg_text(*reg) : "false");
    return has;
}

// A null point gives 0 for both. For a solid point the stored numbers come back whether or not the
// point defines them; AskOffset is the call that tells the difference.
void TRACKPOINT_ask_turn_offsets(const Velkor::TRACKPOINT* point, double* x, double* y)
{
    *x = point ? point->solid().offsets[0] : 0.0;
    *y = point ? point->solid().offsets[1] : 0.0;
    standin::record("TRACKPOINT_ask_turn_offsets", standin::args(point), standin::args(*x, *y));
}

namespace Velkor::CamBuilder {

namespace {

namespace R = OM::registry;

const int rotaryMachineClass = R::add_host_class_of<RotaryMachineMoveBuilder>(
    "Velkor::CamBuilder::RotaryMachineMoveBuilder", "Velkor::CamBuilder::MoveBuilder");
const int rotaryToolAxisClass = R::add_host_class_of<RotaryToolAxisMoveBuilder>(
    "Velkor::CamBuilder::RotaryToolAxisMoveBuilder", "Velkor::CamBuilder::MoveBuilder");
const int rotateToolClass = R::add_host_class_of<RotateToolMoveBuilder>("Velkor::CamBuilder::RotateToolMoveBuilder",
                                                                        "Velkor::CamBuilder::MoveBuilder");
constexpr int RotateToolKind = 13;

// Needs both steps: the first ties number 13 to its class name, the second installs what the
// journal call with that number does by default.
const int rotateToolKind = [] {
    artisan::register_move_builder_class(RotateToolKind, "Velkor::CamBuilder::RotateToolMoveBuilder");
    scribe::set_default_handler("CAM.MoveCollection", RotateToolKind, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* operation = scribe::argument<OM::tag_t>(arguments, 0);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 3);
        // Argument 3 holds a pointer to the caller's tag, so both `out` and `*out` must be
        // non-null before `**out` is written. All checks come before creation, so a refusal leaves
        // no builder behind.
        if (!operation || !dynamic_cast<OPR*>(OM_ask_object_of_tag(*operation)) || !out || !*out)
            return 1;
        // A non-zero queued answer is returned unchanged, and neither a builder nor an output tag
        // results.
        if (const int refused = standin::next_answer("move collection", 0))
            return refused;
        auto* made = static_cast<MoveBuilder*>(R::create(rotateToolClass, 1, nullptr));
        // Declared before its tag is handed out, so the caller does not receive a builder that is
        // still undeclared.
        artisan::declare_move_builder(made);
        **out = OM_ask_object_tag(made);
        return 0;
    });
    return 0;
}();

const char* const RotaryMachineAxes[] = {"aAxis", "bAxis", "cAxis"};
const char* const RotateToolOffsets[] = {"xoffset", "yoffset", "zoffset"};
// The order is part of the interface: 0 to 2 follow RotateToolOffsets and 3 is the adjust
// register, matching both GetOutputFlag's argument and RotateToolMoveValues::flags.
const char* const RotateToolFlags[] = {"xoffsetToggle", "yoffsetToggle", "zoffsetToggle", "adjregToggle"};

double RotateToolRead(const char* call, const JAX_BASE_BUILDER* builder, const char* property, double unset)
{
    // `unset` comes back when the property holds neither a double nor an int, and the record then
    // shows that fallback.
    const double value = DoubleProperty(*builder, property, unset);
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

int RotateToolReadInt(const char* call, const JAX_BASE_BUILDER* builder, const char* property, int unset)
{
    const int value = IntProperty(*builder, property, unset);
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

void RotateToolWrite(const char* call, JAX_BASE_BUILDER* builder, const char* property, double value)
{
    standin::record(call, standin::args(builder, value));
    builder->SetProperty(property, value);
}

template <class B>
B* RotateToolMade(const char* call, int classId, PARAM* owner)
{
    // The owner only decides whether a builder is made and appears in the record; it is not passed
    // on to the new builder. A null owner gives a null result, which is recorded too.
    B* made = owner ? static_cast<B*>(R::create(classId, 1, nullptr)) : nullptr;
    if (made)
        artisan::declare_move_builder(made);
    standin::record(call, standin::args(owner), standin::describe(made));
    return made;
}

} // namespace

double RotaryMachineMoveBuilder::GetAAxis()
{
    return RotateToolRead("RotaryMachineMoveBuilder::GetAAxis", this, RotaryMachineAxes[0], 0.0);
}
double RotaryMachineMoveBuilder::GetBAxis()
{
    return RotateToolRead("RotaryMachineMoveBuilder::GetBAxis", this, RotaryMachineAxes[1], 0.0);
}
double RotaryMachineMoveBuilder::GetCAxis()
{
    return RotateToolRead("RotaryMachineMoveBuilder::GetCAxis", this, RotaryMachineAxes[2], 0.0);
}
int RotaryMachineMoveBuilder::GetIntent()
{
    return RotateToolReadInt("RotaryMachineMoveBuilder::GetIntent", this, "intent", 0);
}
void RotaryMachineMoveBuilder::SetAAxis(double radians)
{
    RotateToolWrite("RotaryMachineMoveBuilder::SetAAxis", this, RotaryMachineAxes[0], radians);
}
void RotaryMachineMoveBuilder::SetBAxis(double radians)
{
    RotateToolWrite("RotaryMachineMoveBuilder::SetBAxis", this, RotaryMachineAxes[1], radians);
}
void RotaryMachineMoveBuilder::SetCAxis(double radians)
{
    RotateToolWrite("RotaryMachineMoveBuilder::SetCAxis", this, RotaryMachineAxes[2], radians);
}
void RotaryMachineMoveBuilder::SetIntent(int intent)
{
    standin::record("RotaryMachineMoveBuilder::SetIntent", standin::args(this, intent));
    // Set directly because RotateToolWrite stores a double, and IntProperty reads only int and
    // bool: GetIntent would then answer 0 for every intent.
    SetProperty("intent", intent);
}

double RotaryToolAxisMoveBuilder::GetAngle()
{
    // The angle is returned exactly as stored, with no unit conversion.
    return RotateToolRead("RotaryToolAxisMoveBuilder::GetAngle", this, "angle", 0.0);
}
void RotaryToolAxisMoveBuilder::SetAngle(double angle)
{
    RotateToolWrite("RotaryToolAxisMoveBuilder::SetAngle", this, "angle", angle);
}

RotaryMachineMoveBuilder* RotaryMachineMoveBuilderFactory::Create(PARAM* owner)
{
    return RotateToolMade<RotaryMachineMoveBuilder>("RotaryMachineMoveBuilderFactory::Create", rotaryMachineClass,
                                                    owner);
}

RotaryToolAxisMoveBuilder* RotaryToolAxisMoveBuilderFactory::Create(PARAM* owner)
{
    return RotateToolMade<RotaryToolAxisMoveBuilder>("RotaryToolAxisMoveBuilderFactory::Create", rotaryToolAxisClass,
                                                     owner);
}

RotateToolMoveBuilder::RotateToolMoveBuilder(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    // Copied into properties at construction, so a later set_rotate_tool_move affects new builders
    // only.
    const artisan::RotateToolMoveValues& values = rotateToolMoveValues();
    SetProperty("trackingPoint", values.trackingPoint);
    SetProperty("angle", values.angle);
    SetProperty("adjreg", values.adjust);
    for (int axis = 0; axis < 3; ++axis)
        SetProperty(RotateToolOffsets[axis], values.offsets[axis]);
    for (int which = 0; which < 4; ++which)
        SetProperty(RotateToolFlags[which], values.flags[which]);
}

int RotateToolMoveBuilder::GetTrackingPointIndex()
{
    // The fallback -1 equals the "no tracking point" index, so an unset property and an explicit
    // none look alike.
    return RotateToolReadInt("RotateToolMoveBuilder::GetTrackingPointIndex", this, "trackingPoint", -1);
}
double RotateToolMoveBuilder::GetAngle()
{
    return RotateToolRead("RotateToolMoveBuilder::GetAngle", this, "angle", 0.0);
}
int RotateToolMoveBuilder::GetAdjustRegister()
{
    return RotateToolReadInt("RotateToolMoveBuilder::GetAdjustRegister", this, "adjreg", 0);
}
double RotateToolMoveBuilder::GetOffset(int axis)
{
    // An axis outside 0 to 2 gives 0.0 and leaves no record.
    return axis >= 0 && axis < 3
               ? RotateToolRead("RotateToolMoveBuilder::GetOffset", this, RotateToolOffsets[axis], 0.0)
               : 0.0;
}
bool RotateToolMoveBuilder::GetOutputFlag(int which)
{
    // The constructor sets these flags from bools, which IntProperty reads as 1 or 0. An index
    // outside 0 to 3 gives false, unrecorded.
    return which >= 0 && which < 4 &&
           RotateToolReadInt("RotateToolMoveBuilder::GetOutputFlag", this, RotateToolFlags[which], 0) != 0;
}

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::TRACKPOINT* add_tool_tracking_point(Velkor::CUTTER* tool, const char* name, bool solid, double x, double y,
                                            const double* z, int adjust)
{
    Velkor::TRACKPOINT* point = nullptr;
    if (solid) {
        auto* made = host_create<Velkor::Cam::SolidTrackpoint>("Velkor::Cam::SolidTrackpoint");
        made->SetName(name);
        made->SetOffset(0, x);
        made->SetOffset(1, y);
        // Without a `z` the axis stays undefined, so AskOffset(2, ...) answers false instead of
        // giving 0.
        if (z)
            made->SetOffset(2, *z);
        // Remembered for the reset. Turning points are not put in this list, so the reset here
        // does not delete them.
        rotateToolSolidPoints().push_back(OM_ask_object_tag(made));
        point = made;
    } else {
        point = machina::make_trackpoint(name, 0.0, 0.0);
        point->solid().offsets[0] = x;
        point->solid().offsets[1] = y;
    }
    // Register 0 is a real register; only a negative number leaves the point unmarked.
    if (adjust >= 0) {
        point->solid().adjust = adjust;
        rotateToolAdjusted()[OM_ask_object_tag(point)] = true;
    }
    std::vector<Velkor::OM::tag_t> tags(64);
    // The buffer is cut to the count returned, the new tag goes last and the whole list is written
    // back. A tool with two points goes from 64 slots to 2, then 3, and the new point has index 2.
    tags.resize(static_cast<std::size_t>(PARAM_ask_tag_list(tool, 1060, static_cast<int>(tags.size()), tags.data())));
    tags.push_back(OM_ask_object_tag(point));
    PARAM_set_tag_list(tool, 1060, static_cast<int>(tags.size()), tags.data());
    return point;
}

void set_rotate_tool_move(const RotateToolMoveValues& values) { rotateToolMoveValues() = values; }

} // namespace artisan
