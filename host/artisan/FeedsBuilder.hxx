// The feeds and speeds of a milling or drilling operation or method, with
// the inheritable builders of each value and the operation's feed-rate
// optimisation settings; and the builder of the "Feed Rate Optimize" dialog.
#pragma once

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableIntBuilder;
class InheritableTextBuilder;
class InheritableFeedModeBuilder;
class InheritableExtendFeed;

// How the host optimises an operation's feed rates. The journalled
// "CAM.FeedsOptimizationData" operations (data, value) write it.
class FeedsOptimizationData : public JAX_BUILDER {
public:
    static constexpr int PercentRange = 0;
    static constexpr int ConstantRange = 1;

    double GetNominalStepover() const { return m_nominalStepover; }
    double GetNominalDepthPerCut() const { return m_nominalDepthPerCut; }
    int GetRangeType() const { return m_rangeType; }
    double GetPercentLowerLimit() const { return m_percentLower; }
    double GetPercentUpperLimit() const { return m_percentUpper; }
    double GetConstantLowerLimit() const { return m_constantLower; }
    double GetConstantUpperLimit() const { return m_constantUpper; }
    double GetLengthInterval() const { return m_lengthInterval; }
#ifdef TESSARO_STANDIN
    void SetNominalStepover(double value);
    void SetNominalDepthPerCut(double value);
    void SetRangeType(int type);
    void SetPercentLowerLimit(double value);
    void SetPercentUpperLimit(double value);
    void SetConstantLowerLimit(double value);
    void SetConstantUpperLimit(double value);
    void SetLengthInterval(double value);
    // The last limits that passed the dialog's check.
    double GetPrevLowerLimitValue() const { return m_prevLower; }
    double GetPrevUpperLimitValue() const { return m_prevUpper; }
#endif
    void SetPrevLowerLimitValue(double value);
    void SetPrevUpperLimitValue(double value);
    // The optimise flag: the feeds builder's "optimize_feed_rate_when_generating".
    bool GetOptimize() const;
    void SetCheckValidate(bool check);
#ifdef TESSARO_STANDIN
    bool GetCheckValidate() const { return m_checkValidate; }
#endif
    // The data's own check (limits in order while it checks); 0 when valid.
    [[nodiscard]] int Validate();
    PARAM* GetOprObject() const { return m_operation; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetOprObject(PARAM* operation) { m_operation = operation; }
#endif
    void SetFeeds(JAX_BASE_BUILDER* feeds) { m_feeds = feeds; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    double m_nominalStepover = 5.0;
    double m_nominalDepthPerCut = 2.0;
    int m_rangeType = PercentRange;
    double m_percentLower = 50.0;
    double m_percentUpper = 150.0;
    double m_constantLower = 100.0;
    double m_constantUpper = 2000.0;
    double m_lengthInterval = 1.0;
    double m_prevLower = 0.0;
    double m_prevUpper = 0.0;
    bool m_checkValidate = false;
    PARAM* m_operation = nullptr;
    JAX_BASE_BUILDER* m_feeds = nullptr;
};

// The builder "CAM.CAMSetup" 43 makes for an operation's "Feed Rate Optimize".
class FeedsOptimizationBuilder : public CamBuilder {
public:
    FeedsOptimizationData* GetFeedsOptimizationData();
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_parts;
};
extern int FeedsOptimizationBuilderClassId;

// Builders by part are made on first use and deleted with the feeds.
class FeedsBuilder : public FeedsBaseBuilder {
public:
    static constexpr const char* OptimizeProperty = "optimize_feed_rate_when_generating";
    static constexpr int SurfaceSpeedIndex = 4003;
    static constexpr int FeedPerToothIndex = 4004;
    static constexpr int SpindleSpeedIndex = 4005;
    static constexpr int CutFeedIndex = 17;

    InheritableDoubleBuilder* GetSurfaceSpeedBuilder();
    InheritableDoubleBuilder* GetFeedPerToothBuilder();
    InheritableDoubleBuilder* GetSpindleSpeedBuilder();
    // 1: the spindle speed is output.
    InheritableIntBuilder* GetSpindleStatusBuilder();
    InheritableIntBuilder* GetSpindleOutputModeBuilder();
    InheritableIntBuilder* GetSpindleDirectionBuilder();
    InheritableTextBuilder* GetRangeStatusBuilder();
    InheritableTextBuilder* GetTextStatusBuilder();
    InheritableFeedModeBuilder* GetFeedRapidOutputBuilder();
    // The feed of a parameter index (10 rapid, 11 to 16, 18, 19); null for another.
    InheritableExtendFeed* GetFeedBuilder(int paramIndex);
    // Whether the cut feed may be 0.
    bool IsCutFeedMinimumInclusive() const { return m_cutFeedMinimumInclusive; }
    FeedsOptimizationData* GetFeedsOptimizationData();
    // The values a reset from the table leaves until the next recalculation.
    void SetTempSurfaceSpeed(double value);
    void SetTempFeedPerTooth(double value);
    void SetTempSpindleSpeed(double value);
    void SetTempCutFeedRate(double value);
    void SetTempCutFeedUnit(int unit);
#ifdef TESSARO_STANDIN
    // "CAM.FeedsBuilder" 26: the values that depend on the one of `code` (0
    // surface speed, 1 spindle speed, 2 feed per tooth, 3 cut feed), from the
    // tool's diameter and flutes.
    int Recalculate(int code);

    // Stand-in set-up: the parameter object of every value builder, the tool.
    void SetUpValues(PARAM* param);
    void SetCutFeedMinimumInclusive(bool inclusive) { m_cutFeedMinimumInclusive = inclusive; }
#endif
    void SetTool(double diameter, int flutes);

    void cascade_destroy() override;

protected:
    using FeedsBaseBuilder::FeedsBaseBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    template <class T>
    T* Part(int part, const char* className);

    OwnedParts m_parts;
    bool m_cutFeedMinimumInclusive = true;
    double m_toolDiameter = 10.0;
    int m_flutes = 2;
};
extern int FeedsBuilderClassId;

} // namespace Velkor::CamBuilder
