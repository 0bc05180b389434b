#include "pathedit/CamUI_GmcOp.hxx"

#include "CamUI_Flavour.hxx"

#include "artisan/GmcOpBuilder.hxx"
#include "artisan/ProbeParamsBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_EventTable.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "frameset/Widgets.hxx"
#include "navis/DisplayRefresh.hxx"
#include "pathedit/CamUI_SubopApi.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "register/ImmediateDelete.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_SubopAnimateProc.hxx"
#include "simulation/CamUI_SubopSimConnect.hxx"
#include "simulation/CamUI_VcrCodes.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

enum GmcOpItem : int {
    GmcAnimationItem = 1,
    GmcProbingItem = 2,
    GmcNavigatorItem = 4207,
};

// "CAM.OperationCollection" makes a generic motion operation's builder with this operation.
constexpr int GmcOpCollectionOperation = 18;

constexpr int GmcTreeHeight = 200;
// The block's speed control; it offers the replay buttons (VcrReplayMask).
constexpr int GmcSpeedPresentation = 2;
// The tool shown at the selected move until the user chooses another display.
constexpr int GmcInitialToolDisplay = 5;
// A simulator whose driver is unset takes the next simulation mode anew.
constexpr int GmcNoDriver = -1;

// The tool display modes of the choices "On", "Point", "Axis", "Solid",
// "Assembly" and "None" of the operation's tool display option.
int GmcToolDisplayMode(int choice)
{
    switch (choice) {
    case 0: return 1;
    case 1: return 2;
    case 3: return 6;
    case 4: return 0;
    default: return 5;
    }
}

#if !TESSARO_BUILD32
// What drives a simulation mode: the tool path drives mode 0; mode 1 runs
// the machine code, through the controller emulation where the machine is
// simulated with one.
int GmcDriverOfMode(int mode)
{
    if (mode == ToolPathSimulateMode)
        return DriverToolPath;
    return NCMCT_is_isv_based_on_cse() ? DriverMachineCodeWithEmulation : DriverMachineCode;
}
#endif

#if TESSARO_BUILD32
// The 32-bit block's "Mode" choices: "Simulate" runs the simulator in the
// mode it was set up for, "Animate" replays the tool path.
constexpr int GmcSimulateChoice = 0;
constexpr int GmcAnimateChoice = 1;

int GmcModeOfChoice(const SubopAnimateProc& proc, int choice)
{
    return choice == GmcSimulateChoice ? proc.SimulatorMode() : AnimateReplayMode;
}
#endif

// Deletions without the model update, for as long as it lives; then as before.
class GmcDeleteWithoutUpdate {
public:
    GmcDeleteWithoutUpdate() : m_before(UPDATE_do_delete_no_update(true)) {}
    ~GmcDeleteWithoutUpdate() { UPDATE_do_delete_no_update(m_before); }
    GmcDeleteWithoutUpdate(const GmcDeleteWithoutUpdate&) = delete;
    GmcDeleteWithoutUpdate& operator=(const GmcDeleteWithoutUpdate&) = delete;

private:
    bool m_before;
};

} // namespace

bool GmcOp::CreateBuilder() { return CreateBuilderFromCollection(GmcOpCollectionOperation); }

Velkor::CamBuilder::GmcOpBuilder* GmcOp::GetGmcOpBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::GmcOpBuilder>(GetBuilder(), Velkor::CamBuilder::GmcOpBuilderClassId);
}

// ---- init and destroy ---------------------------------------------------------------------

void GmcOp::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::GmcOpBuilder* builder = GetGmcOpBuilder();
    if (!builder)
        return;
    Velkor::CamBuilder::SubopRootContainer* root = builder->GetGmcRoot();
    if (!root)
        return;
    m_api.Install(root);

    set_m_subopNav(SubopNavFactory::Create(SUBOP_NAV_FACTORY_create_gmc_root_subop(root), "Add New Sub-Operation",
                                           GmcTreeHeight, false));
    if (m_subopNav) {
        m_subopNav->SetDisplayTool(GmcInitialToolDisplay);
        if (!IsItemPresent(GmcNavigatorItem))
            m_subopNav->set_visibility(false);
    }
    CreateAnimation(root);
    if (IsItemPresent(GmcAnimationItem))
        DSS_REFRSH_register_callback(&GmcOp::RefreshSimulationDisplay, this);
    set_m_probingParam(Velkor::UICOMP_buttonFactory::ActionIcon("Probing Parameters", "probe"));
    SetInitialized(true);
}

void GmcOp::CreateAnimation(Velkor::CamBuilder::SubopRootContainer* root)
{
    if (!NCMCT_has_machine_for_isv()) {
        set_m_animationComponent(CreateAnimationWithProc(
            GmcSpeedPresentation, 0, VcrReplayMask, SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(root, m_subopNav),
            m_animationProc));
        set_m_prevVisualization(ToolPathSimulateMode);
        return;
    }
    set_m_animationComponent(CreateAnimationWithProc(
        GmcSpeedPresentation, AnimationModeFlag | AnimationResetMachineFlag, VcrReplayMask,
        SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(root, m_subopNav), m_animationProc));
    SubopAnimateProc* proc = SwitchingProcessor();
    if (!proc)
        return;
#if TESSARO_BUILD32
    // The block's mode starts at its first choice, "Simulate".
    const int mode = GmcModeOfChoice(*proc, m_animationComponent->GetModeValue());
#else
    if (proc->GetSimulation())
        m_animationComponent->SetModeValue(proc->SimulatorMode());
    const int mode = m_animationComponent->GetModeValue();
#endif
    proc->SetMode(mode);
    set_m_prevVisualization(mode);
}

void GmcOp::implement_destroy()
{
    if (IsItemPresent(GmcAnimationItem)) {
        DeleteSimulatorNow();
        DSS_REFRSH_unregister_callback(&GmcOp::RefreshSimulationDisplay, this);
    }
    // New moves must not reach the operation through a dialog that is gone.
    m_api.Uninstall();
    // A dialog that made its own builder deletes it before what it owns.
    if (m_subopNav)
        m_subopNav->LeaveRoot();
}

// The machine simulation goes with the dialog, not with the host's next update.
void GmcOp::DeleteSimulatorNow()
{
    SubopAnimateProc* proc = SwitchingProcessor();
    SubopSimConnect* simulator = proc ? proc->GetSimulation() : nullptr;
    if (!simulator)
        return;
    // The processor would log it for deletion once more when it goes itself.
    proc->SetSimulation(nullptr);
    Velkor::OM::Object* const objects[] = {simulator};
    GmcDeleteWithoutUpdate noUpdate;
    UPDATE_delete_objects_immediately(1, objects);
}

SubopAnimateProc* GmcOp::SwitchingProcessor() const
{
    return dynamic_cast<SubopAnimateProc*>(AnimationProcessor(m_animationComponent, m_animationProc));
}

// ---- items --------------------------------------------------------------------------------

LayerComponents GmcOp::OwnComponents(int code)
{
    switch (code) {
    case GmcAnimationItem:
        if (IsItemPresent(GmcNavigatorItem))
            return LayerComponents::Of({m_animationComponent});
        return LayerComponents::Of({m_subopNav, m_animationComponent});
    case GmcProbingItem: return LayerComponents::Of({m_probingParam});
    case GmcNavigatorItem: return LayerComponents::Of({m_subopNav});
    default: return {};
    }
}

int GmcOp::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void GmcOp::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

// ---- events -------------------------------------------------------------------------------

Velkor::OM::UpdateResult GmcOp::update()
{
    FeedsOfEvent::Scope feedsOfThisEvent(m_feeds);

    if (WidgetFired(GetParamFeed()))
        FeedsAndSpeeds();
    const bool animationEvent = WidgetFired(m_animationComponent);
    if (animationEvent)
        FollowAnimationEvent(*m_animationComponent, m_animationProc);
    if (animationEvent && !ApplyVisualization())
        return Velkor::OM::UpdateNotHandled;
    if (!animationEvent && m_animationComponent) {
        if (ISubopAnimateProc* proc = AnimationProcessor(m_animationComponent, m_animationProc))
            ResetAnimateProc(*proc, false);
        if (m_subopNav)
            m_subopNav->UpdateDisplaySelection(false, false);
    }
    if (WidgetFired(m_probingParam))
        if (Velkor::CamBuilder::GmcOpBuilder* builder = GetGmcOpBuilder())
            EditNamedDialog(this, "Velkor::CamUI::ProbeParams", builder->GetProbeParamsBuilder());
    if (WidgetFired(m_toolDisplayOptions) && m_subopNav)
        m_subopNav->SetDisplayTool(GmcToolDisplayMode(m_toolDisplayOptions->ask_value()));
    return Operation::update();
}

// The feeds may change what the moves do: the operation takes them at once,
// whether or not what else the dialog holds would pass validation yet.
void GmcOp::FeedsAndSpeeds()
{
    if (m_feeds.Keep(FeedrateDialog()) != -2)
        return;
    if (Velkor::JAX_BUILDER* builder = GetBuilder())
        AcceptedOrReported(this, CommitWithoutValidation(builder));
    if (m_subopNav && IsItemPresent(GmcNavigatorItem))
        m_subopNav->RebuildTree();
}

// The operation base answers the same press of "Feeds and Speeds" with this
// too: one press opens one feeds dialog.
int GmcOp::FeedrateDialog()
{
    if (std::optional<int> kept = m_feeds.Kept())
        return *kept;
    return Operation::FeedrateDialog();
}

bool GmcOp::ApplyVisualization()
{
    if (m_animationComponent->GetLastUserAction() != ANIMATION_MODE_CHANGED)
        return true;
    SubopAnimateProc* proc = SwitchingProcessor();
#if TESSARO_BUILD32
    // No driver to give the simulator: it keeps the one it was set up with.
    const int choice = m_animationComponent->GetModeValue();
    if (!proc || (choice != GmcSimulateChoice && choice != GmcAnimateChoice))
        return true;
    const int mode = GmcModeOfChoice(*proc, choice);
    if (mode == m_prevVisualization)
        return false;
    // The processor left stops and resets first.
    proc->DoReset();
    set_m_prevVisualization(mode);
    proc->SetMode(mode);
    proc->DoReset();
    proc->SetSpeed(m_animationComponent->GetSpeedControlValue());
    return true;
#else
    const int mode = m_animationComponent->GetModeValue();
    if (!proc || mode < ToolPathSimulateMode || mode > AnimateReplayMode)
        return true;
    const int previous = m_prevVisualization;
    SubopSimConnect* simulator = proc->GetSimulation();
    if (mode == AnimateReplayMode) {
        if (previous == AnimateReplayMode)
            return false;
        // The simulation left is reset with the driver it ran with; unset
        // afterwards, the driver of the next simulation mode is applied anew.
        const int driver = GmcDriverOfMode(previous);
        proc->SetMode(previous);
        if (simulator)
            simulator->SetDriverType(driver);
        proc->DoReset(true);
        if (simulator)
            simulator->SetDriverType(GmcNoDriver);
    } else if (simulator) {
        const int driver = GmcDriverOfMode(mode);
        if (simulator->GetDriverType() == driver)
            return false;
        simulator->SetDriverType(driver);
        if (previous == AnimateReplayMode) {
            proc->SetMode(AnimateReplayMode);
            proc->DoReset(true);
        }
    }
    set_m_prevVisualization(mode);
    proc->SetMode(mode);
    proc->DoReset(true);
    proc->SetSpeed(m_animationComponent->GetSpeedControlValue());
    return true;
#endif
}

void GmcOp::RefreshSimulationDisplay(void* data)
{
    auto* dialog = static_cast<GmcOp*>(data);
    Animation* block = dialog ? dialog->m_animationComponent : nullptr;
    if (!block)
        return;
#if TESSARO_BUILD32
    // The 32-bit simulator gives its manager to nobody: its display is its own.
    return;
#else
    const int mode = block->GetModeValue();
    if (mode != ToolPathSimulateMode && mode != MachineCodeSimulateMode)
        return;
    SubopAnimateProc* proc = dialog->SwitchingProcessor();
    SubopSimConnect* simulator = proc ? proc->GetSimulation() : nullptr;
    Velkor::Sim::SimManager* manager = simulator ? simulator->GetSimManager() : nullptr;
    Velkor::Sim::SimVcr* vcr = manager ? manager->GetVcr() : nullptr;
    if (!vcr)
        return;
    Velkor::Sim::ButtonListener::Print("Refresh");
    vcr->Redraw();
#endif
}

// ---- verification -------------------------------------------------------------------------

void GmcOp::HideSubopDisplay()
{
    if (m_subopNav)
        m_subopNav->HideDisplay();
}

void GmcOp::RestoreSubopDisplay()
{
    if (m_subopNav)
        m_subopNav->RestoreDisplay();
}

} // namespace Velkor::CamUI
