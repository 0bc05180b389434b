// Machine simulation: the simulation manager of an operation, its VCR with
// the stop/go listeners, the navigator highlighter it calls while it runs,
// the machine of the setup and the customer defaults of simulation.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class NCMCT;
class PARAM;
class SV_KIM;
namespace UiSim {
class EvtTickerFactory;
}
} // namespace Velkor

namespace Velkor::Sim {

// Hears whether the simulation runs.
class IStopGoListener {
public:
    virtual void OnStopped() = 0;
    virtual void OnStarted() = 0;
    virtual void OnEnded() = 0;
    virtual ~IStopGoListener();

protected:
    IStopGoListener() = default;
};

// Shows, in the navigator, the object the simulation reached.
class ISubopNodeHighlighter {
public:
    virtual void Highlight(OM::Object* object, int first, int second) = 0;
    virtual ~ISubopNodeHighlighter();

protected:
    ISubopNodeHighlighter() = default;
};

// The options a manager is created with. The host constructs the record;
// its fields hold no meaningful value until they are filled.
struct SIM_sim_opt_data_t {
    SIM_sim_opt_data_t();
    int first;
    int reserved[2];
    int reserved2;
    int stationaryComponent;
    int historyBufferSize;
    bool stopOnFullHistory;
    double maxLengthIncrement;
    double maxAngularIncrement;
    bool displayByTime;
    double maxTimeIncrement;
    double chordalTolerance;
    int afterTolerance[2];
    int applicationKind;
    bool closing;
    // What the simulation control panel reads and writes.
    bool collisionCheck;
    bool ipw;
    bool pendingIpw;
    bool toolPartCollision;
    double ipwTranslucency;
    int coordinateDisplayMode;
    int ipwColor;
    int ipwQuality;
    int saveAsComponent;
    int checkHolder;
    int machineRoot;
};

class IpwCore;
class CollisionFinder;
class IStatusSetter;
class IMessageAdder;
class IUpdateDisplayListener;
class INcProgramViewer;
class IProgramMenuStack;
class IUserItemSetter;
class IOntNodeHighlighter;

// The tool path shown while the tool path drives the simulation.
class ShowToolpath {
public:
    void Init(void* vcrObject, PARAM* operation, OM::tag_t stationary);
    void Show();
    bool shown() const { return m_shown; }

private:
    bool m_shown = false;
};

class SimVcr {
public:
    void SetTickerFactory(UiSim::EvtTickerFactory* ticker);
    void RegisterStopGoListener(IStopGoListener* listener);
    void UnregisterStopGoListener(IStopGoListener* listener);
    OM::tag_t FindStationaryComponent();
    // Stops the running simulation at once.
    void Halt();
    // What the tool-path display is initialised with.
    void* AskToolpathObject();

#ifdef TESSARO_STANDIN
    // Stand-in.
    const std::vector<IStopGoListener*>& listeners() const { return m_listeners; }
    UiSim::EvtTickerFactory* ticker() const { return m_ticker; }
    void notify(void (IStopGoListener::*what)());
#endif

    // The simulation time now, in seconds, the options of the run, the
    // machine's kinematic model and where the tool is (host/simulo/SimPanel.cxx).
    double GetCurrentTime();
    // Writes a simulation time as the journal records it.
    static void FormatTime(std::ostream& out, double seconds);
    SIM_sim_opt_data_t* GetOptions();
    SV_KIM* GetKinematicModel();
    bool IsStopped();
#ifdef TESSARO_STANDIN
    void set_stopped(bool stopped) { m_stopped = stopped; }
#endif
    // The in-process workpiece of the run, whether the run generates one, the
    // collision finder (null without collision checking), the controller's cycle time.
    IpwCore* GetIpwCore();
    bool GeneratesIpw();
    CollisionFinder* GetCollisionFinder();
    double GetCycleTime();
#ifdef TESSARO_STANDIN
    void set_generates_ipw(bool generates) { m_generatesIpw = generates; }
#endif
    void GetToolPosition(double position[3]);
    void GetToolAxis(double axis[3]);
#ifdef TESSARO_STANDIN
    void set_current_time(double seconds) { m_time = seconds; }
    void set_kinematic_model(SV_KIM* model) { m_model = model; }
    void set_tool(const double position[3], const double axis[3]);
#endif
    // The display-update listeners and a redraw (host/simulo/SimPanel.cxx).
    void RegisterDisplayUpdateListener(IUpdateDisplayListener* listener);
    void UnregisterDisplayUpdateListener(IUpdateDisplayListener* listener);
    void Redraw();
#ifdef TESSARO_STANDIN
    const std::vector<IUpdateDisplayListener*>& display_listeners() const { return m_displayListeners; }
    // A tick of the run: every display-update listener hears of it.
    void tick();
#endif

private:
    std::vector<IUpdateDisplayListener*> m_displayListeners;
    double m_time = 0.0;
    bool m_stopped = true;
    bool m_generatesIpw = true;
    SIM_sim_opt_data_t m_panelOptions;
    SV_KIM* m_model = nullptr;
    double m_toolPosition[3] = {};
    double m_toolAxis[3] = {0.0, 0.0, 1.0};
    std::vector<IStopGoListener*> m_listeners;
    UiSim::EvtTickerFactory* m_ticker = nullptr;
};

class SimManager {
public:
    static SimManager* CreateSimManager(const OM::tag_t* operations, int count, int driverType,
                                        const SIM_sim_opt_data_t* options);
    virtual ~SimManager();

    SimVcr* GetVcr();
    // Null unless the tool path drives the simulation (driver type 2).
    ShowToolpath* GetShowToolpath();
    void Stop();
    // Direction 1 forward, 2 backward.
    void Play(int direction);
    void SingleStep(int direction);
    // Runs to the next (1) or previous (2) operation, where it pauses.
    void StepToOperation(int direction);
    void RunToEnd(int direction);
    void GoToObject(OM::Object* object, int value);
    void Enable(bool enable);
    void StartUp();

    // Public members the caller sets.
    int m_speed = 0;
    int m_value = -1;
    ISubopNodeHighlighter* m_nodeHighlighter = nullptr;

#ifdef TESSARO_STANDIN
    // Stand-in state.
    int driver_type() const { return m_driverType; }
#endif
    bool running() const { return m_running; }
    bool enabled() const { return m_enabled; }
    bool started() const { return m_started; }
    const SIM_sim_opt_data_t& options() const { return m_options; }
    const std::vector<OM::tag_t>& operations() const { return m_operations; }
#ifdef TESSARO_STANDIN
    // The last request: "play", "step", "run to end", "stop", "go to", with its direction or value.
    const std::string& last_request() const { return m_lastRequest; }
#endif
    // The run ends by itself: the listeners hear that it finished.
    void finish();
    // The run pauses by itself (a step done): the listeners hear that it stopped.
    void pause();

    // Whether the driver shows a dialog of its own, which stands for the
    // control panel's user items (host/simulo/SimPanel.cxx).
    bool HasDriverDialog();
#ifdef TESSARO_STANDIN
    void set_driver_dialog(bool own) { m_driverDialog = own; }
#endif

    // The NC program of the run (host/simulo/SimPanel.cxx): the level of the
    // program stack shown, a line to go to, saving the generated program (0:
    // saved), and the controller's variables by scope.
    bool IsIpwAvailable();
    // Whether the run shows its tool path; whether its NC program may be saved.
    bool HasToolPathQuery();
    bool MayNcProgramBeSaved();
    void ChangeStackLevel(int level);
    void GoToNcLine(int level, int line);
    // 0 when saved, else the host's error code.
    [[nodiscard]] int SaveNcProgram(const char* path);
    const char* GetContextName();
    bool FindCseVariable(const char* context, const char* name, int scope, std::string& value, std::string& type);

    // The control panel's listeners, used once they are activated (host/simulo/SimPanel.cxx).
    void SetStatusSetter(IStatusSetter* setter);
    void SetMessageAdder(IMessageAdder* adder);
    void SetNcProgramViewer(INcProgramViewer* viewer);
    void SetProgramMenuStack(IProgramMenuStack* stack);
    void SetOntNodeHighlighter(IOntNodeHighlighter* highlighter);
    void SetUserItemSetter(IUserItemSetter* setter);
    void ActivateListeners();
    // -3 after the temporary-blank dialog was cancelled.
    int m_state = 0;
    struct PanelListeners {
        IStatusSetter* status = nullptr;
        IMessageAdder* messages = nullptr;
        INcProgramViewer* program = nullptr;
        IProgramMenuStack* stack = nullptr;
        IOntNodeHighlighter* highlighter = nullptr;
        IUserItemSetter* userItems = nullptr;
        bool active = false;
    };
#ifdef TESSARO_STANDIN
    const PanelListeners& panel_listeners() const { return m_panelListeners; }
#endif

private:
    SimManager() = default;
    void run(const char* request, int direction);

    SimVcr m_vcr;
    PanelListeners m_panelListeners;
    ShowToolpath m_showToolpath;
    std::vector<OM::tag_t> m_operations;
    SIM_sim_opt_data_t m_options;
    std::string m_lastRequest;
    int m_driverType = 0;
    bool m_running = false;
    bool m_enabled = false;
    bool m_started = false;
    bool m_driverDialog = false;
};

} // namespace Velkor::Sim

namespace Velkor::Cam {
struct InspectionApplication {
    static bool IsInspectionApplication();
};
} // namespace Velkor::Cam

// The machine tool root of the current setup, null without a CAM setup.
Velkor::NCMCT* NCMCT_find_in_current_setup();
// Whether the setup's machine is simulated through its controller emulation;
// raises when the machine's configuration cannot be read.
bool NCMCT_is_isv_based_on_cse();
// Whether the current setup has a machine usable for machine simulation.
bool NCMCT_has_machine_for_isv();
// Whether the machine's part is loaded.
bool NCMCT_is_machine_part_loaded();
// Brings the graphics window up to date when something changed, or at once.
void DSS_update_ws_if_needed();
void DSS_update_ws_immediate();

// Customer defaults of machine simulation.
int CCD_ask_isv_anim_visualization();
int CCD_ask_isv_stationary();
int CCD_ask_isv_his_buffer();
bool CCD_ask_isv_stop_on_his_buffer();
double CCD_ask_isv_max_length_incr();
double CCD_ask_isv_max_angular_incr();
bool CCD_ask_isv_display_by_time();
double CCD_ask_isv_max_time_incr();
double CCD_ask_isv_chordal_tolerance();
int CCD_ask_isv_limit_violation_color();

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in state, until the next reset.
void set_machine_tool_root(bool present);
void set_based_on_cse(bool based);
// NCMCT_is_isv_based_on_cse raises this error (0: it answers).
void script_cse_error(int code);
void set_machine_for_isv(bool present);
void set_machine_part_loaded(bool loaded);
void set_inspection_application(bool inspection);
void set_anim_visualization(int visualization);
// Managers alive and made since the reset; the one made last, if alive.
int live_managers();
int managers_made();
Velkor::Sim::SimManager* last_manager();
// The running simulation ends by itself.
void finish_run(Velkor::Sim::SimManager* manager);
#endif
// The simulation reaches `object`: the manager's highlighter hears of it.
void reach(Velkor::Sim::SimManager* manager, Velkor::OM::Object* object);
} // namespace simulo
