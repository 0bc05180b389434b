/*
 * Reads and serves the settings of turning tool builders: codes and toggles come out of named
 * properties, while dimensions come out as child builders looked up by part number.
 * TurningToolBuilder holds what the tool kinds share, including the Integer and Dimension helpers
 * on which the turn, thread and groove builders rest. Static initialisers register the four
 * classes and then the journal handlers, which check their arguments and work through the same
 * builder methods. The turn tool also offers table lookups for standard insert values; these only
 * answer a number and change no dimension.
 */
#include "artisan/TurningToolBuilders.hxx"

#include <array>
#include <variant>

#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/SpindleGroups.hxx"
#include "machina/Turning.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The first two numbers are handled below under "CAM.TurningToolBuilder"; the other three go to
// register_tool_builder_operation with a class name. Whoever issues an operation must use the same
// number, so they cannot be renumbered on this side alone.
constexpr int LoadTrackingOperation = 37;
constexpr int AssignGroupOperation = 42;
constexpr int TurnToolBuilderOperation = 45;
constexpr int ThreadToolBuilderOperation = 48;
constexpr int GrooveToolBuilderOperation = 49;

// The id is kept because the journal handlers use it to check that their first argument is a
// turning tool builder. The base class comes before the three kinds, which name it as their
// parent; initialisers within one source file run from top to bottom.
const int turningToolBuilderClass = OM::registry::add_host_class_of<TurningToolBuilder>(
    "Velkor::CamBuilder::TurningToolBuilder", "Velkor::CamBuilder::ToolBuilder");
// Registration is the wanted effect here and for the two classes below; nothing reads these ids,
// hence maybe_unused.
const int grooveToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<GrooveToolBuilder>(
    "Velkor::CamBuilder::GrooveToolBuilder", "Velkor::CamBuilder::TurningToolBuilder");
const int threadToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ThreadToolBuilder>(
    "Velkor::CamBuilder::ThreadToolBuilder", "Velkor::CamBuilder::TurningToolBuilder");
const int turnToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<TurnToolBuilder>(
    "Velkor::CamBuilder::TurnToolBuilder", "Velkor::CamBuilder::TurningToolBuilder");

// A value of a table by its index, 0 outside it.
template <std::size_t N>
double Standard(const std::array<double, N>& values, int index)
{
    // The range is tested before the cast, since a negative index would turn into a huge unsigned
    // one. With the 18 nose angles, index 4 gives 55, while -1 and 18 both give 0.
    return index >= 0 && index < static_cast<int>(N) ? values[static_cast<std::size_t>(index)] : 0.0;
}

// The nose angles of the ISO shapes A to X in menu order (the round and the
// user-defined insert have none).
constexpr std::array<double, 18> NoseAngles = {85, 82,  80,  100, 55, 75, 120, 55, 90,
                                               86, 135, 108, 0,   90, 60, 35,  80, 0};
// The relief angles of the codes A, B, C, D, E, F, G, N, P ("other" has none).
constexpr std::array<double, 10> ReliefAngles = {3, 5, 7, 15, 20, 25, 30, 0, 11, 0};
// The thicknesses of the codes 01, T1, 02, T2, 03, T3, 04, 05, 06, 07, 09, 11, 12 in millimetres.
constexpr std::array<double, 14> Thicknesses = {1.59, 1.98, 2.38, 2.78, 3.18,  3.97, 4.76,
                                                5.56, 6.35, 7.94, 9.52, 11.11, 12.7, 0};

} // namespace

// ---- turning tools ------------------------------------------------------------------

int TurningToolBuilder::Integer(const char* property) const
{
    // Properties are variants, so the kind held is asked for instead of assumed; get_if answers
    // null on a mismatch where std::get would throw.
    const PropertyValue value = GetProperty(property);
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    // A toggle stored as a bool can thus be read as a code too: true becomes 1 and false 0.
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    // A value of another kind, such as a text, reads as 0. Callers cannot tell this from a stored
    // code 0, which is a valid choice for insert shapes and holder styles.
    return 0;
}

// The part number alone selects the dimension. The shared ones run from FirstDimensionPart to
// FirstDimensionPart + 19, tracking takes + 20, and each tool kind numbers its own from + 21.
// NoseAnglePart, TipOffsetPart and RadiusPart therefore have the same value, which works because
// the three kinds are sibling classes and no builder is two of them.
InheritableDoubleBuilder* TurningToolBuilder::Dimension(int part)
{
    return Parts().Get<InheritableDoubleBuilder>(part, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

TrackingBuilder* TurningToolBuilder::GetTrackingBuilder()
{
    // Tracking has its own part number but another class than the dimensions, so it cannot go
    // through Dimension.
    auto* tracking = Parts().Get<TrackingBuilder>(TrackingPart, "Velkor::CamBuilder::TrackingBuilder");
    // The tool is handed over on each call, so the tracking builder refers to the tool this
    // builder has now and not to the one of an earlier call.
    if (tracking)
        tracking->SetParamObject(GetTool());
    standin::record("TurningToolBuilder::GetTrackingBuilder", standin::args(this), standin::args(tracking));
    return tracking;
}

TURN_orient* TurningToolBuilder::GetTurnOrientGroup() const
{
    // The group is looked up from the tool each time and not kept here, so an assignment made
    // through the journal handler below needs no update of the builder.
    TURN_orient* group = machina::spindle_group_of(GetTool());
    standin::record("TurningToolBuilder::GetTurnOrientGroup", standin::args(this), standin::args(group));
    return group;
}

// ---- the turn tool ----------------------------------------------------------------------

double TurnToolBuilder::GetNoseAngleOfShape(int shape) const
{
    // Shape 14 gives 60 degrees. Positions 12 and 17 hold 0, the same answer as for an index out
    // of range, so 0 means that there is no standard angle to use.
    const double angle = Standard(NoseAngles, shape);
    standin::record("TurnToolBuilder::GetNoseAngleOfShape", standin::args(this, shape), standin::args(angle));
    return angle;
}

double TurnToolBuilder::GetReliefAngleOfType(int type) const
{
    // Here 0 has two readings: type 7, code N, really has a relief of 0 degrees, while type 9 and
    // anything out of range have no standard value. A caller that must tell them apart has to look
    // at the type.
    const double angle = Standard(ReliefAngles, type);
    standin::record("TurnToolBuilder::GetReliefAngleOfType", standin::args(this, type), standin::args(angle));
    return angle;
}

double TurnToolBuilder::GetThicknessOfType(int type) const
{
    // The type is a position in the table and not the number in the code: code 04 stands at
    // position 6 and gives 4.76, whereas type 4 is code 03 with 3.18.
    const double thickness = Standard(Thicknesses, type);
    standin::record("TurnToolBuilder::GetThicknessOfType", standin::args(this, type), standin::args(thickness));
    return thickness;
}

// ---- journal ----------------------------------------------------------------------------

namespace {

using TurningArguments = std::vector<JAM::Argument>;

// The lambda runs once during static initialisation; the bool exists only to make that happen.
const bool turningToolJournal [[maybe_unused]] = [] {
    scribe::set_default_handler("CAM.TurningToolBuilder", LoadTrackingOperation, [](TurningArguments& arguments) {
        auto* builder = scribe::object_argument<TurningToolBuilder>(arguments, turningToolBuilderClass);
        // The argument is itself a pointer to the caller's tag, so there are two pointers to test
        // before writing: the one to the argument and the one it holds.
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        if (!builder)
            return 1;
        // Fetched even when the caller passed no out tag, because the call also sets the tool as
        // the tracking builder's parameter object.
        TrackingBuilder* tracking = builder->GetTrackingBuilder();
        if (out && *out)
            **out = OM_ask_object_tag(tracking);
        return 0;
    });
    scribe::set_default_handler("CAM.TurningToolBuilder", AssignGroupOperation, [](TurningArguments& arguments) {
        auto* builder = scribe::object_argument<TurningToolBuilder>(arguments, turningToolBuilderClass);
        const OM::tag_t* groupTag = scribe::argument<OM::tag_t>(arguments, 1);
        // A missing tag argument becomes a null group and takes the same path as a tag of the
        // wrong kind.
        OM::Object* group = groupTag ? OM_ask_object_of_tag(*groupTag) : nullptr;
        // The class test has to come before the static_cast below, which does not check the object
        // at run time. The builder must also have a tool, since the assignment is stored for the
        // tool and not for the builder.
        if (!builder || !builder->GetTool() || !OM::registry::is_a(group, "Velkor::TURN_orient"))
            return 1;
        machina::set_spindle_group_of(builder->GetTool(), static_cast<TURN_orient*>(group));
        return 0;
    });
    // The class names are given as text and must match those registered at the top exactly; the
    // compiler does not catch a difference.
    register_tool_builder_operation(TurnToolBuilderOperation, "Velkor::CamBuilder::TurnToolBuilder");
    register_tool_builder_operation(ThreadToolBuilderOperation, "Velkor::CamBuilder::ThreadToolBuilder");
    register_tool_builder_operation(GrooveToolBuilderOperation, "Velkor::CamBuilder::GrooveToolBuilder");
    return true;
}();

} // namespace

// Like the other codes read through Integer, the position is returned without a range check.
int TurningToolBuilder::GetInsertPosition() const
{
    return standin::answered("TurningToolBuilder::GetInsertPosition", this, Integer("insert_position"));
}

// Toggles go through the inherited Flag and not through Integer. A toggle and its dimension are
// independent here: GetMinFacingDiameterBuilder answers its builder whether this is on or off.
bool TurningToolBuilder::GetMinFacingDiameterToggle() const
{
    return standin::answered("TurningToolBuilder::GetMinFacingDiameterToggle", this,
                             Flag("min_facing_diameter_toggle"));
}

bool TurningToolBuilder::GetMaxFacingDiameterToggle() const
{
    return standin::answered("TurningToolBuilder::GetMaxFacingDiameterToggle", this,
                             Flag("max_facing_diameter_toggle"));
}

bool TurningToolBuilder::GetMaxDepthToggle() const
{
    return standin::answered("TurningToolBuilder::GetMaxDepthToggle", this, Flag("max_depth_toggle"));
}

bool TurningToolBuilder::GetMaxToolReachToggle() const
{
    return standin::answered("TurningToolBuilder::GetMaxToolReachToggle", this, Flag("max_tool_reach_toggle"));
}

bool TurningToolBuilder::GetMinBoringDiameterToggle() const
{
    return standin::answered("TurningToolBuilder::GetMinBoringDiameterToggle", this,
                             Flag("min_boring_diameter_toggle"));
}

bool TurningToolBuilder::GetHolderUse() const
{
    return standin::answered("TurningToolBuilder::GetHolderUse", this, Flag("holder_use"));
}

bool TurningToolBuilder::GetHolderLock() const
{
    return standin::answered("TurningToolBuilder::GetHolderLock", this, Flag("holder_lock"));
}

// Takes the first dimension number. The enumerators after it count up from there, so inserting one
// in the middle renumbers all later parts, those of the tool kinds included.
InheritableDoubleBuilder* TurningToolBuilder::GetOrientAngleBuilder()
{
    return standin::answered("TurningToolBuilder::GetOrientAngleBuilder", this, Dimension(OrientAnglePart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetMinFacingDiameterBuilder()
{
    return standin::answered("TurningToolBuilder::GetMinFacingDiameterBuilder", this, Dimension(MinFacingDiameterPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetMaxFacingDiameterBuilder()
{
    return standin::answered("TurningToolBuilder::GetMaxFacingDiameterBuilder", this, Dimension(MaxFacingDiameterPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetMaxDepthBuilder()
{
    return standin::answered("TurningToolBuilder::GetMaxDepthBuilder", this, Dimension(MaxDepthPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetMaxToolReachBuilder()
{
    return standin::answered("TurningToolBuilder::GetMaxToolReachBuilder", this, Dimension(MaxToolReachPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetMinBoringDiameterBuilder()
{
    return standin::answered("TurningToolBuilder::GetMinBoringDiameterBuilder", this, Dimension(MinBoringDiameterPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetXMountBuilder()
{
    return standin::answered("TurningToolBuilder::GetXMountBuilder", this, Dimension(XMountPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetYMountBuilder()
{
    return standin::answered("TurningToolBuilder::GetYMountBuilder", this, Dimension(YMountPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetHolderAngleBuilder()
{
    return standin::answered("TurningToolBuilder::GetHolderAngleBuilder", this, Dimension(HolderAnglePart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetHolderLengthBuilder()
{
    return standin::answered("TurningToolBuilder::GetHolderLengthBuilder", this, Dimension(HolderLengthPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetHolderWidthBuilder()
{
    return standin::answered("TurningToolBuilder::GetHolderWidthBuilder", this, Dimension(HolderWidthPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetHolderShankWidthBuilder()
{
    return standin::answered("TurningToolBuilder::GetHolderShankWidthBuilder", this, Dimension(HolderShankWidthPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetHolderShankLineBuilder()
{
    return standin::answered("TurningToolBuilder::GetHolderShankLineBuilder", this, Dimension(HolderShankLinePart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetNoseRadiusBuilder()
{
    return standin::answered("TurningToolBuilder::GetNoseRadiusBuilder", this, Dimension(NoseRadiusPart));
}

// Separate from TurnToolBuilder::GetThicknessOfType: choosing a thickness code does not change
// this dimension by itself, the caller has to carry the value over.
InheritableDoubleBuilder* TurningToolBuilder::GetThicknessBuilder()
{
    return standin::answered("TurningToolBuilder::GetThicknessBuilder", this, Dimension(ThicknessPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetInsertLengthBuilder()
{
    return standin::answered("TurningToolBuilder::GetInsertLengthBuilder", this, Dimension(InsertLengthPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetInsertWidthBuilder()
{
    return standin::answered("TurningToolBuilder::GetInsertWidthBuilder", this, Dimension(InsertWidthPart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetLeftAngleBuilder()
{
    return standin::answered("TurningToolBuilder::GetLeftAngleBuilder", this, Dimension(LeftAnglePart));
}

InheritableDoubleBuilder* TurningToolBuilder::GetRightAngleBuilder()
{
    return standin::answered("TurningToolBuilder::GetRightAngleBuilder", this, Dimension(RightAnglePart));
}

// The last shared dimension, at FirstDimensionPart + 19, directly before the tracking part.
InheritableDoubleBuilder* TurningToolBuilder::GetNoseWidthBuilder()
{
    return standin::answered("TurningToolBuilder::GetNoseWidthBuilder", this, Dimension(NoseWidthPart));
}

// The code is also the index GetNoseAngleOfShape expects; that method copes with a value outside
// the table, so it can be passed on unchecked.
int TurnToolBuilder::GetInsertShape() const
{
    return standin::answered("TurnToolBuilder::GetInsertShape", this, Integer("insert_shape"));
}

// Reads the same property name as the groove tool, but the codes differ: 0 to 21 here, 0 to 3
// there. A style is only meaningful together with the builder's class.
int TurnToolBuilder::GetHolderStyle() const
{
    return standin::answered("TurnToolBuilder::GetHolderStyle", this, Integer("holder_style"));
}

int TurnToolBuilder::GetHolderHand() const
{
    return standin::answered("TurnToolBuilder::GetHolderHand", this, Integer("holder_hand"));
}

InheritableDoubleBuilder* TurnToolBuilder::GetNoseAngleBuilder()
{
    return standin::answered("TurnToolBuilder::GetNoseAngleBuilder", this, Dimension(NoseAnglePart));
}

InheritableDoubleBuilder* TurnToolBuilder::GetSizeBuilder()
{
    return standin::answered("TurnToolBuilder::GetSizeBuilder", this, Dimension(SizePart));
}

InheritableDoubleBuilder* TurnToolBuilder::GetButtonDiameterBuilder()
{
    return standin::answered("TurnToolBuilder::GetButtonDiameterBuilder", this, Dimension(ButtonDiameterPart));
}

InheritableDoubleBuilder* TurnToolBuilder::GetHolderControlWidthBuilder()
{
    return standin::answered("TurnToolBuilder::GetHolderControlWidthBuilder", this, Dimension(HolderControlWidthPart));
}

InheritableDoubleBuilder* TurnToolBuilder::GetHolderControlAngleBuilder()
{
    return standin::answered("TurnToolBuilder::GetHolderControlAngleBuilder", this, Dimension(HolderControlAnglePart));
}

// The dimension in use, as opposed to the table value of GetReliefAngleOfType.
InheritableDoubleBuilder* TurnToolBuilder::GetReliefAngleBuilder()
{
    return standin::answered("TurnToolBuilder::GetReliefAngleBuilder", this, Dimension(ReliefAnglePart));
}

InheritableDoubleBuilder* ThreadToolBuilder::GetTipOffsetBuilder()
{
    return standin::answered("ThreadToolBuilder::GetTipOffsetBuilder", this, Dimension(TipOffsetPart));
}

// The answer is a code and not an angle: 1 stands for 45 degrees and 2 for 90.
int GrooveToolBuilder::GetHolderStyle() const
{
    return standin::answered("GrooveToolBuilder::GetHolderStyle", this, Integer("holder_style"));
}

// Has its own property because the codes differ from the turn tool's: 1 is right here but neutral
// there, where right is 2.
int GrooveToolBuilder::GetHolderHand() const
{
    return standin::answered("GrooveToolBuilder::GetHolderHand", this, Integer("holder_groove_hand"));
}

InheritableDoubleBuilder* GrooveToolBuilder::GetRadiusBuilder()
{
    return standin::answered("GrooveToolBuilder::GetRadiusBuilder", this, Dimension(RadiusPart));
}

InheritableDoubleBuilder* GrooveToolBuilder::GetLeftRadiusBuilder()
{
    return standin::answered("GrooveToolBuilder::GetLeftRadiusBuilder", this, Dimension(LeftRadiusPart));
}

InheritableDoubleBuilder* GrooveToolBuilder::GetRightRadiusBuilder()
{
    return standin::answered("GrooveToolBuilder::GetRightRadiusBuilder", this, Dimension(RightRadiusPart));
}

InheritableDoubleBuilder* GrooveToolBuilder::GetSideAngleBuilder()
{
    return standin::answered("GrooveToolBuilder::GetSideAngleBuilder", this, Dimension(SideAnglePart));
}

InheritableDoubleBuilder* GrooveToolBuilder::GetTipAngleBuilder()
{
    return standin::answered("GrooveToolBuilder::GetTipAngleBuilder", this, Dimension(TipAnglePart));
}

InheritableDoubleBuilder* GrooveToolBuilder::GetHolderInsertExtensionBuilder()
{
    return standin::answered("GrooveToolBuilder::GetHolderInsertExtensionBuilder", this,
                             Dimension(InsertExtensionPart));
}

} // namespace Velkor::CamBuilder
