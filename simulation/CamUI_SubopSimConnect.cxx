#include "simulation/CamUI_SubopSimConnect.hxx"

#include "CamUI_Flavour.hxx"

#include <iterator>
#include <vector>

#include "artisan/SubopRootContainer.hxx"
#include "forma/UserMessage.hxx"
#include "frameset/TreeList.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "kernos/Error.hxx"
#include "kernos/TaggedObject.hxx"
#include "machina/Groups.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "machina/ToolPath.hxx"
#include "navis/SubopDisplay.hxx"
#include "register/Undo.hxx"
#include "simpanel/Ticker.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_SubopAnimateProc.hxx"
#include "simulo/Simulation.hxx"
#include "toolbelt/Lists.hxx"

namespace Velkor::CamUI {

// Keeps the VCR buttons of the animation block in step with the simulation:
// while it runs only Stop is available.
class StopGoListener : public Velkor::Sim::IStopGoListener {
public:
    explicit StopGoListener(Animation* block) : m_block(block) {}
    void SetBlock(Animation* block) { m_block = block; }
    void OnStopped() override { ShowRunning(false); }
    void OnStarted() override { ShowRunning(true); }
    void OnEnded() override { ShowRunning(false); }

private:
    void ShowRunning(bool running)
    {
        static constexpr VCR_dialog_items_e moving[] = {VCR_REWIND, VCR_STEP_BACKWARD, VCR_REVERSE_PLAY,
                                                        VCR_PLAY,   VCR_STEP,          VCR_FORWARD};
        if (!m_block)
            return;
        m_block->ArraySetVcrButtonSensitivity(!running, static_cast<int>(std::size(moving)), moving);
        m_block->SetVcrButtonSensitivity(running, VCR_STOP);
    }

    Animation* m_block;
};

// Selects, in the navigator's tree, the sub-operation the simulation reached.
// Its flag tells whether the user changed the tree's selection since; a
// selection the simulation makes itself does not count.
class SubopNodeHighlighter : public Velkor::Sim::ISubopNodeHighlighter {
public:
    explicit SubopNodeHighlighter(Velkor::UICOMP_tree_control* tree) : m_tree(tree) {}
    void SetTree(Velkor::UICOMP_tree_control* tree) { m_tree = tree; }
    void SetChanged(bool changed) { m_changed = changed; }
    bool IsChanged() const { return m_changed; }

    void Highlight(Velkor::OM::Object* object, int, int) override
    {
        Velkor::EASYTL_tree_list* list = m_tree ? m_tree->ask_tree_list() : nullptr;
        auto* subop = dynamic_cast<Velkor::Cam::ISubop*>(object);
        Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
        if (subop && app)
            if (Velkor::EASYTL_node_t node = SUBOP_TREE_ask_subop_node(list, subop))
                app->SelectNodes({node});
        m_changed = false;
    }

private:
    Velkor::UICOMP_tree_control* m_tree;
    bool m_changed = true;
};

namespace {

// Machine-code visualization, as the customer default names it.
constexpr int MachineCodeVisualization = 2;
constexpr int InspectionApplicationKind = 3;

} // namespace

#if TESSARO_BUILD32
void SubopSimConnect::InitCreate(Velkor::PARAM* oper)
#else
void SubopSimConnect::InitCreate(Velkor::CamBuilder::ISubopRootContainer* container)
#endif
{
    Velkor::NCMCT* root = NCMCT_find_in_current_setup();
    if (!root) {
        // Without a machine the processor stays without a simulation: it does
        // nothing. Raised, it goes with the next update: its creator never receives it.
        if (MACH__checking_level > 0) {
            UPDATE_log_object_to_delete(this);
            ERROR_internal(__FILE__, __LINE__, "Unexpected NULL pointer, no CAM session or MCT root.");
        }
        return;
    }
#if TESSARO_BUILD32
    m_operation = oper;
#else
    set_m_selectedOp(container ? container->GetOperation() : nullptr);
#endif
    OM_init_tagged_object(this, OM_ask_object_tag(root));
    int visualization = CCD_ask_isv_anim_visualization();
    const bool inspection = Velkor::Cam::InspectionApplication::IsInspectionApplication();
    if (!inspection) {
        try {
            set_m_isIsvBasedOnCse(NCMCT_is_isv_based_on_cse());
        } catch (Velkor::Error::Exception& error) {
            error.AddLocation(__FILE__, __LINE__);
            ERROR_note(__FILE__, __LINE__, "%s", error.what());
            set_m_isIsvBasedOnCse(false);
            if (visualization == MachineCodeVisualization) {
                UI_show_message("Problem found with machine configuration file.");
                visualization = 1;
            }
        }
    }
    set_m_simEvtTicker(new Velkor::UiSim::EvtTickerFactory);
    int driver = DriverToolPath;
    if (inspection) {
        set_m_isIsvBasedOnCse(false);
        driver = DriverMachineCode;
    } else if (visualization == MachineCodeVisualization) {
        driver = m_isIsvBasedOnCse ? DriverMachineCodeWithEmulation : DriverMachineCode;
    }
#if TESSARO_BUILD32
    m_managerDriver = driver;
    InitSimManager();
#else
    CreateSimManager(driver);
#endif
}

void SubopSimConnect::CreateSimManager(int driverType)
{
#if TESSARO_BUILD32
    Velkor::PARAM* operation = m_operation;
#else
    Velkor::PARAM* operation = m_selectedOp;
#endif
    if (!operation)
        return;
    const bool inspection = Velkor::Cam::InspectionApplication::IsInspectionApplication();
    Velkor::Sim::SIM_sim_opt_data_t options;
    options.first = 1;
    options.reserved[0] = options.reserved[1] = 0;
    options.reserved2 = 0;
    options.stationaryComponent = CCD_ask_isv_stationary();
    options.historyBufferSize = CCD_ask_isv_his_buffer();
    options.stopOnFullHistory = CCD_ask_isv_stop_on_his_buffer();
    options.maxLengthIncrement = CCD_ask_isv_max_length_incr();
    options.maxAngularIncrement = CCD_ask_isv_max_angular_incr();
    options.displayByTime = !inspection && CCD_ask_isv_display_by_time();
    options.maxTimeIncrement = CCD_ask_isv_max_time_incr();
    options.chordalTolerance = CCD_ask_isv_chordal_tolerance();
    options.afterTolerance[0] = options.afterTolerance[1] = 0;
    options.applicationKind = inspection ? InspectionApplicationKind : 0;
    options.closing = true;

#if TESSARO_BUILD32
    m_managerDriver = driverType;
#else
    set_m_driverType(driverType);
#endif
    const Velkor::OM::tag_t operationTag = OM_ask_object_tag(operation);
    Velkor::Sim::SimManager* manager =
        Velkor::Sim::SimManager::CreateSimManager(&operationTag, 1, driverType, &options);
    manager->GetVcr()->SetTickerFactory(m_simEvtTicker);
    set_m_simManager(manager);
    if (Velkor::Sim::ShowToolpath* shown = manager->GetShowToolpath()) {
        Velkor::Sim::SimVcr* vcr = manager->GetVcr();
        shown->Init(vcr->AskToolpathObject(), operation, vcr->FindStationaryComponent());
        shown->Show();
    }
    manager->m_value = 0;
    manager->m_speed = m_animationSpeed;
    manager->StartUp();
    manager->Enable(true);
}

#if TESSARO_BUILD32
void SubopSimConnect::InitSimManager() { CreateSimManager(m_managerDriver); }

int SubopSimConnect::SimulationMode() const
{
    return m_managerDriver == DriverToolPath ? ToolPathSimulateMode : MachineCodeSimulateMode;
}

void SubopSimConnect::CleanupReferences()
#else
void SubopSimConnect::DeleteSimManager()
#endif
{
    Velkor::Sim::SimManager* manager = m_simManager;
    if (!manager)
        return;
    if (m_stopGoListener)
        manager->GetVcr()->UnregisterStopGoListener(m_stopGoListener);
    set_m_simManager(nullptr);
    delete manager;
}

void SubopSimConnect::ConnectManager()
{
    if (!m_simManager)
        return;
    if (m_stopGoListener)
        m_simManager->GetVcr()->RegisterStopGoListener(m_stopGoListener);
    if (m_subopNodeHighLighter)
        m_simManager->m_nodeHighlighter = m_subopNodeHighLighter;
}

void SubopSimConnect::ResetSim()
{
#if TESSARO_BUILD32
    CleanupReferences();
    InitSimManager();
#else
    DeleteSimManager();
    CreateSimManager(m_driverType);
#endif
    ConnectManager();
}

bool SubopSimConnect::HasModes() { return false; }

bool SubopSimConnect::HasDisplay() { return true; }

void SubopSimConnect::SetMode(int) {}

void SubopSimConnect::DoVcrAction(VCR_dialog_items_e code)
{
    if (!GetTreeSelectionChangedFlag()) {
        DoAnimationAction(code);
        return;
    }
    // After the user chose other sub-operations the press starts over from the first of them.
    if (m_simManager)
        m_simManager->GetVcr()->Halt();
    ResetSim();
    JumpToFirstSelectedSubop();
    SetTreeSelectionChangedFlag(false);
}

void SubopSimConnect::DoAnimationAction(VCR_dialog_items_e code)
{
    Velkor::Sim::SimManager* manager = m_simManager;
    if (!manager)
        return;
    manager->Enable(true);
    constexpr int Forward = 1;
    constexpr int Backward = 2;
    switch (code) {
    case VCR_REWIND: manager->RunToEnd(Backward); break;
    case VCR_STEP_BACKWARD: manager->SingleStep(Backward); break;
    case VCR_REVERSE_PLAY: manager->Play(Backward); break;
    case VCR_PLAY: manager->Play(Forward); break;
    case VCR_STEP: manager->SingleStep(Forward); break;
    case VCR_FORWARD: manager->RunToEnd(Forward); break;
    case VCR_STOP: manager->Stop(); break;
    default:
        if (MACH__checking_level > 0)
            ERROR_internal(__FILE__, __LINE__, "Invalid simulation action required");
        break;
    }
}

#if TESSARO_BUILD32
void SubopSimConnect::DoReset()
#else
void SubopSimConnect::DoReset(bool)
#endif
{
    if (m_simManager)
        m_simManager->GetVcr()->Halt();
    ResetSim();
    SetTreeSelectionChangedFlag(true);
}

#if TESSARO_BUILD32
void SubopSimConnect::SetSelectedObjects(RING_list_s* list)
{
    std::vector<Velkor::PARAM*> objects;
    for (int i = 0; i < RING_ask_count(list); ++i)
        if (auto* object = dynamic_cast<Velkor::PARAM*>(static_cast<Velkor::OM::Object*>(RING_ask_nth(list, i))))
            objects.push_back(object);
#else
void SubopSimConnect::SetSelectedObjects(Velkor::Cam::SubopList* list)
{
    std::vector<Velkor::PARAM*> objects;
    for (int i = 0; list && i < list->Size(); ++i)
        if (auto* object = dynamic_cast<Velkor::PARAM*>(dynamic_cast<Velkor::OM::Object*>(list->GetASubop(i))))
            objects.push_back(object);
#endif
    // Only a selection that differs from the one held counts as the user's
    // change: the block passes its (empty) selection before every press.
    bool changed = static_cast<int>(objects.size()) != m_selectedSubops.size();
    for (int i = 0; !changed && i < m_selectedSubops.size(); ++i)
        changed = m_selectedSubops[i] != objects[static_cast<std::size_t>(i)];
    if (changed)
        SetTreeSelectionChangedFlag(true);
    SetSelectedSubops(objects.data(), static_cast<int>(objects.size()));
}

void SubopSimConnect::SetSelectedSubops(Velkor::PARAM* const* subops, int count)
{
    set_m_selectedSubops_length(count);
    for (int i = 0; subops && i < count; ++i)
        set_m_selectedSubops(i, subops[i]);
}

void SubopSimConnect::JumpToFirstSelectedSubop()
{
    if (m_selectedSubops.size() < 1 || !m_simManager)
        return;
    m_simManager->Enable(false);
    m_simManager->GoToObject(m_selectedSubops[0], 1);
}

void SubopSimConnect::SetSpeed(int speed)
{
    set_m_animationSpeed(speed);
    if (m_simManager)
        m_simManager->m_speed = speed;
}

void SubopSimConnect::SetTree(Velkor::UICOMP_tree_control* tree)
{
    if (m_subopNodeHighLighter)
        m_subopNodeHighLighter->SetTree(tree);
    else
        set_m_subopNodeHighLighter(new SubopNodeHighlighter(tree));
    if (m_simManager)
        m_simManager->m_nodeHighlighter = m_subopNodeHighLighter;
}

void SubopSimConnect::SetAnimationUiComp(Animation* block)
{
    if (m_stopGoListener)
        m_stopGoListener->SetBlock(block);
    else
        set_m_stopGoListener(new StopGoListener(block));
    if (m_simManager)
        m_simManager->GetVcr()->RegisterStopGoListener(m_stopGoListener);
}

void SubopSimConnect::SetTreeSelectionChangedFlag(bool changed)
{
    if (m_subopNodeHighLighter)
        m_subopNodeHighLighter->SetChanged(changed);
}

bool SubopSimConnect::GetTreeSelectionChangedFlag()
{
    return m_subopNodeHighLighter && m_subopNodeHighLighter->IsChanged();
}

#if !TESSARO_BUILD32
void SubopSimConnect::SetDriverType(int driverType)
{
    if (!(GetOmFlags() & 0x4))
        OM__log(this);
    m_driverType = driverType;
}
#endif

void SubopSimConnect::implement_destroy()
{
#if TESSARO_BUILD32
    CleanupReferences();
#else
    DeleteSimManager();
#endif
    StopGoListener* listener = m_stopGoListener;
    Velkor::UiSim::EvtTickerFactory* ticker = m_simEvtTicker;
    SubopNodeHighlighter* highlighter = m_subopNodeHighLighter;
    set_m_stopGoListener(nullptr);
    set_m_simEvtTicker(nullptr);
    set_m_subopNodeHighLighter(nullptr);
    delete listener;
    delete ticker;
    delete highlighter;
    // The processor sits in no dialog: a refused update is the framework's, on no component.
    UpdateHostModel(nullptr);
    DSS_update_ws_if_needed();
    UpdateHostModel(nullptr);
}

} // namespace Velkor::CamUI
