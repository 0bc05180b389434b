/*
 * Runs a simulation control panel. It makes a builder for selected operations, an NC program or an
 * inspection program, creates the child blocks and links them to the builder's SimManager through
 * small listener objects. Button events go from update() to the builder, directly or through the
 * journal while debugging is on; in the other direction the simulation calls the listeners, which
 * switch controls and fill the status, details and program blocks. A rebuild replaces the manager,
 * so the listeners have to be connected again after it. Disconnect takes them out of the manager
 * before deleting them.
 */
#include "simulation/CamUI_IsvControlPanel.hxx"

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "artisan/IsvControlPanelBuilder.hxx"
#include "artisan/SimDebugBuilder.hxx"
#include "forma/FileBox.hxx"
#include "frameset/Framework.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Setup.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/Navigation.hxx"
#include "navis/Rings.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/CamSetup.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using ControlBuilder = Velkor::CamBuilder::IsvControlPanelBuilder;

constexpr int PanelNotCreated = 690029;
constexpr int InspectionProgram = 3;
// Three numberings meet in this panel and must not be mixed. The tool path is 2 as the builder's
// type, 1 as the remembered choice and 0 as the mode of the animation block; machine code is type
// 0 or 1, choice 2 and mode 1.
constexpr JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType ToolPathType{2};
constexpr int ToolPathChoice = 1;
constexpr int MachineCodeChoice = 2;
constexpr int ToolPathMode = 0;
constexpr int MachineCodeMode = 1;
constexpr int PanelReplayMode = 2;
constexpr SV_step_dir_t Forward{1};
constexpr SV_step_dir_t Backward{2};
constexpr int PanelNcFileType = 35;
constexpr int PanelPathSize = 512;
// Must equal the number of blocks that ask_dialog_items lists.
constexpr int ControlPanelItemCount = 9;
// "Part": the journal object of a part (the part's tag, then the answer).
constexpr int PartJournalObjectOperation = 1;
// The operations of "SIM.IsvControlPanelBuilder" the panel journals while
// simulation debugging is on (the builder's tag first).
constexpr int PanelDriverTypeOperation = 1;
constexpr int PanelRebuildOperation = 2;
constexpr int PanelSpeedOperation = 3;
constexpr int PanelNcResetOperation = 4;
constexpr int PanelNcPartResetOperation = 5;
constexpr int PanelNcFastResetOperation = 6;
constexpr int PanelStopTimeOperation = 7;
constexpr int PanelPlayedToEndOperation = 8;
// Rewind, step backward, reverse play, step, forward: 10 to 14.
constexpr int PanelFirstVcrActionOperation = 10;
// The debug builder's tag (the answer).
constexpr int PanelDebugBuilderOperation = 26;
// "SIM.KinematicConfigurator": a control-panel builder of operations (part,
// type, count, each operation's tag, the answer), or of an NC program file
// (part, type, file name, the answer).
// (50 and 51: the junction and axis builders own 1 and 2.)
constexpr int ConfiguratorOperationsBuilder = 50;
constexpr int ConfiguratorFileBuilder = 51;
// "SIM.SimDebugBuilder": the driver of machine-code simulation.
constexpr int DebugDriverTypeOperation = 1;

// Process-wide: the kind of simulation the last panel ran.
int rememberedPanelVisualization = -1;

[[noreturn]] void RaisePanelNotCreated(int line)
{
    ERROR_raise("CamUI_IsvControlPanel", line, PanelNotCreated, "%s", ERROR_decode(PanelNotCreated));
}

// Simulation debugging makes the builder through the journal, so that a recorded session makes it again.
ControlBuilder* ConfiguratorBuilder(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    // The address of the answer goes in as the last argument, after those of the caller, and the
    // call fills it. A refusal gives null, which leaves the panel without a builder and makes
    // implement_init raise.
    Velkor::OM::tag_t tag = 0;
    arguments.emplace_back(&tag);
    if (Velkor::JAM::ClassInitializer::GetJournalledInterface("SIM.KinematicConfigurator")
            ->Call(operation, std::move(arguments)) != 0)
        return nullptr;
    return dynamic_cast<ControlBuilder*>(OM_ask_object_of_tag(tag));
}

ControlBuilder* CreateFileBuilder(Velkor::OM::tag_t part, int type, int kind, const char* file)
{
    if (IsSimulationDebugActive())
        return ConfiguratorBuilder(ConfiguratorFileBuilder, {part, type, file});
    return Velkor::CamBuilder::IsvControlPanelBuilderFactory::Create(part, type, 0, nullptr, kind, file);
}

} // namespace

// Puts the builder's tag in front, so callers pass just what follows it. The answer is the host's
// code, 0 when accepted. An operation that answers with a value gets the address of a variable as
// its last argument.
template <class... Values>
int IsvControlPanel::Journal(int operation, Values... values)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface("SIM.IsvControlPanelBuilder")
        ->Call(operation, {OM_ask_object_tag(PanelBuilder()), values...});
}

// The simulation runs, pauses and ends.
class IsvStopGoListener final : public Velkor::Sim::IStopGoListener {
public:
    explicit IsvStopGoListener(IsvControlPanel* panel) : m_panel(panel) {}
    void OnStopped() override;
    void OnStarted() override;
    void OnEnded() override;

private:
    IsvControlPanel* m_panel;
};

// Looks the row up by name on each call. Without the status block, with an unknown name (row -1)
// or with no label in the row, the text is dropped; a null text empties the label.
// RefreshStatusItems uses a local one to reset the rows.
class StatusSetter final : public Velkor::Sim::IStatusSetter {
public:
    explicit StatusSetter(IsvControlPanel* panel) : m_panel(panel) {}
    void SetStatus(const char* name, const char* text) override
    {
        IsvStatus* status = m_panel->GetStatus();
        const int row = status ? status->FindRow(name) : -1;
        if (Velkor::UICOMP_label* label = row < 0 ? nullptr : status->RowLabel(row))
            label->set_label(text ? text : "");
    }

private:
    IsvControlPanel* m_panel;
};

// The other overloads all end in InsertMessage with a C string and a position, where the plain
// additions pass -1. The block is asked for on each call, so a message that comes while the panel
// has no details block is dropped.
class DetailsMessageAdder final : public Velkor::Sim::IMessageAdder {
public:
    explicit DetailsMessageAdder(IsvControlPanel* panel) : m_panel(panel) {}
    void AddMessage(const char* text) override { InsertMessage(text, -1); }
    void AddMessage(const std::string& text) override { InsertMessage(text.c_str(), -1); }
    void InsertMessage(const std::string& text, int position) override { InsertMessage(text.c_str(), position); }
    void InsertMessage(const char* text, int position) override
    {
        if (IsvDetails* details = m_panel->GetDetails())
            details->InsertMessage(text, position);
    }
    void SelectMessage(int index) override
    {
        if (IsvDetails* details = m_panel->GetDetails())
            details->SelectMessage(index);
    }

private:
    IsvControlPanel* m_panel;
};

// Brings the coordinates and the time up to date when the VCR reports a display update. The blocks
// are read from the panel on each call, so a missing one is passed over.
class UpdateDisplayListener final : public Velkor::Sim::IUpdateDisplayListener {
public:
    explicit UpdateDisplayListener(IsvControlPanel* panel) : m_panel(panel) {}
    void OnUpdateDisplay() override
    {
        if (m_panel->m_coordinate)
            m_panel->m_coordinate->Redraw();
        if (m_panel->m_status)
            m_panel->m_status->UpdateTime();
    }

private:
    IsvControlPanel* m_panel;
};

// Hands the simulation's requests to the panel's program block. Without a block the questions get
// neutral answers, namely 0 lines, highlighted line -1 and stack level 0, and the changes do
// nothing.
class NcProgramViewer final : public Velkor::Sim::INcProgramViewer {
public:
    explicit NcProgramViewer(IsvControlPanel* panel) : m_panel(panel) {}
    int GetLineCount() override { return Block() ? Block()->GetLineCount() : 0; }
    int GetHighlightedLine() override { return Block() ? Block()->GetHighlightedLine() : -1; }
    int GetStackLevel() override { return Block() ? Block()->GetStackLevel() : 0; }
    void SetStackLevel(int level) override
    {
        if (Block())
            Block()->SetStackLevel(level);
    }
    void AddLine(const char* text) override
    {
        if (Block())
            Block()->AddLine(text);
    }
    void ClearLines() override
    {
        if (Block())
            Block()->ClearLines();
    }
    void RemoveFirstLines(int count) override
    {
        if (Block())
            Block()->RemoveFirstLines(count);
    }
    void HighlightLine(int line) override
    {
        if (Block())
            Block()->HighlightLine(line);
    }
    void RefreshVariables() override
    {
        if (Block())
            Block()->RefreshVariables();
    }

private:
    IsvNcProgram* Block() const { return m_panel->GetNcProgram(); }
    IsvControlPanel* m_panel;
};

class ProgramMenuStack final : public Velkor::Sim::IProgramMenuStack {
public:
    explicit ProgramMenuStack(IsvControlPanel* panel) : m_panel(panel) {}
    // The block keeps an inspection run's stack as it is and rebuilds "Current" itself.
    void Push(const char* name) override
    {
        if (IsvNcProgram* block = m_panel->GetNcProgram())
            block->Push(name);
    }
    void Pop() override
    {
        if (IsvNcProgram* block = m_panel->GetNcProgram())
            block->Pop();
    }

private:
    IsvControlPanel* m_panel;
};

// Passes a user item on to the panel's block if there is one. CreateListeners makes this setter
// only when the simulation is not based on CSE.
class UserItemSetter final : public Velkor::Sim::IUserItemSetter {
public:
    explicit UserItemSetter(IsvControlPanel* panel) : m_panel(panel) {}
    void SetUserItem(const char* identifier, const char* attributes) override
    {
        if (IsvUserItems* items = m_panel->GetUserItems())
            items->SetUserItem(identifier, attributes);
    }

private:
    IsvControlPanel* m_panel;
};

// Keeps at most one node highlighted through this object, by remembering the last. The nodes
// belong to the navigator and are only referred to.
class OntNodeHighlighter final : public Velkor::Sim::IOntNodeHighlighter {
public:
    explicit OntNodeHighlighter(UI_ONT_navigator_s* navigator) : m_navigator(navigator) {}
    void Highlight(UI_ONT_node_s* node) override
    {
        // The old node is cleared before the new one is taken, so a null node simply removes the
        // highlight. Disconnect uses that before it deletes this object.
        if (m_highlighted)
            UI_ONT_dehighlight_node(m_navigator, m_highlighted);
        m_highlighted = node;
        if (node)
            UI_ONT_highlight_node(m_navigator, node);
    }

private:
    UI_ONT_navigator_s* m_navigator;
    UI_ONT_node_s* m_highlighted = nullptr;
};

// Both ways of acquiring information go straight to the base class. What this class adds is the
// cancel, which leaves its mark in the manager's state.
class CancelableTempBlankDlg final : public Velkor::UiSim::TempBlankDlg {
public:
    explicit CancelableTempBlankDlg(IsvControlPanel* panel) : m_panel(panel) {}
    int AcquireInfo(const Velkor::OM::tag_t* operations, int count) override
    {
        return TempBlankDlg::AcquireInfo(operations, count);
    }
    int AcquireInfo(Velkor::OM::tag_t operation) override { return TempBlankDlg::AcquireInfo(operation); }
    void Cancel() override
    {
        if (Velkor::Sim::SimManager* manager = m_panel->Manager())
            manager->m_state = -3;
    }

private:
    IsvControlPanel* m_panel;
};

void IsvStopGoListener::OnStopped()
{
    m_panel->SetControlsEnabled(true);
    Velkor::Sim::SimManager* manager = m_panel->Manager();
    // The analysis buttons come back only if the options ask for an IPW, the run is no inspection,
    // and the IPW both exists and is available.
    if (manager && manager->GetVcr()->GetOptions()->ipw && !m_panel->IsInspectionRun()) {
        Velkor::Sim::SimVcr* vcr = manager->GetVcr();
        m_panel->SetIpwAnalysisSensitivity(vcr->GetIpwCore()->HasIpw() && manager->IsIpwAvailable());
        if (m_panel->TrxlControl())
            m_panel->m_machineControlAnimation->SetButtonSensitivity(true, ANIMATION_RESET_PART);
    }
    // A step or rewind is recorded when it has stopped, not when its button is pressed.
    if (IsSimulationDebugActive())
        m_panel->JournalLastVcrAction();
    // Cleared so that the next stop does not record the same action a second time.
    m_panel->set_m_lastVcrAction(-1);
}

void IsvStopGoListener::OnStarted()
{
    m_panel->SetControlsEnabled(false);
    if (m_panel->IsInspectionRun())
        return;
    // During a run the IPW toggle can be used only if the options ask for an IPW. The analysis
    // buttons below go off in any case, as they need the VCR at rest.
    if (Velkor::Sim::SimManager* manager = m_panel->Manager())
        m_panel->SetShowIpwSensitivity(manager->GetVcr()->GetOptions()->ipw);
    if (m_panel->TrxlControl())
        m_panel->m_machineControlAnimation->SetButtonSensitivity(false, ANIMATION_RESET_PART);
    m_panel->SetIpwAnalysisSensitivity(false);
}

void IsvStopGoListener::OnEnded()
{
    m_panel->SetControlsEnabled(true);
    if (IsSimulationDebugActive())
        AcceptedOrReported(m_panel, m_panel->Journal(PanelPlayedToEndOperation));
    Velkor::Sim::SimManager* manager = m_panel->Manager();
    if (!manager || m_panel->IsInspectionRun())
        return;
    Velkor::Sim::IpwCore* core = manager->GetVcr()->GetIpwCore();
    // With a tool path query the active IPW is saved, and the component is saved without a name of
    // its own. Otherwise the run came from a file, and the component takes the file's simple name
    // without extension, such as part1 for part1.ptp.
    if (manager->HasToolPathQuery()) {
        core->SaveActiveIpw();
        if (core->IsSaveAsComponent())
            core->SaveAsComponent(nullptr);
        if (manager->MayNcProgramBeSaved() && m_panel->m_ncProgram)
            m_panel->m_ncProgram->SetSaveSensitivity(true);
    } else if (core->IsSaveAsComponent()) {
        char simple[PanelPathSize] = "";
        const char* file = m_panel->PanelBuilder()->GetFilename();
        // Either call failing means there is no usable name, and no component is saved then.
        if (CFI_get_simple_name(file, static_cast<int>(std::string(file).size()), simple) == 0 &&
            CFI_remove_extension(simple, false) == 0)
            core->SaveAsComponent(simple);
    }
}

int IsvControlPanel::RememberedVisualization() { return rememberedPanelVisualization; }

// With -1 the next panel asks the customer default again instead of going by the last run.
void IsvControlPanel::ForgetVisualization() { rememberedPanelVisualization = -1; }

ControlBuilder* IsvControlPanel::PanelBuilder() const { return dynamic_cast<ControlBuilder*>(GetBuilder()); }

// Asks the builder each time and keeps nothing, because a rebuild deletes the manager and makes
// another. A pointer taken before a rebuild must not be used after it.
Velkor::Sim::SimManager* IsvControlPanel::Manager() const
{
    ControlBuilder* builder = PanelBuilder();
    return builder ? builder->GetSimManager() : nullptr;
}

// Decides which of the two animation blocks is in use, so it is asked wherever a button is
// switched. Both the builder's TRXL mode and the host's control-mode setting must hold.
bool IsvControlPanel::TrxlControl() const
{
    ControlBuilder* builder = PanelBuilder();
    return builder && builder->IsTRXLMode() && CCD_ask_isv_trxl_control_mode();
}

bool IsvControlPanel::IsInspectionRun() const { return m_simulationData && m_simulationData->GetKind() == InspectionProgram; }

JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType IsvControlPanel::MachineCodeType() const
{
    // While debugging, the "cse" token has to be active as well: a CSE-based machine without the
    // token gives type 1, not 0.
    const bool cse = IsSimulationDebugActive() ? SV_dbg_is_token_active("cse") && m_isIsvBasedOnCse : m_isIsvBasedOnCse;
    return JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType{cse ? 0 : 1};
}

int IsvControlPanel::ChooseVisualizationType()
{
    if (!m_simulationData)
        return ToolPathType;
    // Set before the choice is made, because the corrections below depend on whether there is a
    // machine to simulate.
    set_m_machineCodeSimulationVisibility(NCMCT_has_machine_for_isv());
    // The customer default is asked only while nothing is remembered; after that the choice of the
    // last panel in this process counts.
    if (rememberedPanelVisualization == -1)
        rememberedPanelVisualization = CCD_ask_isv_anim_visualization();
    int choice = rememberedPanelVisualization;
    // The choice is bent to what can run. Tool path without a tool path becomes machine code if
    // there is a machine and stays otherwise; machine code without a machine becomes tool path. A
    // remembered 2 with no machine thus gives 1, and type 2 is returned.
    if (choice == ToolPathChoice && !m_simulationData->GetHasToolPath())
        choice = m_machineCodeSimulationVisibility ? MachineCodeChoice : ToolPathChoice;
    else if (choice == MachineCodeChoice && !m_machineCodeSimulationVisibility)
        choice = ToolPathChoice;
    rememberedPanelVisualization = choice;
    if (!IsInspectionRun()) {
        // A faulty machine configuration must not keep the panel from opening: the error is noted
        // and the run counts as not based on CSE. The user is told only if machine code was
        // chosen, since only then does the choice change.
        try {
            set_m_isIsvBasedOnCse(NCMCT_is_isv_based_on_cse());
        } catch (Velkor::Error::Exception& error) {
            error.AddLocation("CamUI_IsvControlPanel", __LINE__);
            ERROR_note("CamUI_IsvControlPanel", __LINE__, "%s", error.what());
            set_m_isIsvBasedOnCse(false);
            if (choice == MachineCodeChoice) {
                choice = ToolPathChoice;
                set_m_machineCodeSimulationVisibility(false);
                const char* const line = "Problem found with machine configuration file.\nSwitching to Tool Path Simulation.";
                mtInformationDialog("Simulation Control Panel", &line, 1, 0, nullptr);
            }
        }
    }
    return choice == MachineCodeChoice ? MachineCodeType() : ToolPathType;
}

// Asks until a file is found or the box is given up. The path is both what the box starts with and
// the answer, and the caller's buffer holds PanelPathSize characters.
bool IsvControlPanel::OpenNcProgramFile(char* path)
{
    for (;;) {
        if (BUI_create_filebox(PanelNcFileType, "Select NC program file", "Open NC Program", path))
            return false;
        if (pp02(path) == 0) {
            // The next box of NC programs opens where this one was found.
            char folder[PART_file_name_size] = "";
            bui_Util_ExtractDirName(path, folder);
            bui_Util_SetDFRPath(PanelNcFileType, folder);
            bui_Util_SetDFRFilterPath(PanelNcFileType, folder);
            return true;
        }
        char line[PanelPathSize + 64];
        // The precision keeps the line within its buffer: 28 characters of text, at most 511 of
        // the path and the end null make 540 of the 576.
        std::snprintf(line, sizeof line, "Cannot find NC program file %.511s", path);
        const char* const lines[] = {line, "Please choose another file."};
        mtErrorDialog("Open NC Program", lines, 2, 0, nullptr);
    }
}

void IsvControlPanel::implement_init(Velkor::OM::MethodicObject* data)
{
    set_m_simulationData(dynamic_cast<Velkor::CamSim::SimulationData*>(data));
    m_navigator = m_simulationData ? m_simulationData->GetNavigator() : nullptr;
    // The builder is made on the work part's journal object, so that a journal replays it.
    Velkor::OM::tag_t partObject = 0;
    if (Velkor::JAM::ClassInitializer::GetJournalledInterface("Part")
            ->Call(PartJournalObjectOperation, {CONTEXT_ask_work_part(), &partObject}) != 0)
        RaisePanelNotCreated(__LINE__);
    // Must come before CreateBuilder, which warns when no operation is selected; Disconnect
    // switches it off again.
    Velkor::UiSim::Warner::EnableUI(true);
    CreateBuilder(partObject);
    ControlBuilder* builder = PanelBuilder();
    // CreateBuilder can return without having bound a builder, for instance when nothing is
    // selected. All such cases end here in one error, so the steps below can count on a manager.
    if (!builder || !builder->GetSimManager())
        RaisePanelNotCreated(__LINE__);
    // The order matters: the connection registers the listeners made just before it, and its last
    // step sets values in the blocks.
    CreateBlocks();
    CreateListeners();
    ConnectToSimManager();
    Velkor::Sim::SimVcr* vcr = Manager()->GetVcr();
    UI_SIMD_ValidateSimulation(vcr->GetKinematicModel(), vcr->GetOptions());
    create_tree(builder, true);
    // The callback gets this panel's address, so Disconnect has to unregister the same pair before
    // the panel goes.
    DSS_REFRSH_register_callback(&IsvControlPanel::OnDisplayRefresh, this);
    set_reset_resetter(this);
}

void IsvControlPanel::CreateBuilder(Velkor::OM::tag_t part)
{
    Velkor::CamSim::SimulationData* data = m_simulationData;
    if (!data)
        return;
    // The builder has one of three sources: the file of an inspection program, the operations
    // selected in the navigator, or an NC program file, which the user is asked for if the data
    // names none.
    ControlBuilder* builder = nullptr;
    if (data->GetKind() == InspectionProgram) {
        const char* file = data->GetFilename();
        // A null name leaves without a builder and an empty one raises at once; implement_init
        // raises for the first case too, so neither brings up a panel.
        if (!file) {
            m_navigator = nullptr;
            return;
        }
        if (!*file)
            RaisePanelNotCreated(__LINE__);
        builder = CreateFileBuilder(part, 1, InspectionProgram, file);
    } else if (m_navigator) {
        // Kept so that a later reset or mode change can select the same nodes again.
        SaveNavigatorSelection();
        const std::vector<Velkor::OM::tag_t> operations = CollectSelectedOperations(m_navigator);
        if (operations.empty()) {
            Velkor::UiSim::Warner::Show("No operations selected for simulation");
            return;
        }
        const int type = ChooseVisualizationType();
        const int count = static_cast<int>(operations.size());
        if (IsSimulationDebugActive()) {
            // The tags are laid out flat after their count, and ConfiguratorBuilder adds the
            // answer: two operations give part, type, 2, first tag, second tag, answer.
            std::vector<Velkor::JAM::Argument> arguments = {part, type, count};
            arguments.insert(arguments.end(), operations.begin(), operations.end());
            builder = ConfiguratorBuilder(ConfiguratorOperationsBuilder, std::move(arguments));
        } else {
            builder = Velkor::CamBuilder::IsvControlPanelBuilderFactory::Create(part, type, count, operations.data(), 0,
                                                                                nullptr);
        }
    } else {
        std::string file = data->GetFilename() ? data->GetFilename() : "";
        if (file.empty()) {
            char path[PanelPathSize] = "";
            if (OpenNcProgramFile(path))
                file = path;
            // The name goes back into the simulation data, so that the data and the builder speak
            // of the same file.
            data->SetFilename(file.c_str());
        }
        if (file.empty())
            RaisePanelNotCreated(__LINE__);
        builder = CreateFileBuilder(part, ChooseVisualizationType(), 0, file.c_str());
    }
    if (!builder)
        return;
    // Checked before SetBuilder: until then the panel is not bound to the builder, so it has to be
    // deleted here before the error is raised.
    if (!builder->GetSimManager()) {
        OM_delete_object(builder);
        RaisePanelNotCreated(__LINE__);
    }
    SetBuilder(builder);
}

// The operations under the selected nodes, as the CAM setup collects them.
std::vector<Velkor::OM::tag_t> IsvControlPanel::CollectSelectedOperations(UI_ONT_navigator_s* navigator)
{
    std::vector<Velkor::OM::tag_t> operations;
    // Ring and pool serve this call alone. The tags are copied into the vector first, then the
    // ring is deleted and after it the pool it was collected with.
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "CamUI_IsvControlPanel pool", __LINE__, __FILE__);
    RING_s* objects = SETUP_collect_node_objects(SETUP_ask_current_setup(), pool, UI_ONT_ask_selected_nodes(navigator));
    // The collection can hold other objects than operations; those are left out, so the result may
    // be empty even with nodes selected.
    for (int i = 0; i < RING_count(objects); ++i)
        if (const void* object = RING_ask_nth(objects, i); SETUP_is_collected_operation(object))
            operations.push_back(SETUP_ask_collected_tag(object));
    RING_delete(objects);
    CMEM_private_delete_pool(pool);
    return operations;
}

void IsvControlPanel::CreateBlocks()
{
    ControlBuilder* builder = PanelBuilder();
    set_m_status(IsvStatusFactory::Create(builder));
    set_m_coordinate(IsvCoordinateFactory::Create(builder));
    set_m_ncProgram(IsvNcProgramFactory::Create(builder));
    set_m_details(IsvDetailsFactory::Create(builder));
    // Over-long driver definitions raise here; the panel then ends with what it has.
    set_m_userItems(IsvUserItemsFactory::Create(builder, builder->GetVisualizationType() == 1));
    set_m_animationSettings(IsvAnimationSettingsFactory::Create(builder));
    Velkor::CamBuilder::SimDebugBuilder* debugBuilder = nullptr;
    if (IsSimulationDebugActive()) {
        // A recorded session binds the debug block to the debug builder it names.
        Velkor::OM::tag_t debugTag = 0;
        if (Journal(PanelDebugBuilderOperation, &debugTag) == 0)
            debugBuilder = dynamic_cast<Velkor::CamBuilder::SimDebugBuilder*>(OM_ask_object_of_tag(debugTag));
    } else {
        debugBuilder = builder->GetDebugBuilder();
    }
    set_m_debug(SimDebugFactory::Create(debugBuilder));
    // A run from the navigator can change between tool path and machine code, so its block gets
    // the mode field. A file or inspection run has one way to go and gets the block without it.
    if (m_navigator)
        set_m_animation(AnimationFactory::CreateWithVcrFlags(2, AnimationModeFlag | AnimationResetMachineFlag, 0x1FF));
    else
        set_m_animation(AnimationFactory::CreateWithVcrFlags(2, AnimationResetMachineFlag, 0x5E));
    set_m_machineControlAnimation(
        AnimationFactory::CreateWithVcrFlags(2, AnimationResetPartFlag | AnimationNcResetMachineFlag, 0xE00));
    // Both animation blocks are made now and one is hidden, so that a change to machine code can
    // swap them by visibility alone.
    const bool machineControl = TrxlControl();
    m_machineControlAnimation->set_visibility(machineControl);
    m_animation->set_visibility(!machineControl);
}

void IsvControlPanel::CreateListeners()
{
    // These objects hold a plain pointer to the panel, or to its navigator. The panel owns them
    // and deletes them in Disconnect, after the manager has let go of them.
    set_m_autoBlockDialog(new CancelableTempBlankDlg(this));
    set_m_stopGoListener(new IsvStopGoListener(this));
    set_m_updateDisplayListener(new UpdateDisplayListener(this));
    set_m_statusSetter(new StatusSetter(this));
    set_m_messageAdder(new DetailsMessageAdder(this));
    set_m_ncProgramViewer(new NcProgramViewer(this));
    set_m_ncProgramStackViewer(new ProgramMenuStack(this));
    set_m_ontNodeHighlighter(new OntNodeHighlighter(m_navigator));
    // For a CSE-based simulation the member stays null, which ConnectToSimManager tests each time
    // it connects.
    if (!m_isIsvBasedOnCse) {
        set_m_userItemSetter(new UserItemSetter(this));
        Manager()->SetUserItemSetter(m_userItemSetter);
    }
}

// Runs at init and after each rebuild, because a new manager and its VCR know none of the panel's
// listeners.
void IsvControlPanel::ConnectToSimManager()
{
    Velkor::Sim::SimManager* manager = Manager();
    if (!manager)
        return;
    Velkor::Sim::SimVcr* vcr = manager->GetVcr();
    // With the token active, the VCR gets a null factory. Otherwise one factory is made at the
    // first connection and used again for later managers.
    if (IsSimulationDebugActive() && SV_dbg_is_token_active("useFastTicker")) {
        delete m_simEvtTicker;
        set_m_simEvtTicker(nullptr);
    } else if (!m_simEvtTicker) {
        set_m_simEvtTicker(new Velkor::UiSim::EvtTickerFactory);
    }
    vcr->SetTickerFactory(m_simEvtTicker);
    vcr->RegisterStopGoListener(m_stopGoListener);
    vcr->RegisterDisplayUpdateListener(m_updateDisplayListener);
    manager->SetStatusSetter(m_statusSetter);
    manager->SetMessageAdder(m_messageAdder);
    manager->SetNcProgramViewer(m_ncProgramViewer);
    manager->SetProgramMenuStack(m_ncProgramStackViewer);
    manager->SetOntNodeHighlighter(m_ontNodeHighlighter);
    if (m_userItemSetter)
        manager->SetUserItemSetter(m_userItemSetter);
    // Comes after the setters, so that the listeners are in place when they are activated. The
    // options are synced last because that step also drives the builder and the blocks.
    manager->ActivateListeners();
    SyncWithSimulationOptions();
}

// Switches the two analysis buttons together. The block or a button may be missing, for example
// when init ended early, so each is tested.
void IsvControlPanel::SetIpwAnalysisSensitivity(bool sensitive)
{
    if (!m_animationSettings)
        return;
    if (m_animationSettings->m_analyze)
        m_animationSettings->m_analyze->set_sensitivity(sensitive);
    if (m_animationSettings->m_fringePlot)
        m_animationSettings->m_fringePlot->set_sensitivity(sensitive);
}

void IsvControlPanel::SetShowIpwSensitivity(bool sensitive)
{
    if (m_animationSettings && m_animationSettings->m_showIpw)
        m_animationSettings->m_showIpw->set_sensitivity(sensitive);
}

// Brings options, builder and blocks into line after a connection, and on its own after a fast NC
// reset.
void IsvControlPanel::SyncWithSimulationOptions()
{
    ControlBuilder* builder = PanelBuilder();
    Velkor::Sim::SimManager* manager = Manager();
    if (!manager)
        return;
    Velkor::Sim::SimVcr* vcr = manager->GetVcr();
    const int kind = m_simulationData ? m_simulationData->GetKind() : 0;
    ApplyToolPartCollisionRules(vcr, kind);
    Velkor::Sim::SIM_sim_opt_data_t* options = vcr->GetOptions();
    // Runs of another kind skip the display of the IPW and the tool path.
    if (kind == 0) {
        Velkor::Sim::CollisionFinder* finder = vcr->GetCollisionFinder();
        // A checked pair with the workpiece needs the IPW, so the option is forced on before the
        // builder is asked to show it.
        if (options->collisionCheck && finder && finder->ContainsWorkpiecePair())
            options->ipw = true;
        Velkor::UICOMP_toggle* showIpw = m_animationSettings ? m_animationSettings->m_showIpw : nullptr;
        // Asks the builder to show what it already holds, because the answer tells whether that
        // can be done: -3 means no IPW, so the toggle goes off and the buttons go insensitive.
        if (builder->ShowIpw(builder->GetShowIpw()) == -3) {
            if (showIpw) {
                showIpw->set_value(false);
                showIpw->set_sensitivity(false);
            }
            SetIpwAnalysisSensitivity(false);
        } else {
            if (showIpw)
                showIpw->set_sensitivity(true);
            // Even with an IPW to show, the analysis waits until it is available and the VCR
            // stands still.
            SetIpwAnalysisSensitivity(manager->IsIpwAvailable() && vcr->IsStopped());
        }
        builder->ShowToolPath(builder->GetShowToolPath());
    }
    // Step 1 is not offered for the tool path. A run that had it chosen under machine code falls
    // back to 0 here, in the field and in the builder.
    if (builder->GetVisualizationType() == ToolPathType && builder->GetSingleStep() == 1) {
        if (m_animationSettings && m_animationSettings->m_singleStep)
            m_animationSettings->m_singleStep->set_value(0);
        builder->SetSingleStep(0);
    } else {
        builder->SetSingleStep(builder->GetSingleStep());
    }
    builder->UpdateAnimationSpeed(builder->GetAnimationSpeed());
    SetDefaultVcrButton(false);
}

// The default button is the one that changes the present state: stop while playing, play or NC
// start while standing.
void IsvControlPanel::SetDefaultVcrButton(bool playing)
{
    if (TrxlControl()) {
        if (m_machineControlAnimation)
            m_machineControlAnimation->SetDefaultAction(playing ? VCR_NC_STOP : VCR_NC_START);
    } else if (m_animation) {
        m_animation->SetDefaultAction(playing ? VCR_STOP : VCR_PLAY);
    }
}

// Called with true when a run stops or ends and with false when it starts. The controls that would
// disturb a run follow the flag; the stop buttons go the other way.
void IsvControlPanel::SetControlsEnabled(bool enabled)
{
    if (TrxlControl()) {
        static constexpr VCR_dialog_items_e ncCodes[] = {VCR_NC_START, VCR_NC_STOP, VCR_NC_RESET};
        m_machineControlAnimation->ArraySetVcrButtonSensitivity(enabled, 3, ncCodes);
        // The array above includes NC stop, so this line has to come after it to give that button
        // the opposite state.
        m_machineControlAnimation->SetVcrButtonSensitivity(!enabled, VCR_NC_STOP);
        m_machineControlAnimation->SetButtonSensitivity(enabled, ANIMATION_RESET_MACHINE);
    } else if (m_animation) {
        static constexpr VCR_dialog_items_e codes[] = {VCR_REWIND, VCR_STEP_BACKWARD, VCR_REVERSE_PLAY,
                                                       VCR_PLAY,   VCR_STEP,          VCR_FORWARD};
        m_animation->ArraySetVcrButtonSensitivity(enabled, 6, codes);
        m_animation->SetVcrButtonSensitivity(!enabled, VCR_STOP);
    }
    if (m_ncProgram) {
        // An inspection run leaves this choice alone, whatever the flag says.
        if (!IsInspectionRun() && m_ncProgram->m_ncCurrent)
            m_ncProgram->m_ncCurrent->set_sensitivity(enabled);
        if (m_ncProgram->m_ncListbox)
            m_ncProgram->m_ncListbox->set_sensitivity(enabled);
    }
    if (m_details && m_details->m_listBox)
        m_details->m_listBox->set_sensitivity(enabled);
    if (m_animationSettings) {
        if (m_animationSettings->m_options)
            m_animationSettings->m_options->set_sensitivity(enabled);
        if (m_animationSettings->m_singleStep)
            m_animationSettings->m_singleStep->set_sensitivity(enabled);
    }
    // Enabled controls mean that nothing is playing, hence the negation.
    SetDefaultVcrButton(!enabled);
}

void IsvControlPanel::ResetNcProgram()
{
    if (m_ncProgram)
        m_ncProgram->ResetProgram();
}

// Puts the blocks back to the state before a run, once a rebuild or a fast NC reset has been
// accepted. It needs a bound builder.
void IsvControlPanel::RefreshStatusItems()
{
    ControlBuilder* builder = PanelBuilder();
    static constexpr const char* rows[][2] = {
        {"SYS_MACHINE_TIME_ITEM", "Time 00:00:00.0"},    {"SYS_ACTIVE_TOOL_ITEM", "Tool?"},
        {"SYS_SPEED_ITEM", "Speed?"},                    {"SYS_FEED_ITEM", "Feed Rate?"},
        {"SYS_SURFACE_SPEED_ITEM", "Surface Speed?"},    {"SYS_MAX_SPINDLE_SPEED_ITEM", "Max Spindle Speed?"},
        {"SYS_COOLANT_ITEM", "Coolant?"},                {"SYS_RADIAL_CUTCOM_ITEM", "Radial Cutcom?"},
    };
    // A setter on the stack reuses the lookup by name, so a row the status block lacks is simply
    // passed over.
    StatusSetter status(this);
    for (const auto& row : rows)
        status.SetStatus(row[0], row[1]);
    if (m_coordinate)
        m_coordinate->ReapplyChoice();
    if (m_ncProgram) {
        m_ncProgram->UpdateVisibility();
        if (m_ncProgram->m_ncCurrent)
            m_ncProgram->m_ncCurrent->set_value(0);
        m_ncProgram->UpdateLayout();
    }
    const bool toolPath = builder->GetVisualizationType() == ToolPathType;
    if (Velkor::UICOMP_enum* step = m_animationSettings ? m_animationSettings->m_singleStep : nullptr) {
        static constexpr const char* controller[] = {"Step Out", "Step In", "Display"};
        static constexpr const char* machine[] = {"Block", "Move", "Event"};
        // The visualization type may have changed with the rebuild, so the names are set again:
        // one set for type 0, the other for types 1 and 2.
        step->set_choices(3, builder->GetVisualizationType() == 0 ? controller : machine);
        step->set_option_visibility(1, !toolPath);
        // The tool path has no step 1, so a field left on it moves to 0 before its value is handed
        // to the builder.
        if (toolPath && builder->GetSingleStep() == 1)
            step->set_value(0);
        builder->UpdateSingleStep(step->ask_value());
    }
    ResetNcProgram();
    if (m_details && m_details->m_listBox)
        m_details->m_listBox->delete_items(0, -1);
    if (m_userItems)
        for (int i = 0; i < m_userItems->GetItemCount(); ++i)
            if (IsvUserItemData* item = m_userItems->GetItemData(i))
                m_userItems->SetUserItem(item->GetId(), item->GetAttributes());
    if (TrxlControl())
        m_machineControlAnimation->SetButtonSensitivity(builder->GetShowIpw(), ANIMATION_RESET_PART);
}

void IsvControlPanel::ReportIpwTranslucency()
{
    Velkor::Sim::SimManager* manager = Manager();
    if (!manager)
        return;
    bool state = false;
    bool second = false;
    ds9_ask_boolean_window_option(1, &state, &second);
    const Velkor::Sim::SIM_sim_opt_data_t* options = manager->GetVcr()->GetOptions();
    // Nothing is said without an IPW, with a translucency of 0, or when the window option answers
    // true with its second value false. What is left is told apart by the second value: true
    // points to the preferences, false to the graphics driver.
    if (!options->ipw || options->ipwTranslucency == 0.0 || (!second && state))
        return;
    Velkor::Sim::Details::AddInfoRecord("The In Process Workpiece translucency is disabled.");
    Velkor::Sim::Details::AddInfoRecord(second ? "To enable the translucency go to the visualization preferences."
                                               : "The graphics driver doesn't supports translucency");
}

// Sets the builder's type and the mode field together, so that they agree, and hides the
// machine-code mode so that it cannot be chosen again.
void IsvControlPanel::FallBackToToolPath()
{
    PanelBuilder()->SetDriverType(ToolPathType);
    m_animation->SetModeValue(ToolPathMode);
    m_animation->SetModeVisibility(MachineCodeMode, false);
}

// Each request answers the host's code: 0 outside simulation debugging,
// where the panel asks the builder itself.
int IsvControlPanel::RequestDriverType(int type)
{
    if (IsSimulationDebugActive())
        return Journal(PanelDriverTypeOperation, type);
    PanelBuilder()->SetDriverType(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType{type});
    return 0;
}

int IsvControlPanel::RequestRebuild()
{
    if (IsSimulationDebugActive())
        return Journal(PanelRebuildOperation);
    ControlBuilder* builder = PanelBuilder();
    // The old manager goes before the new one is made, and its VCR must not be used after this
    // line. The caller then connects the listeners to the new one.
    builder->DeleteSimManager();
    builder->CreateSimManager(builder->GetVisualizationType());
    return 0;
}

int IsvControlPanel::RequestSpeed(int speed)
{
    if (IsSimulationDebugActive())
        return Journal(PanelSpeedOperation, speed);
    PanelBuilder()->UpdateAnimationSpeed(speed);
    return 0;
}

int IsvControlPanel::RequestNcReset(int operation)
{
    if (IsSimulationDebugActive())
        return Journal(operation);
    ControlBuilder* builder = PanelBuilder();
    // The same number names the reset in both paths: here it selects the call, and a number other
    // than the first two means the fast reset.
    if (operation == PanelNcResetOperation)
        builder->NcReset();
    else if (operation == PanelNcPartResetOperation)
        builder->NcPartReset();
    else
        builder->NcFastReset();
    return 0;
}

// A speed the builder refused: the block's field shows the builder's again.
void IsvControlPanel::ChangeSpeed(Animation* block)
{
    WrittenOrShowingHeld(this, [&] { return RequestSpeed(block->GetSpeedControlValue()); },
                         [&] { block->ShowSpeed(PanelBuilder()->GetAnimationSpeed()); });
}

// What the builder holds, once a request about it was refused or raised.
void IsvControlPanel::ShowHeldMode()
{
    if (m_animation)
        m_animation->SetModeValue(PanelBuilder()->GetVisualizationType() == ToolPathType ? ToolPathMode
                                                                                      : MachineCodeMode);
}

// Records the current time of the VCR as text. StopRun calls it before the stop, while the run is
// still the one being timed.
void IsvControlPanel::JournalStopTime(const char* button)
{
    Velkor::Sim::ButtonListener::Print(button);
    std::ostringstream time;
    Velkor::Sim::SimVcr::FormatTime(time, Manager()->GetVcr()->GetCurrentTime());
    AcceptedOrReported(this, Journal(PanelStopTimeOperation, time.str()));
}

// Stop and NC Stop stop the simulation also where the host refuses or raises
// on the record of the stop's time; the user hears of that.
void IsvControlPanel::StopRun(const char* button, Animation* block, VCR_dialog_items_e next)
{
    // A lambda because it is needed on two paths: after the record, and before an error from the
    // record is passed on.
    auto stop = [&] {
        Manager()->Stop();
        block->SetDefaultAction(next);
    };
    if (IsSimulationDebugActive()) {
        try {
            JournalStopTime(button);
        } catch (...) {
            stop();
            throw;
        }
    }
    stop();
}

void IsvControlPanel::JournalLastVcrAction()
{
    // Play has no record of its own: the stop time tells where it ended.
    switch (m_lastVcrAction) {
    case VCR_REWIND:
    case VCR_STEP_BACKWARD:
    case VCR_REVERSE_PLAY: AcceptedOrReported(this, Journal(PanelFirstVcrActionOperation + m_lastVcrAction)); break;
    case VCR_STEP:
    // Play lies between reverse play and step in the button codes but has no operation, so the
    // codes behind it move down by one: with codes 0 to 5, rewind gives 10, reverse play 12, step
    // 13 and forward 14.
    case VCR_FORWARD: AcceptedOrReported(this, Journal(PanelFirstVcrActionOperation + m_lastVcrAction - 1)); break;
    default: break;
    }
}

// The driver type (when one is given) and the rebuild stop at the first the
// host refuses or raises on: the user hears of it once, the blocks stay as
// they were and the mode shows what the builder holds.
bool IsvControlPanel::RebuildManager(std::optional<int> type, bool haltFirst)
{
    auto halt = [this] {
        if (Velkor::Sim::SimManager* manager = Manager())
            manager->GetVcr()->Halt();
    };
    // The first refusal ends the chain with its code. A mode change halts the VCR before the
    // driver type is touched, a reset after it; in both cases the halt comes before the rebuild
    // deletes the manager.
    auto requests = [&] {
        if (haltFirst)
            halt();
        if (type)
            if (int refused = RequestDriverType(*type))
                return refused;
        if (!haltFirst)
            halt();
        return RequestRebuild();
    };
    if (!WrittenOrShowingHeld(this, requests, [this] { ShowHeldMode(); }))
        return false;
    // Reached only after an accepted rebuild. The new manager has no listeners until the second
    // call.
    RefreshStatusItems();
    ConnectToSimManager();
    return true;
}

// Does nothing outside debugging. It follows the mode just chosen, once the rebuild for it has
// been accepted.
void IsvControlPanel::ShowDebugDriverType(bool machineCode)
{
    if (!m_debug || !IsSimulationDebugActive())
        return;
    if (m_debug->m_driverType) {
        m_debug->m_driverType->set_visibility(machineCode && !PanelBuilder()->IsTRXLMode());
        // The value is written only while the field is shown, with the same rule as
        // MachineCodeType: 0 for CSE with its token, otherwise 1.
        if (machineCode && !PanelBuilder()->IsTRXLMode())
            m_debug->m_driverType->set_value(SV_dbg_is_token_active("cse") && m_isIsvBasedOnCse ? 0 : 1);
    }
    if (m_debug->m_displayZepEvent)
        m_debug->m_displayZepEvent->set_visibility(!machineCode);
    if (m_debug->m_showPartAndTipJunctions)
        m_debug->m_showPartAndTipJunctions->set_visibility(!machineCode);
}

// Goes by the toggle in the settings block, not by the builder; a missing block or toggle counts
// as off.
bool IsvControlPanel::ShowsIpw() const
{
    return m_animationSettings && m_animationSettings->m_showIpw && m_animationSettings->m_showIpw->ask_value();
}

Velkor::OM::UpdateResult IsvControlPanel::UpdateStandardBlock()
{
    ControlBuilder* builder = PanelBuilder();
    const ANIMATION_dialog_items_e action = m_animation->GetLastUserAction();
    if (action == ANIMATION_VCR_ACTION) {
        const VCR_dialog_items_e code = m_animation->GetLastVcrUserAction();
        // A change of speed can come in the middle of a run; keeping it out leaves the action to
        // be recorded at the stop as it was.
        if (code != VCR_SPEED_CHANGED)
            set_m_lastVcrAction(code);
        switch (code) {
        case VCR_REWIND: builder->StepNextOperation(Backward); break;
        case VCR_STEP_BACKWARD: builder->SingleStep(Backward); break;
        case VCR_REVERSE_PLAY: builder->Play(Backward); break;
        case VCR_PLAY:
            builder->Play(Forward);
            // Set at once; the listener turns it back to play when the run stops or ends.
            m_animation->SetDefaultAction(VCR_STOP);
            break;
        case VCR_STEP: builder->SingleStep(Forward); break;
        case VCR_FORWARD: builder->StepNextOperation(Forward); break;
        case VCR_STOP: StopRun("Stop", m_animation, VCR_PLAY); break;
        case VCR_SPEED_CHANGED: ChangeSpeed(m_animation); break;
        default: break;
        }
        return Velkor::OM::UpdateHandled;
    }
    if (action == ANIMATION_RESET_MACHINE) {
        RestoreNavigatorSelection();
        const bool machineCode = m_animation->GetModeValue() == MachineCodeMode;
        // Stays empty for the tool path, and RebuildManager then sends no driver type and just
        // rebuilds.
        std::optional<int> type;
        if (machineCode && IsSimulationDebugActive())
            type = SV_dbg_is_token_active("cse") ? 0 : 1;
        else if (machineCode)
            type = m_isIsvBasedOnCse ? 0 : 1;
        // A refused rebuild still counts as handled: RebuildManager has already shown the held
        // mode, and nothing more may change.
        if (!RebuildManager(type, false))
            return Velkor::OM::UpdateHandled;
        if (machineCode && !m_machineCodeSimulationVisibility)
            FallBackToToolPath();
        if (ShowsIpw())
            ReportIpwTranslucency();
        return Velkor::OM::UpdateHandled;
    }
    if (action == ANIMATION_MODE_CHANGED) {
        const bool machineCode = m_animation->GetModeValue() == MachineCodeMode;
        const int type = machineCode ? MachineCodeType() : ToolPathType;
        // The debug builder's own driver type comes first; a refusal of it ends the change.
        if (machineCode && IsSimulationDebugActive() && m_debug && m_debug->GetBuilder() &&
            !WrittenOrShowingHeld(this, 
                [&] {
                    return Velkor::JAM::ClassInitializer::GetJournalledInterface("SIM.SimDebugBuilder")
                        ->Call(DebugDriverTypeOperation, {OM_ask_object_tag(m_debug->GetBuilder()), type});
                },
                [this] { ShowHeldMode(); }))
            return Velkor::OM::UpdateHandled;
        // The builder already runs this type, so the manager is kept and nothing is rebuilt.
        if (type == builder->GetVisualizationType())
            return Velkor::OM::UpdateNotHandled;
        RestoreNavigatorSelection();
        if (!RebuildManager(type, true))
            return Velkor::OM::UpdateHandled;
        // Looked at after the rebuild: without a machine the panel returns to the tool path; under
        // TRXL control the standard block gives way to the machine-control block.
        if (machineCode && !m_machineCodeSimulationVisibility) {
            FallBackToToolPath();
        } else if (machineCode && TrxlControl()) {
            m_animation->set_visibility(false);
            m_machineControlAnimation->set_visibility(true);
        }
        ShowDebugDriverType(machineCode);
        if (ShowsIpw())
            ReportIpwTranslucency();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult IsvControlPanel::UpdateMachineControlBlock()
{
    const ANIMATION_dialog_items_e action = m_machineControlAnimation->GetLastUserAction();
    if (action == ANIMATION_VCR_ACTION) {
        const VCR_dialog_items_e code = m_machineControlAnimation->GetLastVcrUserAction();
        set_m_lastVcrAction(code);
        if (code == VCR_SPEED_CHANGED) {
            ChangeSpeed(m_machineControlAnimation);
        } else if (code == VCR_NC_START) {
            PanelBuilder()->Play(Forward);
            m_machineControlAnimation->SetDefaultAction(VCR_NC_STOP);
        } else if (code == VCR_NC_RESET) {
            // A refused reset leaves the program shown as it was run.
            if (AcceptedOrReported(this, RequestNcReset(PanelNcResetOperation)))
                ResetNcProgram();
        } else if (code == VCR_NC_STOP) {
            StopRun("NC Stop", m_machineControlAnimation, VCR_NC_START);
        }
        return Velkor::OM::UpdateHandled;
    }
    if (action == ANIMATION_RESET_MACHINE) {
        RestoreNavigatorSelection();
        // The VCR is halted before the reset is asked for, so that the reset does not meet a
        // running simulation.
        Manager()->GetVcr()->Halt();
        // This asks for an NC reset, not for a rebuild, so the listeners are not connected again
        // and the options are synced by a call of their own.
        if (!AcceptedOrReported(this, RequestNcReset(PanelNcFastResetOperation)))
            return Velkor::OM::UpdateHandled;
        RefreshStatusItems();
        SyncWithSimulationOptions();
        if (ShowsIpw())
            ReportIpwTranslucency();
    } else if (action == ANIMATION_RESET_PART) {
        Manager()->GetVcr()->Halt();
        // The answer needs no test here: a refusal is reported, and no block depends on the
        // result.
        AcceptedOrReported(this, RequestNcReset(PanelNcPartResetOperation));
    }
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult IsvControlPanel::update()
{
    if (!Manager())
        return Velkor::OM::UpdateNotHandled;
    // The settings block does the change itself; the panel only adds the translucency note and the
    // reset button, and answers not handled.
    if (m_animationSettings && m_animationSettings->ask_event()) {
        if (ShowsIpw())
            ReportIpwTranslucency();
        if (TrxlControl())
            m_machineControlAnimation->SetButtonSensitivity(true, ANIMATION_RESET_PART);
        return Velkor::OM::UpdateNotHandled;
    }
    // The two animation blocks are asked in turn, and one event is handled per call.
    if (m_animation && m_animation->ask_event())
        return UpdateStandardBlock();
    if (m_machineControlAnimation && m_machineControlAnimation->ask_event())
        return UpdateMachineControlBlock();
    return Velkor::OM::UpdateNotHandled;
}

// The debug block stands for the whole set: if init ended before it was made, no items are
// announced and ask_dialog_items fills none.
int IsvControlPanel::ask_num_dialog_items() { return m_debug ? ControlPanelItemCount : 0; }

void IsvControlPanel::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* blocks[] = {m_status,   m_coordinate,        m_ncProgram, m_details,
                                m_userItems, m_animationSettings, m_animation, m_machineControlAnimation,
                                m_debug};
    if (m_debug)
        FillChildItems(items, blocks, ControlPanelItemCount);
}

void IsvControlPanel::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    // Nothing plays when the dialog comes up, so the start button is the default.
    SetDefaultVcrButton(false);
}

const char* IsvControlPanel::ask_help_context() { return "UI_CAM_ISV_SIM_CONT_PANEL"; }

void IsvControlPanel::set_default_configuration()
{
    UICOMP::set_default_configuration();
    ControlBuilder* builder = PanelBuilder();
    if (!builder)
        return;
    set_title("Simulation Control Panel");
    set_cue("Choose Step or Play to start simulation or choose Options to configure the simulation");
    // The panel stays up beside the graphics while the simulation runs.
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetDockPolicy(true);
    if (m_coordinate)
        m_coordinate->set_visibility(builder->GetShowCoordinates());
    if (m_ncProgram)
        m_ncProgram->set_visibility(builder->GetShowNcProgram());
    if (m_details)
        m_details->set_visibility(builder->GetShowDetails());
    // Only the block made for a navigator run has the mode field, so the modes are set just there.
    if (m_animation && m_navigator) {
        m_animation->SetModeVisibility(PanelReplayMode, false);
        m_animation->SetModeVisibility(MachineCodeMode, m_machineCodeSimulationVisibility);
        m_animation->SetModeValue(builder->GetVisualizationType() == ToolPathType ? ToolPathMode : MachineCodeMode);
    }
    if (!m_debug)
        return;
    m_debug->set_visibility(IsSimulationDebugActive());
    if (!IsSimulationDebugActive())
        return;
    const int type = builder->GetVisualizationType();
    if (m_debug->m_driverType) {
        // The driver type belongs to machine code outside TRXL mode, the same condition as in
        // ShowDebugDriverType.
        m_debug->m_driverType->set_visibility(!builder->IsTRXLMode() && type != ToolPathType);
        if (!builder->IsTRXLMode())
            m_debug->m_driverType->set_value(type == 0 ? 0 : 1);
    }
    if (m_debug->m_displayZepEvent)
        m_debug->m_displayZepEvent->set_visibility(type == ToolPathType);
    if (m_debug->m_showPartAndTipJunctions)
        m_debug->m_showPartAndTipJunctions->set_visibility(type != 0);
}

bool IsvControlPanel::ResetToDefaults()
{
    // The order counts: the remembered properties are reset first, then the customer defaults go
    // to the builder, and the dialog is refreshed last to show the outcome.
    reset_memory_properties();
    ApplyCustomerDefaults();
    refresh_dialog();
    return true;
}

void IsvControlPanel::ApplyCustomerDefaults()
{
    ControlBuilder* builder = PanelBuilder();
    if (!builder)
        return;
    builder->ShowIpw(CCD_ask_isv_show_3d());
    builder->ShowToolPath(CCD_ask_isv_show_toolpath());
    builder->UpdateSingleStep(CCD_ask_isv_single_step());
}

// A static function, since the host calls it with a plain pointer; that pointer is the panel
// registered at init. There may be no manager at that moment, and then nothing is drawn.
void IsvControlPanel::OnDisplayRefresh(void* panel)
{
    if (Velkor::Sim::SimManager* manager = static_cast<IsvControlPanel*>(panel)->Manager())
        manager->GetVcr()->Redraw();
}

// Also has to cope with an init that ended halfway, so manager, builder and highlighter are each
// tested before use.
void IsvControlPanel::Disconnect()
{
    delete m_autoBlockDialog;
    set_m_autoBlockDialog(nullptr);
    ControlBuilder* builder = PanelBuilder();
    if (Velkor::Sim::SimManager* manager = Manager()) {
        delete m_simEvtTicker;
        set_m_simEvtTicker(nullptr);
        Velkor::Sim::SimVcr* vcr = manager->GetVcr();
        // Comes before the deletes below; otherwise the VCR could call a listener that no longer
        // exists.
        vcr->UnregisterStopGoListener(m_stopGoListener);
        vcr->UnregisterDisplayUpdateListener(m_updateDisplayListener);
        // The manager outlives the panel with its builder's owner: it must hold nothing of ours.
        manager->SetStatusSetter(nullptr);
        manager->SetMessageAdder(nullptr);
        manager->SetNcProgramViewer(nullptr);
        manager->SetProgramMenuStack(nullptr);
        manager->SetOntNodeHighlighter(nullptr);
        manager->SetUserItemSetter(nullptr);
        // Highlighting nothing needs a highlighter: init may have ended before it was made.
        if (m_ontNodeHighlighter)
            m_ontNodeHighlighter->Highlight(nullptr);
    }
    // Outside the manager test, so that the listeners are freed without a manager too. Deleting a
    // null pointer does nothing, and the members are nulled afterwards so that a second call finds
    // nothing left.
    delete m_stopGoListener;
    delete m_updateDisplayListener;
    delete m_statusSetter;
    delete m_messageAdder;
    delete m_ncProgramViewer;
    delete m_ncProgramStackViewer;
    delete m_userItemSetter;
    delete m_ontNodeHighlighter;
    set_m_stopGoListener(nullptr);
    set_m_updateDisplayListener(nullptr);
    set_m_statusSetter(nullptr);
    set_m_messageAdder(nullptr);
    set_m_ncProgramViewer(nullptr);
    set_m_ncProgramStackViewer(nullptr);
    set_m_userItemSetter(nullptr);
    set_m_ontNodeHighlighter(nullptr);
    // Turns the builder's type into a choice: type 2 becomes 1, types 0 and 1 become 2. The next
    // panel in this process then starts with the same kind of simulation.
    if (builder)
        rememberedPanelVisualization = builder->GetVisualizationType() == ToolPathType ? ToolPathChoice : MachineCodeChoice;
    RING_delete(m_lastSelectedNodes);
    set_m_lastSelectedNodes(nullptr);
    Velkor::UiSim::Warner::EnableUI(false);
    DSS_REFRSH_unregister_callback(&IsvControlPanel::OnDisplayRefresh, this);
}

void IsvControlPanel::SaveNavigatorSelection()
{
    const std::vector<UI_ONT_node_s*> selected = UI_ONT_ask_selected_nodes(m_navigator);
    // With nothing selected, the selection saved earlier is kept.
    if (selected.empty())
        return;
    // One copy is held at a time, so the old ring goes before a new one is made.
    RING_delete(m_lastSelectedNodes);
    // The nodes stay the navigator's: the copy only refers to them.
    RING_s* copy = RING_create_private(nullptr);
    for (UI_ONT_node_s* node : selected)
        RING_insert_after(copy, node);
    set_m_lastSelectedNodes(copy);
}

void IsvControlPanel::RestoreNavigatorSelection()
{
    // An NC program run has no navigator to select in.
    if (!m_navigator || !m_lastSelectedNodes || !UI_ONT_ask_selected_nodes(m_navigator).empty())
        return;
    // Reached only while nothing is selected, so a selection the user has made since is left
    // alone.
    UI_ONT_select_nodes(m_navigator, m_lastSelectedNodes);
}

void IsvControlPanel::implement_destroy() { Disconnect(); }

} // namespace Velkor::CamUI
