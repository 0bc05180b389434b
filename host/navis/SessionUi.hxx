// The CAM session's user-interface services around its preferences: the
// switches of the application, the setup database, the file-type check, the
// load wizard, the data-management exports, and the setup palette of a
// library template class.
#pragma once

#include <string>

#include "navis/Application.hxx"

// Whether the session has a setup database.
bool CAM_session_has_setup_dbc();
// 1 when `file` names a file of type `type` (87: a configuration file); the
// stand-in takes any non-empty name unless the script answers otherwise.
int CAM_validate_file_spec(const char* file, int type, int flags, void* reserved);
// Loads the session's configuration through the CAM session wizard.
void UI_CAM_session_load_wizard();
// Whether new templates were exported into the template data file.
bool VQMGR_ExportFileNewTemplatesToTemplateDataFile();
void VQMGR_cam_export_resources(int mode);
void UI_CAMM_extendTCLInterpreter();
// The user chooses a library template class: -2 and the class name in an
// allocated text (SM_free) when chosen, -3 and null when cancelled.
int UI_CAM_ask_lib_template_class(char** className);
// Sets up the palette of the class; a scripted answer other than 0 raises that error.
void UI_CAM_pal_setup_palette(const char* className);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in switches until the next reset (all off).
void set_machining_environment_configurable(bool configurable);
void set_template_palette_allowed(bool allowed);
void set_setup_database(bool present);
// What VQMGR_ExportFileNewTemplatesToTemplateDataFile answers (false until set).
void set_new_templates_exported(bool exported);
// The class the user chooses in UI_CAM_ask_lib_template_class ("": cancels; "MILL_PLANAR" until set).
void set_lib_template_class(const std::string& className);
#endif
} // namespace navis
