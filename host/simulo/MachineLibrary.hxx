// The machine library of a setup: retrieving a machine, tools or devices into
// the machine tool group, replacing the machine through the machine
// environments, editing the tool mounting and refreshing the operation
// navigator afterwards. Every call is in the host log.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "navis/Application.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamUI {
struct Application {
    // Whether the retrieve-machine widgets are offered.
    static bool IsMachineReplacable();
};
} // namespace Velkor::CamUI

namespace Velkor::Cam {
struct SMEUtils {
    // The machine-environment folder names, in the host's order.
    static std::vector<std::string> GetEnvironmentNames();
    static void InitENV(const char* name);
};
} // namespace Velkor::Cam

// Retrieves a machine into the group the builder edits, with or without its tool pockets.
void UI_NCMCT_retrieve_machine(Velkor::OM::tag_t builder, bool pockets);
void UI_NCMCT_retrieve_tools(Velkor::PARAM* group, void* reserved);
void UI_NCMCT_retrieve_tools_no_class_selection(Velkor::PARAM* group, void* reserved, const char* classes);
void UI_NCMCT_retrieve_devices(Velkor::PARAM* group);
// The tool mounting dialog; -2 when the user accepted it.
int UI_NCMCT_edt_mnt_create_dialog(Velkor::PARAM* group);
void UI_CAM_session_refresh_crt_ont();
void UI_CAM_session_replace_machine();

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in state, until the next reset: both replacement answers, the
// environment mode and its names, the name a retrieved machine gives the group.
void set_machine_replaceable(bool inPlace);
void set_machine_widgets_offered(bool offered);
void set_machine_environments(bool mode, std::vector<std::string> names);
void set_retrieved_machine_name(std::string name);
// The environment the session switched to last ("" none).
const std::string& current_environment();
#endif
} // namespace simulo
