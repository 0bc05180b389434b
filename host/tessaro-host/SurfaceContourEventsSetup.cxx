// tessaro-host: what the host answers around the surface-contour dialog's
// drive-method change, drive path, cleanup analysis and access vector: the
// tool-path file box, the vector dialog, the drive-path computation, blank
// stock, and host errors of its legacy calls.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/SurfaceContourCalls.hxx"

namespace hostprogram {

namespace {

// Each optional stays empty until its setting is given, and the step makes no call for an empty
// one. That keeps "not mentioned" apart from a stated false or 0. The errors pile up in the order
// of their lines, repeats included.
struct ScEventsScenario {
    std::optional<std::string> toolPathFile;
    std::optional<std::array<double, 3>> userVector;
    std::optional<int> drivePath;
    std::optional<bool> blankStock;
    std::vector<std::pair<std::string, int>> errors;
};

// These names serve both as the words sc-host-error accepts and as the list its refusal prints, so
// a name added here reaches both.
constexpr const char* ScEventsErrorCalls[] = {
    "SCOPR_change_dpm", "SCOPR_load_geometry", "DPM_compute_drive_path", "SCOPR_compute_blade_pattern",
    "SCOPR__create_scpts", "SCOPR_save_cleanup",
};

// The name has to match a table entry exactly. The code is stored as given, with no range check,
// and an unknown name stores nothing and returns the refusal.
std::string store_sc_event_error(Scenario& s, Args a)
{
    for (const char* call : ScEventsErrorCalls)
        if (a.text(0) == call) {
            s.part<ScEventsScenario>().errors.emplace_back(call, a.integer(1));
            return {};
        }
    std::string offered;
    // The separator is left out while the list is still empty, so the text starts with the first
    // name and not with a comma.
    for (const char* call : ScEventsErrorCalls)
        offered += std::string(offered.empty() ? "" : ", ") + call;
    return "sc-host-error names one of " + offered + ": " + a.text(0);
}

const ScenarioSettings scEventsScenarioSettings = {
    {"sc-tool-path-file", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ScEventsScenario>().toolPathFile = a.text(0);
         return std::string();
     }},
    {"sc-access-vector", "n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ScEventsScenario>().userVector = std::array<double, 3>{a.number(0), a.number(1), a.number(2)};
         return std::string();
     }},
    {"sc-drive-path", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The bounds are inclusive, so -1, 0 and 1 are stored and 2 is refused with its own text
         // quoted.
         if (a.integer(0) < -1 || a.integer(0) > 1)
             return std::string("sc-drive-path takes -1, 0 or 1: ") + a.text(0);
         s.part<ScEventsScenario>().drivePath = a.integer(0);
         return std::string();
     }},
    {"sc-blank-stock", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ScEventsScenario>().blankStock = a.flag(0);
         return std::string();
     }},
    {"sc-host-error", "w i", false, nullptr, [](Scenario& s, Args a, int) { return store_sc_event_error(s, a); }},
};

// The step uses neither the host nor the object it is handed, which is why it needs no class check
// and its settings name no builder class.
const HostSetupSteps scEventsSetupSteps = {
    {SetupMoment::Host, "surface-contour-events",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const auto& values = scenario.part<ScEventsScenario>();
         if (values.toolPathFile)
             contora::set_tool_path_file(*values.toolPathFile);
         if (values.userVector)
             contora::set_user_vector(*values.userVector);
         if (values.drivePath)
             contora::set_drive_path_result(*values.drivePath);
         if (values.blankStock)
             contora::set_blank_stock_active(*values.blankStock);
         // Errors are passed on in scenario order, so two lines for the same call make two
         // script_error calls, the earlier line first.
         for (const auto& [call, code] : values.errors)
             contora::script_error(call, code);
     }},
};

} // namespace

} // namespace hostprogram
