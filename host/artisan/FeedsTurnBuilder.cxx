/*
 * Serves a turning operation's speeds, feeds and related lengths as builders made when first
 * requested, and sorts its feeds into cutting and non-cutting. Numbered feeds go through
 * GetFeedBuilder, which uses the index tables to choose the builder class and whether rapid is
 * allowed; the other values have a getter each, generated by a macro. SetUpValues walks the same
 * tables to attach the feeds to a parameter object and declare their feed-rate types. The on/off
 * setters only record and store their value.
 */
#include "artisan/FeedsTurnBuilder.hxx"

#include <utility>

#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "machina/ParamLabels.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int feedsTurnBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<FeedsTurnBuilder>(
    "Velkor::CamBuilder::FeedsTurnBuilder", "Velkor::CamBuilder::FeedsBaseBuilder");

// Keys into m_parts; the named parts take 1 to 23. Feeds are kept at TurnFeedPartBase plus their
// index, so feed 9 gets 109. Without the base, feeds 9 to 19 would land on named parts.
enum TurnFeedsTurnPart {
    TurnOutputModePart = 1,
    TurnSurfaceSpeedPart,
    TurnMaximumRpmPart,
    TurnSpindleSpeedPart,
    TurnPresetRpmPart,
    TurnEngageSpeedPart,
    TurnSpindleDirectionPart,
    TurnDirectionPart,
    TurnRangeStatusPart,
    TurnTextStatusPart,
    TurnRapidOutputPart,
    TurnMaximumLengthPart,
    TurnMinimumLengthPart,
    TurnRoundFeedPart,
    TurnSpecifyRoundPart,
    TurnRoundLengthPart,
    TurnChamferFeedPart,
    TurnSpecifyChamferPart,
    TurnChamferLengthPart,
    TurnAcceleratePart,
    TurnAccelerateLengthPart,
    TurnDeceleratePart,
    TurnDecelerateLengthPart,
    // Feeds by parameter index follow.
    TurnFeedPartBase = 100,
};

constexpr int TurnCutFeedIndex = 17;
// Neither this index nor the chamfer one is in TurnFeedIndexes, so GetFeedBuilder returns null for
// both; those feeds are reached through their own getters.
constexpr int TurnRoundFeedIndex = 3740;
constexpr int TurnChamferFeedIndex = 3741;
// The feeds the turning feeds hold besides the cut feed, by parameter index.
constexpr int TurnFeedIndexes[] = {9,    10,   11,   12,   13,   14,   15,   16,   18,   19,   2660, 2662, 2664,
                                   2666, 2668, 2670, 2672, 2674, 2675, 2677, 3700, 3702, 3706, 3708, 3710, 3712,
                                   3714, 3716, 3718, 3720, 3722, 3724, 3726, 3728, 3731, 3733, 3736};
// Feeds in length units or percent: plain feeds, not extend feeds.
constexpr int TurnLengthFeedIndexes[] = {2674, 2677, 3728, 3733};
// The non-cutting feeds; the others cut.
constexpr int TurnNonCutFeedIndexes[] = {10, 11, 12, 13, 14, 15, 16, 2660};

// The array is taken by reference so that its length stays part of the type, which lets tables of
// different sizes share one search.
template <std::size_t N>
bool FeedsTurnIndexIn(const int (&indexes)[N], int index)
{
    for (int candidate : indexes)
        if (candidate == index)
            return true;
    return false;
}

} // namespace

template <class T>
T* FeedsTurnBuilder::Part(int part, const char* className)
{
    return m_parts.Get<T>(part, className);
}

// Reading the kind is recorded together with the value returned, whereas GetCutStrategy leaves no
// record.
int FeedsTurnBuilder::GetOperationKind() const
{
    standin::record("FeedsTurnBuilder::GetOperationKind", standin::args(this), std::to_string(m_kind));
    return m_kind;
}

int FeedsTurnBuilder::GetCutStrategy() const { return m_cutStrategy; }

void FeedsTurnBuilder::SetCutStrategy(int strategy)
{
    standin::record("FeedsTurnBuilder::SetCutStrategy", standin::args(this, strategy));
    m_cutStrategy = strategy;
}

InheritableFeedBuilder* FeedsTurnBuilder::GetFeedBuilder(int paramIndex)
{
    // Checked before anything else, so even the cut feed can be reported as absent. Callers must
    // be ready for null on a listed index.
    if (m_missing.count(paramIndex))
        return nullptr;
    // The cut feed's builder belongs to the base class; making one in m_parts as well would give
    // the same feed two separate values.
    if (paramIndex == TurnCutFeedIndex)
        return GetCutFeedBuilder();
    if (!FeedsTurnIndexIn(TurnFeedIndexes, paramIndex))
        return nullptr;
    // The class is fixed when the part is first made, so an index must not move between the tables
    // while its builder exists. For example, 2674 is made as a plain feed under key 2774, and 2675
    // as an extend feed under 2775.
    InheritableFeedBuilder* feed =
        FeedsTurnIndexIn(TurnLengthFeedIndexes, paramIndex)
            ? Part<InheritableFeedBuilder>(TurnFeedPartBase + paramIndex, "Velkor::CamBuilder::InheritableFeedBuilder")
            : Part<InheritableExtendFeed>(TurnFeedPartBase + paramIndex, "Velkor::CamBuilder::InheritableExtendFeed");
    feed->SetParamIndex(paramIndex);
    // Only the listed non-cutting feeds are allowed rapid; 10 is, while 9 and 18 are not.
    if (FeedsTurnIndexIn(TurnNonCutFeedIndexes, paramIndex))
        feed->SetAllowsRapid(paramIndex, true);
    return feed;
}

InheritableExtendFeed* FeedsTurnBuilder::GetExtendFeedBuilder(int paramIndex)
{
    // These are the feeds whose builders are not requested as InheritableExtendFeed, so they must
    // be turned away before the unchecked cast below. What remains is an extend feed or null, and
    // null passes through the cast unchanged.
    if (paramIndex == TurnCutFeedIndex || FeedsTurnIndexIn(TurnLengthFeedIndexes, paramIndex))
        return nullptr;
    return static_cast<InheritableExtendFeed*>(GetFeedBuilder(paramIndex));
}

// Type supplies both the template argument and, through #Type, the class name text, so the two
// cannot drift apart. GetRoundFeedBuilder, for instance, requests part 14 as
// "Velkor::CamBuilder::InheritableExtendFeed".
#define FEEDS_TURN_PART(Getter, Type, PartName)                                                                        \
    Type* FeedsTurnBuilder::Getter() { return Part<Type>(PartName, "Velkor::CamBuilder::" #Type); }

FEEDS_TURN_PART(GetSpindleOutputModeBuilder, InheritableIntBuilder, TurnOutputModePart)
FEEDS_TURN_PART(GetSurfaceSpeedBuilder, InheritableDoubleBuilder, TurnSurfaceSpeedPart)
FEEDS_TURN_PART(GetMaximumRpmBuilder, InheritableDoubleBuilder, TurnMaximumRpmPart)
FEEDS_TURN_PART(GetSpindleSpeedBuilder, InheritableDoubleBuilder, TurnSpindleSpeedPart)
FEEDS_TURN_PART(GetPresetRpmBuilder, InheritableDoubleBuilder, TurnPresetRpmPart)
FEEDS_TURN_PART(GetEngageSpindleSpeedBuilder, InheritableDoubleBuilder, TurnEngageSpeedPart)
FEEDS_TURN_PART(GetSpindleDirectionBuilder, InheritableIntBuilder, TurnSpindleDirectionPart)
FEEDS_TURN_PART(GetDirectionBuilder, InheritableIntBuilder, TurnDirectionPart)
FEEDS_TURN_PART(GetRangeStatusBuilder, InheritableTextBuilder, TurnRangeStatusPart)
FEEDS_TURN_PART(GetTextStatusBuilder, InheritableTextBuilder, TurnTextStatusPart)
FEEDS_TURN_PART(GetFeedRapidOutputBuilder, InheritableFeedModeBuilder, TurnRapidOutputPart)
FEEDS_TURN_PART(GetMaximumLengthBuilder, InheritableDoubleBuilder, TurnMaximumLengthPart)
FEEDS_TURN_PART(GetMinimumLengthBuilder, InheritableDoubleBuilder, TurnMinimumLengthPart)
FEEDS_TURN_PART(GetRoundFeedBuilder, InheritableExtendFeed, TurnRoundFeedPart)
FEEDS_TURN_PART(GetSpecifyMaximumRoundBuilder, InheritableIntBuilder, TurnSpecifyRoundPart)
FEEDS_TURN_PART(GetRoundLengthBuilder, InheritableDoubleBuilder, TurnRoundLengthPart)
FEEDS_TURN_PART(GetChamferFeedBuilder, InheritableExtendFeed, TurnChamferFeedPart)
FEEDS_TURN_PART(GetSpecifyMaximumChamferBuilder, InheritableIntBuilder, TurnSpecifyChamferPart)
FEEDS_TURN_PART(GetChamferLengthBuilder, InheritableDoubleBuilder, TurnChamferLengthPart)
FEEDS_TURN_PART(GetAccelerateBuilder, InheritableExtendFeed, TurnAcceleratePart)
FEEDS_TURN_PART(GetAccelerateLengthBuilder, InheritableDoubleBuilder, TurnAccelerateLengthPart)
FEEDS_TURN_PART(GetDecelerateBuilder, InheritableExtendFeed, TurnDeceleratePart)
FEEDS_TURN_PART(GetDecelerateLengthBuilder, InheritableDoubleBuilder, TurnDecelerateLengthPart)

#undef FEEDS_TURN_PART

#define FEEDS_TURN_FLAG(Setter, Member)                                                                                \
    void FeedsTurnBuilder::Setter(int on)                                                                              \
    {                                                                                                                  \
        standin::record("FeedsTurnBuilder::" #Setter, standin::args(this, on));                                        \
        Member = on;                                                                                                   \
    }

FEEDS_TURN_FLAG(SetSpindleToggle, m_spindleToggle)
FEEDS_TURN_FLAG(SetPresetRpm, m_presetRpm)
FEEDS_TURN_FLAG(SetEngageSpindleSpeed, m_engageSpindleSpeed)
FEEDS_TURN_FLAG(SetAutomaticDirection, m_automaticDirection)
FEEDS_TURN_FLAG(SetLastPass, m_lastPass)
FEEDS_TURN_FLAG(SetMaximumLength, m_maximumLength)
FEEDS_TURN_FLAG(SetMinimumLength, m_minimumLength)

#undef FEEDS_TURN_FLAG

void FeedsTurnBuilder::SetUpValues(PARAM* param)
{
    SetParamObject(param);
    // Fetched directly and not through GetFeedBuilder, so the cut feed is set up even when its
    // index is in m_missing.
    GetCutFeedBuilder()->SetParamIndex(TurnCutFeedIndex);
    GetCutFeedBuilder()->SetParentObject(param);
    machina::set_feedrate_type(TurnCutFeedIndex, PARAM_FEEDRATE_TYPE_CUTTING);
    for (int index : TurnFeedIndexes) {
        // The feed-rate type is declared by index alone, with no builder involved, so it is also
        // set for feeds that m_missing hides.
        machina::set_feedrate_type(index, FeedsTurnIndexIn(TurnNonCutFeedIndexes, index) ? PARAM_FEEDRATE_TYPE_NON_CUTTING
                                                                                        : PARAM_FEEDRATE_TYPE_CUTTING);
        // Null here means the index is in m_missing, since every index of the loop is in the table
        // that GetFeedBuilder searches.
        if (InheritableFeedBuilder* feed = GetFeedBuilder(index))
            feed->SetParentObject(param);
    }
    // The round and chamfer feeds cut, under indexes of their own.
    for (auto [feed, index] : {std::pair{GetRoundFeedBuilder(), TurnRoundFeedIndex},
                               std::pair{GetChamferFeedBuilder(), TurnChamferFeedIndex}}) {
        // The getters for these two set no index, unlike GetFeedBuilder, so it has to be given
        // here.
        feed->SetParamIndex(index);
        feed->SetParentObject(param);
        machina::set_feedrate_type(index, PARAM_FEEDRATE_TYPE_CUTTING);
    }
}

void FeedsTurnBuilder::cascade_destroy()
{
    // Deletes the numbered feeds and the named parts together, ahead of the base class teardown.
    // The cut feed is not among them.
    m_parts.DeleteAll();
    FeedsBaseBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
