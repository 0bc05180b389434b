// What the simulation control panel plugs into a machine simulation: the
// listener interfaces the simulation manager and its VCR call while a run
// goes on, the simulation data a panel is opened with, the temporary-blank
// dialog, the warner and the navigator's highlighting.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct UI_ONT_navigator_s;
struct UI_ONT_node_s;
struct RING_s;

namespace Velkor {
class SV_KIM;
}
namespace Velkor::Sim {
struct SIM_sim_opt_data_t;
}

namespace Velkor::Sim {

class IStatusSetter {
public:
    virtual void SetStatus(const char* name, const char* text) = 0;
    virtual ~IStatusSetter();
};

class IMessageAdder {
public:
    virtual void AddMessage(const char* text) = 0;
    virtual void AddMessage(const std::string& text) = 0;
    virtual void InsertMessage(const char* text, int position) = 0;
    virtual void InsertMessage(const std::string& text, int position) = 0;
    virtual void SelectMessage(int index) = 0;
    virtual ~IMessageAdder();
};

class IUpdateDisplayListener {
public:
    virtual void OnUpdateDisplay() = 0;
    virtual ~IUpdateDisplayListener();
};

class INcProgramViewer {
public:
    virtual int GetLineCount() = 0;
    virtual int GetHighlightedLine() = 0;
    virtual int GetStackLevel() = 0;
    virtual void SetStackLevel(int level) = 0;
    virtual void AddLine(const char* text) = 0;
    virtual void ClearLines() = 0;
    virtual void RemoveFirstLines(int count) = 0;
    virtual void HighlightLine(int line) = 0;
    virtual void RefreshVariables() = 0;
    virtual ~INcProgramViewer();
};

class IProgramMenuStack {
public:
    virtual void Push(const char* name) = 0;
    virtual void Pop() = 0;
    virtual ~IProgramMenuStack();
};

class IUserItemSetter {
public:
    virtual void SetUserItem(const char* identifier, const char* attributes) = 0;
    virtual ~IUserItemSetter();
};

class IOntNodeHighlighter {
public:
    virtual void Highlight(UI_ONT_node_s* node) = 0;
    virtual ~IOntNodeHighlighter();
};

// What a run needs to know of a blank it makes up when the setup has none.
class TempBlankInfo {
public:
    virtual int AcquireInfo(const OM::tag_t* operations, int count) = 0;
    virtual int AcquireInfo(OM::tag_t operation) = 0;
    virtual void Cancel() = 0;
    virtual ~TempBlankInfo();
};

} // namespace Velkor::Sim

namespace Velkor::UiSim {

// The host's dialog that asks for a temporary blank; answers the blank type (0: none).
class TempBlankDlg : public Sim::TempBlankInfo {
public:
    int AcquireInfo(const OM::tag_t* operations, int count) override;
    int AcquireInfo(OM::tag_t operation) override;
    void Cancel() override;
};

// The simulation's messages to the user.
struct Warner {
    static void EnableUI(bool on);
    static void Show(const char* text);
};

} // namespace Velkor::UiSim

namespace Velkor::CamSim {

// What a simulation control panel is opened on: the operations selected in
// the navigator, or an NC program file.
class SimulationData : public OM::MethodicObject {
public:
    UI_ONT_navigator_s* GetNavigator() const { return m_navigator; }
    // Zero when the run has no tool path to simulate.
    int GetHasToolPath() const { return m_hasToolPath; }
    // 0 a machining run, 3 an inspection program.
    int GetKind() const { return m_kind; }
    // Null when the run has no file name at all.
    const char* GetFilename() const { return m_hasFilename ? m_filename.c_str() : nullptr; }
    void SetFilename(const char* name);

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void set_navigator(UI_ONT_navigator_s* navigator) { m_navigator = navigator; }
    void set_has_tool_path(int has) { m_hasToolPath = has; }
    void set_kind(int kind) { m_kind = kind; }
    void set_no_filename() { m_hasFilename = false; }
#endif

protected:
    using OM::MethodicObject::MethodicObject;
    friend struct OM::detail::RegistryAccess;

private:
    UI_ONT_navigator_s* m_navigator = nullptr;
    int m_hasToolPath = 1;
    int m_kind = 0;
    bool m_hasFilename = true;
    std::string m_filename;
};

} // namespace Velkor::CamSim

#ifdef TESSARO_STANDIN
// The object a navigator node stands for.
Velkor::OM::tag_t UI_ONT_ask_node_object(const UI_ONT_node_s* node);
#endif
// The navigator's selected nodes, in the order they were selected.
std::vector<UI_ONT_node_s*> UI_ONT_ask_selected_nodes(UI_ONT_navigator_s* navigator);
// Selects the nodes of a ring, and only those.
void UI_ONT_select_nodes(UI_ONT_navigator_s* navigator, RING_s* nodes);
void UI_ONT_highlight_node(UI_ONT_navigator_s* navigator, UI_ONT_node_s* node);
void UI_ONT_dehighlight_node(UI_ONT_navigator_s* navigator, UI_ONT_node_s* node);
// The simulation's set-up checked against the machine.
void UI_SIMD_ValidateSimulation(Velkor::SV_KIM* model, Velkor::Sim::SIM_sim_opt_data_t* options);
bool CCD_ask_isv_trxl_control_mode();
bool CCD_ask_isv_show_3d();
bool CCD_ask_isv_show_toolpath();
int CCD_ask_isv_single_step();
// A path's file name without folder (0: done).
[[nodiscard]] int CFI_get_simple_name(const char* path, int length, char* name);
// A path's folder, without the last separator (0: done); a path without a
// folder cannot be asked. `directory` holds at least the path's length + 1.
[[nodiscard]] int CFI_ask_directory(const char* path, char* directory);
// The file check of the host: 0 when the file exists.
int pp02(const char* path);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in state, until the next reset.
void set_selected_operations(const std::vector<Velkor::OM::tag_t>& operations);
void set_trxl_control_mode(bool on);
// The user clears the navigator's selection.
void clear_navigator_selection();
// The operations of the nodes selected now.
std::vector<Velkor::OM::tag_t> selected_operations();
#endif
// What the warner showed, in order.
const std::vector<std::string>& warnings();
#ifdef TESSARO_STANDIN
// Highlighted node now (null for none).
UI_ONT_node_s* highlighted_node();
#endif
} // namespace simulo
