/*
 * Answers the calls around a drive processor: whether it has drive geometry, the dialogs that give
 * it some, whether an operation's tool axis is fixed, and the user exits. Facts are kept by object
 * tag in one shared state that the reset replaces. The dialogs start from a UI object and go
 * through its operation to the processor, whose geometry flag they set. A user exit builds a
 * prefixed environment variable name from the processor's stored name and raises an error unless
 * that variable is defined.
 */
#include "contora/DriveProcessor.hxx"

#include <cstdio>
#include <map>
#include <optional>

#include "contora/DriveMethod.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr int UserExitVariableUndefined = 1350001;

// These defaults apply to a processor nobody has set up, because facts_of creates its entry on
// first access.
struct ProcessorFacts {
    bool driveGeometry = false;
    std::string userExitVariable = "PROJ_VECTOR";
};

// A userExitError of 0 means that no failure is pending, so 0 cannot be scripted as an error code.
struct DriveProcessorState {
    std::map<Velkor::OM::tag_t, ProcessorFacts> processors;
    std::map<Velkor::OM::tag_t, bool> fixedToolAxis;
    int userExitError = 0;
};

DriveProcessorState& driveProcessorState()
{
    static DriveProcessorState state;
    return state;
}

const int DriveProcessorResetHook = [] {
    standin::on_reset([] { driveProcessorState() = DriveProcessorState{}; });
    return 0;
}();

// Inserts a default entry when the tag is new, so even a query can add one. Callers check for null
// first, since a processor is needed to get the tag.
ProcessorFacts& facts_of(const Velkor::DPM* processor)
{
    return driveProcessorState().processors[OM_ask_object_tag(processor)];
}

Velkor::DPM* processor_of_ui(UI_PARAM_s* ui)
{
    Velkor::PARAM* param = ui ? ui->param : nullptr;
    // The UI object may hold another kind of PARAM; the dynamic_cast turns that case into null.
    // The lookup that follows uses SCOPR_ask_dpm and so adds its own log entry.
    auto* operation = dynamic_cast<Velkor::SCOPR*>(param);
    return operation ? SCOPR_ask_dpm(operation) : nullptr;
}

int drive_geometry_dialog(const char* call, UI_PARAM_s* ui)
{
    const int answer = standin::next_modal_answer(call, -2);
    standin::record(call, standin::args(ui != nullptr), std::to_string(answer));
    // The answer -2 is the one that marks the geometry as present. Other answers leave the flag as
    // it was and do not clear it. Without an operation or a processor the answer is still
    // returned, with nothing marked.
    if (answer == -2)
        if (Velkor::DPM* processor = processor_of_ui(ui))
            facts_of(processor).driveGeometry = true;
    return answer;
}

} // namespace

bool DPM_ask_has_drive_geometry(Velkor::DPM* processor)
{
    // The null check comes first, so asking about no processor answers false without touching the
    // map.
    const bool holds = processor && facts_of(processor).driveGeometry;
    standin::record("DPM_ask_has_drive_geometry", standin::args(processor), standin::arg_text(holds));
    return holds;
}

void DPM_display_drive_geometry(Velkor::DPM* processor)
{
    standin::record("DPM_display_drive_geometry", standin::args(processor));
}

bool SCOPR_is_fixed_taxis(Velkor::SCOPR* operation)
{
    // The axis counts as fixed unless set_fixed_tool_axis has stored something else for this
    // operation; a null operation also answers true.
    bool fixed = true;
    if (operation) {
        auto found = driveProcessorState().fixedToolAxis.find(OM_ask_object_tag(operation));
        if (found != driveProcessorState().fixedToolAxis.end())
            fixed = found->second;
    }
    standin::record("SCOPR_is_fixed_taxis", standin::args(operation), standin::arg_text(fixed));
    return fixed;
}

namespace {

// A user exit runs only while its environment variable is defined; a
// scripted failure comes first.
void RunUserExit(Velkor::DPMUD* processor, const char* what)
{
    if (const int code = driveProcessorState().userExitError) {
        // Cleared before the raise, so one scripted failure hits one user exit. The
        // projection-vector and parameter exits share this code, and whichever runs first takes
        // it.
        driveProcessorState().userExitError = 0;
        ERROR_raise(__FILE__, __LINE__, code, "the user exit's %s failed", what);
    }
    char name[133];
    // With the default name PROJ_VECTOR the variable looked up is VQII_CAM_USER_EXIT_PROJ_VECTOR.
    // The prefix takes 19 of the 132 usable characters, leaving 113 for the name.
    CAM_EXIT_create_prefix_env_var(DPMUD_ask_env_var_name(processor), name, sizeof name);
    if (!ENV_translate_variable(name))
        ERROR_raise(__FILE__, __LINE__, UserExitVariableUndefined, "%s is not defined", name);
}

} // namespace

void DPMUD_user_exit_proj_vec(Velkor::DPMUD* processor, Velkor::SCOPR* operation)
{
    standin::record("DPMUD_user_exit_proj_vec", standin::args(processor, operation));
    RunUserExit(processor, "projection vector");
}

void DPMUD_user_exit_parms(Velkor::DPMUD* processor, Velkor::SCOPR* operation)
{
    standin::record("DPMUD_user_exit_parms", standin::args(processor, operation));
    RunUserExit(processor, "parameter entry");
}

const char* DPMUD_ask_env_var_name(Velkor::DPMUD* processor)
{
    // The pointer leads into the stored string, so it must be used or copied before
    // set_user_exit_variable changes the name or a reset drops it.
    const char* name = processor ? facts_of(processor).userExitVariable.c_str() : "";
    standin::record("DPMUD_ask_env_var_name", standin::args(processor), standin::arg_text(name));
    return name;
}

void CAM_EXIT_create_prefix_env_var(const char* name, char* out, int size)
{
    // Without room for even the terminator nothing is written, and nothing is logged either.
    if (!out || size <= 0)
        return;
    // snprintf cuts a long name to fit and still ends it with a terminator. A null name gives the
    // bare prefix.
    std::snprintf(out, static_cast<std::size_t>(size), "VQII_CAM_USER_EXIT_%s", name ? name : "");
    standin::record("CAM_EXIT_create_prefix_env_var", standin::args(name), standin::arg_text(out));
}

int ui_scop__edit_drive_geom(UI_PARAM_s* ui) { return drive_geometry_dialog("ui_scop__edit_drive_geom", ui); }

int ui_scop__reselect_drive_geom(UI_PARAM_s* ui)
{
    return drive_geometry_dialog("ui_scop__reselect_drive_geom", ui);
}

void UI_SCOP__cutdir_mside_vectors(UI_PARAM_s* ui)
{
    standin::record("UI_SCOP__cutdir_mside_vectors", standin::args(ui != nullptr));
}

void UI_SCOP__update_proj_vec(UI_PARAM_s* ui) { standin::record("UI_SCOP__update_proj_vec", standin::args(ui != nullptr)); }

namespace contora {

// Can also clear the flag, which the dialogs cannot do.
void set_drive_geometry(Velkor::DPM* processor, bool holds)
{
    if (processor)
        facts_of(processor).driveGeometry = holds;
}

void set_fixed_tool_axis(Velkor::PARAM* operation, bool fixed)
{
    if (operation)
        driveProcessorState().fixedToolAxis[OM_ask_object_tag(operation)] = fixed;
}

void set_user_exit_variable(Velkor::DPM* processor, const std::string& name)
{
    if (processor)
        facts_of(processor).userExitVariable = name;
}

// A later call replaces a pending code, and 0 withdraws it.
void script_user_exit_error(int code) { driveProcessorState().userExitError = code; }

} // namespace contora
