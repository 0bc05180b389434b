#include "simulation/CamUI_SubopAnimateProc.hxx"

#include "CamUI_Flavour.hxx"

#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Error.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "register/Undo.hxx"
#include "simulation/CamUI_SubopReplayConnect.hxx"
#include "simulation/CamUI_SubopSimConnect.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

#if TESSARO_BUILD32
void SubopAnimateProc::InitCreate(Velkor::PARAM* oper)
#else
void SubopAnimateProc::InitCreate(Velkor::CamBuilder::ISubopRootContainer* container, ISubopNavigation* navigator)
#endif
{
    try {
#if TESSARO_BUILD32
        if (NCMCT_has_machine_for_isv())
            SetSimulation(SubopSimConnectFactory::Create(oper));
        SetMode(SimulatorMode());
        SetAnimation(SubopReplayConnectFactory::Create(oper));
#else
        if (NCMCT_has_machine_for_isv())
            SetSimulation(SubopSimConnectFactory::Create(container));
        SetMode(SimulatorMode());
        SetAnimation(SubopReplayConnectFactory::Create(container, navigator));
#endif
    } catch (Velkor::Error::Exception& error) {
        // Its creator never receives it: it goes, with what it holds, with the next update.
        UPDATE_log_object_to_delete(this);
        error.AddLocation(__FILE__, __LINE__);
        throw;
    }
}

#if TESSARO_BUILD32
int SubopAnimateProc::SimulatorMode() const { return m_simulator ? m_simulator->SimulationMode() : AnimateReplayMode; }
#else
int SubopAnimateProc::SimulatorMode() const
{
    if (!m_simulator)
        return AnimateReplayMode;
    return m_simulator->GetDriverType() != DriverToolPath ? MachineCodeSimulateMode : ToolPathSimulateMode;
}
#endif

bool SubopAnimateProc::InSimulationMode() const
{
    return m_mode == ToolPathSimulateMode || m_mode == MachineCodeSimulateMode;
}

ISubopAnimateProc* SubopAnimateProc::Routed() const
{
    if (InSimulationMode())
        return m_simulator;
    return m_mode == AnimateReplayMode ? m_animator : nullptr;
}

bool SubopAnimateProc::HasModes() { return m_simulator != nullptr; }

bool SubopAnimateProc::HasDisplay()
{
    ISubopAnimateProc* routed = Routed();
    return routed && routed->HasDisplay();
}

void SubopAnimateProc::SetMode(int mode)
{
    const bool simulation = mode == ToolPathSimulateMode || mode == MachineCodeSimulateMode;
    if (simulation && !m_simulator) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "mode == AnimateReplayMode || m_simulator");
        return;
    }
    set_m_mode(mode);
}

void SubopAnimateProc::DoVcrAction(VCR_dialog_items_e code)
{
    if (InSimulationMode() && m_simulator) {
        ClearReplayDisplay(code);
        m_simulator->DoVcrAction(code);
    } else if (m_mode == AnimateReplayMode && m_animator) {
        m_animator->DoVcrAction(code);
    }
}

void SubopAnimateProc::ClearReplayDisplay(VCR_dialog_items_e code)
{
    if (code < VCR_REWIND || code > VCR_FORWARD || !m_animator)
        return;
    if (ToolDisplay* tool = m_animator->GetTool())
        tool->Undisplay();
#if !TESSARO_BUILD32
    if (auto* navigator = dynamic_cast<SubopNav*>(m_animator->GetSubopNavigation())) {
        navigator->EmptySelection();
        navigator->EmptyDisplay();
    }
#endif
}

void SubopAnimateProc::SetSpeed(int speed)
{
    if (ISubopAnimateProc* routed = Routed())
        routed->SetSpeed(speed);
}

#if TESSARO_BUILD32
void SubopAnimateProc::SetSelectedObjects(RING_list_s* list)
#else
void SubopAnimateProc::SetSelectedObjects(Velkor::Cam::SubopList* list)
#endif
{
    if (ISubopAnimateProc* routed = Routed())
        routed->SetSelectedObjects(list);
}

#if TESSARO_BUILD32
void SubopAnimateProc::DoReset()
{
    const bool flag = false;
#else
void SubopAnimateProc::DoReset(bool flag)
{
#endif
    if (InSimulationMode() && m_simulator) {
        ResetAnimateProc(*m_simulator, flag);
    } else if (m_mode == AnimateReplayMode && m_animator) {
        // A replay still running stops first.
        m_animator->DoVcrAction(VCR_STOP);
        ResetAnimateProc(*m_animator, flag);
    }
}

void SubopAnimateProc::SetTree(Velkor::UICOMP_tree_control* tree)
{
    if (m_simulator)
        m_simulator->SetTree(tree);
    if (m_animator)
        m_animator->SetTree(tree);
}

void SubopAnimateProc::SetAnimationUiComp(Animation* block)
{
    if (m_simulator)
        m_simulator->SetAnimationUiComp(block);
    if (m_animator)
        m_animator->SetAnimationUiComp(block);
}

void SubopAnimateProc::SetSimulation(SubopSimConnect* simulator) { set_m_simulator(simulator); }

void SubopAnimateProc::SetAnimation(SubopReplayConnect* animator) { set_m_animator(animator); }

void SubopAnimateProc::implement_destroy()
{
    // Both children go with the host's next update.
    SubopSimConnect* simulator = m_simulator;
    SubopReplayConnect* animator = m_animator;
    set_m_simulator(nullptr);
    set_m_animator(nullptr);
    if (simulator)
        UPDATE_log_object_to_delete(simulator);
    if (animator)
        UPDATE_log_object_to_delete(animator);
}

} // namespace Velkor::CamUI
