// The tool-path editor's edit actions in the host program: the drive
// method's cut pattern that Extend asks for, the editor builder's scripted
// failures, and the editor dialogs' line.
#include <string>
#include <tuple>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/ToolPathEditor.hxx"
#include "contora/DriveMethod.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"

namespace hostprogram {

namespace {

struct PathEditorScenario {
    std::optional<int> cutPattern;
    // Operation, code, raised.
    std::vector<std::tuple<int, int, bool>> failures;
};

constexpr const char* EditorOperationBuilder = "Velkor::CamBuilder::OperationBuilder";

std::string store_editor_failure(Scenario& s, Args a, bool raise)
{
    const int operation = a.integer(0);
    if (operation != 17 && operation != 30 && operation != 43)
        return "not an edit of the tool-path editor builder (17 move, 30 extend, 43 reverse): " + a.text(0);
    if (a.integer(1) == 0)
        return "a failure needs a code other than 0";
    s.part<PathEditorScenario>().failures.emplace_back(operation, a.integer(1), raise);
    return {};
}

const ScenarioSettings pathEditorScenarioSettings = {
    {"tpe-cut-pattern", "i", true, EditorOperationBuilder,
     [](Scenario& s, Args a, int) {
         s.part<PathEditorScenario>().cutPattern = a.integer(0);
         return std::string();
     }},
    {"tpe-fail", "i i", false, EditorOperationBuilder,
     [](Scenario& s, Args a, int) { return store_editor_failure(s, a, true); }},
    {"tpe-refuse", "i i", false, EditorOperationBuilder,
     [](Scenario& s, Args a, int) { return store_editor_failure(s, a, false); }},
};

const HostSetupSteps pathEditorSetupSteps = {
    {SetupMoment::Host, "tool-path editor",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         const auto& editor = scenario.part<PathEditorScenario>();
         if (editor.cutPattern && Velkor::OM::registry::is_a(host.param(), "Velkor::SCOPR"))
             pathedit::set_cut_pattern(contora::set_drive_method(host.param(), 100, true), *editor.cutPattern);
         for (const auto& [operation, code, raise] : editor.failures)
             pathedit::script_editor_failure(operation, code, raise);
     }},
};

// The editor dialogs open on an editor builder of no operation.
const DialogFamilies pathEditorDialogFamilies = {
    {"Velkor::CamUI::TpeMove", "Velkor::CamBuilder::ToolPathEditorBuilder",
     "Velkor::CamBuilder::ToolPathEditorBuilder", false},
    {"Velkor::CamUI::TpeExtend", "Velkor::CamBuilder::ToolPathEditorBuilder",
     "Velkor::CamBuilder::ToolPathEditorBuilder", false},
};

} // namespace

} // namespace hostprogram
