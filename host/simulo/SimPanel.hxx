// What the simulation control panel reads of a running machine simulation
// beyond the manager and its VCR: the details of the run, the machine
// driver's variables, the simulation's error texts and debug state, and the
// customer defaults of the panel's blocks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
class SV_KIM;
} // namespace Velkor

namespace Velkor::Sim {

class SimManager;
struct SIM_sim_opt_data_t;

// The variables of the machine driver: texts and arrays of texts by name.
class ZEP_POST {
public:
    // 0 and the value (cut to size - 1 characters) when the variable holds a text, else 1.
    int AskText(const char* name, char* value, int size);
    // 0 and element `index` when the array has it and it can be read; 1 otherwise.
    int AskArrayElement(const char* name, int index, char* value, int size);
    // The array's number of elements; 0 for an unknown array.
    int AskArrayLength(const char* name);
    [[nodiscard]] int SetText(const char* name, const char* value);

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void set_text(const std::string& name, const std::string& value) { m_texts[name] = value; }
    void set_array(const std::string& name, const std::vector<std::string>& elements) { m_arrays[name] = elements; }
    // An element that cannot be read.
    void set_unreadable(const std::string& name, int index) { m_unreadable[name].push_back(index); }
#endif
    const std::map<std::string, std::string>& texts() const { return m_texts; }

private:
    std::map<std::string, std::string> m_texts;
    std::map<std::string, std::vector<std::string>> m_arrays;
    std::map<std::string, std::vector<int>> m_unreadable;
};

// An in-process workpiece: its faceted body, the machine component that
// holds it and the operation that cut it last (tags).
struct Ipw {
    OM::tag_t facetedBody = 0;
    OM::tag_t component = 0;
    OM::tag_t operation = 0;
};

// The in-process workpiece of a run.
class IpwCore {
public:
    bool HasIpw();
    // The workpiece shown now and the operation the run is in (null: none).
    Ipw* GetActiveIpw();
    // The workpiece whose faceted body `body` is (null: none of the run's).
    Ipw* GetIpwFromFacetedBodyTag(OM::tag_t body);
    PARAM* GetActiveOpr();
    void AddIpwBodiesToKim();
    void RemoveIpwBodiesFromKim();
    void SetDisplayOnOff(bool on);
    void SetQuality(bool fine);
    void SetSaveAsComponent(bool save);
    bool IsSaveAsComponent() const { return m_saveAsComponent; }
    void SaveActiveIpw();
    // Null: the component takes the IPW's own name.
    void SaveAsComponent(const char* name);
    void SetCheckHolder(bool check);
    int GetColor();
    double GetTranslucency();
    void SetColor(int color);
    void SetTranslucency(double translucency);
    void Redraw();

#ifdef TESSARO_STANDIN
    // Stand-in state.
    void set_has_ipw(bool has) { m_hasIpw = has; }
    bool display_on() const { return m_displayOn; }
    void set_active_ipw(const Ipw& ipw)
    {
        m_activeIpw = ipw;
        m_hasActiveIpw = true;
    }
    void set_active_operation(PARAM* operation) { m_activeOperation = operation; }
#endif

private:
    Ipw m_activeIpw;
    bool m_hasActiveIpw = false;
    PARAM* m_activeOperation = nullptr;
    bool m_hasIpw = false;
    bool m_displayOn = true;
    bool m_saveAsComponent = false;
    int m_color = 0;
    double m_translucency = 0.0;
};

// The pairs of machine parts the simulation checks for collisions.
class CollisionFinder {
public:
    bool ContainsToolPartPair();
    bool ContainsWorkpiecePair();
    void SetToolPartCheck(bool on);

#ifdef TESSARO_STANDIN
    // Stand-in state.
    void set_pairs(bool toolPart, bool workpiece)
    {
        m_toolPart = toolPart;
        m_workpiece = workpiece;
    }
    bool tool_part_check() const { return m_toolPartCheck; }
#endif

private:
    bool m_toolPart = false;
    bool m_workpiece = false;
    bool m_toolPartCheck = true;
};

struct MtdManager {
    // The driver variables of the manager's machine driver; null without one.
    static ZEP_POST* GetZepObject(SimManager* manager);
};

// The messages of the run, each at its simulation time.
struct Details {
    static double GetTime(int index);
    static void AddInfoRecord(const char* text);
};

// The host's simulation debugging: active or not.
class SimDebug {
public:
    bool IsDebugActive();
};

// Prints, while debugging, which VCR button the user pressed.
struct ButtonListener {
    static void Print(const char* button);
};

} // namespace Velkor::Sim

Velkor::Sim::SimDebug* GetDebugData();
// The simulation's error text of a code.
const char* SIM_error_get_msg(int code);
bool SV_dbg_is_token_active(const char* token);

// Customer defaults of the control panel's blocks (heights in rows; the
// coordinate readout mode 0 tool ABC, 1 tool IJK, 2 machine axes).
int CCD_ask_isv_dialog_details_size();
int CCD_ask_isv_dialog_coord_size();
int CCD_ask_isv_display_axes_coord();
int CCD_ask_isv_dialog_nc_program_size();
bool CCD_ask_isv_show_cse_variables_group();

// The collision pairs of the options checked against the machine.
void UI_SIMD_ValidateCollisionPairs(Velkor::SV_KIM* model, Velkor::Sim::SIM_sim_opt_data_t* options);
// The host's IPW analysis dialog with its two callbacks.
using UI_VERIFY_is_ipw_body_t = bool (*)(int body, void* data);
using UI_VERIFY_analysis_data_t = void (*)(int body, void* data, void* analysis);
void UI_VERIFY_analyze__create_dialog(UI_VERIFY_is_ipw_body_t isIpw, UI_VERIFY_analysis_data_t analysis, void* data);
void ABORT_decrement_lock_level();
void ABORT_increment_lock_level();
// The display device's logical window option `option`: its state and a second flag.
void ds9_ask_boolean_window_option(int option, bool* state, bool* second);

// The host's type query of a degree of freedom (by its axis name): whether it
// is of `type`; rotary axes are of type 1 unless the stand-in says otherwise.
bool SIM_KIM_degof_is_type(Velkor::SV_KIM* model, const char* axis, int type);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in state, until the next reset.
void set_zep_object(Velkor::Sim::SimManager* manager, Velkor::Sim::ZEP_POST* post);
void set_debug_active(bool active);
void set_debug_token(const std::string& token, bool active);
void set_detail_times(const std::vector<double>& times);
// A variable of the controller, in scope 0, 1 or 2.
void set_cse_variable(int scope, const std::string& name, const std::string& value, const std::string& type);
// SimManager::SaveNcProgram answers `code` (0: it saves).
void script_save_error(int code);
// A rotary axis that is not of type 1.
void set_degof_untyped(const std::string& axis);
void set_ipw_available(bool available);
void set_tool_path_query(bool answer);
void set_collision_finder(bool present);
void set_window_option(bool state, bool second);
const std::vector<std::string>& detail_records();
#endif
} // namespace simulo
