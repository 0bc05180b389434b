// Machine simulation: the processor behind an animation block that runs the
// host's simulation manager for the operation of a sub-operation root
// container, keeps the block's VCR buttons in step with the simulation, and
// selects in the navigator's tree what the simulation reaches. The 32-bit
// build makes it on the operation itself, with no driver type to set: the
// manager keeps the driver it was set up with.
#pragma once

#include "CamUI_Flavour.hxx"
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
#if TESSARO_BUILD32
    void InitCreate(Velkor::PARAM* oper);
#else
    void InitCreate(Velkor::CamBuilder::ISubopRootContainer* container);
#endif

    bool HasModes() override;
    bool HasDisplay() override;
    void SetMode(int mode) override;
    void DoVcrAction(VCR_dialog_items_e code) override;
    void SetSpeed(int speed) override;
#if TESSARO_BUILD32
    void DoReset() override;
    // The entries are the selected objects (Velkor::OM::Object*).
    void SetSelectedObjects(RING_list_s* list) override;
#else
    void DoReset(bool flag) override;
    void SetSelectedObjects(Velkor::Cam::SubopList* list) override;
#endif
    void SetTree(Velkor::UICOMP_tree_control* tree) override;
    void SetAnimationUiComp(Animation* block) override;

    virtual void SetSelectedSubops(Velkor::PARAM* const* subops, int count);
    virtual void JumpToFirstSelectedSubop();
    virtual void ResetSim();
    virtual void DoAnimationAction(VCR_dialog_items_e code);
    virtual void SetTreeSelectionChangedFlag(bool changed);
    virtual bool GetTreeSelectionChangedFlag();

#if TESSARO_BUILD32
    // Sets the manager up on the operation, with the driver chosen at creation.
    virtual void InitSimManager();
    // Releases the manager.
    virtual void CleanupReferences();
    // The mode of the mode-switching processor that the manager's driver
    // stands for: tool path or machine code.
    int SimulationMode() const;
#else
    Velkor::Sim::SimManager* GetSimManager() const { return m_simManager; }
    int GetDriverType() const { return m_driverType; }
    // Takes effect at the next reset.
    void SetDriverType(int driverType);
#endif
    bool IsIsvBasedOnCse() const { return m_isIsvBasedOnCse; }


private:
    void CreateSimManager(int driverType);
#if TESSARO_BUILD32
    // Outside the registered table: what a reset sets the manager up again with.
    Velkor::PARAM* m_operation = nullptr;
    int m_managerDriver = DriverToolPath;
#else
    void DeleteSimManager();
#endif
    // Gives the manager the listener and the highlighter the processor has.
    void ConnectManager();
};

} // namespace Velkor::CamUI
