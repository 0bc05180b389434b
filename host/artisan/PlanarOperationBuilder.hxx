// The builder of a planar milling operation and its milling cut parameters,
// with the sub-builders their cutting panels edit. Each sub-builder is made
// when first asked for and deleted with its owner.
#pragma once

#include <map>
#include <set>

#include "artisan/MillOperationBuilder.hxx"

namespace Velkor::CamBuilder {

class AcrossVoids;
class CornerControlBuilder;
class CutAngle;
class BndCutDirCiBuilder;
class CutLevel;
class CutPatternBuilder;
class ExtendAtEdges;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class LowerLimit;
class MaxCutTraverse;
class MinCutVolume;
class MinMaterialThickness;
class SteepContainment;
class ToolAxisFixedBuilder;
class ToolAxisTiltBuilder;
class TrochoidalSettings;
class MultiDepthCut;
class ToolAxisChange;
class UpDownCutting;
class CleanupSettings;
class CleanupOutput;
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

#ifdef TESSARO_STANDIN
    // Stand-in set-up: from now on the cut parameters hold these panel builders.
    void HoldPanelBuilders(bool finishPasses, bool smallArea, bool zAxisSmoothing);
#endif
    // Values of the planar, plunge and Z-level milling dialogs
    // (artisan/PlanarMillingParts.cxx).
    LevelToLevel* GetLevelToLevel();
    OutputUncutRegions* GetOutputUncutRegions();
    int GetRollToolOverEdges() const;
    int GetPlungeDirection() const;
    // The byte after "use_tool_holder": "second_tool_holder_flag".
    bool GetSecondToolHolderFlag() const;

    // The sub-builders of the milling and planar dialogs (artisan/MillCutParts.hxx).
    BndCutDirCiBuilder* GetCutDirection();
    AcrossVoids* GetAcrossVoids();
    ExtendAtEdges* GetExtendAtEdges();
    LowerLimit* GetLowerLimit();
    TrochoidalSettings* GetTrochoidalSettings();
    MaxCutTraverse* GetMaxCutTraverse();
    MinCutVolume* GetMinCutVolume();
    SteepContainment* GetSteepContainment();
    MinMaterialThickness* GetMinMaterialThickness();
    InheritableDoubleBuilder* GetTextDepth();
    InheritableDoubleBuilder* GetCheckStock();
    InheritableDoubleBuilder* GetFloorStock();
    InheritableDoubleBuilder* GetWallStock();
    InheritableDoubleBuilder* GetPartStock() override;
    InheritableDoubleBuilder* GetStepoverLimit();
    InheritableDoubleBuilder* GetBlankStock();
    InheritableDoubleBuilder* GetBlankDistance();
    InheritableDoubleBuilder* GetTrimStock();
    InheritableDoubleBuilder* GetValleyOverlapDistance();
    InheritableToolDepBuilder* GetMergeDistanceBuilder();
    InheritableToolDepBuilder* GetHolderClearance();
    InheritableToolDepBuilder* GetShankClearance();
    InheritableToolDepBuilder* GetNeckClearance();
    InheritableToolDepBuilder* GetBlankOverhang();
    InheritableToolDepBuilder* GetCutAreaExtensionDistance();
    // Face milling's run on and run off the part and its single-pass offset.
    InheritableToolDepBuilder* GetToolRunOn();
    InheritableToolDepBuilder* GetToolRunOff();
    InheritableToolDepBuilder* GetSinglePassOffset();
    // The corner control builder, or null while the cut parameters hold none.
    CornerControlBuilder* GetCornerControlBuilder() const;
#ifdef TESSARO_STANDIN
    // Whether the boundary is approximated (artisan/BoundaryFlowBuilders.cxx).
    bool GetBoundaryApproximation() const;
#endif
    void SetBoundaryApproximation(bool approximate);
    // The surface-contour values (artisan/SurfaceContourCut.hxx).
    InheritableDoubleBuilder* GetShroudStock();
    InheritableDoubleBuilder* GetBladeStock();
    InheritableDoubleBuilder* GetHubStock();
    InheritableDoubleBuilder* GetBlendStock();
    InheritableDoubleBuilder* GetPartStockOffset();
    InheritableToolDepBuilder* GetMaxCutStep();
    InheritableToolDepBuilder* GetFromLeadingEdge();
    InheritableToolDepBuilder* GetFromTrailingEdge();
    MultiDepthCut* GetMultiDepthCut();
    ToolAxisChange* GetToolAxisChange();
    UpDownCutting* GetUpDownCutting();
    CleanupSettings* GetCleanupSettings();
    CleanupOutput* GetCleanupOutput();
    // Whether the part stock has a floor stock of its own.
    bool HasSeparateFloorStock() const { return m_separateFloorStock; }
    // "tolerant_machining" (0 or 1) and "use_tool_holder".
    int GetTolerantMachining() const;
    bool GetUseToolHolder() const;
    // "cut_between_levels" of Z-level milling.
    bool GetCutBetweenLevels() const;
    // The tool tilt of the Z-level operations (artisan/ToolAxisBuilders.hxx).
    ToolAxisTiltBuilder* GetToolAxisTilt();
    // Where the flow cut looks for corners: "corner_finding_options" (0 within the cut area, 1 with adjacent part).
    int GetCornerFindingOption() const;
    // The operation the cut parameters belong to, or null.
    PARAM* GetParamObject() const { return m_paramObject; }
    // "cut_order" of blade finishing (0 level first, 1 depth first;
    // artisan/BladeBuilders.cxx).
    int GetCutOrder() const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void HoldCornerControl();
    void SetSeparateFloorStock(bool separate) { m_separateFloorStock = separate; }
#endif
    void SetParamObject(PARAM* param) { m_paramObject = param; }

    void cascade_destroy() override;

protected:
    using CutParameters::CutParameters;
    friend struct OM::detail::RegistryAccess;

private:
    std::map<int, OM::Object*> m_parts;
    bool m_separateFloorStock = false;
    PARAM* m_paramObject = nullptr;
};
extern int MillCutParametersClassId;

class PlanarOperationBuilder : public MillOperationBuilder {
public:
    CutPatternBuilder* GetCutPatternBuilder();
    StepoverBuilder* GetBndStepoverBuilder();
#ifdef TESSARO_STANDIN
    MillCutParameters* GetMillCutParameters();
#endif

    InheritableDoubleBuilder* GetCutlevDepthPerCutBuilder();
    // The operation's cut levels (artisan/CutLevel.hxx), made on first use;
    // null for an operation that has none.
    CutLevel* GetCutLevel();
    ToolAxisFixedBuilder* GetToolAxisFixed();
    // The builder's boolean queries that the planar dialogs use by role
    // (QueryA, the pattern test, is asked with the cut pattern: whether it
    // takes run-on, run-off and the single-pass offset); false until scripted.
    enum Query : int { QueryA, QueryB, QueryC, QueryD, QueryE, QueryF };
    bool AskQuery(Query query, int pattern = 0) const;
    // The operation's own values that the dialogs report.
    double GetMinimumToolLength() const { return m_minimumToolLength; }
    // The island cleanup of the boundary patterns.
    bool GetCutIslandCleanup() const;
    void SetCutIslandCleanup(bool cleanup);

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the patterns the test answers yes for (none by default).
    void SetQueryAnswer(Query query, bool answer) { m_queries[query] = answer; }
    void SetQueryAPatterns(std::set<int> patterns) { m_queryAPatterns = std::move(patterns); }
    void SetMinimumToolLength(double length) { m_minimumToolLength = length; }
    // Stand-in set-up: whether the operation has cut levels (it has until set).
    void SetHasCutLevels(bool has) { m_hasCutLevels = has; }
#endif

    void cascade_destroy() override;

protected:
    using MillOperationBuilder::MillOperationBuilder;
    friend struct OM::detail::RegistryAccess;
    // An operation's cut parameters are its milling cut parameters.
    CutParameters* OwnCutParameters() const override;

private:
    std::map<int, OM::Object*> m_parts;
    bool m_partsDeleted = false;
    std::map<int, bool> m_queries;
    std::set<int> m_queryAPatterns;
    double m_minimumToolLength = 0.0;
    bool m_hasCutLevels = true;
};
extern int PlanarOperationBuilderClassId;

} // namespace Velkor::CamBuilder
