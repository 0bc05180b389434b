/*
 * Acts out machine simulation without moving anything: requests are logged through
 * standin::record, remembered and passed on to listeners. Questions about the setup are answered
 * from one process-wide state, which the setters in simulo change and a reset restores.
 * CreateSimManager enters a manager in that state and its destructor takes it out. Play and step
 * requests go through run to the stop/go listeners of the manager's own VCR, and the run lasts
 * until Stop, finish or pause.
 */
#include "simulo/Simulation.hxx"

#include <algorithm>
#include <set>

#include "kernos/Error.hxx"
#include "machina/Groups.hxx"
#include "machina/Param.hxx"
#include "machina/SetupViews.hxx"
#include "simpanel/Ticker.hxx"
#include "standin/Standin.hxx"

namespace {

struct SimulationState {
    bool machineToolRoot = true;
    Velkor::OM::tag_t rootTag = 0;
    bool basedOnCse = false;
    int cseError = 0;
    bool machineForIsv = false;
    bool machinePartLoaded = true;
    bool inspection = false;
    int visualization = 0;
    std::set<Velkor::Sim::SimManager*> managers;
    Velkor::Sim::SimManager* last = nullptr;
    int made = 0;
};

SimulationState& simulation()
{
    static SimulationState state;
    return state;
}

const int simulationResetHook = [] {
    standin::on_reset([] {
        // Managers belong to whoever made them: they stay known until deleted.
        std::set<Velkor::Sim::SimManager*> managers = std::move(simulation().managers);
        // The assignment replaces the whole state, so the set is moved out first and put back
        // after; last and made do start afresh.
        simulation() = SimulationState{};
        simulation().managers = std::move(managers);
    });
    return 0;
}();

} // namespace

namespace Velkor::Sim {

IStopGoListener::~IStopGoListener() = default;
ISubopNodeHighlighter::~ISubopNodeHighlighter() = default;

SIM_sim_opt_data_t::SIM_sim_opt_data_t()
{
    // What the host puts in a fresh record: nothing the caller may rely on.
    first = reserved[0] = reserved[1] = reserved2 = stationaryComponent = historyBufferSize = -7;
    afterTolerance[0] = afterTolerance[1] = applicationKind = -7;
    stopOnFullHistory = displayByTime = closing = false;
    maxLengthIncrement = maxAngularIncrement = maxTimeIncrement = chordalTolerance = -7.0;
    collisionCheck = ipw = pendingIpw = toolPartCollision = false;
    ipwTranslucency = 0.0;
    coordinateDisplayMode = ipwColor = ipwQuality = saveAsComponent = checkHolder = machineRoot = 0;
}

void ShowToolpath::Init(void* vcrObject, PARAM* operation, OM::tag_t stationary)
{
    standin::record("ShowToolpath::Init", standin::args(vcrObject, operation, stationary));
}

void ShowToolpath::Show()
{
    standin::record("ShowToolpath::Show");
    m_shown = true;
}

void SimVcr::SetTickerFactory(UiSim::EvtTickerFactory* ticker)
{
    standin::record("SimVcr::SetTickerFactory", standin::args(ticker));
    m_ticker = ticker;
}

// Null and a listener already present are ignored, so each one hears an event once. The VCR keeps
// a bare pointer: a listener must unregister before it is destroyed.
void SimVcr::RegisterStopGoListener(IStopGoListener* listener)
{
    standin::record("SimVcr::RegisterStopGoListener", standin::args(listener));
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void SimVcr::UnregisterStopGoListener(IStopGoListener* listener)
{
    standin::record("SimVcr::UnregisterStopGoListener", standin::args(listener));
    std::erase(m_listeners, listener);
}

OM::tag_t SimVcr::FindStationaryComponent()
{
    standin::record("SimVcr::FindStationaryComponent", "", "0");
    return 0;
}

void SimVcr::Halt()
{
    standin::record("SimVcr::Halt");
    notify(&IStopGoListener::OnStopped);
}

void* SimVcr::AskToolpathObject()
{
    standin::record("SimVcr::AskToolpathObject");
    return this;
}

void SimVcr::notify(void (IStopGoListener::*what)())
{
    // A listener may unregister itself while it is told.
    const std::vector<IStopGoListener*> listeners = m_listeners;
    // A listener added during the round hears only the next event; one removed by another listener
    // is still told, so it must live until the round ends.
    for (IStopGoListener* listener : listeners)
        (listener->*what)();
}

// The caller owns the manager and ends it with delete. Operation tags and options are copied; null
// operations or a count of 0 or less give an empty list.
SimManager* SimManager::CreateSimManager(const OM::tag_t* operations, int count, int driverType,
                                         const SIM_sim_opt_data_t* options)
{
    auto* manager = new SimManager;
    for (int i = 0; operations && i < count; ++i)
        manager->m_operations.push_back(operations[i]);
    manager->m_driverType = driverType;
    if (options)
        manager->m_options = *options;
    simulation().managers.insert(manager);
    simulation().last = manager;
    ++simulation().made;
    // The number counts managers since the last reset, not live ones: make two, delete one, make
    // another, and the log says "manager 3".
    standin::record("SimManager::CreateSimManager", standin::args(count, driverType), "manager " +
                                                                                       std::to_string(simulation().made));
    return manager;
}

SimManager::~SimManager()
{
    standin::record("SimManager::~SimManager");
    simulation().managers.erase(this);
    // No older manager takes the place: after making A and B and deleting B, last_manager gives
    // null though live_managers gives 1.
    if (simulation().last == this)
        simulation().last = nullptr;
}

SimVcr* SimManager::GetVcr()
{
    standin::record("SimManager::GetVcr");
    return &m_vcr;
}

ShowToolpath* SimManager::GetShowToolpath()
{
    ShowToolpath* shown = m_driverType == 2 ? &m_showToolpath : nullptr;
    standin::record("SimManager::GetShowToolpath", "", shown ? "display" : "null");
    return shown;
}

// The common path of the four requests below. The request is the method's bare name: Play(2) logs
// SimManager::Play and leaves "Play 2" as the last request. The direction is not checked.
void SimManager::run(const char* request, int direction)
{
    standin::record(std::string("SimManager::") + request, standin::args(direction));
    m_lastRequest = std::string(request) + " " + std::to_string(direction);
    // Only the change from idle to running is told, so a SingleStep during a Play adds no second
    // OnStarted. The flag is set first, so a listener may call Play from OnStarted without
    // starting another round.
    if (!m_running) {
        m_running = true;
        m_vcr.notify(&IStopGoListener::OnStarted);
    }
}

// Unlike finish and pause, this tells the listeners even when nothing runs.
void SimManager::Stop()
{
    standin::record("SimManager::Stop");
    m_lastRequest = "Stop";
    m_running = false;
    m_vcr.notify(&IStopGoListener::OnStopped);
}

// A run ends once: the flag is cleared before the listeners hear, so a second call, even from
// inside OnEnded, does nothing.
void SimManager::finish()
{
    if (!m_running)
        return;
    m_running = false;
    m_vcr.notify(&IStopGoListener::OnEnded);
}

// Tells OnStopped rather than OnEnded, and the next request starts anew: SingleStep, pause,
// SingleStep is heard as started, stopped, started.
void SimManager::pause()
{
    if (!m_running)
        return;
    m_running = false;
    m_vcr.notify(&IStopGoListener::OnStopped);
}

void SimManager::Play(int direction) { run("Play", direction); }
void SimManager::SingleStep(int direction) { run("SingleStep", direction); }
void SimManager::StepToOperation(int direction) { run("StepToOperation", direction); }
void SimManager::RunToEnd(int direction) { run("RunToEnd", direction); }

void SimManager::GoToObject(OM::Object* object, int value)
{
    standin::record("SimManager::GoToObject", standin::args(object, value));
    m_lastRequest = "GoToObject " + standin::describe(object);
}

void SimManager::Enable(bool enable)
{
    standin::record("SimManager::Enable", standin::args(enable));
    m_enabled = enable;
}

void SimManager::StartUp()
{
    standin::record("SimManager::StartUp");
    m_started = true;
}

} // namespace Velkor::Sim

bool Velkor::Cam::InspectionApplication::IsInspectionApplication()
{
    standin::record("InspectionApplication::IsInspectionApplication", "", standin::arg_text(simulation().inspection));
    return simulation().inspection;
}

Velkor::NCMCT* NCMCT_find_in_current_setup()
{
    Velkor::OM::Object* root = nullptr;
    // Without a root the answer is null but the stored tag stays, so switching the root back on
    // looks for the same machine.
    if (simulation().machineToolRoot) {
        root = OM_ask_object_of_tag(simulation().rootTag);
        // Made on first use, after a reset, and again whenever the stored tag no longer leads to
        // an object.
        if (!root) {
            root = machina::make_object("Velkor::NCMCT", "GENERIC_MACHINE");
            simulation().rootTag = OM_ask_object_tag(root);
        }
    }
    standin::record("NCMCT_find_in_current_setup", "", standin::describe(root));
    // The cast is unchecked: it relies on the tag being stored only for an object made as
    // Velkor::NCMCT above.
    return static_cast<Velkor::NCMCT*>(root);
}

bool NCMCT_is_isv_based_on_cse()
{
    // Logged before the throw, so a scripted code 5 shows as "error 5". The code wins over
    // basedOnCse and raises at each call until set to 0 or reset.
    standin::record("NCMCT_is_isv_based_on_cse", "",
                    simulation().cseError ? "error " + std::to_string(simulation().cseError)
                                          : standin::arg_text(simulation().basedOnCse));
    if (simulation().cseError)
        throw Velkor::Error::Exception(simulation().cseError, "machine configuration unreadable");
    return simulation().basedOnCse;
}

bool NCMCT_has_machine_for_isv()
{
    standin::record("NCMCT_has_machine_for_isv", "", standin::arg_text(simulation().machineForIsv));
    return simulation().machineForIsv;
}

bool NCMCT_is_machine_part_loaded()
{
    standin::record("NCMCT_is_machine_part_loaded", "", standin::arg_text(simulation().machinePartLoaded));
    return simulation().machinePartLoaded;
}

void DSS_update_ws_if_needed() { standin::record("DSS_update_ws_if_needed"); }

void DSS_update_ws_immediate() { standin::record("DSS_update_ws_immediate"); }

namespace {

// Logs the default under the name given and returns it. The names are written out by hand and must
// equal the caller's, since the log is searched by name.
template <class T>
T simulation_default(const char* name, T value)
{
    standin::record(name, "", standin::arg_text(value));
    return value;
}

} // namespace

int CCD_ask_isv_anim_visualization()
{
    return simulation_default("CCD_ask_isv_anim_visualization", simulation().visualization);
}
int CCD_ask_isv_stationary() { return simulation_default("CCD_ask_isv_stationary", 0); }
int CCD_ask_isv_his_buffer() { return simulation_default("CCD_ask_isv_his_buffer", 1000); }
bool CCD_ask_isv_stop_on_his_buffer() { return simulation_default("CCD_ask_isv_stop_on_his_buffer", false); }
double CCD_ask_isv_max_length_incr() { return simulation_default("CCD_ask_isv_max_length_incr", 5.0); }
double CCD_ask_isv_max_angular_incr() { return simulation_default("CCD_ask_isv_max_angular_incr", 2.0); }
bool CCD_ask_isv_display_by_time() { return simulation_default("CCD_ask_isv_display_by_time", true); }
double CCD_ask_isv_max_time_incr() { return simulation_default("CCD_ask_isv_max_time_incr", 0.1); }
double CCD_ask_isv_chordal_tolerance() { return simulation_default("CCD_ask_isv_chordal_tolerance", 0.01); }
int CCD_ask_isv_limit_violation_color() { return simulation_default("CCD_ask_isv_limit_violation_color", 186); }

namespace simulo {

void set_machine_tool_root(bool present) { simulation().machineToolRoot = present; }
void set_based_on_cse(bool based) { simulation().basedOnCse = based; }
void script_cse_error(int code) { simulation().cseError = code; }
void set_machine_for_isv(bool present) { simulation().machineForIsv = present; }
void set_machine_part_loaded(bool loaded) { simulation().machinePartLoaded = loaded; }
void set_inspection_application(bool inspection) { simulation().inspection = inspection; }
void set_anim_visualization(int visualization) { simulation().visualization = visualization; }
// Managers from before a reset still count here but not in managers_made: two made, a reset and
// one more give 3 against 1.
int live_managers() { return static_cast<int>(simulation().managers.size()); }
int managers_made() { return simulation().made; }
Velkor::Sim::SimManager* last_manager() { return simulation().last; }

void finish_run(Velkor::Sim::SimManager* manager)
{
    if (manager)
        manager->finish();
}

// Works whether or not a run is going on, and passes a null object on. The highlighter is a bare
// pointer, so whoever set it must clear it before the highlighter goes.
void reach(Velkor::Sim::SimManager* manager, Velkor::OM::Object* object)
{
    if (manager && manager->m_nodeHighlighter)
        manager->m_nodeHighlighter->Highlight(object, 0, 0);
}

} // namespace simulo
