// Machine simulation: the processor behind an animation block that runs the
// host's simulation manager for the operation of a sub-operation root
// container, keeps the block's VCR buttons in step with the simulation, and
// selects in the navigator's tree what the simulation reaches.
#pragma once

#include "simulation/CamUI_ISubopAnimateProc.hxx"

namespace Velkor {
class PARAM;
namespace Sim {
class SimManager;
}
namespace UiSim {
class EvtTickerFactory;
}
namespace CamBuilder {
class ISubopRootContainer;
}
} // namespace Velkor

namespace Velkor::CamUI {
class StopGoListener;
class SubopNodeHighlighter;
} // namespace Velkor::CamUI

#include "CamUI_SubopSimConnect_SchemaRegistrant.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

// Driver types: what drives the simulation.
constexpr int DriverMachineCodeWithEmulation = 0;
constexpr int DriverMachineCode = 1;
constexpr int DriverToolPath = 2;

class CAMUI_EXPORT SubopSimConnect : public Velkor::OM::TaggedObject, public ISubopAnimateProc {
    CAMUI_CLASS(SubopSimConnect)
public:
    void InitCreate(Velkor::CamBuilder::ISubopRootContainer* container);

    bool HasModes() override;
    bool HasDisplay() override;
    void SetMode(int mode) override;
    void DoVcrAction(VCR_dialog_items_e code) override;
    void SetSpeed(int speed) override;
    void DoReset(bool flag) override;
    void SetSelectedObjects(Velkor::Cam::SubopList* list) override;
    void SetTree(Velkor::UICOMP_tree_control* tree) override;
    void SetAnimationUiComp(Animation* block) override;

    virtual void SetSelectedSubops(Velkor::PARAM* const* subops, int count);
    virtual void JumpToFirstSelectedSubop();
    virtual void ResetSim();
    virtual void DoAnimationAction(VCR_dialog_items_e code);
    virtual void SetTreeSelectionChangedFlag(bool changed);
    virtual bool GetTreeSelectionChangedFlag();

    Velkor::Sim::SimManager* GetSimManager() const { return m_simManager; }
    int GetDriverType() const { return m_driverType; }
    // Takes effect at the next reset.
    void SetDriverType(int driverType);
    bool IsIsvBasedOnCse() const { return m_isIsvBasedOnCse; }


private:
    void CreateSimManager(int driverType);
    void DeleteSimManager();
    // Gives the manager the listener and the highlighter the processor has.
    void ConnectManager();
};

} // namespace Velkor::CamUI
