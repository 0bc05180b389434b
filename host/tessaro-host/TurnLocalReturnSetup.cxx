// The host state of the local return builders of rough and finish turning
// that a scenario declares: the roughing and profiling flags, the mode, the
// stored output order (as an earlier version may have written it) and the
// return point. Every local return builder the host makes for the dialog
// starts with it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnLocalReturnBuilder.hxx"
#include "blocks/PointConstruct.hxx"

namespace hostprogram {

namespace {

constexpr const char* LocalReturnDialogBuilderClass = "Velkor::CamBuilder::RoughFinishTurningBuilder";
// An order of up to eight entries, so that a scenario can store one of the
// wrong length an older version or a damaged part holds.
constexpr std::size_t LocalReturnMostOrderEntries = 8;

// What the local return settings declare (Scenario::part).
struct LocalReturnScenario {
    std::optional<bool> roughing;
    std::optional<bool> profiling;
    std::optional<int> mode;
    std::optional<std::vector<int>> order;
    std::optional<std::array<double, 3>> point;
};

LocalReturnScenario& local_return_of(Scenario& scenario) { return scenario.part<LocalReturnScenario>(); }

std::string read_local_return_order(Scenario& scenario, Args a)
{
    if (a.size() > LocalReturnMostOrderEntries)
        return "at most " + std::to_string(LocalReturnMostOrderEntries) + " order entries";
    std::vector<int> order;
    for (std::size_t i = 0; i < a.size(); ++i)
        order.push_back(a.integer(i, 0, 9));
    local_return_of(scenario).order = order;
    return {};
}

const ScenarioSettings localReturnScenarioSettings = {
    {"local-return-flags", "b b", true, LocalReturnDialogBuilderClass,
     [](Scenario& s, Args a, int) {
         local_return_of(s).roughing = a.flag(0);
         local_return_of(s).profiling = a.flag(1);
         return std::string();
     }},
    {"local-return-mode", "i", true, LocalReturnDialogBuilderClass,
     [](Scenario& s, Args a, int) {
         local_return_of(s).mode = a.integer(0, 0, 5);
         return std::string();
     }},
    {"local-return-order", "I", true, LocalReturnDialogBuilderClass,
     [](Scenario& s, Args a, int) { return read_local_return_order(s, a); }},
    {"local-return-point", "n n n", true, LocalReturnDialogBuilderClass,
     [](Scenario& s, Args a, int) {
         local_return_of(s).point = std::array<double, 3>{a.number(0), a.number(1), a.number(2)};
         return std::string();
     }},
};

void set_up_local_return(const LocalReturnScenario& scenario)
{
    if (!scenario.roughing && !scenario.profiling && !scenario.mode && !scenario.order && !scenario.point)
        return;
    artisan::LocalReturnStart start;
    start.roughing = scenario.roughing;
    start.profiling = scenario.profiling;
    start.mode = scenario.mode;
    start.order = scenario.order;
    if (scenario.point)
        start.point = blocks::make_point(scenario.point->data(), 3, true);
    artisan::set_local_return_start(start);
}

// The test dialog of the local return panel (--test-library) opens on rough turning.
const DialogFamilies localReturnDialogFamilies = {
    {"Velkor::CamUI::TurnLocalReturnTestDialog", "Velkor::CamBuilder::RoughTurningBuilder",
     "Velkor::CamBuilder::RoughTurningBuilder", true},
};

const HostSetupSteps localReturnSetupSteps = {
    {SetupMoment::Builder, "local-return",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         set_up_local_return(scenario.part<LocalReturnScenario>());
     }},
};

} // namespace

} // namespace hostprogram
