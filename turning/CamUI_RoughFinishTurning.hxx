// The common dialog base of rough and finish turning, partial: so far it
// holds the turning cutting panels: the finish strategy (item 100), the
// finish direction (105), the faces/diameters sequence (140), the initial
// profile plunge (146), the trim planes and points, the corner controls, the
// spring passes, stop position, finish dwell, test cuts and the profile local
// return. The other items (cut regions, stock, profiles, clearances ...) and
// the preview come with the dialog's own issue.
#pragma once

#include "CamUI_RoughFinishTurning_SchemaRegistrant.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "turning/CamUI_TurningOperation.hxx"

#include <initializer_list>
#include <string>
#include <vector>

namespace Velkor::CamBuilder {
class RoughFinishTurningBuilder;
class TurnCutParameters;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class CamCiBaseComp;
class TurnEngageRetract;

class RoughFinishTurning : public TurningOperation {
    CAMUI_CLASS(RoughFinishTurning)
public:
    enum Item : int {
        FinishStrategyItem = 100,
        FinishDirectionItem = 105,
        MachiningSequenceItem = 140,
        InitialProfilePlungeItem = 146,
        AxialTrimPlane1Item = 114,
        AxialTrimPlane2Item = 115,
        RadialTrimPlane1Item = 119,
        RadialTrimPlane2Item = 120,
        TrimPoint1Item = 124,
        TrimPoint2Item = 125,
        CornerNormalItem = 129,
        CornerShallowItem = 130,
        CornerConcaveItem = 142,
        LocalReturnItem = 138,
        SpringPassesItem = 104,
        StopAtItem = 106,
        FinishDwellItem = 139,
        TestCutItem = 147,
        SecondaryTestCutItem = 148,
        CutRegionsItem = 111,
        CustomBoundaryItem = 112,
        PreviewItem = 116,
        CutFilletsItem = 101,
        FinishPassesItem = 103,
        OverlapItem = 107,
        RegionMachiningItem = 108,
        OmitReversalsItem = 110,
        IgnoreMinBoringDiaItem = 113,
        MinimumAreaItem = 117,
        ToleranceOffsetItem = 118,
        RegionSelectionItem = 121,
        ExtendItem = 122,
        SurfaceSensitivityItem = 123,
        FaceAnglesItem = 128,
        DiameterAnglesItem = 127,
        MinCutDepthItem = 131,
        MinCutLengthItem = 132,
        UndercutItem = 134,
        SafeClearanceItem = 137,
        ClearanceAnglesItem = 141,
        MaximumAreaItem = 143,
        AvoidanceUseItem = 5020,
        TolerancesItem = 4037,
        CutDepthItem = 102,
        LevelAngleItem = 109,
        BlankStockItem = 126,
        PartStockItem = 133,
        EngageProfileItem = 135,
        RetractProfileItem = 136,
        MinimumSizeItem = 144,
        MaximumSizeItem = 145,
    };
    // The finish strategies the stop position and the sequence depend on.
    static constexpr int AwayFromCorner = 5;
    static constexpr int FinishAll = 7;

    // Runs the "Cut Regions" sub-dialog; its answer.
    virtual int CutRegionsDialog();
    void UpdateAvoidancePanels() override;
    // Draws the trim geometry and the cut regions the parameter object computes.
    void DisplayPreview() override;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    // After a hijacked sub-dialog the local return's unbound limit units show its builder's.
    void on_hijack() override;

    Velkor::CamBuilder::RoughFinishTurningBuilder* GetRoughFinishTurningBuilder() const;
    // The builder's cutting parameters when they are turning ones, else null.
    Velkor::CamBuilder::TurnCutParameters* GetTurnCutParameters() const;

    TurnRoughFinishCutMethod* GetFinishStrategy() const { return m_cutMethod; }
    TurnRoughFinishDirection* GetFinishDirection() const { return m_direction; }
    TurnRoughFinishMachiningSequence* GetMachiningSequence() const { return m_machiningSequence; }
    InitialProfilePlunge* GetInitialProfilePlunge() const { return m_initialProfilePlunge; }
    TurnCornerControl* GetCornerNormal() const { return m_cornerNormal; }
    TurnCornerControl* GetCornerShallow() const { return m_cornerShallow; }
    TurnConcaveCornerControl* GetCornerConcave() const { return m_cornerConcave; }
    TurnTrimPlane* GetTrimPlane(int code) const;
    TurnTrimPoint* GetTrimPoint(int code) const;
    TurnRoughFinishLocalReturn* GetLocalReturn() const { return m_localReturn; }
    TurnRoughFinishSpringPasses* GetSpringPasses() const { return m_springPasses; }
    TurnRoughFinishStopAt* GetStopAt() const { return m_stopAt; }
    TurnRoughFinishDwell* GetFinishDwell() const { return m_finishDwell; }
    TurnRoughFinishTestCut* GetTestCut() const { return m_testCut; }
    TurnRoughFinishTestCut* GetSecondaryTestCut() const { return m_secondaryTestCut; }
    // The custom part boundary row (item 112): its "Edit" and "Display" buttons.
    Velkor::UICOMP_button* GetCustomBoundaryEdit() const { return m_customBoundaryDataSettingsButton; }
    Velkor::UICOMP_button* GetCustomBoundaryDisplay() const { return m_customBoundaryDataDisplay; }
    Velkor::UICOMP_group* GetCustomBoundaryGroup() const { return m_customBoundaryDataGroup; }
    Velkor::UICOMP_button* GetCutRegionsEdit() const { return m_cutRegionsEdit; }
    Velkor::UICOMP_button* GetCutRegionsDisplay() const { return m_cutRegionsDisplay; }
    Stepover* GetCutDepth() const { return m_cutDepth; }
    CutAngle* GetLevelAngle() const { return m_levelOrStepAngle; }
    Velkor::UICOMP_enum* GetMinimumSize() const { return m_minimumSizeMode; }
    Velkor::UICOMP_enum* GetMaximumSize() const { return m_maximumSizeMode; }
    InheritableToolDep* GetMinimumSizeAxial() const { return m_minimumSizeAxial; }
    InheritableToolDep* GetMinimumSizeRadial() const { return m_minimumSizeRadial; }
    InheritableToolDep* GetMaximumSizeAxial() const { return m_maximumSizeAxial; }
    InheritableToolDep* GetMaximumSizeRadial() const { return m_maximumSizeRadial; }
    InheritableDouble* GetPartStock(int which) const;
    TurnEngageRetract* GetEngageProfile() const;
    TurnEngageRetract* GetRetractProfile() const;
    InheritableDouble* GetBlankStock(int which) const;
    Velkor::UICOMP_toggle* GetOmitReversals() const { return m_omitReversals; }
    Velkor::UICOMP_enum* GetCutFillets() const { return m_filletsMode; }
    Velkor::UICOMP_enum* GetFinishPasses() const { return m_cutDepthAlternate; }
    Velkor::UICOMP_enum* GetOverlapMode() const { return m_overlapMode; }
    Velkor::UICOMP_double* GetOverlapDistance() const { return m_overlapDistance; }
    Velkor::UICOMP_double* GetOverlapPercentage() const { return m_overlapPercentage; }
    Velkor::UICOMP_enum* GetSurfaceSensitivity() const { return m_surfaceSensitivityMode; }
    Velkor::UICOMP_double* GetSurfaceSensitivityDistance() const { return m_surfaceSensitivityTolerance; }
    Velkor::UICOMP_enum* GetRegionSelection() const { return m_cutRegionSelectionMode; }
    PointVisual* GetRegionSelectionPoint() const { return m_cutRegionSelectionPoint; }
    Velkor::UICOMP_enum* GetRegionMachining() const { return m_regionMachining; }
    Velkor::UICOMP_enum* GetRegionSequence() const { return m_multipleCutRegions; }
    Velkor::UICOMP_enum* GetMinimumArea() const { return m_minimumArea; }
    Velkor::UICOMP_double* GetMinimumAreaSize() const { return m_minimumAreaDouble; }
    Velkor::UICOMP_enum* GetMaximumArea() const { return m_maximumAreaMode; }
    Velkor::UICOMP_double* GetMaximumAreaSize() const { return m_maximumArea; }
    Velkor::UICOMP_enum* GetExtendMode() const { return m_extendMode; }
    Velkor::UICOMP_group* GetOpenBoundaries() const { return m_regionsStartEndGrp; }
    Velkor::UICOMP_toggle* GetUndercut() const { return m_undercut; }
    Velkor::UICOMP_enum* GetMinCutDepth() const { return m_minCutDepthEnum; }
    Velkor::UICOMP_double* GetMinCutDepthDistance() const { return m_minCutDepthDouble; }
    Velkor::UICOMP_enum* GetMinCutLength() const { return m_minCutLengthEnum; }
    Velkor::UICOMP_double* GetMinCutLengthDistance() const { return m_minCutLengthDouble; }
    Velkor::UICOMP_toggle* GetAvoidanceForEngage() const { return m_avoidanceForAutomaticEngage; }
    Velkor::UICOMP_toggle* GetAvoidanceForRetract() const { return m_avoidanceForAutomaticRetract; }
    Velkor::UICOMP_toggle* GetAvoidanceForMinimumClearance() const { return m_avoidanceForMinimumClearance; }

    // The region messages collected for the preview so far, in order.
    static const std::vector<std::string>& CollectedRegionMessages();
    // The host's message callback of the region computation (always -2):
    // every batch is kept, each text without its four-character prefix; a
    // text with nothing after the prefix is left out.
    static int CollectRegionMessages(int count, const char* const* texts);

protected:
    // The finish strategy the cutting parameters hold, `otherwise` without them.
    int FinishStrategy(int otherwise) const;
    // The turning panels whose pictures the dialog shows while they have the focus.
    bool IsTurningPanel(const Velkor::OM::Object* child) const;
    // The finish dwell titled for this dialog's passes: the finish passes
    // here, the profile passes beside rough passes.
    virtual bool DwellAfterProfile() const { return false; }
    // The limit-unit menus of a local return panel, which are not bound, show its builder's modes.
    static void ShowLimitModes(TurnRoughFinishLocalReturn* panel);
    // A double field bound to `property` of `builder`, starting from the builder's value.
    static Velkor::UICOMP_double* BoundDouble(const char* label, Velkor::JAX_BASE_BUILDER* builder, const char* property);
    // The custom part boundary's "Edit" and "Display" buttons: the operation's
    // legacy editor and display; whether either had an event.
    bool CustomBoundaryButtons(void (*edit)(UI_PARAM_s*), void (*display)(UI_PARAM_s*));
    // Both buttons are sensitive exactly when the builder lets the boundary be edited.
    void SetCustomBoundarySensitivity();
    // Runs a sub-dialog's list on this dialog's builder: -3 without a
    // parameter object or builder, or for a list longer than the host's
    // 100 records (reported as the cutting or non-cutting list's).
    int RunTurningSubDialog(const ItemListWriter& items, bool nonCutting, const char* poolName, const char* title,
                            const char* cue, const char* helpContext);
    // The non-cutting sub-dialogs' pages of clearances, approach (the from
    // point's group titled `fromPointTitle`) and departure, and of more moves.
    static void AddClearanceTabs(ItemListWriter& list, const char* fromPointTitle);
    static void AddMoreTab(ItemListWriter& list);
    // The approach and departure path points show what their builders hold.
    void SyncAvoidancePathPoints();
    // How a subclass's update ends: this class's events, then every item's
    // sensitivity again once anything was handled.
    Velkor::OM::UpdateResult FinishSubclassUpdate(bool handled);

private:
    LayerComponents FinishComponents(int code) const;
    void CreateRegionWidgets(Velkor::CamBuilder::RoughFinishTurningBuilder* builder);
    void CreateCutWidgets(Velkor::CamBuilder::TurnCutParameters* cut);
    void CreateNonCuttingWidgets(Velkor::CamBuilder::RoughFinishTurningBuilder* builder);
    // The picture of one of this class's own plain widgets, null for none.
    const char* OwnWidgetImage(const Velkor::OM::Object* child) const;
    void SetRegionVisibility(int code);
    void CreateDepthAndStockWidgets(Velkor::CamBuilder::RoughFinishTurningBuilder* builder,
                                    Velkor::CamBuilder::TurnCutParameters* cut);
    // The picture of the cut-depth panel by its method.
    const char* CutDepthImage() const;
    void ShowTrimGeometry();
    void StopDynamicPreview();
    void CreateTurningPanels(Velkor::CamBuilder::RoughFinishTurningBuilder* builder,
                             Velkor::CamBuilder::TurnCutParameters* cut);
};

} // namespace Velkor::CamUI
