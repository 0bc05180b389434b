// The feeds and speeds of a turning operation or of the turning method: the
// operation kind and rough cut strategy that decide which feeds there are,
// the inheritable builders of each feed by parameter index, the spindle's
// speeds, direction and status texts, and the limits of short moves.
#pragma once

#include <set>

#include "artisan/Builder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableIntBuilder;
class InheritableTextBuilder;
class InheritableFeedModeBuilder;
class InheritableFeedBuilder;
class InheritableExtendFeed;

// Builders by part are made on first use and deleted with the feeds.
class FeedsTurnBuilder : public FeedsBaseBuilder {
public:
    // What kind of turning the feeds serve (6: the method group).
    int GetOperationKind() const;
    int GetCutStrategy() const;
    void SetCutStrategy(int strategy);

    // The feed of a parameter index: an extend feed, a plain feed for the
    // length-like indexes 2674, 2677, 3728 and 3733, the cut feed for 17;
    // null for an index the feeds do not hold.
    InheritableFeedBuilder* GetFeedBuilder(int paramIndex);
    InheritableExtendFeed* GetExtendFeedBuilder(int paramIndex);

    InheritableIntBuilder* GetSpindleOutputModeBuilder();
    InheritableDoubleBuilder* GetSurfaceSpeedBuilder();
    InheritableDoubleBuilder* GetMaximumRpmBuilder();
    InheritableDoubleBuilder* GetSpindleSpeedBuilder();
    InheritableDoubleBuilder* GetPresetRpmBuilder();
    InheritableDoubleBuilder* GetEngageSpindleSpeedBuilder();
    // 1: on. Spindle speed (or maximum RPM), preset and engage toggles.
    int GetSpindleToggle() const { return m_spindleToggle; }
    void SetSpindleToggle(int on);
    int GetPresetRpm() const { return m_presetRpm; }
    void SetPresetRpm(int on);
    int GetEngageSpindleSpeed() const { return m_engageSpindleSpeed; }
    void SetEngageSpindleSpeed(int on);

    int GetAutomaticDirection() const { return m_automaticDirection; }
    void SetAutomaticDirection(int on);
    InheritableIntBuilder* GetSpindleDirectionBuilder();
    // The direction of kind 7.
    InheritableIntBuilder* GetDirectionBuilder();
    InheritableTextBuilder* GetRangeStatusBuilder();
    InheritableTextBuilder* GetTextStatusBuilder();
    InheritableFeedModeBuilder* GetFeedRapidOutputBuilder();

    int GetLastPass() const { return m_lastPass; }
    void SetLastPass(int on);
    int GetMaximumLength() const { return m_maximumLength; }
    void SetMaximumLength(int on);
    InheritableDoubleBuilder* GetMaximumLengthBuilder();
    int GetMinimumLength() const { return m_minimumLength; }
    void SetMinimumLength(int on);
    InheritableDoubleBuilder* GetMinimumLengthBuilder();

    InheritableExtendFeed* GetRoundFeedBuilder();
    InheritableIntBuilder* GetSpecifyMaximumRoundBuilder();
    InheritableDoubleBuilder* GetRoundLengthBuilder();
    InheritableExtendFeed* GetChamferFeedBuilder();
    InheritableIntBuilder* GetSpecifyMaximumChamferBuilder();
    InheritableDoubleBuilder* GetChamferLengthBuilder();
    InheritableExtendFeed* GetAccelerateBuilder();
    InheritableDoubleBuilder* GetAccelerateLengthBuilder();
    InheritableExtendFeed* GetDecelerateBuilder();
    InheritableDoubleBuilder* GetDecelerateLengthBuilder();

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the kind, the parameter object of every builder, the
    // host's feed types of the turning indexes; a feed the builder lacks.
    void SetOperationKind(int kind) { m_kind = kind; }
    void SetUpValues(PARAM* param);
    void SetFeedMissing(int paramIndex) { m_missing.insert(paramIndex); }
#endif

    void cascade_destroy() override;

protected:
    using FeedsBaseBuilder::FeedsBaseBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    template <class T>
    T* Part(int part, const char* className);

    OwnedParts m_parts;
    std::set<int> m_missing;
    int m_kind = 0;
    int m_cutStrategy = 0;
    int m_spindleToggle = 0;
    int m_presetRpm = 0;
    int m_engageSpindleSpeed = 0;
    int m_automaticDirection = 0;
    int m_lastPass = 0;
    int m_maximumLength = 0;
    int m_minimumLength = 0;
};
extern int FeedsTurnBuilderClassId;

} // namespace Velkor::CamBuilder
