// The builder of a planar milling operation and its milling cut parameters,
// with the sub-builders their cutting panels edit. Each sub-builder is made
// when first asked for and deleted with its owner.
#pragma once

#include <map>
#include <set>

#include "artisan/MillOperationBuilder.hxx"

namespace Velkor::CamBuilder {

class CutAngle;
class CutPatternBuilder;
class FinishPassesBuilder;
class LevelToLevel;
class OutputUncutRegions;
class SmallAreaBuilder;
class StepoverBuilder;
class ZAxisSmoothingBuilder;

class MillCutParameters : public CutParameters {
public:
    CutAngle* GetCutAngle();
    StepoverBuilder* GetStepover();
    // The panel builders the cut parameters hold, or null (artisan/MillingPanelBuilders.hxx).
    FinishPassesBuilder* GetFinishPasses() const;
    SmallAreaBuilder* GetSmallAreaAvoidance() const;
    ZAxisSmoothingBuilder* GetZAxisSmoothing() const;

    // Stand-in set-up: from now on the cut parameters hold these panel builders.
    void HoldPanelBuilders(bool finishPasses, bool smallArea, bool zAxisSmoothing);
    // Values of the planar, plunge and Z-level milling dialogs
    // (artisan/PlanarMillingParts.cxx).
    LevelToLevel* GetLevelToLevel();
    OutputUncutRegions* GetOutputUncutRegions();
    int GetRollToolOverEdges() const;
    int GetCutBetweenLevels() const;
    int GetPlungeDirection() const;
    // The byte after "use_tool_holder": "second_tool_holder_flag".
    bool GetSecondToolHolderFlag() const;

    void cascade_destroy() override;

protected:
    using CutParameters::CutParameters;
    friend struct OM::detail::RegistryAccess;

private:
    std::map<int, OM::Object*> m_parts;
};

class PlanarOperationBuilder : public MillOperationBuilder {
public:
    CutPatternBuilder* GetCutPatternBuilder();
    StepoverBuilder* GetBndStepoverBuilder();
    MillCutParameters* GetMillCutParameters();
    // Whether a cut pattern takes the run-on, run-off and single-pass offset
    // settings (the builder's pattern test).
    bool TakesRunOnRunOff(int pattern) const;

    // Stand-in set-up: the patterns the test answers yes for (none by default).
    void SetRunOnRunOffPatterns(std::set<int> patterns) { m_runOnPatterns = std::move(patterns); }

    void cascade_destroy() override;

protected:
    using MillOperationBuilder::MillOperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::map<int, OM::Object*> m_parts;
    std::set<int> m_runOnPatterns;
};

} // namespace Velkor::CamBuilder
