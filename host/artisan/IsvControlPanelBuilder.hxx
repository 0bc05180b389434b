// The builder of the simulation control panel: what is simulated, how, and
// the simulation manager it owns while the panel is up.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/SimulationOptionsBuilder.hxx"

namespace Velkor {
class SV_KIM;
}

// The builder's visualization type, also the simulation manager's driver
// type: 0 machine code with the controller emulation, 1 machine code, 2 tool path.
enum JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType : int {};
// The direction of a step to the next operation: 1 forward, 2 backward.
enum SV_step_dir_t : int {};

namespace Velkor::Sim {
class SimManager;
class ZEP_POST;
} // namespace Velkor::Sim

namespace Velkor::CamBuilder {

class SimDebugBuilder;

// "SIM.IsvControlPanelBuilder", each operation after the builder's tag:
// 1 the driver type (int), 2 rebuilds the simulation manager for the
// visualization type, 3 the animation speed (int), 4 the NC reset, 5 the NC
// part reset, 6 the NC fast reset, 7 a stop at a time (text), 8 the run
// played to its end, 10 to 14 the VCR action the run stopped after (rewind,
// step backward, reverse play, step, forward); 20 jumps to the time of a details line (line index), 21 shows the IPW
// (bool; answers as ShowIpw), 22 shows the tool path (bool), 23 the single
// step (code: 0 to 2 block, move, event; 3 to 5 step out, step in, display),
// 24 applies the simulation options, 25 answers the options builder's tag
// (tag_t*), 26 the debug builder's tag (tag_t*).
class IsvControlPanelBuilder : public JAX_BUILDER {
public:
    // The status rows in their fixed order.
    enum StatusRow : int {
        MachineTimeRow,
        ActiveToolRow,
        SpeedRow,
        FeedRow,
        SurfaceSpeedRow,
        MaxSpindleSpeedRow,
        CoolantRow,
        RadialCutcomRow,
        StatusRowCount
    };

    Velkor::Sim::SimManager* GetSimManager() const { return m_manager; }
    JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType GetVisualizationType() const
    {
        return JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType{m_visualizationType};
    }
    // 0 a machining run, 3 an inspection program.
    int GetRunKind() const { return m_runKind; }
    bool GetStatusItemFlag(StatusRow row) const;
    bool GetShowIpw() const { return m_showIpw; }
    bool GetShowToolPath() const { return m_showToolPath; }
    int GetSingleStep() const { return m_singleStep; }
    // -3 when the in-process workpiece cannot be shown, else 0.
    int ShowIpw(bool show);
    void ShowToolPath(bool show);
    void UpdateSingleStep(int choice);
    void SetSingleStep(int choice);
    SimulationOptionsBuilder* GetSimulationOptionsBuilder();
    SimDebugBuilder* GetDebugBuilder();
    void ApplySimulationOptions();
    const char* GetFilename() const { return m_filename.c_str(); }
    void JumpToTime(double time);

#ifdef TESSARO_STANDIN
    // Stand-in set-up: a new simulation manager of the visualization type.
    void SetUp(int visualizationType, int runKind, const char* filename);
    void SetStatusItemFlag(StatusRow row, bool on) { m_statusRows.at(row) = on; }
    void SetShowIpw(bool show) { m_showIpw = show; }
    void SetShowToolPath(bool show) { m_showToolPath = show; }
    // ShowIpw answers -3.
    void set_ipw_refused(bool refused) { m_ipwRefused = refused; }
    int options_applied() const { return m_optionsApplied; }
    // The machine driver's variables of the manager, made on first use.
    Velkor::Sim::ZEP_POST* DriverVariables();
#endif
    const std::vector<double>& jumps() const { return m_jumps; }

    // The run the panel drives (host/artisan/IsvControlPanelBuilder.cxx);
    // directions 1 forward, 2 backward.
    bool IsTRXLMode() const { return m_trxl; }
    int GetAnimationSpeed() const { return m_speed; }
    bool GetShowCoordinates() const { return m_showBlocks[0]; }
    bool GetShowNcProgram() const { return m_showBlocks[1]; }
    bool GetShowDetails() const { return m_showBlocks[2]; }
    void UpdateAnimationSpeed(int speed);
    void SetDriverType(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type);
    // A new simulation manager on the same machine and the same run.
    void CreateSimManager(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type);
    void DeleteSimManager();
    void Play(int direction);
    void SingleStep(int direction);
    void StepNextOperation(SV_step_dir_t direction);
    void NcReset();
    void NcPartReset();
    void NcFastReset();
#ifdef TESSARO_STANDIN
    void set_trxl_mode(bool on) { m_trxl = on; }
    void set_show_block(int block, bool show) { m_showBlocks.at(block) = show; }
    // The run's requests, in order ("Play 1", "SetDriverType 2", ...).
    const std::vector<std::string>& run_requests() const { return m_runRequests; }
#endif
    // The operations the factory was given, in order.
    const std::vector<Velkor::OM::tag_t>& operations() const { return m_operations; }

    ~IsvControlPanelBuilder() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    Velkor::Sim::SimManager* m_manager = nullptr;
    int m_visualizationType = 2;
    int m_runKind = 0;
    std::string m_filename;
    std::vector<bool> m_statusRows = std::vector<bool>(StatusRowCount, true);
    std::vector<double> m_jumps;
    std::unique_ptr<Velkor::Sim::ZEP_POST> m_driverVariables;
    bool m_showIpw = false;
    bool m_showToolPath = false;
    int m_singleStep = 0;
    bool m_ipwRefused = false;
    int m_optionsApplied = 0;
    SimulationOptionsBuilder* m_optionsBuilder = nullptr;
    SimDebugBuilder* m_debugBuilder = nullptr;
    bool m_trxl = false;
    int m_speed = 5;
    std::vector<bool> m_showBlocks = std::vector<bool>(3, true);
    std::vector<std::string> m_runRequests;
    std::vector<Velkor::OM::tag_t> m_operations;
    Velkor::SV_KIM* m_machineModel = nullptr;
    double m_machineTime = 0.0;
    void run_request(const std::string& call, std::optional<int> value = std::nullopt);
    friend struct IsvControlPanelBuilderFactory;
};

// How the simulation control panel makes its builder: on the part, for
// `count` operations, or for an NC program file.
struct IsvControlPanelBuilderFactory {
    static IsvControlPanelBuilder* Create(Velkor::OM::tag_t part, int type, int count, const Velkor::OM::tag_t* operations,
                                          int kind, const char* filename);
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: what the host does to every control-panel builder the factory makes, before the panel asks.
void set_up_control_panel_builders(std::function<void(Velkor::CamBuilder::IsvControlPanelBuilder*)> setUp);
#endif

} // namespace artisan
