// The operation-dialog base of every turning operation: the items all
// turning dialogs share (save layout, IPW update, tool holder orientation,
// tracking point, machine cycle and motion output, the turning avoidance
// panels with the direct-motion toggles, cutter compensation), their
// visibility by kind of turning operation, pictures and events, the turning
// feeds dialog, and the host's 2-D turning workpiece display around a
// generation.
#pragma once

#include <initializer_list>

#include "CamUI_TurningOperation_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class NcmTurningBuilder;
class TurningOperationBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class CamCiBaseComp;
class ItemListWriter;

class TurningOperation : public Operation {
    CAMUI_CLASS(TurningOperation)
public:
    enum Item : int {
        LayoutItem = 4071,
        CutcomItem = 4246,
        AvoidanceFromItem = 5001,
        AvoidanceStartItem = 5002,
        AvoidanceApproachItem = 5003,
        AvoidanceStartOfEngageItem = 5004,
        AvoidanceDepartureItem = 5005,
        AvoidanceReturnItem = 5006,
        AvoidanceGohomeItem = 5007,
        AvoidanceClearanceItem = 5013,
        DirectMotionItem = 5019,
        MotionOutputItem = 6003,
        MachineCycleItem = 6005,
        FlipToolItem = 6008,
        ReorientToolItem = 6009,
        TrackingItem = 6010,
        UpdateIpwItem = 6024,
        CuttingItem = 6026,
        NonCuttingItem = 6027,
        RotateTrackingItem = 6028,
    };
    // "Motion Output" choices.
    enum MotionOutput : int { LinearOnly = 0, Circular = 1, MachineCycleOutput = 2 };

    // A picture key of the tool-holder rose for an angle in degrees.
    virtual const char* GetRosePictureName(double angle);
    // Each present avoidance panel redraws what it shows.
    virtual void UpdateAvoidancePanels();
    // Labels the approach and departure path points.
    virtual void UpdateAvoidancePathDisplay();

    void SetDialogSensitivity() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int FeedrateDialog() override;
    void PreGenerateToolPath() override;
    void PostGenerateToolPath() override;
    void* GetGenerateCallback(GenerateCallback* out) override;

    Velkor::CamBuilder::TurningOperationBuilder* GetTurningOperationBuilder() const;
    Cutcom* GetCutcom() const { return m_cutcom; }
    LayoutCi* GetParamLayout() const { return m_paramLayout; }
    Velkor::UICOMP_toggle* GetUpdateIpw() const;
    Velkor::UICOMP_toggle* GetReorientTool() const { return m_machReorientTool; }
    InheritableDouble* GetToolOrientAngle() const { return m_machToolOrientAngle; }
    Velkor::UICOMP_toggle* GetRotateTrackingPoint() const { return m_rotateTrackingPoint; }
    Velkor::UICOMP_button* GetCuttingButton() const { return m_cuttingTurn; }
    Velkor::UICOMP_button* GetNonCuttingButton() const { return m_nonCuttingTurn; }
    Velkor::UICOMP_button* GetTrackPoint() const { return m_trackPoint; }
    Velkor::UICOMP_toggle* GetFlipTool() const { return m_aAxis; }
    Velkor::UICOMP_toggle* GetMachineCycle() const { return m_machCycle; }
    Velkor::UICOMP_string* GetAdditionalCommands() const { return m_additionalCommands; }
    Velkor::UICOMP_enum* GetMotionOutput() const { return m_motionOutput; }
    Velkor::UICOMP_string* GetSubroutineName() const { return m_machineCycleSubroutineName; }
    TurnAvoidanceFrom* GetAvoidanceFrom() const { return m_avoidanceFrom; }
    TurnAvoidanceStart* GetAvoidanceStart() const { return m_avoidanceStart; }
    TurnAvoidanceStartOfEngage* GetAvoidanceStartOfEngage() const { return m_avoidanceStartOfEngage; }
    TurnAvoidanceDeparture* GetAvoidanceDeparture() const { return m_avoidanceDeparture; }
    TurnAvoidanceReturn* GetAvoidanceReturn() const { return m_avoidanceReturn; }
    TurnAvoidanceGohome* GetAvoidanceGohome() const { return m_avoidanceGohome; }
    TurnAvoidanceApproach* GetAvoidanceApproach() const { return m_avoidanceApproach; }
    TurnAvoidanceClearance* GetAvoidanceClearance() const { return m_avoidanceClearance; }
    Velkor::UICOMP_toggle* GetToStartOfEngage() const { return m_avoidanceToStartOfEngage; }
    Velkor::UICOMP_toggle* GetBetweenRegions() const { return m_avoidanceBetweenRegions; }
    Velkor::UICOMP_toggle* GetAfterLastRetract() const { return m_avoidanceAfterLastRetract; }

    // The generation callback the dialog hands the host: the legacy object's
    // operation steps on, then the 2-D workpiece shows when preferred.
    static int TurningGenerationCallback(int reason, void* callData, void* clientData);

protected:
    // A focused turning panel's picture ("" while it has none).
    static const char* PanelImage(const CamCiBaseComp* panel);
    Velkor::CamBuilder::NcmTurningBuilder* GetNcmTurningBuilder() const;
    // The kind of turning operation: the parameter object of that class itself.
    bool IsOperationOf(int classId) const;
    // An option menu and a toggle bound to `property` of `builder`, starting
    // from `value` (the menu) or the builder's flag.
    static Velkor::UICOMP_enum* BoundEnum(const char* label, std::initializer_list<const char*> choices, int value,
                                          Velkor::JAX_BASE_BUILDER* builder, const char* property);
    static Velkor::UICOMP_toggle* BoundToggle(const char* label, Velkor::JAX_BASE_BUILDER* builder, const char* property);
    // Threading and centerline drilling restrict the avoidance motions.
    bool RestrictsAvoidanceMotions() const;
    // The "Approach" and "Departure" tabs of every turning non-cutting
    // sub-dialog; only the from point's group title differs by dialog.
    static void AddApproachDepartureTabs(ItemListWriter& list, const char* fromPointTitle);

private:
    LayerComponents TurningComponents(int code) const;
    void CreateOperationWidgets(Velkor::CamBuilder::TurningOperationBuilder* builder);
    void CreateAvoidanceWidgets(Velkor::CamBuilder::NcmTurningBuilder* ncm);
    void SetMachineCycleVisibility();
    // Commits the operation builder skipping validation (a refusal is
    // reported) and redraws the avoidance panels.
    void CommitHolderChange();
    void RewriteHolderAngle();
    // False when the tracking selection stopped on an error.
    bool SelectTracking();
};

} // namespace Velkor::CamUI
