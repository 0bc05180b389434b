// The rough turning dialog: the rough and finish base with the rough
// strategy and everything that follows it (cut depth, reversals, ramping,
// cleanup, level depth, first plunge, chip control, profiling, dwell,
// relief plunge and cut, the nine engage and retract moves and the rough
// local return), its strategy-built cutting and non-cutting sub-dialogs, and
// per family of strategies the cut-depth method the user chose last.
#pragma once

#include <cstdint>

#include "CamUI_RoughTurning_SchemaRegistrant.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "turning/CamUI_RoughFinishTurning.hxx"

namespace Velkor::CamBuilder {
class RoughTurningBuilder;
class NcmTurnRoughBuilder;
class PostEventsCiBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class ReliefCut;

class RoughTurning : public RoughFinishTurning {
    CAMUI_CLASS(RoughTurning)
public:
    enum Item : int {
        RoughStrategyItem = 0,
        RoughCutDepthItem = 1,
        FirstPlungeItem = 3,
        ChipControlItem = 4,
        ReversalModeItem = 5,
        RoughDirectionItem = 6,
        CleanupItem = 7,
        AdditionalProfilingItem = 8,
        RampingModeItem = 14,
        MultiRampItem = 15,
        OmitLastPassItem = 16,
        LevelDepthItem = 17,
        CleanupControlItem = 19,
        LevelAnglesItem = 20,
        SteepAnglesItem = 21,
        CutConnectionItem = 22,
        ProfileCutRegionsItem = 23,
        ProfileStockItem = 24,
        ReliefPlungeItem = 25,
        CutDwellItem = 26,
        SafeDistanceItem = 27,
        EngageLevelBlankItem = 28,
        EngageLevelPartItem = 29,
        EngageLevelSafeItem = 30,
        EngagePlungeItem = 31,
        EngageFirstPlungeItem = 32,
        RetractLevelBlankItem = 33,
        RetractLevelPartItem = 34,
        RetractPlungeItem = 35,
        RetractFirstPlungeItem = 36,
        RoughLocalReturnItem = 37,
        ReliefCutItem = 38,
    };
    // The families of rough strategies, in the order the cut-depth memory keeps them.
    enum Family : int { LinearFamily, RampingFamily, ContourFamily, PlungeFamily, Families };
    // The cut-depth method every family starts with.
    static constexpr std::int32_t DefaultCutDepthMethod = 8;

    // A new rough strategy: the non-cutting moves follow it and the cut
    // depth takes the method last used in its family.
    virtual void CutMethodChanged();

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int CuttingDialog() override;
    int NonCuttingDialog() override;
    void UpdateAvoidancePanels() override;

    Velkor::CamBuilder::RoughTurningBuilder* GetRoughTurningBuilder() const;

    // The item lists of the two sub-dialogs for rough strategy `strategy`.
    static ItemListWriter CuttingItems(int strategy);
    static ItemListWriter NonCuttingItems(int strategy);
    // The cut-depth methods offered with `strategy` (0 for none).
    static int CutDepthTypes(int strategy);
    // The family of `strategy`, -1 outside 0-9.
    static int FamilyOf(int strategy);
    // The cut-depth panel offers the methods of `strategy`.
    static void SetCutDepthTypes(Stepover* panel, int strategy);
    // The four remembered methods in the data object, null without them.
    std::int32_t* GetCutDepthMemory() const;
    // The profile local return takes every setting of the rough one.
    void CopyRoughLocalReturn();
    // The target's events become a copy of the source's; the target's own
    // events object, unless it is the source's, is deleted.
    static void CopyPathEvents(Velkor::CamBuilder::PostEventsCiBuilder* source,
                               Velkor::CamBuilder::PostEventsCiBuilder* target);

    TurnRoughCutMethod* GetRoughStrategy() const { return m_roughCutMethod; }
    TurnRoughFinishDirection* GetRoughDirection() const { return m_roughDirection; }
    TurnRoughRampingMode* GetRampingMode() const { return m_rampingMode; }
    TurnRoughFirstPlunge* GetFirstPlunge() const { return m_firstPlunge; }
    Velkor::UICOMP_toggle* GetAdditionalProfiling() const { return m_additionalProfiling; }
    TurnRoughFinishLocalReturn* GetRoughLocalReturn() const { return m_roughLocalReturn; }
    Stepover* GetRoughCutDepth() const { return m_roughStepover; }
    Velkor::UICOMP_enum* GetReversalMode() const { return m_reversalMode; }
    Velkor::UICOMP_enum* GetMultiRampPattern() const { return m_multiRampPattern; }
    InheritableDouble* GetMaxRampLength() const { return m_maxRampLength; }
    Velkor::UICOMP_enum* GetCleanup() const { return m_cleanupMode; }
    Velkor::UICOMP_toggle* GetOmitLastPass() const { return m_omitLastPass; }
    Velkor::UICOMP_enum* GetLevelDepthMode() const { return m_levelDepthMode; }
    Velkor::UICOMP_double* GetLevelDepth() const { return m_levelDepth; }
    Velkor::UICOMP_enum* GetChipControlMode() const { return m_chipControlModeOption; }
    InheritableDouble* GetChipControlConstantIncrement() const { return m_chipControlConstantIncrement; }
    InheritableDouble* GetChipControlDepartureDistance() const { return m_chipControlDepartureDistance; }
    Velkor::OM::Object* GetChipControlVariableIncrement() const { return m_chipControlVariableIncrement; }
    Velkor::UICOMP_toggle* GetChipControlFirstPlungeOnly() const { return m_chipControlFirstPlungeOnly; }
    Velkor::UICOMP_enum* GetProfileCutRegions() const { return m_profileCutRegions; }
    Velkor::UICOMP_enum* GetCleanupControl() const { return m_cleanupControl; }
    Velkor::UICOMP_enum* GetCutConnection() const { return m_cutConnection; }
    Velkor::UICOMP_enum* GetCutDwellMode() const { return m_dwellModes; }
    Velkor::UICOMP_double* GetDwellTime() const { return m_dwellTime; }
    Velkor::UICOMP_double* GetDwellRevolutions() const { return m_dwellRevolutions; }
    Velkor::UICOMP_enum* GetReliefPlungeMode() const { return m_reliefPlungeModes; }
    Velkor::UICOMP_double* GetReliefPlungeDistance() const { return m_reliefPlungeDistanceValue; }
    Velkor::UICOMP_enum* GetReliefPlungeUnit() const { return m_reliefPlungeDistanceUnit; }
    ReliefCut* GetReliefCut() const;
    Velkor::UICOMP_double* GetSafeDistance() const { return m_safeDistance; }
    // The engage or retract panel of item 28-36, null for others or when absent.
    TurnEngageRetract* GetEngageRetractPanel(int code) const;

protected:
    bool DwellAfterProfile() const override { return true; }

private:
    LayerComponents RoughComponents(int code) const;
    int RoughStrategy() const;
    bool ProfilingOn() const;
    void CreateStrategyWidgets(Velkor::CamBuilder::RoughTurningBuilder* builder);
    void CreateChipControlWidgets(Velkor::CamBuilder::RoughTurningBuilder* builder);
    void CreateProfileWidgets(Velkor::CamBuilder::RoughTurningBuilder* builder);
    void CreateNonCuttingPanels(Velkor::CamBuilder::NcmTurnRoughBuilder* ncm);
    void CreateRoughCutDepth(Velkor::CamBuilder::RoughTurningBuilder* builder);
    void CreateCutDepthMemory();
    void SetChipControlVisibility(int strategy);
    void SetMultiRampVisibility(int strategy);
    void SetRoughCutDepthSensitivity(int strategy);
    const char* RoughWidgetImage(const Velkor::OM::Object* child) const;
    // The remembered cut-depth methods: the old strategy's family keeps
    // the method shown, the new one's comes back.
    void RestoreCutDepthMethod(int strategy);
    // The profile local return takes every setting of the rough one when its
    // reset button was pressed; whether the panel had an event.
    bool ResetProfileLocalReturn();
    // Safe distances of the level-blank, plunge and first-plunge engages: one written, all three.
    bool ShareEngageSafeDistance();
    void FocusRetractProfilePoint();
};

} // namespace Velkor::CamUI
