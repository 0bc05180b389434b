/*
 * Plays the host's side of the simulation control panel from state held in memory: calls are
 * logged with standin::record and answered from values set beforehand, and no machine simulation
 * is computed here. What a run answers lives partly in the members of the manager, VCR and
 * workpiece objects, and partly in two shared states, one for the panel and one for the navigator
 * and warnings. The simulo functions near the ends of the sections fill and read those shared
 * states, and the host functions look them up on each call. A reset puts both shared states back
 * to their defaults, apart from the registered driver variables, so a scenario has to be set up
 * after the reset and before the panel asks.
 */
#include "simulo/SimPanel.hxx"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>

#include "kernos/SessionFiles.hxx"
#include "machina/Param.hxx"
#include "navis/Rings.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"
#include "simulo/ControlPanel.hxx"
#include "kernos/Registry.hxx"

namespace {

// The members' initial values are the answers after a reset, because the reset assigns a fresh
// object. The ipwCore, finder and debug objects are held by value, and their addresses are what
// GetIpwCore, GetCollisionFinder and GetDebugData hand out; assigning in place keeps those
// addresses valid while their contents go back to defaults.
struct SimPanelState {
    // Not owned: whoever registers a ZEP_POST keeps it alive until it is taken out again with
    // set_zep_object and null.
    std::map<Velkor::Sim::SimManager*, Velkor::Sim::ZEP_POST*> posts;
    bool debugActive = false;
    std::set<std::string> tokens;
    std::vector<double> detailTimes;
    std::vector<std::string> records;
    // Holds the exceptions: an axis named here is denied type 1 by SIM_KIM_degof_is_type, and a
    // name that is absent is granted it.
    std::set<std::string> untyped;
    // The key is scope and name, the entry is value and type, so the same name can stand in scopes
    // 0 and 1 with different values.
    std::map<std::pair<int, std::string>, std::pair<std::string, std::string>> cseVariables;
    int saveError = 0;
    bool ipwAvailable = false;
    bool toolPathQuery = false;
    bool collisionFinder = true;
    bool windowState = false;
    bool windowSecond = true;
    Velkor::Sim::IpwCore ipwCore;
    Velkor::Sim::CollisionFinder finder;
    Velkor::Sim::SimDebug debug;
};

// The state is a local static, built on the first call, so code running during static
// initialisation in another source file can use it whatever the initialisation order.
SimPanelState& simPanelState()
{
    static SimPanelState current;
    return current;
}

// The constant exists for its initialiser, which registers the reset handler at program start; its
// value 0 carries no meaning.
const int simPanelResetHook = [] {
    standin::on_reset([] {
        // The posts are moved out before the state is replaced and put back after it. Without this
        // a manager would lose its driver variables at a reset, and GetZepObject would answer null
        // for it.
        auto posts = std::move(simPanelState().posts);
        simPanelState() = SimPanelState{};
        simPanelState().posts = std::move(posts);
    });
    return 0;
}();

// Copies with a cut and a terminating zero, and returns 0 even when the text was cut. With size 4,
// "ABCDE" becomes "ABC" and the zero; with size 1 the result is an empty string. A null buffer or
// a size below 1 gives 1 and nothing is written.
int copyOut(const std::string& text, char* value, int size)
{
    if (!value || size <= 0)
        return 1;
    // The size is already known to be at least 1 here, so size - 1 cannot go negative and turn
    // into a huge unsigned count.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(value, text.data(), n);
    value[n] = '\0';
    return 0;
}

} // namespace

namespace Velkor::Sim {

// On error 1 the caller's buffer keeps its old content, so the return value has to be checked
// before the text is used. A null name is looked up as the empty name.
int ZEP_POST::AskText(const char* name, char* value, int size)
{
    auto found = m_texts.find(name ? name : "");
    const int error = found == m_texts.end() ? 1 : copyOut(found->second, value, size);
    standin::record("ZEP_POST::AskText", standin::args(name), standin::args(error));
    return error;
}

// An index marked unreadable fails like one out of range, yet AskArrayLength still counts it. For
// three elements with index 1 marked, the length is 3, indexes 0 and 2 can be read, and 1 and 3
// return 1. A loop over the length therefore has to check each element's result.
int ZEP_POST::AskArrayElement(const char* name, int index, char* value, int size)
{
    const std::string key = name ? name : "";
    auto found = m_arrays.find(key);
    // For a name without marks, operator[] supplies an empty list, so the search below finds
    // nothing and the element counts as readable.
    const std::vector<int>& bad = m_unreadable[key];
    int error = 1;
    if (found != m_arrays.end() && index >= 0 && index < static_cast<int>(found->second.size()) &&
        std::find(bad.begin(), bad.end(), index) == bad.end())
        error = copyOut(found->second[index], value, size);
    standin::record("ZEP_POST::AskArrayElement", standin::args(name, index), standin::args(error));
    return error;
}

// An unknown array and a known empty one both give 0, so the length does not tell them apart.
int ZEP_POST::AskArrayLength(const char* name)
{
    auto found = m_arrays.find(name ? name : "");
    const int length = found == m_arrays.end() ? 0 : static_cast<int>(found->second.size());
    standin::record("ZEP_POST::AskArrayLength", standin::args(name), standin::args(length));
    return length;
}

// Creates the variable or overwrites it in the same map AskText reads; arrays of the same name are
// left alone. The call is logged before the null check, so refused calls show up in the record
// too.
int ZEP_POST::SetText(const char* name, const char* value)
{
    standin::record("ZEP_POST::SetText", standin::args(name, value));
    if (!name || !value)
        return 1;
    m_texts[name] = value;
    return 0;
}

// Null means that no post is registered for this manager; callers have to test for it before
// asking for variables.
ZEP_POST* MtdManager::GetZepObject(SimManager* manager)
{
    auto found = simPanelState().posts.find(manager);
    ZEP_POST* post = found == simPanelState().posts.end() ? nullptr : found->second;
    standin::record("MtdManager::GetZepObject", "", post ? "ptr" : "null");
    return post;
}

// An index outside the list gives 0.0, which cannot be told from a message at time zero.
double Details::GetTime(int index)
{
    const std::vector<double>& times = simPanelState().detailTimes;
    const double time = index >= 0 && index < static_cast<int>(times.size()) ? times[index] : 0.0;
    standin::record("Details::GetTime", standin::args(index), standin::args(time));
    return time;
}

// A null text is kept as an empty record, so the number of records still matches the number of
// calls.
void Details::AddInfoRecord(const char* text)
{
    standin::record("Details::AddInfoRecord", standin::args(text));
    simPanelState().records.emplace_back(text ? text : "");
}

bool SimDebug::IsDebugActive()
{
    standin::record("SimDebug::IsDebugActive", "", standin::args(simPanelState().debugActive));
    return simPanelState().debugActive;
}

double SimVcr::GetCurrentTime()
{
    standin::record("SimVcr::GetCurrentTime", "", standin::args(m_time));
    return m_time;
}

// The text is built with snprintf, so the stream's own precision setting has no effect: 12.3456 is
// written as 12.346. Three decimals are kept even for whole seconds, as in 2.000.
void SimVcr::FormatTime(std::ostream& out, double seconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    standin::record("SimVcr::FormatTime", standin::args(seconds), standin::args(text));
    out << text;
}

void ButtonListener::Print(const char* button) { standin::record("ButtonListener::Print", standin::args(button)); }

void SimManager::ChangeStackLevel(int level) { standin::record("SimManager::ChangeStackLevel", standin::args(level)); }

void SimManager::GoToNcLine(int level, int line)
{
    standin::record("SimManager::GoToNcLine", standin::args(level, line));
}

// Returns the code set by script_save_error. Only for code 0 and a non-null path is the path
// handed to kernos::add_file; a failed save adds no file. A null path with code 0 still reports
// success.
int SimManager::SaveNcProgram(const char* path)
{
    const int code = simPanelState().saveError;
    if (code == 0 && path)
        kernos::add_file(path);
    standin::record("SimManager::SaveNcProgram", standin::args(path), standin::args(code));
    return code;
}

const char* SimManager::GetContextName()
{
    standin::record("SimManager::GetContextName");
    return "CHANNEL_1";
}

// Looks up by scope and name; the context is only logged and does not narrow the search. When the
// variable is unknown, value and type keep what the caller put in them, so they count only after a
// true result.
bool SimManager::FindCseVariable(const char* context, const char* name, int scope, std::string& value,
                                 std::string& type)
{
    auto found = simPanelState().cseVariables.find({scope, name ? name : ""});
    const bool known = found != simPanelState().cseVariables.end();
    if (known) {
        value = found->second.first;
        type = found->second.second;
    }
    standin::record("SimManager::FindCseVariable", standin::args(context, name, scope), standin::args(known));
    return known;
}

bool SimManager::IsIpwAvailable()
{
    standin::record("SimManager::IsIpwAvailable", "", standin::args(simPanelState().ipwAvailable));
    return simPanelState().ipwAvailable;
}

// Permission and outcome are separate: this answers true even when script_save_error makes the
// following SaveNcProgram fail.
bool SimManager::MayNcProgramBeSaved()
{
    standin::record("SimManager::MayNcProgramBeSaved", "", "true");
    return true;
}

bool SimManager::HasToolPathQuery()
{
    standin::record("SimManager::HasToolPathQuery", "", standin::args(simPanelState().toolPathQuery));
    return simPanelState().toolPathQuery;
}

IpwCore* SimVcr::GetIpwCore()
{
    standin::record("SimVcr::GetIpwCore");
    return &simPanelState().ipwCore;
}

bool SimVcr::GeneratesIpw()
{
    standin::record("SimVcr::GeneratesIpw", "", standin::args(m_generatesIpw));
    return m_generatesIpw;
}

// Returns null while set_collision_finder(false) is in force, so callers have to test the pointer
// before asking about pairs.
CollisionFinder* SimVcr::GetCollisionFinder()
{
    standin::record("SimVcr::GetCollisionFinder", "", simPanelState().collisionFinder ? "finder" : "null");
    return simPanelState().collisionFinder ? &simPanelState().finder : nullptr;
}

double SimVcr::GetCycleTime()
{
    // The logged text is a literal of its own and has to be changed together with the returned
    // number.
    standin::record("SimVcr::GetCycleTime", "", "0.004");
    return 0.004;
}

bool IpwCore::HasIpw()
{
    standin::record("IpwCore::HasIpw", "", standin::args(m_hasIpw));
    return m_hasIpw;
}

// Depends on m_hasActiveIpw alone, not on the flag HasIpw reads, so the two can differ. The
// pointer leads to the member itself: a later set_active_ipw changes what an earlier caller sees
// through it.
Ipw* IpwCore::GetActiveIpw()
{
    standin::record("IpwCore::GetActiveIpw", "", m_hasActiveIpw ? standin::args(m_activeIpw.facetedBody) : "null");
    return m_hasActiveIpw ? &m_activeIpw : nullptr;
}

Ipw* IpwCore::GetIpwFromFacetedBodyTag(OM::tag_t body)
{
    // Tag 0 is excluded because an Ipw without a faceted body also holds 0; without the test,
    // asking for "no body" would match it.
    Ipw* found = m_hasActiveIpw && body != 0 && m_activeIpw.facetedBody == body ? &m_activeIpw : nullptr;
    standin::record("IpwCore::GetIpwFromFacetedBodyTag", standin::args(body), found ? "ipw" : "null");
    return found;
}

PARAM* IpwCore::GetActiveOpr()
{
    standin::record("IpwCore::GetActiveOpr", "", standin::args(m_activeOperation));
    return m_activeOperation;
}

void IpwCore::AddIpwBodiesToKim() { standin::record("IpwCore::AddIpwBodiesToKim"); }
void IpwCore::RemoveIpwBodiesFromKim() { standin::record("IpwCore::RemoveIpwBodiesFromKim"); }

void IpwCore::SetDisplayOnOff(bool on)
{
    standin::record("IpwCore::SetDisplayOnOff", standin::args(on));
    m_displayOn = on;
}

void IpwCore::SetQuality(bool fine) { standin::record("IpwCore::SetQuality", standin::args(fine)); }
void IpwCore::SetSaveAsComponent(bool save)
{
    standin::record("IpwCore::SetSaveAsComponent", standin::args(save));
    m_saveAsComponent = save;
}

void IpwCore::SaveActiveIpw() { standin::record("IpwCore::SaveActiveIpw"); }

void IpwCore::SaveAsComponent(const char* name) { standin::record("IpwCore::SaveAsComponent", standin::args(name)); }
void IpwCore::SetCheckHolder(bool check) { standin::record("IpwCore::SetCheckHolder", standin::args(check)); }
// This getter and the next leave no record, so reading the colour or translucency does not show in
// the call log, whereas setting them does.
int IpwCore::GetColor() { return m_color; }
double IpwCore::GetTranslucency() { return m_translucency; }

void IpwCore::SetColor(int color)
{
    standin::record("IpwCore::SetColor", standin::args(color));
    m_color = color;
}

// The value is stored as given, with no check of its range, and comes back unchanged from
// GetTranslucency.
void IpwCore::SetTranslucency(double translucency)
{
    standin::record("IpwCore::SetTranslucency", standin::args(translucency));
    m_translucency = translucency;
}

void IpwCore::Redraw() { standin::record("IpwCore::Redraw"); }

bool CollisionFinder::ContainsToolPartPair()
{
    standin::record("CollisionFinder::ContainsToolPartPair", "", standin::args(m_toolPart));
    return m_toolPart;
}

bool CollisionFinder::ContainsWorkpiecePair()
{
    standin::record("CollisionFinder::ContainsWorkpiecePair", "", standin::args(m_workpiece));
    return m_workpiece;
}

// Switches the check only; ContainsToolPartPair reads a separate flag and goes on reporting the
// pair when the check is off.
void CollisionFinder::SetToolPartCheck(bool on)
{
    standin::record("CollisionFinder::SetToolPartCheck", standin::args(on));
    m_toolPartCheck = on;
}

bool SimManager::HasDriverDialog()
{
    standin::record("SimManager::HasDriverDialog", "", standin::args(m_driverDialog));
    return m_driverDialog;
}

} // namespace Velkor::Sim

Velkor::Sim::SimDebug* GetDebugData()
{
    standin::record("GetDebugData");
    return &simPanelState().debug;
}

// One code has a text of its own; other codes, 0 included, get the general text, so a caller has
// to decide first whether there is an error at all. The texts are literals and must not be freed.
const char* SIM_error_get_msg(int code)
{
    standin::record("SIM_error_get_msg", standin::args(code));
    return code == 3220037 ? "The user items of the machine driver are not valid." : "Simulation error.";
}

bool SV_dbg_is_token_active(const char* token)
{
    // The null test has to come first: count would build a std::string from the pointer, which is
    // undefined for null.
    const bool active = token && simPanelState().tokens.count(token);
    standin::record("SV_dbg_is_token_active", standin::args(token), standin::args(active));
    return active;
}

// The answer is fetched once into a local, so that the logged value and the returned one are the
// same. The other defaults that use next_answer follow the same pattern.
int CCD_ask_isv_dialog_details_size()
{
    const int rows = standin::next_answer("CCD_ask_isv_dialog_details_size", 6);
    standin::record("CCD_ask_isv_dialog_details_size", "", standin::args(rows));
    return rows;
}

int CCD_ask_isv_dialog_coord_size()
{
    const int rows = standin::next_answer("CCD_ask_isv_dialog_coord_size", 4);
    standin::record("CCD_ask_isv_dialog_coord_size", "", standin::args(rows));
    return rows;
}

int CCD_ask_isv_display_axes_coord()
{
    const int mode = standin::next_answer("CCD_ask_isv_display_axes_coord", 0);
    standin::record("CCD_ask_isv_display_axes_coord", "", standin::args(mode));
    return mode;
}

int CCD_ask_isv_dialog_nc_program_size()
{
    const int rows = standin::next_answer("CCD_ask_isv_dialog_nc_program_size", 8);
    standin::record("CCD_ask_isv_dialog_nc_program_size", "", standin::args(rows));
    return rows;
}

bool CCD_ask_isv_show_cse_variables_group()
{
    // Answers are integers, so this one is turned into a flag: 0 hides the group and other values
    // show it.
    const bool show = standin::next_answer("CCD_ask_isv_show_cse_variables_group", 1) != 0;
    standin::record("CCD_ask_isv_show_cse_variables_group", "", standin::args(show));
    return show;
}

// The model is not consulted: a name that was not marked with set_degof_untyped is of type 1,
// whether or not such an axis exists. Asking "C" for type 1 gives true, and for type 2 false; a
// null name gives false.
bool SIM_KIM_degof_is_type(Velkor::SV_KIM*, const char* axis, int type)
{
    const bool is = type == 1 && axis && !simPanelState().untyped.count(axis);
    standin::record("SIM_KIM_degof_is_type", standin::args(axis, type), standin::args(is));
    return is;
}

void UI_SIMD_ValidateCollisionPairs(Velkor::SV_KIM*, Velkor::Sim::SIM_sim_opt_data_t*)
{
    standin::record("UI_SIMD_ValidateCollisionPairs");
}

// Logs only whether the two callbacks were supplied. Neither is called here, and the data pointer
// is ignored.
void UI_VERIFY_analyze__create_dialog(UI_VERIFY_is_ipw_body_t isIpw, UI_VERIFY_analysis_data_t analysis, void*)
{
    standin::record("UI_VERIFY_analyze__create_dialog", standin::args(isIpw != nullptr, analysis != nullptr));
}

void ABORT_decrement_lock_level() { standin::record("ABORT_decrement_lock_level"); }
void ABORT_increment_lock_level() { standin::record("ABORT_increment_lock_level"); }

// The option number is logged but does not select anything; each option gets the same two flags.
// Both are written without a test, so both pointers must be valid.
void ds9_ask_boolean_window_option(int option, bool* state, bool* second)
{
    *state = simPanelState().windowState;
    *second = simPanelState().windowSecond;
    standin::record("ds9_ask_boolean_window_option", standin::args(option), standin::args(*state, *second));
}

namespace simulo {

// The setters in this block change the shared state without logging, so setting up a scenario
// leaves no trace among the recorded calls.
void set_ipw_available(bool available) { simPanelState().ipwAvailable = available; }
void set_tool_path_query(bool answer) { simPanelState().toolPathQuery = answer; }
void set_collision_finder(bool present) { simPanelState().collisionFinder = present; }

void set_window_option(bool state, bool second)
{
    simPanelState().windowState = state;
    simPanelState().windowSecond = second;
}

void set_cse_variable(int scope, const std::string& name, const std::string& value, const std::string& type)
{
    simPanelState().cseVariables[{scope, name}] = {value, type};
}

void script_save_error(int code) { simPanelState().saveError = code; }

void set_degof_untyped(const std::string& axis) { simPanelState().untyped.insert(axis); }

// Null removes the entry instead of storing a null pointer. As registrations outlast a reset, this
// has to be called with null before the post is destroyed.
void set_zep_object(Velkor::Sim::SimManager* manager, Velkor::Sim::ZEP_POST* post)
{
    if (post)
        simPanelState().posts[manager] = post;
    else
        simPanelState().posts.erase(manager);
}

void set_debug_active(bool active) { simPanelState().debugActive = active; }

void set_debug_token(const std::string& token, bool active)
{
    if (active)
        simPanelState().tokens.insert(token);
    else
        simPanelState().tokens.erase(token);
}

void set_detail_times(const std::vector<double>& times) { simPanelState().detailTimes = times; }

const std::vector<std::string>& detail_records() { return simPanelState().records; }

} // namespace simulo

namespace Velkor::Sim {

// Hands out the VCR's own options, so what the caller changes through the pointer is changed for
// later callers as well.
SIM_sim_opt_data_t* SimVcr::GetOptions()
{
    standin::record("SimVcr::GetOptions");
    return &m_panelOptions;
}

bool SimVcr::IsStopped()
{
    standin::record("SimVcr::IsStopped", "", standin::args(m_stopped));
    return m_stopped;
}

SV_KIM* SimVcr::GetKinematicModel()
{
    standin::record("SimVcr::GetKinematicModel", "", m_model ? "model" : "null");
    return m_model;
}

void SimVcr::GetToolPosition(double position[3])
{
    standin::record("SimVcr::GetToolPosition");
    for (int i = 0; i < 3; ++i)
        position[i] = m_toolPosition[i];
}

void SimVcr::GetToolAxis(double axis[3])
{
    standin::record("SimVcr::GetToolAxis");
    for (int i = 0; i < 3; ++i)
        axis[i] = m_toolAxis[i];
}

// Both vectors are copied, so the caller's arrays need not outlive the call. The axis is stored as
// given and is not normalised.
void SimVcr::set_tool(const double position[3], const double axis[3])
{
    for (int i = 0; i < 3; ++i) {
        m_toolPosition[i] = position[i];
        m_toolAxis[i] = axis[i];
    }
}

} // namespace Velkor::Sim

namespace {

} // namespace

// A node of the operation navigator: the operation it shows.
struct UI_ONT_node_s {
    Velkor::OM::tag_t operation;
};

namespace {

// Owns the nodes; selected and highlighted only point at them. A reset replaces the whole state at
// once, so these pointers go together with the nodes, and node pointers kept elsewhere are invalid
// from then on.
struct ControlPanelHostState {
    std::vector<std::unique_ptr<UI_ONT_node_s>> nodes;
    std::vector<UI_ONT_node_s*> selected;
    bool trxlControl = false;
    std::vector<std::string> warnings;
    UI_ONT_node_s* highlighted = nullptr;
};

ControlPanelHostState& controlPanelHost()
{
    static ControlPanelHostState state;
    return state;
}

const int controlPanelHostResetHook = [] {
    standin::on_reset([] { controlPanelHost() = ControlPanelHostState{}; });
    return 0;
}();

// Initialised for its side effect: it registers SimulationData under its class name, with
// MethodicObject as the parent, at program start.
const int simulationDataClass = Velkor::OM::registry::add_host_class_of<Velkor::CamSim::SimulationData>(
    "Velkor::CamSim::SimulationData", "Velkor::OM::MethodicObject");

} // namespace

namespace Velkor::Sim {

IStatusSetter::~IStatusSetter() = default;
IMessageAdder::~IMessageAdder() = default;
IUpdateDisplayListener::~IUpdateDisplayListener() = default;
INcProgramViewer::~INcProgramViewer() = default;
IProgramMenuStack::~IProgramMenuStack() = default;
IUserItemSetter::~IUserItemSetter() = default;
IOntNodeHighlighter::~IOntNodeHighlighter() = default;
TempBlankInfo::~TempBlankInfo() = default;

// Null and listeners already present are ignored, so a listener registered twice is called once
// per tick and a single unregister removes it.
void SimVcr::RegisterDisplayUpdateListener(IUpdateDisplayListener* listener)
{
    standin::record("SimVcr::RegisterDisplayUpdateListener", standin::args(listener));
    if (listener && std::find(m_displayListeners.begin(), m_displayListeners.end(), listener) == m_displayListeners.end())
        m_displayListeners.push_back(listener);
}

void SimVcr::UnregisterDisplayUpdateListener(IUpdateDisplayListener* listener)
{
    standin::record("SimVcr::UnregisterDisplayUpdateListener", standin::args(listener));
    std::erase(m_displayListeners, listener);
}

void SimVcr::Redraw() { standin::record("SimVcr::Redraw"); }

// Works on a copy of the list, because a listener may register or unregister from within
// OnUpdateDisplay, which would invalidate a loop over the member. It follows that a listener
// removed during a tick is still called in that tick and must stay alive until it ends, while one
// added is first called in the next.
void SimVcr::tick()
{
    const std::vector<IUpdateDisplayListener*> listeners = m_displayListeners;
    for (IUpdateDisplayListener* listener : listeners)
        listener->OnUpdateDisplay();
}

// Each setter in this group fills one slot and replaces what was there; none of them touches the
// active flag, so slots can be changed before or after ActivateListeners.
void SimManager::SetStatusSetter(IStatusSetter* setter)
{
    standin::record("SimManager::SetStatusSetter", standin::args(setter));
    m_panelListeners.status = setter;
}

void SimManager::SetMessageAdder(IMessageAdder* adder)
{
    standin::record("SimManager::SetMessageAdder", standin::args(adder));
    m_panelListeners.messages = adder;
}

void SimManager::SetNcProgramViewer(INcProgramViewer* viewer)
{
    standin::record("SimManager::SetNcProgramViewer", standin::args(viewer));
    m_panelListeners.program = viewer;
}

void SimManager::SetProgramMenuStack(IProgramMenuStack* stack)
{
    standin::record("SimManager::SetProgramMenuStack", standin::args(stack));
    m_panelListeners.stack = stack;
}

void SimManager::SetOntNodeHighlighter(IOntNodeHighlighter* highlighter)
{
    standin::record("SimManager::SetOntNodeHighlighter", standin::args(highlighter));
    m_panelListeners.highlighter = highlighter;
}

void SimManager::SetUserItemSetter(IUserItemSetter* setter)
{
    standin::record("SimManager::SetUserItemSetter", standin::args(setter));
    m_panelListeners.userItems = setter;
}

void SimManager::ActivateListeners()
{
    standin::record("SimManager::ActivateListeners");
    m_panelListeners.active = true;
}

} // namespace Velkor::Sim

namespace Velkor::UiSim {

// Answers 0 whatever is passed; the tag array is not read, only the count is logged.
int TempBlankDlg::AcquireInfo(const OM::tag_t*, int count)
{
    standin::record("TempBlankDlg::AcquireInfo", standin::args(count), "0");
    return 0;
}

int TempBlankDlg::AcquireInfo(OM::tag_t operation)
{
    standin::record("TempBlankDlg::AcquireInfo", standin::args(operation), "0");
    return 0;
}

void TempBlankDlg::Cancel() { standin::record("TempBlankDlg::Cancel"); }

void Warner::EnableUI(bool on) { standin::record("Warner::EnableUI", standin::args(on)); }

// Keeps the text instead of opening a window, so that simulo::warnings() can return the warnings
// in the order they were shown. A null text is kept as an empty one.
void Warner::Show(const char* text)
{
    standin::record("Warner::Show", standin::args(text));
    controlPanelHost().warnings.emplace_back(text ? text : "");
}

} // namespace Velkor::UiSim

namespace Velkor::CamSim {

// The name counts as set after the call even if it was null, in which case it is empty.
void SimulationData::SetFilename(const char* name)
{
    standin::record("SimulationData::SetFilename", standin::args(name));
    m_filename = name ? name : "";
    m_hasFilename = true;
}

} // namespace Velkor::CamSim

Velkor::OM::tag_t UI_ONT_ask_node_object(const UI_ONT_node_s* node) { return node ? node->operation : 0; }

// Returns a copy, so the caller can go through it while the selection changes. A null navigator
// gets an empty list, although the logged count is still that of the host's selection.
std::vector<UI_ONT_node_s*> UI_ONT_ask_selected_nodes(UI_ONT_navigator_s* navigator)
{
    standin::record("UI_ONT_ask_selected_nodes", standin::args(static_cast<const void*>(navigator)),
                    standin::args(static_cast<int>(controlPanelHost().selected.size())));
    return navigator ? controlPanelHost().selected : std::vector<UI_ONT_node_s*>{};
}

// Replaces the selection with the ring's nodes in ring order; an empty ring clears it, and a null
// navigator leaves it as it was. The ring's entries must be UI_ONT_node_s pointers, since the cast
// does not check them.
void UI_ONT_select_nodes(UI_ONT_navigator_s* navigator, RING_s* nodes)
{
    standin::record("UI_ONT_select_nodes", standin::args(static_cast<const void*>(navigator), RING_count(nodes)));
    if (!navigator)
        return;
    std::vector<UI_ONT_node_s*> selected;
    for (int i = 0; i < RING_count(nodes); ++i)
        selected.push_back(static_cast<UI_ONT_node_s*>(RING_ask_nth(nodes, i)));
    controlPanelHost().selected = selected;
}

void UI_ONT_highlight_node(UI_ONT_navigator_s*, UI_ONT_node_s* node)
{
    standin::record("UI_ONT_highlight_node", standin::args(static_cast<const void*>(node)));
    controlPanelHost().highlighted = node;
}

// Clears the highlight only if this node still holds it. When B is highlighted before A is
// released, the late call for A leaves B highlighted.
void UI_ONT_dehighlight_node(UI_ONT_navigator_s*, UI_ONT_node_s* node)
{
    standin::record("UI_ONT_dehighlight_node", standin::args(static_cast<const void*>(node)));
    if (controlPanelHost().highlighted == node)
        controlPanelHost().highlighted = nullptr;
}

void UI_SIMD_ValidateSimulation(Velkor::SV_KIM*, Velkor::Sim::SIM_sim_opt_data_t*)
{
    standin::record("UI_SIMD_ValidateSimulation");
}

// This default can be switched with set_trxl_control_mode; the three that follow give fixed
// answers.
bool CCD_ask_isv_trxl_control_mode()
{
    standin::record("CCD_ask_isv_trxl_control_mode", "", standin::args(controlPanelHost().trxlControl));
    return controlPanelHost().trxlControl;
}

bool CCD_ask_isv_show_3d()
{
    standin::record("CCD_ask_isv_show_3d", "", "false");
    return false;
}

bool CCD_ask_isv_show_toolpath()
{
    standin::record("CCD_ask_isv_show_toolpath", "", "false");
    return false;
}

int CCD_ask_isv_single_step()
{
    standin::record("CCD_ask_isv_single_step", "", "0");
    return 0;
}

// The result reads like an error code: 0 when CFI_file_exists finds the file, 1 when it does not
// or the path is null.
int pp02(const char* path)
{
    const int found = path && CFI_file_exists(path) ? 0 : 1;
    standin::record("pp02", standin::args(path), standin::args(found));
    return found;
}

namespace simulo {

// Makes a new node for each tag, so repeated tags get separate nodes. Earlier nodes stay in the
// owning list until the reset, which keeps a highlighted or remembered node valid after the
// selection has changed. The nodes are allocated one by one, so their addresses hold while the
// list grows.
void set_selected_operations(const std::vector<Velkor::OM::tag_t>& operations)
{
    ControlPanelHostState& host = controlPanelHost();
    host.selected.clear();
    for (Velkor::OM::tag_t operation : operations) {
        host.nodes.push_back(std::make_unique<UI_ONT_node_s>(UI_ONT_node_s{operation}));
        host.selected.push_back(host.nodes.back().get());
    }
}

void clear_navigator_selection() { controlPanelHost().selected.clear(); }

std::vector<Velkor::OM::tag_t> selected_operations()
{
    std::vector<Velkor::OM::tag_t> operations;
    for (const UI_ONT_node_s* node : controlPanelHost().selected)
        operations.push_back(node->operation);
    return operations;
}

void set_trxl_control_mode(bool on) { controlPanelHost().trxlControl = on; }

const std::vector<std::string>& warnings() { return controlPanelHost().warnings; }

UI_ONT_node_s* highlighted_node() { return controlPanelHost().highlighted; }

} // namespace simulo

// Takes the part after the last slash within the first `length` characters: "/nc/part.mpf" with
// length 12 gives "part.mpf", with length 7 "par". A path ending in a slash, an empty one or a
// null one gives 1 and leaves name untouched. The path must have at least `length` readable
// characters, and name must have room for the result and its zero.
int CFI_get_simple_name(const char* path, int length, char* name)
{
    const std::string whole(path ? path : "", path ? static_cast<std::size_t>(std::max(length, 0)) : 0);
    const std::size_t slash = whole.find_last_of('/');
    const std::string simple = slash == std::string::npos ? whole : whole.substr(slash + 1);
    const int error = simple.empty() || !name ? 1 : 0;
    if (!error)
        std::memcpy(name, simple.c_str(), simple.size() + 1);
    standin::record("CFI_get_simple_name", standin::args(path), standin::args(error));
    return error;
}

// Copies what precedes the last slash, without the slash: "/nc/part.mpf" gives "/nc", and
// "/part.mpf" gives an empty directory with result 0. Without a slash the result is 1 and the
// buffer is not written. The buffer needs room for the directory and its zero, as no size is
// passed.
int CFI_ask_directory(const char* path, char* directory)
{
    const std::string whole(path ? path : "");
    const std::size_t slash = whole.find_last_of('/');
    const int error = slash == std::string::npos || !directory ? 1 : 0;
    if (!error) {
        std::memcpy(directory, whole.c_str(), slash);
        directory[slash] = '\0';
    }
    standin::record("CFI_ask_directory", standin::args(path), standin::args(error));
    return error;
}
