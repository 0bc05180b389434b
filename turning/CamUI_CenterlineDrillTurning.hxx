// The centerline drilling dialog: drilling along the spindle axis or beside
// it, its depth by distance, end point, cross hole, shoulder or countersink,
// chip removal with constant or variable increments, peck steps, the cycle
// and its output, the start and end points drawn on request, and the
// non-cutting moves run as a sub-dialog on the same builder.
#pragma once

#include "CamUI_CenterlineDrillTurning_SchemaRegistrant.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "turning/CamUI_TurningOperation.hxx"

namespace Velkor::CamBuilder {
class CenterlineDrillTurningBuilder;
}

namespace Velkor::CamUI {

class CenterlineDrillTurning : public TurningOperation {
    CAMUI_CLASS(CenterlineDrillTurning)
public:
    enum Item : int {
        EntranceDiameterItem = 1,
        DwellItem = 2,
        SpindleStopItem = 3,
        ChipRemovalItem = 4,
        StartPositionItem = 5,
        DepthItem = 6,
        DrillingLocationItem = 8,
        ReverseDirectionItem = 9,
        CycleItem = 11,
        ClearanceItem = 12,
        RetractItem = 13,
        StepsItem = 14,
        EngageItem = 15,
        DisplayStartEndItem = 16,
    };

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    void SetItemSensitivity(int code) override;
    int NonCuttingDialog() override;
    void UpdateAvoidancePanels() override;
    Velkor::OM::UpdateResult update() override;
    void focus_notify(Velkor::OM::Object* object, bool gained) override;
    // A specified start shown but never picked is what OK and Apply send.
    int on_apply() override;

    Velkor::CamBuilder::CenterlineDrillTurningBuilder* GetCenterlineDrillBuilder() const;
    InheritableDouble* GetEntranceDiameter() const { return m_entranceDiameter; }
    Velkor::UICOMP_enum* GetDwellModes() const { return m_dwellModes; }
    InheritableDouble* GetDwellValue() const { return m_dwellValue; }
    Velkor::UICOMP_enum* GetSpindleStop() const { return m_spindleStop; }
    Velkor::UICOMP_enum* GetStartPositionMode() const { return m_startPositionMode; }
    PointVisual* GetStartPositionSpecifyPoint() const { return m_startPositionSpecifyPoint; }
    Velkor::UICOMP_enum* GetDepthOption() const { return m_depthOption; }
    InheritableDouble* GetDepthDistance() const { return m_depthDistance; }
    PointVisual* GetEndPoint() const { return m_endPoint; }
    InheritableDouble* GetCrossHoleDiameter() const { return m_crossHoleDiameter; }
    InheritableDouble* GetCrossHoleDistance() const { return m_crossHoleDistance; }
    InheritableDouble* GetCrossHoleAngle() const { return m_crossHoleAngle; }
    Velkor::UICOMP_selection* GetCrossHoleCircle() const { return m_crossHoleCircle; }
    Velkor::UICOMP_toggle* GetBreakThroughFlag() const { return m_breakThroughFlag; }
    InheritableDouble* GetBreakThroughDistance() const { return m_breakThroughDistance; }
    Velkor::UICOMP_enum* GetDrillingLocationMode() const { return m_drillingLocationMode; }
    InheritableDouble* GetOffCenterDistance() const { return m_offCenterDistance; }
    Velkor::UICOMP_toggle* GetReverseDirection() const { return m_reverseDirection; }
    Velkor::UICOMP_enum* GetIncrementType() const { return m_incrementType; }
    InheritableDouble* GetConstantIncrement() const { return m_constantIncrement; }
    InheritableDouble* GetSafeOrDepartureDistance() const { return m_safeOrDepartureDistance; }
    InheritableDouble* GetRepositionDistance() const { return m_repositionDistance; }
    CenterlineDrillVariableIncrementList* GetVariableIncrementList() const { return m_variableIncrementList; }
    Velkor::UICOMP_group* GetChipRemovalGroup() const { return m_chipRemovalGroup; }
    InheritableDouble* GetStep() const { return m_step; }
    InheritableDouble* GetStepModifier1() const { return m_stepModifier1; }
    InheritableDouble* GetStepModifier2() const { return m_stepModifier2; }
    Velkor::UICOMP_group* GetStepGroup() const { return m_stepGroup; }
    Velkor::UICOMP_enum* GetCycle() const { return m_cycle; }
    Velkor::UICOMP_enum* GetOutputOption() const { return m_outputOption; }
    InheritableDouble* GetClearanceDistance() const { return m_clearanceDistance; }
    InheritableDouble* GetEngageDistance() const { return m_engageDistance; }
    Velkor::UICOMP_enum* GetFinalRetractType() const { return m_finalRetractType; }
    InheritableDouble* GetFinalRetractDistance() const { return m_finalRetractDistance; }
    InheritableDouble* GetCenterlineRetractDistance() const { return m_centerlineRetractDistance; }
    Velkor::UICOMP_button* GetDisplayStartEnd() const { return m_displayStartEnd; }
    // The non-cutting sub-dialog's list.
    static ItemListWriter NonCuttingItems();
    // Whether the variable increments are in use and so validated on commit:
    // a deep or break-chip cycle, simulated, with variable increments.
    static bool ValidatesVariableIncrements(int cycle, int outputOption, int incrementType);

private:
    LayerComponents DrillComponents(int code) const;
    void CreateDrillWidgets(Velkor::CamBuilder::CenterlineDrillTurningBuilder* builder);
    void CreatePointWidgets(Velkor::CamBuilder::CenterlineDrillTurningBuilder* builder);
    void CreateChipRemovalWidgets(Velkor::CamBuilder::CenterlineDrillTurningBuilder* builder);
    void SetDepthVisibility(const Velkor::CamBuilder::CenterlineDrillTurningBuilder& builder);
    void SetChipRemovalVisibility(const Velkor::CamBuilder::CenterlineDrillTurningBuilder& builder);
    // The variable increments' builder validates on commit only while in use.
    void SetIncrementValidation(Velkor::CamBuilder::CenterlineDrillTurningBuilder& builder);
    // Commits the builder with validation skipped (a refusal is reported).
    void CommitSkippingValidation();
    // A new cross-hole circle picked goes to the builder; whether the
    // selection had the event.
    bool TakeCrossHoleCircle();
    // A specified start the field shows but the builder does not hold (the
    // automatic start it opens on) goes to the builder, so OK sends what is seen.
    void SendShownStartPoint();
};

} // namespace Velkor::CamUI
