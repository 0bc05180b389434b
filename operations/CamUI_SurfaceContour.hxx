// The surface-contour operation dialog, partial: so far it holds what the
// drive-method panels rely on. It creates, places and refreshes the
// tolerances (item 4037), the area-milling panels (items 101 to 114, without
// the stepover 104), the surface-area panels (35 to 44, without the cut
// pattern and the stepover), the contour-profile multiple passes (item 4238),
// the flow cut's corner finding (4277), the fixed or variable tool axis
// (item 59), the boundary drive's panels (items 15 to 34, 82), the flow
// cut's (items 50 to 58, 78, 79, 92, 116 to 118, 184 to 190) and the curve,
// spiral, radial-cut and contour-profile panels on its surface-contour
// builder, and refreshes every item when a panel asks.
// The drive-method choice, the other drive methods and the dialog's own
// widgets come with the dialog's own issue.
#pragma once

#include "CamUI_SurfaceContour_SchemaRegistrant.hxx"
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

    // Refreshes every item of the dialog item list, in list order.
    virtual void UpdateDialog();

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::SurfaceContourBuilder* GetSurfaceContourBuilder() const;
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
    enum ToolPathItem : int {
        ToolPathsItem = 76,
        MotionTypesItem = 77,
        AutoFloorItem = 4199,
    };
    DmTpToolpathCi* GetToolPaths() const { return m_dmTpToolPath; }
    DmTpMotionTypeCi* GetMotionTypes() const { return m_tpMotionType; }
    Velkor::UICOMP_toggle* GetAutoFloorToggle() const { return m_autoAuxFloorToggle; }
    Velkor::UICOMP_auto_floor* GetAutoFloor() const { return m_autoAuxFloorDistance; }
    // Deactivating the dialog deactivates the floor too.
    void deactivate() override;

private:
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
};

} // namespace Velkor::CamUI
