/*
 * Derives a tool's dependent speeds and feeds from one another and lets journalled calls change
 * them and the feed-rate optimisation settings. FeedsBuilder hands out value builders kept in
 * m_parts; SetTool and SetUpValues supply the tool figures, parameter object and indexes, and
 * Recalculate reads and writes through those same builders. FeedsOptimizationData holds the
 * optimisation limits and is reached from a FeedsBuilder, which links itself to it, or from a
 * FeedsOptimizationBuilder made for one operation. The journal handlers check their arguments,
 * call these methods and return 0 on success.
 */
#include "artisan/FeedsBuilder.hxx"

#include <cmath>
#include <utility>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "machina/Setup.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Initialisers run top to bottom within a source file, so the class ids are set before
// feedsJournal installs the handlers that use them to fetch their objects.
const int feedsOptimizationDataClass = OM::registry::add_host_class_of<FeedsOptimizationData>(
    "Velkor::CamBuilder::FeedsOptimizationData", "Velkor::JAX_BUILDER");
const int feedsOptimizationBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<FeedsOptimizationBuilder>(
    "Velkor::CamBuilder::FeedsOptimizationBuilder", "Velkor::CamBuilder::CamBuilder");
const int feedsBuilderClass = OM::registry::add_host_class_of<FeedsBuilder>("Velkor::CamBuilder::FeedsBuilder",
                                                                           "Velkor::CamBuilder::FeedsBaseBuilder");

constexpr double FeedsPi = 3.14159265358979323846;

// Keys into m_parts. A feed is kept at FeedPartBase plus its parameter index, so feed 10 gets key
// 110; without the base it would collide with OptimizationPart, which is 10.
enum FeedsPart {
    SurfaceSpeedPart = 1,
    FeedPerToothPart,
    SpindleSpeedPart,
    SpindleStatusPart,
    OutputModePart,
    DirectionPart,
    RangeStatusPart,
    TextStatusPart,
    RapidOutputPart,
    OptimizationPart,
    // Feeds by parameter index follow.
    FeedPartBase = 100,
};

// Feeds 10 to 16 fall within this bound in GetFeedBuilder and may be rapid; 18 and 19 do not.
constexpr int LastNonCuttingFeed = 16;

// The feeds besides the cut feed, by parameter index.
constexpr int FeedsBuilderFeedIndexes[] = {10, 11, 12, 13, 14, 15, 16, 18, 19};

using FeedsArguments = std::vector<JAM::Argument>;

// Accepts a double or an int, since a journalled call may carry 5 instead of 5.0. The flag tells a
// real 0 from an argument of neither type, for which 0.0 is returned as well.
double FeedsNumber(const FeedsArguments& arguments, std::size_t at, bool& given)
{
    const double* number = scribe::argument<double>(arguments, at);
    const int* whole = scribe::argument<int>(arguments, at);
    given = number || whole;
    return number ? *number : whole ? *whole : 0.0;
}

// "CAM.FeedsOptimizationData" (data, value): 2 stepover, 4 depth per cut,
// 6 range, 8/10 percent limits, 12/14 constant limits, 16 length interval.
void InstallOptimizationSetter(int number, void (*apply)(FeedsOptimizationData*, double))
{
    // The handler outlives this call, so the function pointer is captured by value. The lambdas
    // passed in capture nothing, which is what lets them convert to a plain function pointer.
    scribe::set_default_handler("CAM.FeedsOptimizationData", number, [apply](FeedsArguments& arguments) {
        auto* data = scribe::object_argument<FeedsOptimizationData>(arguments, feedsOptimizationDataClass);
        bool given = false;
        double value = FeedsNumber(arguments, 1, given);
        if (!data || !given)
            return 1;
        apply(data, value);
        return 0;
    });
}

const int feedsJournal = [] {
    InstallOptimizationSetter(2, [](FeedsOptimizationData* d, double v) { d->SetNominalStepover(v); });
    InstallOptimizationSetter(4, [](FeedsOptimizationData* d, double v) { d->SetNominalDepthPerCut(v); });
    // The range type takes the same double path as the other values and is then cut back to int: 1
    // becomes 1.0 and ends as ConstantRange. A fraction is dropped, so 1.9 also gives 1.
    InstallOptimizationSetter(6, [](FeedsOptimizationData* d, double v) { d->SetRangeType(static_cast<int>(v)); });
    InstallOptimizationSetter(8, [](FeedsOptimizationData* d, double v) { d->SetPercentLowerLimit(v); });
    InstallOptimizationSetter(10, [](FeedsOptimizationData* d, double v) { d->SetPercentUpperLimit(v); });
    InstallOptimizationSetter(12, [](FeedsOptimizationData* d, double v) { d->SetConstantLowerLimit(v); });
    InstallOptimizationSetter(14, [](FeedsOptimizationData* d, double v) { d->SetConstantUpperLimit(v); });
    InstallOptimizationSetter(16, [](FeedsOptimizationData* d, double v) { d->SetLengthInterval(v); });
    // (feeds builder, on): whether the spindle speed is output.
    scribe::set_default_handler("CAM.FeedsBuilder", 24, [](FeedsArguments& arguments) {
        auto* feeds = scribe::object_argument<FeedsBuilder>(arguments, feedsBuilderClass);
        const bool* on = scribe::argument<bool>(arguments, 1);
        const int* onNumber = scribe::argument<int>(arguments, 1);
        if (!feeds || (!on && !onNumber))
            return 1;
        // Either argument type is reduced to 0 or 1, so an int 5 is stored as 1.
        feeds->GetSpindleStatusBuilder()->SetValue(on ? (*on ? 1 : 0) : (*onNumber != 0 ? 1 : 0));
        return 0;
    });
    // (feeds builder, code): recalculates from one value.
    scribe::set_default_handler("CAM.FeedsBuilder", 26, [](FeedsArguments& arguments) {
        auto* feeds = scribe::object_argument<FeedsBuilder>(arguments, feedsBuilderClass);
        const int* code = scribe::argument<int>(arguments, 1);
        if (!feeds || !code)
            return 1;
        // The result is passed on, so a code outside 0 to 3 makes the journalled call itself
        // return 1.
        return feeds->Recalculate(*code);
    });
    // (setup, operation, out builder): the operation's feed-rate optimisation builder.
    scribe::set_default_handler("CAM.CAMSetup", 43, [](FeedsArguments& arguments) {
        const OM::tag_t* operationTag = scribe::argument<OM::tag_t>(arguments, 1);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
        OM::Object* operation = operationTag ? OM_ask_object_of_tag(*operationTag) : nullptr;
        if (!operation || !out || !*out)
            return 1;
        // Asked before the builder is made, so a refusal returns its code with nothing created and
        // the caller's tag untouched.
        if (int refused = standin::next_answer("feeds optimization builder", 0))
            return refused;
        auto* builder = host_create<FeedsOptimizationBuilder>("Velkor::CamBuilder::FeedsOptimizationBuilder");
        // The cast is unchecked, so the tag has to name a PARAM object. Setting it before the tag
        // is written gives the caller a builder whose data already knows its operation.
        builder->GetFeedsOptimizationData()->SetOprObject(static_cast<PARAM*>(operation));
        **out = OM_ask_object_tag(builder);
        return 0;
    });
    return 0;
}();

} // namespace

// Like the other setters of this class, it stores the value as given. Limits are compared only in
// Validate, so a lower and an upper limit can be written in either order even if they cross in
// between.
void FeedsOptimizationData::SetNominalStepover(double value)
{
    standin::record("FeedsOptimizationData::SetNominalStepover", standin::args(this, value));
    m_nominalStepover = value;
}

void FeedsOptimizationData::SetNominalDepthPerCut(double value)
{
    standin::record("FeedsOptimizationData::SetNominalDepthPerCut", standin::args(this, value));
    m_nominalDepthPerCut = value;
}

void FeedsOptimizationData::SetRangeType(int type)
{
    standin::record("FeedsOptimizationData::SetRangeType", standin::args(this, type));
    m_rangeType = type;
}

void FeedsOptimizationData::SetPercentLowerLimit(double value)
{
    standin::record("FeedsOptimizationData::SetPercentLowerLimit", standin::args(this, value));
    m_percentLower = value;
}

void FeedsOptimizationData::SetPercentUpperLimit(double value)
{
    standin::record("FeedsOptimizationData::SetPercentUpperLimit", standin::args(this, value));
    m_percentUpper = value;
}

void FeedsOptimizationData::SetConstantLowerLimit(double value)
{
    standin::record("FeedsOptimizationData::SetConstantLowerLimit", standin::args(this, value));
    m_constantLower = value;
}

void FeedsOptimizationData::SetConstantUpperLimit(double value)
{
    standin::record("FeedsOptimizationData::SetConstantUpperLimit", standin::args(this, value));
    m_constantUpper = value;
}

void FeedsOptimizationData::SetLengthInterval(double value)
{
    standin::record("FeedsOptimizationData::SetLengthInterval", standin::args(this, value));
    m_lengthInterval = value;
}

// This pair is kept apart from the limits in force: Validate neither reads nor updates it, so the
// caller has to write it.
void FeedsOptimizationData::SetPrevLowerLimitValue(double value)
{
    standin::record("FeedsOptimizationData::SetPrevLowerLimitValue", standin::args(this, value));
    m_prevLower = value;
}

void FeedsOptimizationData::SetPrevUpperLimitValue(double value)
{
    standin::record("FeedsOptimizationData::SetPrevUpperLimitValue", standin::args(this, value));
    m_prevUpper = value;
}

bool FeedsOptimizationData::GetOptimize() const
{
    // The link is null until SetFeeds is called, which FeedsBuilder::GetFeedsOptimizationData
    // does; without it the flag reads as off.
    if (!m_feeds)
        return false;
    JAX_BASE_BUILDER::PropertyValue value = m_feeds->GetProperty(FeedsBuilder::OptimizeProperty);
    // The property may hold a bool or an int. get_if gives null for a type that is not held, so a
    // value of some third type ends as false.
    if (const bool* on = std::get_if<bool>(&value))
        return *on;
    const int* on = std::get_if<int>(&value);
    return on && *on != 0;
}

void FeedsOptimizationData::SetCheckValidate(bool check)
{
    standin::record("FeedsOptimizationData::SetCheckValidate", standin::args(this, check));
    m_checkValidate = check;
}

int FeedsOptimizationData::Validate()
{
    // Both pairs are compared whatever the range type, and equal limits count as out of order.
    // With checking on, the defaults 50/150 and 100/2000 give 0, while percent limits of 150/150
    // give 1. With checking off, the result is 0 for any limits.
    int code = m_checkValidate && (m_percentLower >= m_percentUpper || m_constantLower >= m_constantUpper) ? 1 : 0;
    standin::record("FeedsOptimizationData::Validate", standin::args(this), std::to_string(code));
    return code;
}

FeedsOptimizationData* FeedsOptimizationBuilder::GetFeedsOptimizationData()
{
    // The key 1 is local to this builder's own m_parts and unrelated to FeedsPart. The data made
    // here is a separate object from the one a FeedsBuilder returns.
    return m_parts.Get<FeedsOptimizationData>(1, "Velkor::CamBuilder::FeedsOptimizationData");
}

void FeedsOptimizationBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

// Parts are found by number, so a given part has to be requested with the same T and class name
// each time, and the name has to be that of T.
template <class T>
T* FeedsBuilder::Part(int part, const char* className)
{
    return m_parts.Get<T>(part, className);
}

InheritableDoubleBuilder* FeedsBuilder::GetSurfaceSpeedBuilder()
{
    return Part<InheritableDoubleBuilder>(SurfaceSpeedPart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* FeedsBuilder::GetFeedPerToothBuilder()
{
    return Part<InheritableDoubleBuilder>(FeedPerToothPart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* FeedsBuilder::GetSpindleSpeedBuilder()
{
    return Part<InheritableDoubleBuilder>(SpindleSpeedPart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableIntBuilder* FeedsBuilder::GetSpindleStatusBuilder()
{
    return Part<InheritableIntBuilder>(SpindleStatusPart, "Velkor::CamBuilder::InheritableIntBuilder");
}

InheritableIntBuilder* FeedsBuilder::GetSpindleOutputModeBuilder()
{
    return Part<InheritableIntBuilder>(OutputModePart, "Velkor::CamBuilder::InheritableIntBuilder");
}

InheritableIntBuilder* FeedsBuilder::GetSpindleDirectionBuilder()
{
    return Part<InheritableIntBuilder>(DirectionPart, "Velkor::CamBuilder::InheritableIntBuilder");
}

InheritableTextBuilder* FeedsBuilder::GetRangeStatusBuilder()
{
    return Part<InheritableTextBuilder>(RangeStatusPart, "Velkor::CamBuilder::InheritableTextBuilder");
}

InheritableTextBuilder* FeedsBuilder::GetTextStatusBuilder()
{
    return Part<InheritableTextBuilder>(TextStatusPart, "Velkor::CamBuilder::InheritableTextBuilder");
}

InheritableFeedModeBuilder* FeedsBuilder::GetFeedRapidOutputBuilder()
{
    return Part<InheritableFeedModeBuilder>(RapidOutputPart, "Velkor::CamBuilder::InheritableFeedModeBuilder");
}

// Searches the table instead of making a feed for any number. The cut feed, 17, is not in it
// because the base class holds that builder, so 17 gives null here.
InheritableExtendFeed* FeedsBuilder::GetFeedBuilder(int paramIndex)
{
    for (int index : FeedsBuilderFeedIndexes)
        if (index == paramIndex) {
            auto* feed = Part<InheritableExtendFeed>(FeedPartBase + index, "Velkor::CamBuilder::InheritableExtendFeed");
            // Set at each request, so the feed carries its index even when SetUpValues has not
            // run.
            feed->SetParamIndex(index);
            // The rapid feed and the non-cutting feeds may be rapid.
            if (index <= LastNonCuttingFeed)
                feed->SetAllowsRapid(index, true);
            return feed;
        }
    return nullptr;
}

FeedsOptimizationData* FeedsBuilder::GetFeedsOptimizationData()
{
    auto* data = Part<FeedsOptimizationData>(OptimizationPart, "Velkor::CamBuilder::FeedsOptimizationData");
    // Links the data to this builder so that GetOptimize can read the optimise property. The raw
    // pointer holds because the data is deleted along with this builder's parts.
    data->SetFeeds(this);
    return data;
}

// This and the four setters after it record the call and leave the value builders alone, so
// Recalculate takes nothing from them.
void FeedsBuilder::SetTempSurfaceSpeed(double value)
{
    standin::record("FeedsBuilder::SetTempSurfaceSpeed", standin::args(this, value));
}

void FeedsBuilder::SetTempFeedPerTooth(double value)
{
    standin::record("FeedsBuilder::SetTempFeedPerTooth", standin::args(this, value));
}

void FeedsBuilder::SetTempSpindleSpeed(double value)
{
    standin::record("FeedsBuilder::SetTempSpindleSpeed", standin::args(this, value));
}

void FeedsBuilder::SetTempCutFeedRate(double value)
{
    standin::record("FeedsBuilder::SetTempCutFeedRate", standin::args(this, value));
}

void FeedsBuilder::SetTempCutFeedUnit(int unit)
{
    standin::record("FeedsBuilder::SetTempCutFeedUnit", standin::args(this, unit));
}

// Codes 0 and 1 first bring spindle and surface speed into line and then continue to the cut feed
// at the end. Code 2 goes straight there, and code 3 works backwards from the cut feed to the feed
// per tooth.
int FeedsBuilder::Recalculate(int code)
{
    standin::record("FeedsBuilder::Recalculate", standin::args(this, code));
    if (code < 0 || code > 3)
        return 1;
    InheritableDoubleBuilder* surface = GetSurfaceSpeedBuilder();
    InheritableDoubleBuilder* tooth = GetFeedPerToothBuilder();
    InheritableDoubleBuilder* spindle = GetSpindleSpeedBuilder();
    InheritableFeedBuilder* cut = GetCutFeedBuilder();
    // Converts a diameter in millimetres to a circumference in metres: 10 gives about 0.0314. A
    // surface speed of 100 then needs 3183.1 revolutions, rounded to 3183; the surface speed
    // itself is not adjusted to the rounded figure.
    const double circumference = FeedsPi * m_toolDiameter / 1000.0;
    if (code == 0)
        spindle->SetValue(std::round(surface->GetValue() / circumference));
    if (code == 1)
        surface->SetValue(spindle->GetValue() * circumference);
    if (code == 3) {
        // A spindle speed of 0 would be a division by zero, so the feed per tooth then keeps its
        // value. Otherwise a cut feed of 636.6 with 2 flutes at 3183 gives 0.1.
        if (spindle->GetValue() > 0.0)
            tooth->SetValue(cut->GetValue() / (m_flutes * spindle->GetValue()));
        return 0;
    }
    // 0.1 per tooth with 2 flutes at 3183 gives 636.6. This must come after the code 0 step,
    // because it reads the spindle speed written there.
    cut->SetValue(tooth->GetValue() * m_flutes * spindle->GetValue());
    return 0;
}

void FeedsBuilder::SetUpValues(PARAM* param)
{
    SetParamObject(param);
    const std::pair<InheritableBaseBuilder*, int> values[] = {
        {GetSurfaceSpeedBuilder(), SurfaceSpeedIndex}, {GetFeedPerToothBuilder(), FeedPerToothIndex},
        {GetSpindleSpeedBuilder(), SpindleSpeedIndex}, {GetCutFeedBuilder(), CutFeedIndex}};
    for (const auto& [builder, index] : values) {
        builder->SetParentObject(param);
        builder->SetParamIndex(index);
    }
    // GetFeedBuilder searches this same table, so none of these lookups returns null. The loop
    // also makes the feeds that were not yet requested.
    for (int index : FeedsBuilderFeedIndexes)
        GetFeedBuilder(index)->SetParentObject(param);
    GetFeedsOptimizationData()->SetOprObject(param);
}

// Only stores the figures; the speeds and feeds follow at the next Recalculate. Without this call
// it works with a diameter of 10 and 2 flutes.
void FeedsBuilder::SetTool(double diameter, int flutes)
{
    m_toolDiameter = diameter;
    m_flutes = flutes;
}

void FeedsBuilder::cascade_destroy()
{
    // Takes the optimisation data and the feeds along with the named parts. The cut feed builder
    // is not in m_parts and is left to the base class.
    m_parts.DeleteAll();
    FeedsBaseBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
