/*
 * Plays the machine library of a setup from one shared state: the simulo setters fill it, the
 * queries answer from it, and the retrieve, edit and refresh calls are written to the log.
 * Switching the environment also stores its name, and retrieving a machine can rename the group
 * being edited. Values have to be set before the caller asks for them, and a reset puts back the
 * defaults.
 */
#include "simulo/MachineLibrary.hxx"

#include "artisan/Builder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

struct MachineLibraryState {
    bool inPlace = true;
    bool widgetsOffered = true;
    bool environmentMode = false;
    std::vector<std::string> environments;
    std::string retrievedName;
    std::string currentEnvironment;
};

// Built on first use, so the state is ready even when a static initialiser in another file gets
// here first.
MachineLibraryState& machineLibrary()
{
    static MachineLibraryState state;
    return state;
}

// The lambda runs during static initialisation to register the reset; the int merely gives it an
// initialiser to run in.
const int machineLibraryResetHook = [] {
    standin::on_reset([] { machineLibrary() = MachineLibraryState{}; });
    return 0;
}();

} // namespace

bool Velkor::CamUI::Application::IsMachineReplacable()
{
    standin::record("CamUI::Application::IsMachineReplacable", "", standin::arg_text(machineLibrary().widgetsOffered));
    return machineLibrary().widgetsOffered;
}

// Reads a different flag from the CamUI query of the same name, so the two can disagree.
bool Velkor::Cam::Application::IsMachineReplacable()
{
    standin::record("Cam::Application::IsMachineReplacable", "", standin::arg_text(machineLibrary().inPlace));
    return machineLibrary().inPlace;
}

bool Velkor::Cam::Application::IsSME()
{
    standin::record("Cam::Application::IsSME", "", standin::arg_text(machineLibrary().environmentMode));
    return machineLibrary().environmentMode;
}

std::vector<std::string> Velkor::Cam::SMEUtils::GetEnvironmentNames()
{
    standin::record("SMEUtils::GetEnvironmentNames", "", std::to_string(machineLibrary().environments.size()));
    return machineLibrary().environments;
}

void Velkor::Cam::SMEUtils::InitENV(const char* name)
{
    standin::record("SMEUtils::InitENV", standin::arg_text(name));
    // A null name is stored as an empty string, which current_environment reports as no
    // environment.
    machineLibrary().currentEnvironment = name ? name : "";
}

void UI_NCMCT_retrieve_machine(Velkor::OM::tag_t builder, bool pockets)
{
    standin::record("UI_NCMCT_retrieve_machine", standin::args(builder, pockets));
    // The group now holds the retrieved machine, under its name.
    Velkor::OM::Object* object = builder ? OM_ask_object_of_tag(builder) : nullptr;
    // The class check has to precede the cast, since the tag may belong to an object of another
    // kind. With no name set the group keeps its own.
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::ParamBuilder") ||
        machineLibrary().retrievedName.empty())
        return;
    if (Velkor::PARAM* group = static_cast<Velkor::CamBuilder::ParamBuilder*>(object)->GetParamObject())
        group->SetName(machineLibrary().retrievedName.c_str());
}

void UI_NCMCT_retrieve_tools(Velkor::PARAM* group, void* reserved)
{
    standin::record("UI_NCMCT_retrieve_tools", standin::args(group, reserved));
}

void UI_NCMCT_retrieve_tools_no_class_selection(Velkor::PARAM* group, void* reserved, const char* classes)
{
    standin::record("UI_NCMCT_retrieve_tools_no_class_selection", standin::args(group, reserved, classes));
}

void UI_NCMCT_retrieve_devices(Velkor::PARAM* group)
{
    standin::record("UI_NCMCT_retrieve_devices", standin::args(group));
}

int UI_NCMCT_edt_mnt_create_dialog(Velkor::PARAM* group)
{
    // Taken before the record so that the log entry can carry the answer.
    const int answer = standin::next_modal_answer("UI_NCMCT_edt_mnt_create_dialog", -2);
    standin::record("UI_NCMCT_edt_mnt_create_dialog", standin::args(group), std::to_string(answer));
    return answer;
}

void UI_CAM_session_refresh_crt_ont() { standin::record("UI_CAM_session_refresh_crt_ont"); }

void UI_CAM_session_replace_machine() { standin::record("UI_CAM_session_replace_machine"); }

namespace simulo {
void set_machine_replaceable(bool inPlace) { machineLibrary().inPlace = inPlace; }
void set_machine_widgets_offered(bool offered) { machineLibrary().widgetsOffered = offered; }
void set_machine_environments(bool mode, std::vector<std::string> names)
{
    machineLibrary().environmentMode = mode;
    machineLibrary().environments = std::move(names);
}
void set_retrieved_machine_name(std::string name) { machineLibrary().retrievedName = std::move(name); }
// The reference is to the live state, so its text changes with the next InitENV or reset; copy it
// to keep it.
const std::string& current_environment() { return machineLibrary().currentEnvironment; }
} // namespace simulo
