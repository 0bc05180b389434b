// The surface-contour operation dialog: its own widgets (stocks,
// tolerances, clearances, multiple depths, tool-axis change, ramping,
// cleanup, smoothing, blade stocks, access vector), the drive-method choice,
// every drive-method and tool-axis panel on its surface-contour builder, the
// item table, the rules by which items show and hide, and the pictures.
#pragma once

#include "CamUI_SurfaceContour_SchemaRegistrant.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "operations/CamUI_MillOperation.hxx"

namespace Velkor::CamBuilder {
class Blade;
class BladeFinish;
class BlendFinish;
class SurfaceContourBuilder;
}

namespace Velkor::CamUI {

class SurfaceContour : public MillOperation {
    CAMUI_CLASS(SurfaceContour)
public:
    enum Item : int {
        AreaCutPatternItem = 101,
        AreaCutAngleItem = 102,
        AreaPocketDirectionItem = 103,
        AreaAdditionalPassesItem = 105,
        AreaMoreParametersItem = 106,
        AreaCutRegionsItem = 107,
        AreaCutRegionStartItem = 108,
        AreaSteepContainmentItem = 110,
        AreaRegionConnectionItem = 111,
        AreaFinishPassItem = 112,
        AreaPatternCenterItem = 114,
        ToolAxisItem = 59,
        SurfaceCutAreaItem = 35,
        SurfaceCutDirectionItem = 36, // the cut direction and "Flip Material"
        SurfaceOffsetItem = 38,
        SurfaceToolPositionItem = 39,
        SurfaceCutStepItem = 41,
        SurfaceGougeItem = 43,
        SurfaceContactPointsItem = 44,
        CornerFindingItem = 4277,
        TolerancesItem = 4037,
        MultiplePassesItem = 4238,
    };
    // The curve, spiral, radial-cut and contour-profile items.
    enum ProfileCurveItem : int {
        CurveCutRangeItem = 10,
        CurveCutStepItem = 11,
        SpiralCenterItem = 12,
        SpiralLimitItem = 14,
        RadialBandItem = 45,
        RadialDirectionItem = 49,
        ContourStartItem = 121,
        ContourEndItem = 123,
        ContourStockItem = 124,
        ContourDisplayItem = 127,
        ContourWallBottomItem = 128,
        UserExitItem = 80,
        UserParmsItem = 81,
    };

    // The drive geometry, projection vector, drive chain and multi-blade items
    // (CamUI_SurfaceContourDrivePanels.cxx).
    enum DrivePanelItem : int {
        DriveGeometryItem = 7,
        ProjectionVectorItem = 8,
        BladeRoughLeadingEdgeItem = 150,
        BladeRoughTrailingEdgeItem = 151,
        BladeRoughCutPatternItem = 152,
        BladeRoughCutDirectionItem = 153,
        BladeRoughStartItem = 155,
        HubFinishCutPatternItem = 170,
        HubFinishCutDirectionItem = 171,
        HubFinishStartItem = 173,
        HubFinishLeadingEdgeItem = 174,
        HubFinishTrailingEdgeItem = 175,
        BladeFinishLeadingEdgeItem = 176,
        BladeFinishTrailingEdgeItem = 177,
        BladeFinishCutDirectionItem = 178,
        BladeFinishGeometryItem = 179,
        BladeFinishSidesItem = 180,
        BladeFinishCutPatternItem = 181,
        BladeFinishCutOrderItem = 182,
        BladeFinishStartPointItem = 183,
        BlendFinishCutBandItem = 193,
        BlendFinishCutPatternItem = 195,
        BlendFinishCutDirectionItem = 196,
        BlendFinishStartPointItem = 198,
        BlendFinishSidesItem = 199,
        BlendFinishGeometryItem = 200,
        BlendFinishLeadingEdgeItem = 201,
        BlendFinishTrailingEdgeItem = 202,
        DriveChainListItem = 4236,
    };

    // The dialog's own widgets and the drive-method choice (CamUI_SurfaceContourWidgets.cxx).
    enum OwnItem : int {
        PartStockItem = 4,
        DriveMethodItem = 6,
        DrivePathItem = 9,
        SpiralStepoverItem = 13,
        BoundaryCutPatternItem = 19,
        BoundaryCutAngleItem = 20,
        BoundaryStepoverItem = 23,
        IslandCleanupOwnItem = 29,
        SurfaceCutPatternItem = 40,
        SurfaceStepoverItem = 42,
        RadialCutPatternItem = 46,
        RadialStepoverItem = 47,
        FlowStepoverItem = 54,
        ToolPathItem = 76,
        MotionTypeItem = 77,
        CheckSafeClearanceItem = 62,
        MachiningParametersItem = 63,
        PartStockOffsetItem = 64,
        MultiDepthItem = 65,
        MaxStepItem = 66,
        RampingItem = 67,
        RollOverEdgesItem = 70,
        CutItem = 71,
        NonCutItem = 72,
        WhenGougingItem = 83,
        CutDirectionItem = 84,
        ToolAxisChangeItem = 85,
        CleanupGeometryItem = 86,
        CleanupSettingsItem = 87,
        CleanupOutputItem = 88,
        AutoSaveCleanupItem = 89,
        MachiningLabelItem = 93,
        CuttingButtonItem = 94,
        TrimIntolItem = 98,
        TrimOutolItem = 99,
        TrimStockItem = 100,
        AreaStepoverItem = 104,
        BladeRoughStepoverItem = 154,
        StartClosestItem = 156,
        MaterialListItem = 157,
        BlankStockItem = 158,
        HubStockItem = 159,
        ShroudStockItem = 160,
        BladeStockItem = 161,
        BlendStockItem = 162,
        PathSmoothingItem = 163,
        AxisSmoothingItem = 164,
        FromLeadingEdgeItem = 165,
        FromTrailingEdgeItem = 166,
        MaxBladeRollItem = 168,
        OutputContactItem = 169,
        HubFinishStepoverItem = 172,
        FlowSteepStepoverItem = 186,
        BlendFinishStepoverItem = 197,
        MinimizeNonCutItem = 203,
        ApplyLastPassItem = 204,
        IncludeBodiesItem = 205,
        MaxAngleFromAxisItem = 206,
        MinAngleFromAxisItem = 207,
        CircularFeedItem = 3017,
        FilletingItem = 3018,
        SlowdownsItem = 3019,
        CornerAnglesItem = 3020,
        GeometryBlockItem = 4089,
        IpwUsageItem = 4149,
        AutoFloorItem = 4199,
        AccessVectorItem = 4200,
        NumberOfBladesItem = 4244,
        FromCurvesItem = 4278,
        OffsetDirectionItem = 4279,
    };

    // Refreshes every item of the dialog item list, in list order.
    virtual void UpdateDialog();

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    Velkor::CamBuilder::SurfaceContourBuilder* GetSurfaceContourBuilder() const;

    // The dialog's own widgets, by their labels' names.
    Velkor::UICOMP_enum* GetDriveMethodEnum() const { return m_driveMethodEnum; }
    Velkor::UICOMP_button* GetDriveMethodEditButton() const { return m_driveMethodEditButton; }
    Velkor::UICOMP_group* GetDriveMethodGroup() const { return m_driveMethodGrp; }
    Velkor::UICOMP_button* GetDrivePathButton() const { return m_dispDrivePath; }
    Stepover* GetStepoverOf(int code) const;
    CutPattern* GetBoundaryCutPattern() const { return m_bndCutPattern; }
    CutAngle* GetBoundaryCutAngle() const { return m_bndCutAngle; }
    CutPattern* GetSurfaceCutPattern() const { return m_dmSurfCutPattern; }
    CutPattern* GetRadialCutPattern() const { return m_radCutPattern; }
    Velkor::UICOMP_toggle* GetStartClosestToggle() const { return m_startClosestToPreRet; }
    Velkor::UI::Comp::SectionList* GetFromCurves() const { return m_amFromCurves; }
    Velkor::UICOMP_enum* GetOffsetDirection() const { return m_amOffsetDirection; }
    InheritableDouble* GetPartStock() const { return m_stockPart; }
    Velkor::UICOMP_toggle* GetMultiDepthToggle() const { return m_multiDepthCutToggle; }
    Velkor::UICOMP_enum* GetMultiDepthStepMethod() const { return m_multiDepthCutEnum; }
    InheritableDouble* GetMultiDepthIncrement() const { return m_multiDepthCutIncrement; }
    InheritableInt* GetMultiDepthPasses() const { return m_multiDepthCutPass; }
    Velkor::UICOMP_toggle* GetRampApply() const { return m_rampAngleApply; }
    Velkor::UICOMP_toggle* GetRampOptimize() const { return m_rampAngleOptimize; }
    Velkor::UICOMP_toggle* GetRampExtend() const { return m_rampAngleExtend; }
    InheritableDouble* GetRampUp() const { return m_rampAngleUp; }
    InheritableDouble* GetRampDown() const { return m_rampAngleDown; }
    Velkor::UICOMP_group* GetTiltExtendGroup() const { return m_maxAngleChangeExtendgroup; }
    Velkor::UICOMP_group* GetTiltMethodGroup() const { return m_maxAngleChangeMethodgroup; }
    Velkor::UICOMP_toggle* GetExtendAtConvexCorner() const { return m_maxAngleChangeExtend; }
    InheritableDouble* GetMaxCornerAngle() const { return m_maxAngleChangeExtendAngle; }
    InheritableDouble* GetMaxToolAxisChange() const { return m_maxAngleChangeMaxAngle; }
    Velkor::UICOMP_enum* GetToolAxisChangeMethod() const { return m_maxAngleChangeMehtod; }
    Velkor::UICOMP_toggle* GetLiftAtConvexCorner() const { return m_maxAngleChangeLift; }
    InheritableDouble* GetMinToolAxisChange() const { return m_maxAngleChangeLiftAngle; }
    InheritableDouble* GetTiltAngle() const { return m_maxAngleChangeTiltAngle; }
    Velkor::UICOMP_enum* GetCutDirectionEnum() const { return m_cutDirection; }
    Velkor::UICOMP_button* GetCleanupButton() const { return m_cleanup; }
    Velkor::UICOMP_toggle* GetValleys() const { return m_cleanupSettingValleys; }
    Velkor::UICOMP_toggle* GetExtraCrossDrive() const { return m_cleanupSettingExtraCrossDrive; }
    Velkor::UICOMP_toggle* GetSteepAreas() const { return m_cleanupSettingSteepAreas; }
    Velkor::UICOMP_toggle* GetDirectional() const { return m_cleanupSettingDirectional; }
    InheritableDouble* GetSteepAngle() const { return m_cleanupSettingSteepAngle; }
    Velkor::UICOMP_button* GetAnalyze() const { return m_cleanupSettingAnalyze; }
    InheritableDouble* GetValleyOverlap() const { return m_cleanupOutputValleyOverlap; }
    InheritableDouble* GetValleyMerge() const { return m_cleanupOutputValleyMerge; }
    InheritableDouble* GetSteepOverlap() const { return m_cleanupOutputSteepOverlap; }
    InheritableDouble* GetSteepMerge() const { return m_cleanupOutputSteepMerge; }
    Velkor::UICOMP_enum* GetOutputType() const { return m_cleanupOutputType; }
    Velkor::UICOMP_toggle* GetAutoSaveCleanup() const { return m_cleanupSave; }
    Velkor::UICOMP_toggle* GetRollOverEdges() const { return m_removeEdgeTrace; }
    Velkor::UICOMP_integer* GetPathSmoothing() const { return m_toolpathSmoothing; }
    Velkor::UICOMP_integer* GetAxisSmoothing() const { return m_toolAxisSmoothing; }
    Velkor::UICOMP_enum* GetWhenGouging() const { return m_checkGouge; }
    Velkor::UICOMP_enum* GetAccessVector() const { return m_accessVectorEnum; }
    Velkor::UICOMP_button* GetAccessVectorEdit() const { return m_accessVectorButton; }
    Velkor::UICOMP_button* GetMachiningCutting() const { return m_machParmsCutting; }
    Velkor::UICOMP_button* GetMachiningNonCutting() const { return m_machParmsNoncutting; }
    Velkor::UICOMP_label* GetMachiningLabel() const { return m_labelMachParams; }
    Velkor::UICOMP_button* GetCuttingButton() const { return m_cutting; }
    Velkor::UICOMP_toggle* GetMinimizeNonCut() const { return m_globalOpt; }
    Velkor::UICOMP_toggle* GetApplyLastPass() const { return m_applyLastPass; }
    InOutTolerance* GetTolerances() const { return m_tolInOut; }
    CutPattern* GetAreaCutPattern() const { return m_amCutPattern; }
    CutAngle* GetAreaCutAngle() const { return m_amCutAngle; }
    DmAmPocketDirCi* GetAreaPocketDirection() const { return m_amPocketDirection; }
    DmAmAddPassesCi* GetAreaAdditionalPasses() const { return m_amAdditionalPasses; }
    DmAmMoreParmsCi* GetAreaMoreParameters() const { return m_amMoreParms; }
    DmAmCutRegionParmsCi* GetAreaCutRegions() const { return m_amCutRegionParms; }
    DmAmCutRegionStartCi* GetAreaCutRegionStart() const { return m_amCutRegionStart; }
    DmAmSteepContainCi* GetAreaSteepContainment() const { return m_amSteepContainment; }
    DmAmCutPatternCenterCi* GetAreaPatternCenter() const { return m_amCutPatternCenter; }
    DmAmRegionConCi* GetAreaRegionConnection() const { return m_amRegionCon; }
    DmAmProfilePassCi* GetAreaFinishPass() const { return m_amProfilePassCi; }
    MultiplePasses* GetMultiplePasses() const { return m_multiplePasses; }
    ToolAxisFixed* GetToolAxisFixed() const { return m_toolAxisFixed; }
    ToolAxisVariable* GetToolAxisVariable() const { return m_toolAxisVariable; }

    DmSurfCutAreaCi* GetSurfaceCutArea() const { return m_dmSurfCutArea; }
    DmSurfSelectCutDirCi* GetSurfaceCutDirection() const { return m_dmSurfCutDirection; }
    FlipMaterialCi* GetFlipMaterial() const { return m_flipMaterial; }
    DmSurfDriveStockCi* GetSurfaceOffset() const { return m_dmSurfDriveStk; }
    DmSurfToolPosCi* GetSurfaceToolPosition() const { return m_dmSurfToolPos; }
    DmSurfCutStepCi* GetSurfaceCutStep() const { return m_dmSurfCutStep; }
    DmSurfDriveGougeCi* GetSurfaceGouge() const { return m_dmSurfGouge; }
    DmSurfDispContactCi* GetSurfaceContactPoints() const { return m_dmSurfDispPt; }
    CornerFindingOptions* GetCornerFinding() const { return m_flowCornerOptions; }

    // Boundary driving and flow cut (CamUI_SurfaceContourBoundaryFlow.cxx).
    enum BoundaryFlowItem : int {
        BoundaryIntolItem = 15,
        BoundaryOutolItem = 16,
        BoundaryStockItem = 17,
        BoundaryPartContainmentItem = 18,
        BoundaryPocketDirectionItem = 21,
        BoundaryAdditionalPassesItem = 24,
        BoundaryMoreParametersItem = 25,
        BoundaryRegionConnectionItem = 26,
        BoundaryApproximationItem = 27,
        BoundaryWallCleanupItem = 28,
        BoundaryFinishPassItem = 30,
        BoundaryCornerControlItem = 31,
        BoundaryCutRegionsItem = 32,
        BoundaryCutRegionStartItem = 33,
        BoundaryCutRegionDisplayItem = 34,
        BoundaryPatternCenterItem = 82,
        FlowMaxConcavityItem = 50,
        FlowCutPatternItem = 53,
        FlowNumPassItem = 55,
        FlowSequenceItem = 56,
        FlowOffsetModeItem = 57,
        FlowOutputTypeItem = 58,
        FlowReferenceToolItem = 78,
        FlowOverlapItem = 79,
        FlowCutOrderItem = 92,
        FlowCutDirectionItem = 116,
        FlowSteepContainmentItem = 117,
        FlowSteepCutDirectItem = 118,
        FlowPocketDirectionItem = 184,
        FlowSteepCutPatternItem = 185,
        FlowSteepNumPassItem = 187,
        FlowSteepCutDirectionItem = 188,
        FlowSteepSequenceItem = 189,
        FlowSteepPocketDirectionItem = 190,
    };
    DmBndIntolCi* GetBoundaryIntol() const { return m_scopBoundaryIntol; }
    DmBndOutolCi* GetBoundaryOutol() const { return m_scopBoundaryOutol; }
    DmBndStockCi* GetBoundaryStock() const { return m_scopBoundaryStock; }
    DmBndUsePartCi* GetBoundaryPartContainment() const { return m_bndUsePartEnum; }
    DmBndAddPassesCi* GetBoundaryAdditionalPasses() const { return m_bndAdditionalPasses; }
    DmBndPocketDirCi* GetBoundaryPocketDirection() const { return m_bndPocketDirection; }
    DmBndCutPatternCenterCi* GetBoundaryPatternCenter() const { return m_cutPatternCenter; }
    DmBndMoreParmsCi* GetBoundaryMoreParameters() const { return m_bndMoreParam; }
    DmBndRegionConCi* GetBoundaryRegionConnection() const { return m_scopBoundaryRegionCon; }
    DmBndApproxCi* GetBoundaryApproximation() const { return m_scopBoundaryApprox; }
    DmBndWallCleanCi* GetBoundaryWallCleanup() const { return m_scopBoundaryWallClean; }
    DmBndProfilePassCi* GetBoundaryFinishPass() const { return m_scopBoundaryProfilePass; }
    DmBndCornerCtrl* GetBoundaryCornerControl() const { return m_dmBndCornerCtrl; }
    DmBndCutRegionParmsCi* GetBoundaryCutRegions() const { return m_bndCutRegionParam; }
    DmBndCutRegionStartCi* GetBoundaryCutRegionStart() const { return m_bndCutRegionStart; }
    DmBndCutRegionDispCi* GetBoundaryCutRegionDisplay() const { return m_bndCutRegionDisplay; }
    FlowMaxConcavCi* GetFlowMaxConcavity() const { return m_flowMaxConcav; }
    CutPattern* GetFlowCutPattern() const { return m_flowCutPattern; }
    CutPattern* GetFlowSteepCutPattern() const { return m_flowSteepCutMethod; }
    FlowNumPassCi* GetFlowNumPass(bool steep) const { return steep ? m_flowSteepNumPass : m_flowNumPass; }
    FlowSequenceCi* GetFlowSequence(bool steep) const { return steep ? m_flowSteepSequence : m_flowSequence; }
    FlowOffsetModeCi* GetFlowOffsetMode() const { return m_flowOffsetMode; }
    FlowCutDirectionCi* GetFlowCutDirection(bool steep) const
    {
        return steep ? m_flowSteepCutDirection : m_flowCutDirection;
    }
    FlowOutputTypeCi* GetFlowOutputType() const { return m_flowOutputType; }
    FlowRefToolFactCi* GetFlowReferenceTool() const { return m_flowRefToolFact; }
    FlowOverlapDistCi* GetFlowOverlap() const { return m_flowOverlapDist; }
    FlowEditCi* GetFlowCutOrder() const { return m_flowEdit; }
    FlowSteepContainCi* GetFlowSteepContainment() const { return m_flowSteepContain; }
    FlowSteepCutDirectCi* GetFlowSteepCutDirect() const { return m_flowSteepCutDirect; }
    FlowCutPocketDirection* GetFlowPocketDirection(bool steep) const
    {
        return steep ? m_flowSteepPocketDirection : m_flowPocketDirection;
    }

    DmCurveCutRangeCi* GetCurveCutRange() const { return m_curveCutRange; }
    DmCurveCutStepCi* GetCurveCutStep() const { return m_curveCutStep; }
    DmSpiralCenterCi* GetSpiralCenter() const { return m_dmSpiralCenter; }
    DmSpiralLimitCi* GetSpiralLimit() const { return m_dmSpiralLimit; }
    DmRadBandCi* GetRadialBand() const { return m_radBand; }
    DmRadTraverseDirCi* GetRadialDirection() const { return m_radTraverseDir; }
    DmCmStartCutCi* GetContourStart() const { return m_dmCmStartCut; }
    DmCmEndCutCi* GetContourEnd() const { return m_dmCmEndCut; }
    DmCmFloorWallStockCi* GetContourStock() const { return m_dmCmFloorWallStock; }
    DmCmDisplayPreviewCi* GetContourDisplay() const { return m_dmCmDisplayPreview; }
    DmCmFollowWallBottomCi* GetContourWallBottom() const { return m_followWallBottom; }
    DmUserExitCi* GetUserExit() const { return m_dmUserExit; }
    DmUserParmsCi* GetUserParms() const { return m_dmUserParmsCi; }

    // The drive geometry, projection vector, drive chain and multi-blade panels.
    DriveGeometryCi* GetDriveGeometry() const { return m_driveGeomCi; }
    ProjVecCi* GetProjectionVector() const { return m_projVec; }
    DriveChainList* GetDriveChainList() const { return m_driveChainList; }
    CutPattern* GetBladeRoughCutPattern() const { return m_dmBladeRoughCutPattern; }
    BladeCutDirectionCi* GetBladeRoughCutDirection() const { return m_dmBladeRoughCutDirection; }
    BladeRoughSelectCutDirCi* GetBladeRoughStart() const { return m_dmBladeRoughSelCutDir; }
    BladeEdgeCi* GetBladeRoughLeadingEdge() const { return m_leadingEdge; }
    BladeEdgeCi* GetBladeRoughTrailingEdge() const { return m_trailingEdge; }
    CutPattern* GetHubFinishCutPattern() const { return m_dmHubFinishCutPattern; }
    BladeCutDirectionCi* GetHubFinishCutDirection() const { return m_dmHubFinishCutDirection; }
    BladeRoughSelectCutDirCi* GetHubFinishStart() const { return m_dmHubFinishSelCutDir; }
    BladeEdgeCi* GetHubFinishLeadingEdge() const { return m_hubFinishLeadingEdge; }
    BladeEdgeCi* GetHubFinishTrailingEdge() const { return m_hubFinishTrailingEdge; }
    BladeEdgeCi* GetBladeFinishLeadingEdge() const { return m_bldFinishLeadingEdge; }
    BladeEdgeCi* GetBladeFinishTrailingEdge() const { return m_bldFinishTrailingEdge; }
    BladeCutDirectionCi* GetBladeFinishCutDirection() const { return m_bldFinishCutDirection; }
    BladeFinishGeomCi* GetBladeFinishGeometry() const { return m_bladeFinishGeometry; }
    CutSides* GetBladeFinishSides() const { return m_bladeFinishSides; }
    CutPattern* GetBladeFinishCutPattern() const { return m_dmBladeFinishCutPattern; }
    BladeFinishCutOrderCi* GetBladeFinishCutOrder() const { return m_cutOrder; }
    BladeStartPoint* GetBladeFinishStartPoint() const { return m_startPoint; }
    CutBand* GetBlendFinishCutBand() const { return m_cutBand; }
    CutPattern* GetBlendFinishCutPattern() const { return m_blendFinishCutPattern; }
    BladeCutDirectionCi* GetBlendFinishCutDirection() const { return m_blendFinishCutDirection; }
    BladeStartPoint* GetBlendFinishStartPoint() const { return m_blendFinishStartPoint; }
    CutSides* GetBlendFinishSides() const { return m_blendFinishSides; }
    BladeFinishGeomCi* GetBlendFinishGeometry() const { return m_blendFinishGeometry; }
    BladeEdgeCi* GetBlendFinishLeadingEdge() const { return m_blendFinishLeadingEdge; }
    BladeEdgeCi* GetBlendFinishTrailingEdge() const { return m_blendFinishTrailingEdge; }

    // The blade tool axis (item 59 of a multi-blade drive method), the blend
    // finish's drive mode and sequencing and the blade "Cut Levels"
    // (CamUI_SurfaceContourBlade.cxx).
    enum BladeItem : int {
        BladeCutLevelsItem = 167,
        BlendFinishDriveModeItem = 192,
        BlendFinishSequenceItem = 194,
    };
    ToolAxisAdvancedCi* GetToolAxisAdvanced() const { return m_toolAxisAdvanced; }
    DriveMode* GetBlendFinishDriveMode() const { return m_driveMode; }
    Sequence* GetBlendFinishSequence() const { return m_blendFinishSequence; }
    Velkor::UICOMP_button* GetBladeCutLevelsButton() const { return m_bladeCutLevels; }
    // The tool-path drive method's panels and the automatic auxiliary floor
    // (CamUI_SurfaceContourToolPath.cxx).
    DmTpToolpathCi* GetToolPaths() const { return m_dmTpToolPath; }
    DmTpMotionTypeCi* GetMotionTypes() const { return m_tpMotionType; }
    Velkor::UICOMP_toggle* GetAutoFloorToggle() const { return m_autoAuxFloorToggle; }
    Velkor::UICOMP_auto_floor* GetAutoFloor() const { return m_autoAuxFloorDistance; }
    // Deactivating the dialog deactivates the floor too.
    void deactivate() override;

private:
    // The dialog's own widgets and the panels of the drive-method choice
    // (CamUI_SurfaceContourWidgets.cxx).
    void CreateOwnWidgets(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateDriveMethodGroup(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateStepoversAndPatterns(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateCutWidgets(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateCleanupWidgets(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void ReplaceIslandCleanup(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    // Own items and what they place; not own for a code of another layer.
    LayerComponents OwnComponents(int code) const;
    // The code of the base's item that a code stands for, or 0.
    static int BaseItemOf(int code);
    // Applies the rule of an own item; false for another item.
    bool SetOwnItemSensitivity(int code);
    // Whether this layer has a rule for a code that it does not place.
    bool HasOwnRule(int code) const;
    void ShowDriveMethodChoices();
    void SetUpPreviewBlock();
    void ShowMultiDepth();
    void ShowRamping();
    void ShowToolAxisChange();
    void ShowCleanupSettings();
    void ShowCleanupOutput();
    // A cleanup flag the dialog forces goes through the journal, so that a
    // replay holds what the dialog showed; nothing is written when the
    // builder holds it already.
    void WriteCleanupFlag(int operation, bool held, bool on);
    // The cleanup type that the settings now call for, written through the
    // journal; `always` writes it even when the builder holds an equal one.
    void WriteCleanupType(bool always);
    void OfferStepoverMethods(int code);
    void OfferAreaCutPatterns();
    const char* OwnImage(Velkor::OM::Object* child);
    // The drive-method type code (0 for an operation that is not a surface contour).
    int TypeCode() const;
    int Subtype() const;
    bool IsMultiBlade() const;
    // The area-milling stepover applies on part.
    bool AreaAppliedOnPart() const;

    void CreateAreaMillingPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateToolAxisPanel(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateSurfaceAreaPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    // The panel placed for `code`, or null when the code is not one of this level's.
    Velkor::UICOMP* PanelOf(int code) const;
    LayerComponents PanelComponents(int code) const;
    bool IsOwnItem(int code) const;
    void ShowAreaCutAngle();

    // Boundary driving and flow cut (CamUI_SurfaceContourBoundaryFlow.cxx).
    void CreateBoundaryPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateFlowPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateBoundaryCornerControl(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    static bool IsBoundaryFlowItem(int code);
    Velkor::UICOMP* BoundaryFlowPanelOf(int code) const;
    void SetBoundaryFlowItemSensitivity(int code);
    // The flow cut patterns a containment offers by the flow-cut type.
    void OfferFlowCutPatterns(int code);
    // Whether the event was one of these panels'; `refresh` goes off for
    // those after which the other items stay as they are.
    bool UpdateBoundaryFlow(bool& refresh);
    // The picture of a focused panel of these that has one of its own, or null.
    const char* BoundaryFlowImage(Velkor::OM::Object* child);
    void CreateProfileCurvePanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    Velkor::UICOMP* ProfileCurvePanelOf(int code) const;
    // The contour-profile display shows the dialog's preview block, without its dynamic part.
    void ShowContourPreviewBlock();
    // The drive geometry, projection vector, drive chain and multi-blade
    // panels (CamUI_SurfaceContourDrivePanels.cxx).
    void CreateDrivePanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateBladeRoughPanels(Velkor::CamBuilder::Blade* blade, int driveMethod);
    void CreateHubFinishPanels(Velkor::CamBuilder::Blade* hub, int driveMethod);
    void CreateBladeFinishPanels(Velkor::CamBuilder::BladeFinish* finish, int driveMethod);
    void CreateBlendFinishPanels(Velkor::CamBuilder::BlendFinish* blend, int driveMethod);
    bool IsDrivePanelItem(int code) const;
    Velkor::UICOMP* DrivePanelOf(int code) const;
    LayerComponents DrivePanelComponents(int code) const;
    // Refreshes the item of a drive panel; false for another item.
    bool SetDrivePanelSensitivity(int code);
    // The events of the drive panels; switches `refresh` off where the
    // dialog needs no refresh. True when one was handled.
    bool UpdateDrivePanels(bool& refresh);
    void ShowDriveGeometryIcon();
    void RefreshCutSides(int code, BladeEdgeCi* leading, BladeEdgeCi* trailing);
    void HideCutPatternsBySides(CutPattern* pattern, bool blend);
    void FollowLeadingEdge(BladeEdgeCi* leading, BladeEdgeCi* trailing, bool setOptions);
    void RefreshStartPoint(BladeStartPoint* start, CutSides* sides, BladeCutDirectionCi* direction);
    // The blade tool axis, drive mode, sequencing and cut levels (CamUI_SurfaceContourBlade.cxx).
    void CreateBladePanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    static bool IsBladeItem(int code);
    Velkor::UICOMP* BladePanelOf(int code) const;
    void SetBladeItemSensitivity(int code);
    // Offers the inside-out orders of the blend sequencing by the blend cut pattern.
    void RefreshBlendSequenceOrders();
    // Whether the event was one of these; `refresh` as for the drive panels.
    bool UpdateBladePanels(bool& refresh);
    // "Cut Levels": the blade cut levels dialog on the builder's cut levels.
    void OpenBladeCutLevels();
    // The placement of a blade item: one panel, or what the items of
    // CamUI_SurfaceContourToolPath.cxx place.
    LayerComponents BladeComponents(int code) const;
    // The tool-path panels and the floor (CamUI_SurfaceContourToolPath.cxx),
    // reached through the blade items' hooks.
    void CreateToolPathPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    static bool IsToolPathItem(int code);
    LayerComponents ToolPathComponents(int code) const;
    void SetToolPathItemSensitivity(int code);
    void ShowAutoFloor();
    bool UpdateToolPathPanels(bool& refresh);

    // ---- drive-method change, sub-dialogs and events
    // (CamUI_SurfaceContourDriveChange.cxx, CamUI_SurfaceContourSubDialogs.cxx,
    // CamUI_SurfaceContourEvents.cxx) ----
public:
    // What the "Cutting Parameters" list is made from: the drive-method type
    // code, the flow-cut code, the operation subtype, the drive method (when
    // there is one: whether it is multi-blade, its cut pattern) and the host's answers.
    struct CuttingListFacts {
        int typeCode = 0;
        int flowCut = 0;
        int subtype = 0;
        bool hasDriveMethod = false;
        bool multiBlade = false;
        int cutPattern = 0;
        bool checkGeometry = false;
        bool shankNeckClearance = false;
        bool blankActive = false;
    };
    // The records of the "Cutting Parameters" list, and their most.
    static constexpr int MaxCuttingItems = 100;
    static void WriteCuttingList(const CuttingListFacts& facts, ItemListWriter& list);
    // The item list of the dialog of drive method `index` ("Method" list);
    // false for a method without one of this class (0, 6 and 17).
    static bool WriteDriveMethodList(int index, bool curveOffsets, bool trueReferenceTool, ItemListWriter& list);

    int CuttingDialog() override;
    int MachineControlDialog() override;
    void* GetGenerateCallback(GenerateCallback* out) override;
    void DisplayPreview() override;

    Velkor::UICOMP_double* GetMinAngleFromAxis() const { return m_rotaryMinAngleLimit; }
    Velkor::UICOMP_double* GetMaxAngleFromAxis() const { return m_rotaryMaxAngleLimit; }
    Velkor::UICOMP_double* GetTrimIntol() const { return m_trimIntol; }

private:
    CuttingListFacts AskCuttingListFacts() const;
    // The change of drive method from the "Method" list or its edit button;
    // `listStays` when the list's event stands (no refresh after it).
    bool ChangeDriveMethod(bool& listStays);
    int RunDriveMethodDialog(int index);
    int RunStreamlineDialog(int index);
    int RunToolPathDriveDialog(int index);
    void AfterDriveMethodDialog(int index, int result);
    // "Display Drive Path" and the preview's Display: 1 when it ran, 0
    // without a drive method.
    int ShowDrivePath();
    void OpenCleanupGeometry();
    void OpenNonCuttingMoves();
    void EditAccessVector(int method, double vector[3]);
    // The cleanup toggles and "Analyze"; true when one was the event's.
    bool UpdateCleanup(bool& handled);
    // The angles from the part axis: a refused value goes back to the last accepted one.
    bool CheckPartAxisAngles();
    // Takes the angles the dialog opens with as accepted.
    void TakeAcceptedAngles();
    // Steps of `update` that only show a picture or refresh a rule.
    bool UpdateImagesAndRules(bool& refresh);
    // Scallop stepover on the surface area: refused with the tool position on
    // or with the follow-periphery pattern, and the method or pattern put back.
    bool CheckSurfaceScallop();
    bool CheckSurfaceCutPattern();

    // The last angles from the part axis the dialog accepted.
    double m_acceptedMinAngle = 0.0;
    double m_acceptedMaxAngle = 180.0;
    // The surface-area cut pattern last accepted: the binding has already
    // moved a new choice into the builder when the dialog sees it.
    int m_acceptedSurfacePattern = 0;

    // Cancel, hijack, the "From Curves" rows' focus and selection, and the
    // rules and pictures of the base's items (CamUI_SurfaceContourLifecycle.cxx).
public:
    // Cancelling lets go of the geometry the operation loaded for the dialog.
    void on_cancel() override;
    // Back from the host, the cleanup widgets the dialog writes show the builder again.
    void on_hijack() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    Velkor::UICOMP* ask_default_focus() override;
    InheritableDouble* GetPartStockOffset() const { return m_partCast; }
    ParentEditCi* GetReferenceTool() const { return m_refTool; }

private:
    // The rules of the base's reference tool (2026) and IPW usage (4149).
    void ShowReferenceTool();
    void ShowIpwUsage();
    // The pocket-direction panels' and the base toggles' pictures, or null.
    const char* LifecycleImage(Velkor::OM::Object* child);
};

} // namespace Velkor::CamUI
