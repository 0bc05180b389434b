// The "Simulation Control Panel": what a machine simulation of the selected
// operations, or of an NC program file, shows while it runs, with its VCR.
// The simulation writes into the blocks through the panel's listeners.
#pragma once

#include <optional>
#include <vector>

#include "navis/Navigation.hxx"
#include "simpanel/Ticker.hxx"
#include "simulo/ControlPanel.hxx"

enum JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType : int;

namespace Velkor::CamBuilder {
class IsvControlPanelBuilder;
}
namespace Velkor::Sim {
class SimManager;
}

#include "CamUI_IsvControlPanel_SchemaRegistrant.hxx"
#include "frameset/Resetter.hxx"
#include "frameset/UICOMP.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_IsvAnimationSettings.hxx"
#include "simulation/CamUI_IsvCoordinate.hxx"
#include "simulation/CamUI_IsvDetails.hxx"
#include "simulation/CamUI_IsvNcProgram.hxx"
#include "simulation/CamUI_IsvStatus.hxx"
#include "simulation/CamUI_IsvUserItems.hxx"
#include "simulation/CamUI_SimDebug.hxx"

namespace Velkor::CamUI {

class IsvStopGoListener;
class StatusSetter;
class DetailsMessageAdder;
class NcProgramViewer;
class ProgramMenuStack;
class UpdateDisplayListener;
class UserItemSetter;
class CancelableTempBlankDlg;
class OntNodeHighlighter;

class IsvControlPanel : public Velkor::UICOMP, public Velkor::UI::FW::IResetter {
    CAMUI_CLASS(IsvControlPanel)
public:
    // The visualization choice all panels share: -1 until a panel is known.
    static int RememberedVisualization();
    static void ForgetVisualization();

    IsvStatus* GetStatus() const { return m_status; }
    IsvCoordinate* GetCoordinate() const { return m_coordinate; }
    IsvNcProgram* GetNcProgram() const { return m_ncProgram; }
    IsvDetails* GetDetails() const { return m_details; }
    IsvUserItems* GetUserItems() const { return m_userItems; }
    IsvAnimationSettings* GetSettings() const { return m_animationSettings; }
    Animation* GetAnimation() const { return m_animation; }
    Animation* GetMachineControlAnimation() const { return m_machineControlAnimation; }
    SimDebug* GetDebug() const { return m_debug; }
    int GetLastVcrAction() const { return m_lastVcrAction; }

    // The dialog's Reset.
    bool ResetToDefaults() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    const char* ask_help_context() override;
    void set_default_configuration() override;

private:
    friend class IsvStopGoListener;
    friend class UpdateDisplayListener;
    friend class CancelableTempBlankDlg;

    Velkor::CamBuilder::IsvControlPanelBuilder* PanelBuilder() const;
    Velkor::Sim::SimManager* Manager() const;
    bool TrxlControl() const;
    bool IsInspectionRun() const;
    int ChooseVisualizationType();
    JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType MachineCodeType() const;
    bool OpenNcProgramFile(char* path);
    void CreateBuilder(Velkor::OM::tag_t part);
    static std::vector<Velkor::OM::tag_t> CollectSelectedOperations(UI_ONT_navigator_s* navigator);
    void CreateBlocks();
    void CreateListeners();
    void ConnectToSimManager();
    void SyncWithSimulationOptions();
    void RefreshStatusItems();
    void ResetNcProgram();
    void ReportIpwTranslucency();
    void ApplyCustomerDefaults();
    void Disconnect();
    // The manager rebuilt, its driver type changed first when one is given
    // (the VCR halted before or after that); false when the host refused or
    // raised (the mode shows what the builder holds).
    bool RebuildManager(std::optional<int> type, bool haltFirst);
    // In simulation debugging, the panel's requests go through the journal.
    template <class... Values>
    int Journal(int operation, Values... values);
    int RequestDriverType(int type);
    int RequestRebuild();
    int RequestSpeed(int speed);
    int RequestNcReset(int operation);
    void ChangeSpeed(Animation* block);
    void ShowHeldMode();
    void JournalStopTime(const char* button);
    void StopRun(const char* button, Animation* block, VCR_dialog_items_e next);
    void JournalLastVcrAction();
    void ShowDebugDriverType(bool machineCode);
    void SaveNavigatorSelection();
    void RestoreNavigatorSelection();
    void FallBackToToolPath();
    bool ShowsIpw() const;
    void SetDefaultVcrButton(bool playing);
    void SetControlsEnabled(bool enabled);
    void SetIpwAnalysisSensitivity(bool sensitive);
    void SetShowIpwSensitivity(bool sensitive);
    Velkor::OM::UpdateResult UpdateStandardBlock();
    Velkor::OM::UpdateResult UpdateMachineControlBlock();
    static void OnDisplayRefresh(void* panel);

    // The run's navigator, taken at init; none for an NC program run.
    UI_ONT_navigator_s* m_navigator = nullptr;
};

} // namespace Velkor::CamUI
