// The host state of the simulation control panel's blocks that a scenario
// declares: what the control-panel builder simulates and shows, the machine
// driver's user items, the simulation time and debugging: the settings, the
// family of the blocks' dialog and the step that applies them.
#include <array>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/IsvControlPanelBuilder.hxx"
#include "forma/FileBox.hxx"
#include "kernos/Registry.hxx"
#include "kernos/SessionFiles.hxx"
#include "kinema/Kinematics.hxx"
#include "frameset/Session.hxx"
#include "frameset/UICOMP.hxx"
#include "navis/Navigation.hxx"
#include "simulo/ControlPanel.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"

namespace hostprogram {

namespace {

struct SimPanelScenario {
    std::optional<int> visualization;
    std::optional<int> runKind;
    std::vector<std::pair<int, bool>> statusRows;
    std::optional<std::string> driverAttributes;
    std::vector<std::string> driverItems;
    std::vector<int> unreadableItems;
    bool driverVariables = false;
    std::optional<double> time;
    std::optional<bool> debug;
    struct Axis {
        std::string name;
        bool rotary = false;
        double value = 0.0;
    };
    std::vector<Axis> axes;
    std::optional<std::array<double, 6>> tool;
    std::vector<std::pair<bool, std::string>> fileBoxes;
    std::vector<std::pair<std::string, bool>> files;
    std::optional<int> saveError;
    std::optional<bool> ipwRefused;
    std::optional<bool> toolPathQuery;
    std::optional<bool> ipwAvailable;
    std::optional<std::vector<int>> operations;
    std::optional<bool> machineForIsv;
    std::optional<int> defaultVisualization;
};

SimPanelScenario& sim_panel_of(Scenario& scenario) { return scenario.part<SimPanelScenario>(); }

constexpr const char* ControlPanelBuilder = "Velkor::CamBuilder::IsvControlPanelBuilder";

void set_up_sim_panel_host(const SimPanelScenario& scenario);
void set_up_sim_panel_builder(HostSetup& host, Velkor::OM::Object* object, const SimPanelScenario& scenario);

void set_up_sim_panel(HostSetup& host, Velkor::OM::Object* object, const SimPanelScenario& scenario,
                      bool hostPart = true)
{
    if (hostPart)
        set_up_sim_panel_host(scenario);
    if (!Velkor::OM::registry::is_a(object, ControlPanelBuilder))
        return;
    set_up_sim_panel_builder(host, object, scenario);
}

void set_up_sim_panel_host(const SimPanelScenario& scenario)
{
    if (scenario.debug)
        simulo::set_debug_active(*scenario.debug);
    for (const auto& [ok, path] : scenario.fileBoxes)
        forma::script_filebox(ok, path);
    for (const auto& [path, writable] : scenario.files)
        kernos::add_file(path, writable);
    if (scenario.saveError)
        simulo::script_save_error(*scenario.saveError);
    if (scenario.toolPathQuery)
        simulo::set_tool_path_query(*scenario.toolPathQuery);
    if (scenario.ipwAvailable)
        simulo::set_ipw_available(*scenario.ipwAvailable);
}

void set_up_sim_panel_builder(HostSetup& host, Velkor::OM::Object* object, const SimPanelScenario& scenario)
{
    auto* builder = static_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(object);
    builder->SetUp(scenario.visualization.value_or(2), scenario.runKind.value_or(0), "");
    builder->set_ipw_refused(scenario.ipwRefused.value_or(false));
    Velkor::Sim::SimVcr* vcr = builder->GetSimManager()->GetVcr();
    if (!scenario.axes.empty()) {
        auto* model = host.make<Velkor::SV_KIM>("Velkor::SV_KIM");
        for (const SimPanelScenario::Axis& axis : scenario.axes)
            model->AddAxis({axis.name, axis.rotary ? 2 : 1, false, 0.0, 0.0, 0.0,
                            axis.rotary ? axis.value * std::numbers::pi / 180.0 : axis.value});
        vcr->set_kinematic_model(model);
    }
    if (scenario.tool)
        vcr->set_tool(scenario.tool->data(), scenario.tool->data() + 3);
    for (const auto& [row, on] : scenario.statusRows)
        builder->SetStatusItemFlag(static_cast<Velkor::CamBuilder::IsvControlPanelBuilder::StatusRow>(row), on);
    if (scenario.time)
        builder->GetSimManager()->GetVcr()->set_current_time(*scenario.time);
    if (!scenario.driverVariables)
        return;
    Velkor::Sim::ZEP_POST* post = builder->DriverVariables();
    if (scenario.driverAttributes)
        post->set_text("sim_dialog_attributes", *scenario.driverAttributes);
    post->set_array("sim_dialog_table", scenario.driverItems);
    for (int index : scenario.unreadableItems)
        post->set_unreadable("sim_dialog_table", index);
}

const ScenarioSettings simPanelScenarioSettings = {
    {"sim-visualization", "i", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 2)
             return "not a visualization type (0, 1 machine code, 2 tool path): " + a.text(0);
         sim_panel_of(s).visualization = a.integer(0);
         return std::string();
     }},
    {"sim-run-kind", "i", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) != 0 && a.integer(0) != 3)
             return "not a run kind (0 machining, 3 inspection): " + a.text(0);
         sim_panel_of(s).runKind = a.integer(0);
         return std::string();
     }},
    {"sim-status-row", "w b", false, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         const int row = word_index(a.text(0), {"time", "tool", "speed", "feed", "surface-speed", "max-spindle-speed",
                                                "coolant", "radial-cutcom"});
         if (row < 0)
             return not_one_of("status row", a.text(0));
         sim_panel_of(s).statusRows.emplace_back(row, a.flag(1));
         return std::string();
     }},
    {"sim-time", "n", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).time = a.number(0);
         return std::string();
     }},
    {"sim-driver-attributes", "t", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).driverAttributes = a.text(0);
         sim_panel_of(s).driverVariables = true;
         return std::string();
     }},
    {"sim-driver-item", "t", false, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).driverItems.push_back(a.text(0));
         sim_panel_of(s).driverVariables = true;
         return std::string();
     }},
    {"sim-driver-unreadable", "i", false, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).unreadableItems.push_back(a.integer(0));
         sim_panel_of(s).driverVariables = true;
         return std::string();
     }},
    {"sim-axis", "w w n", false, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         if (a.text(1) != "linear" && a.text(1) != "rotary")
             return not_one_of("linear or rotary", a.text(1));
         sim_panel_of(s).axes.push_back({a.text(0), a.text(1) == "rotary", a.number(2)});
         return std::string();
     }},
    {"sim-tool", "n n n n n n", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         std::array<double, 6> tool{};
         for (std::size_t i = 0; i < 6; ++i)
             tool[i] = a.number(i);
         sim_panel_of(s).tool = tool;
         return std::string();
     }},
    {"sim-file-box", "w t?", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.text(0) != "ok" && a.text(0) != "cancel")
             return not_one_of("ok or cancel", a.text(0));
         if (a.text(0) == "ok" && !a.has(1))
             return std::string("an accepted file box needs its path");
         sim_panel_of(s).fileBoxes.emplace_back(a.text(0) == "ok", a.has(1) ? a.text(1) : "");
         return std::string();
     }},
    {"sim-file", "w w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.has(1) && a.text(1) != "read-only")
             return not_one_of("read-only", a.text(1));
         sim_panel_of(s).files.emplace_back(a.text(0), !a.has(1));
         return std::string();
     }},
    {"sim-save-error", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).saveError = a.integer(0);
         return std::string();
     }},
    {"sim-ipw-refused", "b", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).ipwRefused = a.flag(0);
         return std::string();
     }},
    {"sim-tool-path-query", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).toolPathQuery = a.flag(0);
         return std::string();
     }},
    {"sim-ipw-available", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).ipwAvailable = a.flag(0);
         return std::string();
     }},
    {"sim-operations", "t", true, nullptr,
     [](Scenario& s, Args a, int) {
         std::vector<int> operations;
         std::istringstream words(a.text(0));
         std::string word;
         while (words >> word) {
             if (word.find_first_not_of("0123456789") != std::string::npos)
                 return "not an operation tag: " + word;
             operations.push_back(std::stoi(word));
         }
         sim_panel_of(s).operations = operations;
         return std::string();
     }},
    {"sim-machine", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).machineForIsv = a.flag(0);
         return std::string();
     }},
    {"sim-default-visualization", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) != 1 && a.integer(0) != 2)
             return "not a visualization choice (1 tool path, 2 machine code): " + a.text(0);
         sim_panel_of(s).defaultVisualization = a.integer(0);
         return std::string();
     }},
    {"sim-debug", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).debug = a.flag(0);
         return std::string();
     }},
};

// The panel's blocks open on a control-panel builder; the panel itself on
// the run's simulation data, making its own builder, which the scenario sets up.
const DialogFamilies simPanelDialogFamilies = {
    {"Velkor::CamUI::SimPanelTestDialog", ControlPanelBuilder, ControlPanelBuilder, false},
    {"Velkor::CamUI::IsvControlPanel", ControlPanelBuilder, ControlPanelBuilder, false},
};

void set_up_control_panel_run(HostSetup& host, const SimPanelScenario& scenario)
{
    auto* data = host.make<Velkor::CamSim::SimulationData>("Velkor::CamSim::SimulationData");
    if (scenario.operations) {
        navis::set_navigator_shown(true);
        data->set_navigator(UI_CAM_ask_navigation());
        simulo::set_selected_operations({scenario.operations->begin(), scenario.operations->end()});
    }
    if (scenario.machineForIsv)
        simulo::set_machine_for_isv(*scenario.machineForIsv);
    if (scenario.defaultVisualization)
        simulo::set_anim_visualization(*scenario.defaultVisualization);
    set_up_sim_panel_host(scenario);
    host.set_init_data(data);
    artisan::set_up_control_panel_builders([&host, &scenario](Velkor::CamBuilder::IsvControlPanelBuilder* builder) {
        set_up_sim_panel(host, builder, scenario, false);
    });
}

// One tick of the running simulation: the machine moves a second on, the
// driver reports its tool, a message and a line of its program.
std::string play_sim_tick(frameset::Session& session, const Action&)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(session.dialog()->GetBuilder());
    Velkor::Sim::SimManager* manager = builder ? builder->GetSimManager() : nullptr;
    if (!manager || !manager->panel_listeners().active)
        return "no running simulation of a control panel";
    static int ticks = 0;
    ++ticks;
    Velkor::Sim::SimVcr* vcr = manager->GetVcr();
    vcr->set_current_time(vcr->GetCurrentTime() + 1.0);
    const Velkor::Sim::SimManager::PanelListeners& listeners = manager->panel_listeners();
    const std::string n = std::to_string(ticks);
    if (listeners.status)
        listeners.status->SetStatus("SYS_ACTIVE_TOOL_ITEM", ("T" + n).c_str());
    if (listeners.messages)
        listeners.messages->AddMessage("Tick " + n);
    if (listeners.program)
        listeners.program->AddLine(("N" + n + "0 G1 X" + n).c_str());
    vcr->tick();
    session.idle();
    return std::string();
}

const ScriptActions simPanelScriptActions = {
    {"sim-tick",
     [](const std::string& rest, Action&) {
         return rest.find_first_not_of(" \t") == std::string::npos ? std::string() : "sim-tick takes no argument";
     },
     play_sim_tick},
};

const HostSetupSteps simPanelSetupSteps = {
    {SetupMoment::Builder, "simulation control panel",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         if (Velkor::OM::registry::is_a(builder, ControlPanelBuilder) && host.dialog_class() == "Velkor::CamUI::IsvControlPanel")
             set_up_control_panel_run(host, scenario.part<SimPanelScenario>());
         else
             set_up_sim_panel(host, builder, scenario.part<SimPanelScenario>());
     }},
};

} // namespace

} // namespace hostprogram
