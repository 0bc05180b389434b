// The processor that lets the user choose between simulating the machine and
// replaying the tool path: it holds one processor of each (the simulator
// only when the setup has a machine for simulation) and routes every call to
// one of them by the block's visualization mode. It owns both.
#pragma once

#include "CamUI_Flavour.hxx"
#include "CamUI_SubopAnimateProc_SchemaRegistrant.hxx"
#include "kernos/OM.hxx"
#include "simulation/CamUI_ISubopAnimateProc.hxx"

namespace Velkor {
class PARAM;
namespace CamBuilder {
class ISubopRootContainer;
}
} // namespace Velkor

namespace Velkor::CamUI {

class ISubopNavigation;

// Visualization modes.
constexpr int ToolPathSimulateMode = 0;
constexpr int MachineCodeSimulateMode = 1;
constexpr int AnimateReplayMode = 2;

class CAMUI_EXPORT SubopAnimateProc : public Velkor::OM::MethodicObject, public ISubopAnimateProc {
    CAMUI_CLASS(SubopAnimateProc)
public:
#if TESSARO_BUILD32
    void InitCreate(Velkor::PARAM* oper);
#else
    void InitCreate(Velkor::CamBuilder::ISubopRootContainer* container, ISubopNavigation* navigator);
#endif

    // True while it holds a simulator.
    bool HasModes() override;
    bool HasDisplay() override;
    // The simulation modes need the simulator: without one they are refused.
    void SetMode(int mode) override;
    void DoVcrAction(VCR_dialog_items_e code) override;
    void SetSpeed(int speed) override;
#if TESSARO_BUILD32
    void DoReset() override;
    void SetSelectedObjects(RING_list_s* list) override;
#else
    void DoReset(bool flag) override;
    void SetSelectedObjects(Velkor::Cam::SubopList* list) override;
#endif
    void SetTree(Velkor::UICOMP_tree_control* tree) override;
    void SetAnimationUiComp(Animation* block) override;

    // Takes a replayed tool off the screen before the machine moves.
    void ClearReplayDisplay(VCR_dialog_items_e code);

    int GetMode() const { return m_mode; }
    // The simulation mode the simulator runs in (0 or 1); the replay mode
    // without a simulator.
    int SimulatorMode() const;
    SubopSimConnect* GetSimulation() const { return m_simulator; }
    SubopReplayConnect* GetAnimation() const { return m_animator; }
    void SetSimulation(SubopSimConnect* simulator);
    void SetAnimation(SubopReplayConnect* animator);


private:
    bool InSimulationMode() const;
    // The processor the mode routes to; null in a mode without one.
    ISubopAnimateProc* Routed() const;
};

} // namespace Velkor::CamUI
