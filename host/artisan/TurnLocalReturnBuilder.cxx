/*
 * Keeps the settings of a local return in three places: named properties, plain members such as
 * the limit modes and the output order, and two event builders in a parts store. Setters that
 * record their call do so before they change anything. Static initialization registers the class
 * and installs journal handlers that turn a tag into a builder and call the matching setter. A
 * shared start record seeds each builder in its constructor, so it has to be filled before the
 * builder is made; a reset clears it.
 */
#include "artisan/TurnLocalReturnBuilder.hxx"

#include <string>
#include <vector>

#include "artisan/PostEvents.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Used both to register the class and to check the target of a journalled write.
// make_local_return_builder spells the same name out, so the two have to change together.
constexpr const char* LocalReturnClass = "Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder";
constexpr const char* LocalReturnEventsClass = "Velkor::CamBuilder::PostEventsCiBuilder";

// Keys in m_parts; they must differ so that the start and end events stay separate builders.
enum LocalReturnPart { StartOfPathPart, EndOfPathPart };

// A function-local static is built on the first call, so it can be used during static
// initialization whatever the order. The reference lets the reset and set_local_return_start
// overwrite the record in place.
artisan::LocalReturnStart& localReturnStart()
{
    static artisan::LocalReturnStart start;
    return start;
}

// Index into the two-element limit arrays. Every mode other than 1 lands in slot 0, so a mode of 7
// or -1 still gives a valid index.
int LocalReturnLimitSlot(int mode) { return mode == 1 ? 1 : 0; }

// The journalled writes (builder tag, value): a builder of another class or
// a missing value answers 1 and changes nothing.
void InstallLocalReturnWrite(int operation, void (TurnRoughFinishLocalReturnBuilder::*write)(int))
{
    // The member pointer is captured by value because the handler runs after this function has
    // returned.
    scribe::set_default_handler(TurnRoughFinishLocalReturnBuilder::Interface, operation,
                                [write](std::vector<JAM::Argument>& arguments) {
                                    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
                                    OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
                                    const int* value = scribe::argument<int>(arguments, 1);
                                    // The class check has to come before the static_cast below,
                                    // which checks nothing itself. The value pointer is tested
                                    // here too, before it is dereferenced.
                                    if (!OM::registry::is_a(object, LocalReturnClass) || !value)
                                        return 1;
                                    (static_cast<TurnRoughFinishLocalReturnBuilder*>(object)->*write)(*value);
                                    return 0;
                                });
}

const int turnLocalReturnBuilderClass = [] {
    OM::registry::add_host_class_of<TurnRoughFinishLocalReturnBuilder>(LocalReturnClass,
                                                                       "Velkor::CamBuilder::CamBuilder");
    using B = TurnRoughFinishLocalReturnBuilder;
    // One helper serves all five operations because these setters share the signature void(int).
    // They record their own calls, so a journalled write is recorded like a direct one.
    InstallLocalReturnWrite(B::SetNumberOfPassesOperation, &B::SetNumberOfPasses);
    InstallLocalReturnWrite(B::SetNumberOfCutsOperation, &B::SetNumberOfCuts);
    InstallLocalReturnWrite(B::SetNumberOfLevelsOperation, &B::SetNumberOfLevels);
    InstallLocalReturnWrite(B::SetLowerLimitModeOperation, &B::SetLowerLimitMode);
    InstallLocalReturnWrite(B::SetUpperLimitModeOperation, &B::SetUpperLimitMode);
    // Replaces the whole record with an empty one. Builders made earlier keep their settings,
    // since the constructor copied them.
    standin::on_reset([] { localReturnStart() = artisan::LocalReturnStart{}; });
    return 0;
}();

} // namespace

// Takes over only what the start record declares. Anything left out keeps its member default or
// leaves its property unwritten, so without a declared order the builder starts with 0, 1, 2, 3,
// 4.
TurnRoughFinishLocalReturnBuilder::TurnRoughFinishLocalReturnBuilder(int memoryType, void* owner)
    : CamBuilder(memoryType, owner)
{
    const artisan::LocalReturnStart& start = localReturnStart();
    m_roughing = start.roughing.value_or(false);
    m_profiling = start.profiling.value_or(false);
    // An absent mode differs from a declared 0: the first leaves the property unwritten, the
    // second writes 0. GetLocalRtnMode answers 0 for both.
    if (start.mode)
        SetLocalRtnMode(*start.mode);
    // Assigned directly and not through SetLocalRtnOrderElement, so order_writes() stays empty for
    // a new builder.
    if (start.order)
        m_order = *start.order;
    // Tag 0 stands for no point, so the property is left unwritten and GetLocalRtnPtMode answers
    // 0.
    if (start.point)
        SetLocalRtnPt(start.point);
}

int TurnRoughFinishLocalReturnBuilder::GetLocalRtnMode() const { return IntProperty(*this, "mode", 0); }
void TurnRoughFinishLocalReturnBuilder::SetLocalRtnMode(int mode) { SetProperty("mode", mode); }
double TurnRoughFinishLocalReturnBuilder::GetLocalDistance() const { return DoubleProperty(*this, "distance", 0.0); }
void TurnRoughFinishLocalReturnBuilder::SetLocalDistance(double distance) { SetProperty("distance", distance); }
double TurnRoughFinishLocalReturnBuilder::GetLocalTime() const { return DoubleProperty(*this, "time", 0.0); }
void TurnRoughFinishLocalReturnBuilder::SetLocalTime(double time) { SetProperty("time", time); }
int TurnRoughFinishLocalReturnBuilder::GetNumberOfPasses() const { return IntProperty(*this, "number_of_passes", 0); }
void TurnRoughFinishLocalReturnBuilder::SetNumberOfPasses(int count)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetNumberOfPasses", standin::args(this, count));
    SetProperty("number_of_passes", count);
}
int TurnRoughFinishLocalReturnBuilder::GetNumberOfCuts() const { return IntProperty(*this, "number_of_cuts", 0); }
void TurnRoughFinishLocalReturnBuilder::SetNumberOfCuts(int count)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetNumberOfCuts", standin::args(this, count));
    SetProperty("number_of_cuts", count);
}
int TurnRoughFinishLocalReturnBuilder::GetNumberOfLevels() const { return IntProperty(*this, "number_of_levels", 0); }
void TurnRoughFinishLocalReturnBuilder::SetNumberOfLevels(int count)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetNumberOfLevels", standin::args(this, count));
    SetProperty("number_of_levels", count);
}

// Each count has its own property, so changing the mode loses none of them. With 2 passes and 6
// cuts, mode 4 answers 6 and mode 3 answers 2; modes 0 to 2 also fall through to the passes.
int TurnRoughFinishLocalReturnBuilder::GetLocalCount() const
{
    switch (GetLocalRtnMode()) {
    case 5:
        return GetNumberOfLevels();
    case 4:
        return GetNumberOfCuts();
    default:
        return GetNumberOfPasses();
    }
}

int TurnRoughFinishLocalReturnBuilder::GetAdjustmentMode() const { return IntProperty(*this, "adjustment_mode", 0); }
void TurnRoughFinishLocalReturnBuilder::SetAdjustmentMode(int mode) { SetProperty("adjustment_mode", mode); }

// Changes only which slot counts as shown. The "lower_limit" property and both kept limits stay as
// they are, so no value is converted between unit and percent.
void TurnRoughFinishLocalReturnBuilder::SetLowerLimitMode(int mode)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetLowerLimitMode", standin::args(this, mode));
    m_lowerLimitMode = mode;
}

void TurnRoughFinishLocalReturnBuilder::SetUpperLimitMode(int mode)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetUpperLimitMode", standin::args(this, mode));
    m_upperLimitMode = mode;
}

double TurnRoughFinishLocalReturnBuilder::GetLowerLimit() const { return DoubleProperty(*this, "lower_limit", 0.0); }
double TurnRoughFinishLocalReturnBuilder::GetUpperLimit() const { return DoubleProperty(*this, "upper_limit", 0.0); }

// The shown limit comes from the property because a bound widget writes there and not into
// m_lowerLimits. After SetLowerLimit(0, 2.5) in mode 0, a widget write of 4.0 makes this answer
// 4.0 for mode 0, while mode 1 still answers its kept 0.0.
double TurnRoughFinishLocalReturnBuilder::GetLowerLimitOf(int mode) const
{
    // The shown limit is the one its field last wrote.
    if (LocalReturnLimitSlot(mode) == LocalReturnLimitSlot(m_lowerLimitMode))
        return GetLowerLimit();
    return m_lowerLimits[LocalReturnLimitSlot(mode)];
}

// Same rule as for the lower limit, but compared with the upper limit's own mode, so one limit can
// be a percentage while the other is in units.
double TurnRoughFinishLocalReturnBuilder::GetUpperLimitOf(int mode) const
{
    if (LocalReturnLimitSlot(mode) == LocalReturnLimitSlot(m_upperLimitMode))
        return GetUpperLimit();
    return m_upperLimits[LocalReturnLimitSlot(mode)];
}

void TurnRoughFinishLocalReturnBuilder::SetLowerLimit(int mode, double value)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetLowerLimit", standin::args(this, mode, value));
    // Written to both places: the slot keeps the value for its mode after the shown mode changes,
    // and the property is what GetLowerLimit reads. The limit mode itself is not touched.
    m_lowerLimits[LocalReturnLimitSlot(mode)] = value;
    SetProperty("lower_limit", value);
}

void TurnRoughFinishLocalReturnBuilder::SetUpperLimit(int mode, double value)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetUpperLimit", standin::args(this, mode, value));
    m_upperLimits[LocalReturnLimitSlot(mode)] = value;
    SetProperty("upper_limit", value);
}

int TurnRoughFinishLocalReturnBuilder::GetReturnMoveMode() const { return IntProperty(*this, "return_move_mode", 0); }
void TurnRoughFinishLocalReturnBuilder::SetReturnMoveMode(int mode) { SetProperty("return_move_mode", mode); }
// Derived from the point and not stored, so it cannot disagree with GetLocalRtnPt.
int TurnRoughFinishLocalReturnBuilder::GetLocalRtnPtMode() const { return GetLocalRtnPt() != 0 ? 1 : 0; }
OM::tag_t TurnRoughFinishLocalReturnBuilder::GetLocalRtnPt() const { return TagProperty(*this, "point"); }
void TurnRoughFinishLocalReturnBuilder::SetLocalRtnPt(OM::tag_t point)
{
    // The property holds the tag as an int, and GetLocalRtnPt turns it back into a tag through
    // TagProperty.
    SetProperty("point", static_cast<int>(point));
}
// Kept in a member and not in a property, so it cannot be reached by property name.
void TurnRoughFinishLocalReturnBuilder::SetFrequency(int frequency) { m_frequency = frequency; }

bool TurnRoughFinishLocalReturnBuilder::GetOutputStop() const { return FlagProperty(*this, "output_stop", false); }
void TurnRoughFinishLocalReturnBuilder::SetOutputStop(bool on) { SetProperty("output_stop", on); }
bool TurnRoughFinishLocalReturnBuilder::GetOutputOpstop() const { return FlagProperty(*this, "output_opstop", false); }
void TurnRoughFinishLocalReturnBuilder::SetOutputOpstop(bool on) { SetProperty("output_opstop", on); }
bool TurnRoughFinishLocalReturnBuilder::GetOutputOpskip() const { return FlagProperty(*this, "output_opskip", false); }
void TurnRoughFinishLocalReturnBuilder::SetOutputOpskip(bool on) { SetProperty("output_opskip", on); }
bool TurnRoughFinishLocalReturnBuilder::GetOutputOperatorMsg() const
{
    return FlagProperty(*this, "output_operator_message", false);
}
void TurnRoughFinishLocalReturnBuilder::SetOutputOperatorMsg(bool on) { SetProperty("output_operator_message", on); }

std::string TurnRoughFinishLocalReturnBuilder::GetLocalOperatorMsg() const
{
    const PropertyValue value = GetProperty("operator_message");
    // A property that holds no string, such as one never written, reads as an empty message.
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}
void TurnRoughFinishLocalReturnBuilder::SetLocalOperatorMsg(const std::string& message)
{
    SetProperty("operator_message", message);
}

// The unit alone decides. A dwell of 2.0 with unit 0 keeps its number but is not output.
bool TurnRoughFinishLocalReturnBuilder::GetDwellStatus() const { return GetDwellUnit() != 0; }
int TurnRoughFinishLocalReturnBuilder::GetDwellUnit() const { return IntProperty(*this, "dwell_unit", 0); }
void TurnRoughFinishLocalReturnBuilder::SetDwellUnit(int unit) { SetProperty("dwell_unit", unit); }
double TurnRoughFinishLocalReturnBuilder::GetDwell() const { return DoubleProperty(*this, "dwell", 0.0); }
void TurnRoughFinishLocalReturnBuilder::SetDwell(double dwell) { SetProperty("dwell", dwell); }

void TurnRoughFinishLocalReturnBuilder::SetLocalRtnOrderElement(int position, int item)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetLocalRtnOrderElement", standin::args(this, position, item));
    // The write is logged even when the position is out of range. With five entries, position 5
    // appears in order_writes() but leaves m_order unchanged.
    m_orderWrites.emplace_back(position, item);
    if (position >= 0 && position < static_cast<int>(m_order.size()))
        m_order[static_cast<std::size_t>(position)] = item;
}

// From five entries, a count of 3 drops the last two and a count of 7 appends two entries of -1. A
// negative count is recorded but changes nothing, as the cast to size_t would turn it into a huge
// size.
void TurnRoughFinishLocalReturnBuilder::SetLocalRtnOrderCount(int count)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetLocalRtnOrderCount", standin::args(this, count));
    if (count >= 0)
        m_order.resize(static_cast<std::size_t>(count), -1);
}

// Maps an entry of the output order to the setting that switches it on. The -1 of an empty place
// reaches the default branch and answers false.
bool TurnRoughFinishLocalReturnBuilder::IsOutputInUse(int item) const
{
    switch (item) {
    case OperatorMessageItem:
        return GetOutputOperatorMsg();
    case ReturnMoveItem:
        return GetLocalRtnPtMode() != 0;
    case StopItem:
        return GetOutputStop();
    case OpstopItem:
        return GetOutputOpstop();
    case DwellItem:
        return GetDwellStatus();
    default:
        return false;
    }
}

void TurnRoughFinishLocalReturnBuilder::SetIsRoughing(bool roughing) { m_roughing = roughing; }
void TurnRoughFinishLocalReturnBuilder::SetIsProfiling(bool profiling) { m_profiling = profiling; }

void TurnRoughFinishLocalReturnBuilder::SetIsPlungeMode(bool plunge)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetIsPlungeMode", standin::args(this, plunge));
    m_plungeMode = plunge;
}

void TurnRoughFinishLocalReturnBuilder::SetIsResetFromRoughingButtonEvent(bool event)
{
    standin::record("TurnRoughFinishLocalReturnBuilder::SetIsResetFromRoughingButtonEvent", standin::args(this, event));
    m_resetEvent = event;
}

PostEventsCiBuilder* TurnRoughFinishLocalReturnBuilder::GetStartOfPathBuilder()
{
    auto* events = m_parts.Get<PostEventsCiBuilder>(StartOfPathPart, LocalReturnEventsClass);
    // Handed over on each request, because SetParamObject on this builder only stores the pointer.
    // A new parameter object therefore reaches the events at the next call.
    events->SetParamObject(m_param);
    return events;
}

PostEventsCiBuilder* TurnRoughFinishLocalReturnBuilder::GetEndOfPathBuilder()
{
    auto* events = m_parts.Get<PostEventsCiBuilder>(EndOfPathPart, LocalReturnEventsClass);
    events->SetParamObject(m_param);
    return events;
}

// The start and end event builders are deleted before the base class step, while m_parts still
// exists.
void TurnRoughFinishLocalReturnBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

void artisan::set_local_return_start(const LocalReturnStart& start)
{
    // An absent mode or order is recorded as -1, which keeps an absent order apart from an empty
    // one, recorded as 0.
    standin::record("artisan::set_local_return_start",
                    standin::args(start.mode.value_or(-1), start.order ? static_cast<int>(start.order->size()) : -1,
                                  start.point));
    // Replaces the whole record and does not merge: a field left out here loses the value an
    // earlier call gave it.
    Velkor::CamBuilder::localReturnStart() = start;
}

Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* artisan::make_local_return_builder(Velkor::PARAM* param)
{
    auto* builder = host_create<Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder>(
        "Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder");
    // The constructor runs without a parameter object, so it is set here, before the caller can
    // ask for the path event builders.
    builder->SetParamObject(param);
    return builder;
}
