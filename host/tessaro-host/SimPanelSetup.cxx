// The host state of the simulation control panel's blocks that a scenario
// declares: what the control-panel builder simulates and shows, the machine
// driver's user items, the simulation time and debugging: the settings, the
// family of the blocks' dialog and the step that applies them.
#include <array>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/IsvControlPanelBuilder.hxx"
#include "featscan/CheckTree.hxx"
#include "forma/FileBox.hxx"
#include "frameset/Resetter.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeMenu.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "kernos/SessionFiles.hxx"
#include "kinema/Kinematics.hxx"
#include "navis/Navigation.hxx"
#include "simulo/CamSetup.hxx"
#include "simulo/ControlPanel.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"

namespace hostprogram {

namespace {

// Takes what a scenario says about the simulation control panel, applies it to the host, and plays
// the script's actions on the running panel. Settings are checked and stored first; nothing
// reaches the simulation until the builder step runs. That step splits the work into a host part,
// which goes through free functions, and a builder part, which fills one control-panel builder.
// For the control panel itself the builder part waits until the panel makes its own builder.
// Script actions then find the builder or its simulation through the session's dialog and, after
// driving a simulation or a tree, let the session go idle.
struct SimPanelScenario {
    std::optional<int> visualization;
    std::optional<int> runKind;
    std::vector<std::pair<int, bool>> statusRows;
    std::optional<std::string> driverAttributes;
    std::vector<std::string> driverItems;
    // Indexes into the sim_dialog_table array that the driver items fill.
    std::vector<int> unreadableItems;
    // Set by each of the three driver settings; while it is false the builder is never asked for
    // its driver variables.
    bool driverVariables = false;
    std::optional<double> time;
    std::optional<bool> debug;
    struct Axis {
        std::string name;
        bool rotary = false;
        // Degrees for a rotary axis, as the scenario gives it; the change to radians comes when
        // the model is built.
        double value = 0.0;
    };
    std::vector<Axis> axes;
    // Two groups of three numbers, handed to set_tool as separate pointers.
    std::optional<std::array<double, 6>> tool;
    std::vector<std::pair<bool, std::string>> fileBoxes;
    // The flag is true for a writable file.
    std::vector<std::pair<std::string, bool>> files;
    std::optional<int> saveError;
    std::optional<bool> ipwRefused;
    std::optional<bool> toolPathQuery;
    std::optional<bool> ipwAvailable;
    // An empty list differs from no list: it still brings up the navigator, with no operation
    // selected.
    std::optional<std::vector<int>> operations;
    // A group's tag, then the tags of what lies below it.
    std::vector<std::pair<int, std::vector<int>>> setupGroups;
    std::optional<bool> machineForIsv;
    std::optional<int> defaultVisualization;
    std::optional<bool> basedOnCse;
    std::vector<std::string> debugTokens;
    struct CseVariable {
        int scope = 0;
        std::string name;
        std::string value;
        std::string type;
    };
    std::vector<CseVariable> cseVariables;
    std::optional<std::pair<int, int>> ipw;
    std::optional<bool> trxl;
    std::optional<bool> trxlControl;
};

SimPanelScenario& sim_panel_of(Scenario& scenario) { return scenario.part<SimPanelScenario>(); }

constexpr const char* ControlPanelBuilder = "Velkor::CamBuilder::IsvControlPanelBuilder";

void set_up_sim_panel_host(const SimPanelScenario& scenario);
void set_up_sim_panel_builder(HostSetup& host, Velkor::OM::Object* object, const SimPanelScenario& scenario);

// With hostPart false only the builder is filled, for callers that have already applied the host
// part. An object of another class gets the host part and nothing more.
void set_up_sim_panel(HostSetup& host, Velkor::OM::Object* object, const SimPanelScenario& scenario,
                      bool hostPart = true)
{
    if (hostPart)
        set_up_sim_panel_host(scenario);
    // This test is what allows the static_cast in set_up_sim_panel_builder.
    if (!Velkor::OM::registry::is_a(object, ControlPanelBuilder))
        return;
    set_up_sim_panel_builder(host, object, scenario);
}

// Passes on only what the scenario gives. A missing optional makes no call, so the host keeps its
// own value, and a setting given as false is still passed on.
void set_up_sim_panel_host(const SimPanelScenario& scenario)
{
    // Any dialog may run on a setup with or without a machine for simulation.
    if (scenario.machineForIsv)
        simulo::set_machine_for_isv(*scenario.machineForIsv);
    if (scenario.defaultVisualization)
        simulo::set_anim_visualization(*scenario.defaultVisualization);
    if (scenario.debug)
        simulo::set_debug_active(*scenario.debug);
    // File box answers are handed over in scenario order, one for each sim-file-box line.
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
    if (scenario.basedOnCse)
        simulo::set_based_on_cse(*scenario.basedOnCse);
    for (const std::string& token : scenario.debugTokens)
        simulo::set_debug_token(token, true);
    for (const SimPanelScenario::CseVariable& variable : scenario.cseVariables)
        simulo::set_cse_variable(variable.scope, variable.name, variable.value, variable.type);
    if (scenario.trxlControl)
        simulo::set_trxl_control_mode(*scenario.trxlControl);
}

// The object must already be known to be a control-panel builder, since the cast below does not
// check it.
void set_up_sim_panel_builder(HostSetup& host, Velkor::OM::Object* object, const SimPanelScenario& scenario)
{
    auto* builder = static_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(object);
    // Without settings the builder shows the tool path (2) of a machining run (0).
    builder->SetUp(scenario.visualization.value_or(2), scenario.runKind.value_or(0), "");
    // Unlike the optional host values, this and the trxl mode are written even when the scenario
    // is silent, as false.
    builder->set_ipw_refused(scenario.ipwRefused.value_or(false));
    builder->set_trxl_mode(scenario.trxl.value_or(false));
    Velkor::Sim::SimVcr* vcr = builder->GetSimManager()->GetVcr();
    // A model is made only when the scenario has axes; otherwise the vcr is left with whatever
    // model it has.
    if (!scenario.axes.empty()) {
        auto* model = host.make<Velkor::SV_KIM>("Velkor::SV_KIM");
        // The model takes 2 for a rotary axis and 1 for a linear one. Rotary values are turned
        // from degrees to radians, so 90 becomes about 1.5708; a linear value goes in as written.
        for (const SimPanelScenario::Axis& axis : scenario.axes)
            model->AddAxis({axis.name, axis.rotary ? 2 : 1, false, 0.0, 0.0, 0.0,
                            axis.rotary ? axis.value * std::numbers::pi / 180.0 : axis.value});
        vcr->set_kinematic_model(model);
    }
    // The second pointer starts at the fourth of the six numbers, so the array must keep all six
    // in order.
    if (scenario.tool)
        vcr->set_tool(scenario.tool->data(), scenario.tool->data() + 3);
    // The stored position is cast straight to StatusRow, so the word list of sim-status-row has to
    // follow the order of that enumeration.
    for (const auto& [row, on] : scenario.statusRows)
        builder->SetStatusItemFlag(static_cast<Velkor::CamBuilder::IsvControlPanelBuilder::StatusRow>(row), on);
    if (scenario.time)
        builder->GetSimManager()->GetVcr()->set_current_time(*scenario.time);
    // The pair holds the body's tag first and the component's second, and both were checked to be
    // above 0 when the line was read.
    if (scenario.ipw) {
        Velkor::Sim::IpwCore* core = vcr->GetIpwCore();
        core->set_active_ipw({static_cast<Velkor::OM::tag_t>(scenario.ipw->first),
                              static_cast<Velkor::OM::tag_t>(scenario.ipw->second), 0});
        core->set_has_ipw(true);
    }
    // Leaves before DriverVariables is called, so a scenario with no driver line does not touch
    // them.
    if (!scenario.driverVariables)
        return;
    Velkor::Sim::ZEP_POST* post = builder->DriverVariables();
    if (scenario.driverAttributes)
        post->set_text("sim_dialog_attributes", *scenario.driverAttributes);
    // Written even when there are no items: a scenario that gives only sim-driver-attributes gets
    // an empty table.
    post->set_array("sim_dialog_table", scenario.driverItems);
    // Marked after the table is set, since each index speaks of an entry in it.
    for (int index : scenario.unreadableItems)
        post->set_unreadable("sim_dialog_table", index);
}

const ScenarioSettings simPanelScenarioSettings = {
    {"sim-visualization", "i", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         // Here 1 is machine code and 2 the tool path, the reverse of sim-default-visualization.
         if (a.integer(0) < 0 || a.integer(0) > 2)
             return "not a visualization type (0, 1 machine code, 2 tool path): " + a.text(0);
         sim_panel_of(s).visualization = a.integer(0);
         return std::string();
     }},
    {"sim-run-kind", "i", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         // Only 0 and 3 are kinds, so this is not a range: 1 and 2 are refused.
         if (a.integer(0) != 0 && a.integer(0) != 3)
             return "not a run kind (0 machining, 3 inspection): " + a.text(0);
         sim_panel_of(s).runKind = a.integer(0);
         return std::string();
     }},
    {"sim-status-row", "w b", false, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         // The position becomes the StatusRow value at setup, so "time" is 0 and "radial-cutcom"
         // is 7; a new word must go where the enumeration has it.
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
         // Marks the driver variables as wanted, even if no item follows.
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
         // Checked here because the next statement treats every word other than "rotary" as
         // linear.
         if (a.text(1) != "linear" && a.text(1) != "rotary")
             return not_one_of("linear or rotary", a.text(1));
         sim_panel_of(s).axes.push_back({a.text(0), a.text(1) == "rotary", a.number(2)});
         return std::string();
     }},
    {"sim-tool", "n n n n n n", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         std::array<double, 6> tool{};
         // The pattern above asks for exactly six numbers, which the loop bound and the array size
         // must match.
         for (std::size_t i = 0; i < 6; ++i)
             tool[i] = a.number(i);
         sim_panel_of(s).tool = tool;
         return std::string();
     }},
    {"sim-file-box", "w t?", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.text(0) != "ok" && a.text(0) != "cancel")
             return not_one_of("ok or cancel", a.text(0));
         // Only an accepted box needs a path; "cancel" may stand alone and then stores an empty
         // one.
         if (a.text(0) == "ok" && !a.has(1))
             return std::string("an accepted file box needs its path");
         sim_panel_of(s).fileBoxes.emplace_back(a.text(0) == "ok", a.has(1) ? a.text(1) : "");
         return std::string();
     }},
    {"sim-file", "w w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.has(1) && a.text(1) != "read-only")
             return not_one_of("read-only", a.text(1));
         // A file is writable unless the second word is there, and the check above lets that word
         // be only "read-only".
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
    {"sim-setup-group", "t", false, nullptr,
     [](Scenario& s, Args a, int) {
         // The whole line is read as tags parted by blanks: "12 40 41" is group 12 with 40 and 41
         // below it.
         std::vector<int> tags;
         std::istringstream words(a.text(0));
         std::string word;
         while (words >> word) {
             int tag = 0;
             // The call fills tag and answers a message for a word that is no integer from 0 up.
             // The first bad word refuses the line before anything is stored.
             if (std::string why = integer_problem(word, tag, 0, std::numeric_limits<int>::max(), "a tag");
                 !why.empty())
                 return why;
             tags.push_back(tag);
         }
         // Needed before front() and begin() + 1 below, which an empty list does not allow.
         if (tags.empty())
             return std::string("a group needs its tag");
         // The first tag is the group and the rest its contents; "12" alone gives a group with
         // nothing below it.
         sim_panel_of(s).setupGroups.emplace_back(tags.front(), std::vector<int>(tags.begin() + 1, tags.end()));
         return std::string();
     }},
    {"sim-operations", "t", true, nullptr,
     [](Scenario& s, Args a, int) {
         std::vector<int> operations;
         std::istringstream words(a.text(0));
         std::string word;
         while (words >> word) {
             int tag = 0;
             if (std::string why = integer_problem(word, tag, 0, std::numeric_limits<int>::max(), "an operation tag");
                 !why.empty())
                 return why;
             operations.push_back(tag);
         }
         // Unlike sim-setup-group, no tag at all is accepted here, and the empty list is stored as
         // a given value.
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
         // Here 1 is the tool path and 2 machine code, the other way round from sim-visualization,
         // so the two numbers cannot be exchanged.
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
    {"sim-debug-token", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).debugTokens.push_back(a.text(0));
         return std::string();
     }},
    {"sim-part-refused", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The refusal goes into the scenario's refusals and not into this panel's record. A false
         // value adds nothing and takes back no earlier refusal.
         if (a.flag(0))
             add_refusal(s, "Part", 1, 1);
         return std::string();
     }},
    {"sim-based-on-cse", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).basedOnCse = a.flag(0);
         return std::string();
     }},
    {"sim-cse-variable", "i w w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 2)
             return "not a scope (0, 1, 2): " + a.text(0);
         sim_panel_of(s).cseVariables.push_back({a.integer(0), a.text(1), a.text(2), a.text(3)});
         return std::string();
     }},
    {"sim-trxl", "b", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).trxl = a.flag(0);
         return std::string();
     }},
    {"sim-trxl-control", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         sim_panel_of(s).trxlControl = a.flag(0);
         return std::string();
     }},
    {"sim-ipw", "i i", true, ControlPanelBuilder,
     [](Scenario& s, Args a, int) {
         // Both tags are needed; one of them at 0 or below refuses the whole line.
         if (a.integer(0) <= 0 || a.integer(1) <= 0)
             return std::string("an IPW needs a body and a component tag above 0");
         sim_panel_of(s).ipw = std::make_pair(a.integer(0), a.integer(1));
         return std::string();
     }},
};

// The panel's blocks open on a control-panel builder; the panel itself on
// the run's simulation data, making its own builder, which the scenario sets up.
const DialogFamilies simPanelDialogFamilies = {
    {"Velkor::CamUI::SimPanelTestDialog", ControlPanelBuilder, ControlPanelBuilder, false},
    {"Velkor::CamUI::IsvControlPanel", ControlPanelBuilder, ControlPanelBuilder, false},
};

// Prepares a run of the control panel itself. The panel starts from the simulation data made here,
// and its builder is filled later, through the function registered at the end.
void set_up_control_panel_run(HostSetup& host, const SimPanelScenario& scenario)
{
    auto* data = host.make<Velkor::CamSim::SimulationData>("Velkor::CamSim::SimulationData");
    // The navigator is shown and joined to the data only when sim-operations is given. It is
    // turned on before the data asks for it.
    if (scenario.operations) {
        navis::set_navigator_shown(true);
        data->set_navigator(UI_CAM_ask_navigation());
        simulo::set_selected_operations({scenario.operations->begin(), scenario.operations->end()});
    }
    for (const auto& [group, below] : scenario.setupGroups)
        simulo::set_setup_group(group, {below.begin(), below.end()});
    // The host part is applied once, here; the registered function passes false so that each
    // builder made later does not apply it again, which would script the file boxes a second time.
    set_up_sim_panel_host(scenario);
    host.set_init_data(data);
    // The function holds host and scenario by reference and may run after this one has returned,
    // so both must outlive the making of the panel's builders.
    artisan::set_up_control_panel_builders([&host, &scenario](Velkor::CamBuilder::IsvControlPanelBuilder* builder) {
        set_up_sim_panel(host, builder, scenario, false);
    });
}

// One tick of the running simulation: the machine moves a second on, the
// driver reports its tool, a message and a line of its program.
std::string play_sim_tick(frameset::Session& session, const Action&)
{
    // The cast gives null when the dialog works on another kind of builder, and the action then
    // answers with a message.
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(session.dialog()->GetBuilder());
    Velkor::Sim::SimManager* manager = builder ? builder->GetSimManager() : nullptr;
    // A manager is not enough: its panel listeners must be active, or the tick would report to
    // nobody.
    if (!manager || !manager->panel_listeners().active)
        return "no running simulation of a control panel";
    // Static, so the count goes on across ticks and across simulations in the same process; the
    // first tick is 1.
    static int ticks = 0;
    ++ticks;
    Velkor::Sim::SimVcr* vcr = manager->GetVcr();
    // The clock moves before the listeners hear anything, so a listener that asks for the time
    // gets the new one.
    vcr->set_current_time(vcr->GetCurrentTime() + 1.0);
    const Velkor::Sim::SimManager::PanelListeners& listeners = manager->panel_listeners();
    const std::string n = std::to_string(ticks);
    // A listener may be missing, so each is tested before its call. On tick 3 the tool reported is
    // "T3".
    if (listeners.status)
        listeners.status->SetStatus("SYS_ACTIVE_TOOL_ITEM", ("T" + n).c_str());
    if (listeners.messages)
        listeners.messages->AddMessage("Tick " + n);
    // The tick's number is used twice: tick 3 adds the line "N30 G1 X3".
    if (listeners.program)
        listeners.program->AddLine(("N" + n + "0 G1 X" + n).c_str());
    // The vcr ticks after the listeners have had their reports, and the session goes idle last.
    vcr->tick();
    session.idle();
    return std::string();
}

// The running simulation pauses (a step done) or reaches its end by itself:
// the control panel's, else the machine simulation an animation block's
// processor runs (the one made last).
std::string end_sim_run(frameset::Session& session, bool end)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(session.dialog()->GetBuilder());
    // Only a dialog without a control-panel builder falls back to the manager made last. A control
    // panel whose simulation is not running gets a message, even if another simulation runs.
    Velkor::Sim::SimManager* manager = builder ? builder->GetSimManager() : simulo::last_manager();
    // last_manager may answer null, so that is tested before running().
    if (!manager || !manager->running())
        return std::string(builder ? "no running simulation of a control panel" : "no running machine simulation");
    if (end)
        manager->finish();
    else
        manager->pause();
    session.idle();
    return std::string();
}

std::string read_no_argument(const std::string& verb, const std::string& rest)
{
    // Spaces and tabs after the verb are accepted; anything else gives the message.
    return rest.find_first_not_of(" \t") == std::string::npos ? std::string() : verb + " takes no argument";
}

// The tree whose rows have a pop-up menu, by its title (that of its first
// column): a tree of named rows or a check-box tree.
Velkor::EASYTL_app* menu_tree_titled(frameset::Session& session, const std::string& title, std::string& why)
{
    // The filter lets through only the two tree classes. The callers rely on this when they cast a
    // tree that is no EASYTL_menu_app to EASYTL_check_app without a test.
    return tree_app_titled(
        session, title, "with row menus",
        [](const Velkor::EASYTL_app* app) {
            return dynamic_cast<const Velkor::EASYTL_menu_app*>(app) != nullptr ||
                   dynamic_cast<const Velkor::EASYTL_check_app*>(app) != nullptr;
        },
        why);
}

std::string read_tree_menu(const std::string& rest, Action& action)
{
    std::string after;
    std::string last;
    // Each call takes one quoted word and leaves the rest for the next, the two strings serving in
    // turn. The title goes to target, the row to text and the entry to field; anything but blanks
    // after the third word refuses the line.
    if (!quoted_word(rest, action.target, after) || !quoted_word(after, action.text, last) ||
        !quoted_word(last, action.field, after) || after.find_first_not_of(" \t") != std::string::npos)
        return "tree-menu needs a quoted tree title, row and menu entry";
    return {};
}

// The entries a check-box tree's row offers (its separators left out), quoted.
std::string check_menu_entries(const std::vector<std::string>& entries)
{
    std::string offered;
    for (const std::string& entry : entries)
        if (!entry.empty())
            offered += (offered.empty() ? "" : ", ") + quoted(entry);
    return offered;
}

std::string play_tree_menu(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::EASYTL_app* app = menu_tree_titled(session, action.target, why);
    if (!app)
        return why;
    // Rows are found by their text, and a null node means that none matches.
    const Velkor::EASYTL_node_t row = row_texted(*app, action.text);
    if (!row)
        return "no row " + quoted(action.text) + " in " + quoted(action.target);
    // The two kinds of tree have separate menu calls. A tree of named rows only tells whether the
    // entry was chosen, so its message cannot list what the menu offers.
    if (auto* named = dynamic_cast<Velkor::EASYTL_menu_app*>(app)) {
        if (!named->user_choose_menu_entry(row, action.field))
            return "the menu of row " + quoted(action.text) + " has no entry " + quoted(action.field);
    } else {
        // Valid without a test, since menu_tree_titled answers no third kind of tree.
        auto* checked = static_cast<Velkor::EASYTL_check_app*>(app);
        // The menu is opened first, which tells a row without a menu from a menu without the entry
        // and gives the entries for the message.
        const std::vector<std::string> entries = checked->user_open_menu(row);
        if (entries.empty())
            return "row " + quoted(action.text) + " of " + quoted(action.target) + " has no menu";
        if (!checked->user_choose_menu_entry(row, action.field))
            return "the menu of row " + quoted(action.text) + " has no entry " + quoted(action.field) + "; it offers " +
                   check_menu_entries(entries);
    }
    session.idle();
    return {};
}

// Finishes a rename already under way by giving the new name. No row is passed: the tree itself
// knows which one is being edited, and a false answer means there is none.
std::string play_tree_rename(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::EASYTL_app* app = menu_tree_titled(session, action.target, why);
    if (!app)
        return why;
    auto* named = dynamic_cast<Velkor::EASYTL_menu_app*>(app);
    // The cast to the check-box tree is reached only when the first cast gave null, so it rests on
    // the same filter as in play_tree_menu.
    const bool edited = named ? named->user_finish_edit(action.text.c_str())
                              : static_cast<Velkor::EASYTL_check_app*>(app)->user_finish_label(action.text.c_str());
    if (!edited)
        return "no row of " + quoted(action.target) + " is being renamed";
    session.idle();
    return {};
}

// Each action has a reader, which checks the words after the verb and fills the action, and a
// player, which runs it on the session. Both answer an empty string when all went well.
const ScriptActions simPanelScriptActions = {
    {"sim-tick", [](const std::string& rest, Action&) { return read_no_argument("sim-tick", rest); }, play_sim_tick},
    {"sim-pause", [](const std::string& rest, Action&) { return read_no_argument("sim-pause", rest); },
     [](frameset::Session& session, const Action&) { return end_sim_run(session, false); }},
    {"sim-end", [](const std::string& rest, Action&) { return read_no_argument("sim-end", rest); },
     [](frameset::Session& session, const Action&) { return end_sim_run(session, true); }},
    {"sim-deselect", [](const std::string& rest, Action&) { return read_no_argument("sim-deselect", rest); },
     [](frameset::Session&, const Action&) {
         simulo::clear_navigator_selection();
         return std::string();
     }},
    {"reset", [](const std::string& rest, Action&) { return read_no_argument("reset", rest); },
     [](frameset::Session& session, const Action&) {
         // The dialog is tested before its resetter is asked for. A dialog without a resetter is
         // refused here, so user_resets runs only where there is one.
         if (!session.dialog() || !UICOMP_ask_reset_resetter(session.dialog()))
             return std::string("the dialog has no Reset of its own, and the host's is not played");
         frameset::user_resets(session);
         return std::string();
     }},
    {"tree-menu", read_tree_menu, play_tree_menu},
    {"tree-rename",
     [](const std::string& rest, Action& action) { return read_tree_and_name("tree-rename", rest, action); },
     play_tree_rename},
};

const HostSetupSteps simPanelSetupSteps = {
    {SetupMoment::Builder, "simulation control panel",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         // The panel dialog makes its own builder, so the one at hand is used only to recognise
         // the case and is not filled. Every other dialog goes through set_up_sim_panel with its
         // host part, so settings such as sim-debug also work for dialogs on other builders.
         if (Velkor::OM::registry::is_a(builder, ControlPanelBuilder) && host.dialog_class() == "Velkor::CamUI::IsvControlPanel")
             set_up_control_panel_run(host, scenario.part<SimPanelScenario>());
         else
             set_up_sim_panel(host, builder, scenario.part<SimPanelScenario>());
     }},
};

} // namespace

} // namespace hostprogram
