/*
 * Keeps the session's switches in one shared state that the navis setters change and the queries
 * log and return. Calls without a result only log, except the palette set-up, which can raise a
 * scripted error. The file check takes its answer from the script, and the template class choice
 * comes from the shared state. A reset brings back the defaults.
 */
#include "navis/SessionUi.hxx"

#include <cstring>

#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace {

// The initialisers here are also the values after a reset, so changing one changes what every run
// starts from.
struct SessionUiState {
    bool configurable = false;
    bool templatePalette = false;
    bool setupDatabase = false;
    bool newTemplatesExported = false;
    std::string libTemplateClass = "MILL_PLANAR";
};

SessionUiState& sessionUi()
{
    static SessionUiState state;
    return state;
}

const int sessionUiReset = [] {
    // Assigning a fresh object restores all members at once, so a new member needs no line of its
    // own here.
    standin::on_reset([] { sessionUi() = SessionUiState{}; });
    return 0;
}();

} // namespace

namespace Velkor::Cam {

bool Application::IsMachiningEnvironmentConfigurable()
{
    standin::record("Cam::Application::IsMachiningEnvironmentConfigurable", {},
                    standin::arg_text(sessionUi().configurable));
    return sessionUi().configurable;
}

bool Application::AllowTemplatePalette()
{
    standin::record("Cam::Application::AllowTemplatePalette", {}, standin::arg_text(sessionUi().templatePalette));
    return sessionUi().templatePalette;
}

} // namespace Velkor::Cam

bool CAM_session_has_setup_dbc()
{
    standin::record("CAM_session_has_setup_dbc", {}, standin::arg_text(sessionUi().setupDatabase));
    return sessionUi().setupDatabase;
}

int CAM_validate_file_spec(const char* file, int type, int flags, void* reserved)
{
    // The default is 1 for a non-empty name and 0 for a null or empty one. The null test must come
    // before the dereference. Type and flags are logged but do not affect the answer, and the disk
    // is not consulted.
    const int answer = standin::next_answer("CAM_validate_file_spec", file && *file ? 1 : 0);
    standin::record("CAM_validate_file_spec", standin::args(file, type, flags, reserved != nullptr),
                    std::to_string(answer));
    return answer;
}

void UI_CAM_session_load_wizard() { standin::record("UI_CAM_session_load_wizard"); }

// Exports nothing: it reports the switch set beforehand.
bool VQMGR_ExportFileNewTemplatesToTemplateDataFile()
{
    standin::record("VQMGR_ExportFileNewTemplatesToTemplateDataFile", {},
                    standin::arg_text(sessionUi().newTemplatesExported));
    return sessionUi().newTemplatesExported;
}

void VQMGR_cam_export_resources(int mode) { standin::record("VQMGR_cam_export_resources", standin::args(mode)); }

void UI_CAMM_extendTCLInterpreter() { standin::record("UI_CAMM_extendTCLInterpreter"); }

int UI_CAM_ask_lib_template_class(char** className)
{
    const std::string& chosen = sessionUi().libTemplateClass;
    // An empty class name stands for Cancel, so no separate flag is needed.
    const int answer = chosen.empty() ? -3 : -2;
    standin::record("UI_CAM_ask_lib_template_class", {}, std::to_string(answer) + " " + standin::arg_text(chosen));
    // A null className is allowed and still gets the answer. Otherwise the output is set to null
    // first, so after a cancel the caller does not see an old pointer.
    if (!className)
        return answer;
    *className = nullptr;
    // The copy includes the terminator: "MILL_PLANAR" has 11 characters and takes 12 bytes. The
    // caller owns the block and releases it with SM_free.
    if (answer == -2) {
        *className = static_cast<char*>(SM_alloc(chosen.size() + 1));
        std::memcpy(*className, chosen.c_str(), chosen.size() + 1);
    }
    return answer;
}

void UI_CAM_pal_setup_palette(const char* className)
{
    // The scripted value is itself the error code. It is logged before the raise, and a null class
    // name is replaced by an empty text because %s must not get a null pointer.
    const int error = standin::next_answer("UI_CAM_pal_setup_palette", 0);
    standin::record("UI_CAM_pal_setup_palette", standin::args(className), std::to_string(error));
    if (error != 0)
        ERROR_raise(__FILE__, __LINE__, error, "setup palette of %s failed", className ? className : "");
}

namespace navis {
void set_machining_environment_configurable(bool configurable) { sessionUi().configurable = configurable; }
void set_template_palette_allowed(bool allowed) { sessionUi().templatePalette = allowed; }
void set_setup_database(bool present) { sessionUi().setupDatabase = present; }
void set_new_templates_exported(bool exported) { sessionUi().newTemplatesExported = exported; }
void set_lib_template_class(const std::string& className) { sessionUi().libTemplateClass = className; }
} // namespace navis
