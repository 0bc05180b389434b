// The layer of the planar family of milling operation dialogs (planar,
// plunge, cavity, Z-level, face, floor, floor-and-wall, feature and
// variable-axis Z-level milling): the widgets of the planar cut parameters,
// their items, pictures, visibility rules and events, the sub-dialog buttons
// (feeds, machine control, engage/retract, cutting parameters, cut levels,
// non-cutting moves) and the cut-pattern dependent items of the cutting
// sub-dialogs that the family's dialogs build.
#pragma once

#include <cstdint>
#include <optional>

#include "CamUI_PlanarOperation_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "operations/CamUI_MillOperation.hxx"

struct CAM_item_id_s;

namespace Velkor {
class PARAM;
class PMOP;
} // namespace Velkor

namespace Velkor::CamBuilder {
class PlanarOperationBuilder;
}

// Which optional items the calling operation offers in its cutting lists.
struct Cutting_item_status_s {
    std::uint8_t islandCleanup;    // 3013
    std::uint8_t wallCleanup;      // 3012
    std::uint8_t regionConnection; // 3010
    std::uint8_t tolerantMachining; // 32, in the "Legacy" group
    std::uint8_t cutWallsOnly;     // 4185
};

namespace Velkor::CamUI {

class ItemListWriter;

class PlanarOperation : public MillOperation {
    CAMUI_CLASS(PlanarOperation)
public:
    enum Item : int {
        CutPatternItem = 0,
        BoundaryGeometryItem = 1,
        ControlGeometryItem = 2,
        CuttingGroupItem = 15,
        CuttingButtonItem = 16,
        CutOrderItem = 17,
        TolerancesItem = 18,
        FloorStockItem = 19,
        UndercutItem = 20,
        BlankStockItem = 21,
        BlankDistanceItem = 22,
        TrimByItem = 31,
        DeferCuttingItem = 34,
        TrimStockItem = 36,
        FollowCheckItem = 37,
        RegionSequencingItem = 39,
        MachineGroupItem = 43,
        DepthPerCutItem = 45,
        ToolAxisItem = 47,
        ToolAxisOtherItem = 48,
        CommonDepthItem = 49,
        AcrossVoidsItem = 50,
        MinimizeEngagesItem = 51,
        CutLevelTypeItem = 52,
        CutLevelsButtonItem = 54,
        CutcomItem = 2015,
        PartStockItem = 3000,
        CutDirectionItem = 3004,
        BoundaryStepoverItem = 3006,
        CutAngleItem = 3008,
        ConvexCornerItem = 3016,
        CircularFeedItem = 3017,
        FilletingItem = 3018,
        SlowdownsItem = 3019,
        CornerAnglesItem = 3020,
        ArcOutputItem = 3021,
        AreaStepoverItem = 3024,
        CornerLoopsItem = 3028,
        OverlapItem = 3029,
        OpenPassesItem = 4072,
        SteepItem = 4079,
        GeometryItem = 4089,
        GougeCheckItem = 4124,
        IpwUsageItem = 4149,
        BlankOverhangItem = 4147,
        TrochoidalWidthItem = 4153,
        WallStockItem = 4173,
        CutVolumeItem = 4180,
        ShortestToolItem = 4181,
        CutAreaExtensionItem = 4182,
        ShortMovesItem = 4183,
        CutWallsOnlyItem = 4185,
        StepoverLimitItem = 4187,
        TrochoidalMinWidthItem = 4188,
        TrochoidalStepAheadItem = 4189,
        SimplifyShapesItem = 4227,
        FinishPassesItem = 4230,
        SmallAreaItem = 4231,
        CutBelowContactItem = 4234,
        PartBoundaryItem = 4237,
        ZAxisSmoothingItem = 4272,
        SelfIntersectionItem = 38,
        TolerantMachiningItem = 32,
    };
    // Layout codes of the cutting lists.
    enum ListCode : int {
        BeginPageCode = 1010,
        EndPageCode = 1011,
        EndPictureGroupCode = 1015,
        BeginGroupCode = 1017,
        EndGroupCode = 1018,
        BeginCollapsedGroupCode = 1019,
        BeginPictureGroupCode = 1020,
    };
    // Page kinds of GetCuttingItemIds.
    enum CuttingPage : int { FlatPage = 0, StrategyPage = 1, ConnectionsPage = 3, MorePage = 5 };
    // The most records one call of GetCuttingItemIds writes: a caller's
    // array holds at least this many from its start index.
    static constexpr int MaxCuttingItemIds = 16;

    // Writes the cut-pattern dependent items of one cutting page from
    // `start` and returns the index after the last record written.
    virtual int GetCuttingItemIds(Velkor::PMOP* pmop, int cutMethod, int pageKind, CAM_item_id_s* items, int start,
                                  Cutting_item_status_s status);
    // Runs the cut-levels sub-dialog; -3 where the operation offers none.
    virtual int CutLevelsDialog();

    int MachineControlDialog() override;
    int CuttingDialog() override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    // Appends the items GetCuttingItemIds writes for one page to `list`.
    void AppendCuttingItemIds(ItemListWriter& list, int cutMethod, int pageKind, Cutting_item_status_s status);
    // The cut-pattern builder's pattern and cut method (0 without a builder).
    int CutPatternCode() const;
    int CutMethod() const;

    bool GetAllowAcrossVoids() const { return m_allowAcrossVoids; }
    void SetAllowAcrossVoids(bool allow) { set_m_allowAcrossVoids(allow); }
    Velkor::UICOMP_button* GetDetailMachParam(int index) const
    {
        return index >= 0 && index < 4 ? m_detailMachParam[index] : nullptr;
    }
    Velkor::UICOMP_button* GetCutButton(int index) const { return index >= 0 && index < 2 ? m_cutButtons[index] : nullptr; }
    Velkor::UICOMP_group* GetMachineGroup() const { return m_groupDetailMachParam; }
    Velkor::UICOMP_group* GetCuttingGroup() const { return m_cutParamsGrp; }
    Velkor::UICOMP_button* GetCuttingParamButton() const { return m_cuttingParam; }
    Velkor::UICOMP_button* GetCutLevelsButton() const { return m_pmCutLevels; }
    Velkor::UICOMP_button* GetControlPointsButton() const { return m_controlGeomPoint; }
    Velkor::UICOMP_button* GetControlLevelButton() const { return m_controlGeomLevel; }
    Velkor::UICOMP_enum* GetOpenPasses() const { return m_cutTraverse; }
    Velkor::UICOMP_enum* GetCutOrder() const { return m_cutOrder; }
    Velkor::UICOMP_enum* GetTrimBy() const { return m_exteriorEdge; }
    Velkor::UICOMP_enum* GetAcrossVoids() const { return m_acrossVoids; }
    InheritableToolDep* GetMinTraverseDistance() const { return m_minTraverseDist; }
    Velkor::UICOMP_toggle* GetShortMoves() const { return m_maxCutTraverseStatus; }
    InheritableToolDep* GetShortMoveDistance() const { return m_maxCutTraverseDistanceOrPercent; }
    InheritableToolDep* GetBlankOverhang() const { return m_blankOverhang; }
    Velkor::UICOMP_label* GetVolumeLabel() const { return m_minimumVolumeLabel; }
    Velkor::UICOMP_label* GetShortestToolLabel() const { return m_minToolLabel; }
    InheritableDouble* GetPartStock() const { return m_pmopPartStock; }
    InheritableDouble* GetPartFloorStock() const { return m_pmopPartFloorStock; }
    Velkor::UICOMP_toggle* GetFloorSameAsSide() const { return m_pmopFloorSameAsSide; }
    Velkor::UICOMP_toggle* GetCornerLoops() const { return m_mopCornerLoops; }
    Velkor::UICOMP_toggle* GetUndercutHandling() const { return m_undercutHandling; }
    Velkor::UICOMP_toggle* GetCutWallsOnly() const { return m_cutWallsOnly; }
    Velkor::UICOMP_button* GetNonCuttingComponent() const { return m_nonCutting; }
    Velkor::UICOMP_button* GetAvoidanceComponent() const { return m_operAvoidanceGeom; }
    CutPattern* GetCutPattern() const { return m_pmopCutPattern; }
    Stepover* GetBoundaryStepover() const { return m_bndStepover; }
    Stepover* GetAreaStepover() const { return m_pmopAmStepover; }
    Stepover* GetCommonDepth() const { return m_clvGlobalCutDepth; }
    Velkor::UICOMP_enum* GetCutLevelType() const { return m_clvRangeSubdivType; }
    CutAngle* GetCutAngle() const { return m_cutAngle; }
    InOutTolerance* GetTolerances() const { return m_tolInOut; }
    Slowdowns* GetSlowdowns() const { return m_slowdowns; }
    CircularFeedComp* GetCircularFeedComp() const { return m_circularFeedComp; }
    CiCornerControlAngles* GetCornerAngles() const { return m_ciCornerControlAngles; }
    Filleting* GetFilleting() const { return m_filleting; }
    ConvexCorner* GetConvexCorner() const { return m_convexCorner; }
    FinishPasses* GetFinishPasses() const { return m_finishPasses; }
    SmallArea* GetSmallArea() const { return m_smallArea; }
    ZAxisSmoothing* GetZAxisSmoothing() const { return m_zAxisSmoothing; }
    ToolAxisFixed* GetToolAxis() const { return m_pmopToolAxisCi; }
    GeometryItems* GetBoundaryGeometry() const { return m_bndGeom; }
    NcmPlanarCutcom* GetCutcom() const { return m_cutcomParams; }

protected:
    Velkor::CamBuilder::PlanarOperationBuilder* GetPlanarOperationBuilder() const;
    // The tolerant-machining condition of the visibility rules.
    bool TolerantMachining() const;

private:
    // What the visibility rules read, once for each rule run.
    struct RuleFacts {
        int pattern;        // the cut pattern
        bool tolerant;      // the tolerant-machining condition
        bool plungeProfile; // the profile pattern of a plunge milling operation
        bool holderCheck;   // the cut parameters check the tool holder
    };

    LayerComponents PlanarComponents(int code) const;
    void CreateButtons();
    void CreateChoices();
    void CreateBoundaryPanels();
    void CreateStocks();
    void CreateCornerPanels();
    void CreateReports();
    void CreateLevelWidgets();
    void CreateOtherPanels();
    void UpdateVolumeLabel();
    void UpdateShortestToolLabel();
    void CreateCutLevelType();

    // Events: the first widget of the event table whose event this is reacts.
    bool ReactToEvent(Velkor::CamBuilder::MillCutParameters* cut);
    void OpenNonCuttingMoves();
    void RunLegacyDialog(void (*open)(Velkor::PARAM* operation));
    void RunCutLevelsDialog();
    void OnOpenPasses();
    void OnFeedOnShortMoves(Velkor::CamBuilder::MillCutParameters* cut);
    void OnCornerLoops(Velkor::CamBuilder::MillCutParameters* cut);
    void OnTrimBy(Velkor::CamBuilder::MillCutParameters* cut);
    bool OnCommonDepthPerCut();
    bool OnBoundaryGeometry();
    bool ApplyToolAxis();
    void CheckBlankOverhang();

    // The cut parameters the visibility rules read; null, with the host's
    // note, without a planar builder.
    Velkor::CamBuilder::MillCutParameters* RuleCutParameters(const char* note) const;
    bool Query(int role) const;
    void Show(int code, bool on) { UpdateItemSensitivity(code, !on); }

    // SetItemSensitivity's rules.
    std::optional<bool> ShownByRule(int code, const RuleFacts& facts) const;
    void ShowCommonDepthByLevelType();
    void SetPlungeGeometryRows();
    void ShowShortMoves();

    // UpdateItemSensitivity's rules.
    bool UpdateCornerPanel(int code, bool hide);
    bool ShowItemWidget(int code, bool show, int pattern);
    void UpdateBoundaryGeometryRow();
    void UpdateGeometryRows();
    void UpdateCutOrder();
    void UpdateTrimBy();
    void UpdateBoundaryStepover();
    void ShowAcrossVoids(bool show, Velkor::CamBuilder::MillCutParameters* cut);
    void ShowWallCleanup(bool show, int pattern);
    void ShowAreaStepover(bool show);
    void ShowCutVolume(bool show, Velkor::CamBuilder::MillCutParameters* cut);
    void ShowShortestTool(bool show);
    void ShowFinishPasses(int pattern);
};

} // namespace Velkor::CamUI
