// The host state of a wire-EDM operation's tab points that a scenario
// declares: complete tabs on its first custom boundary and that boundary's
// cut order. The step runs after "wedm-operation" (steps of a moment run by
// name), so these tabs follow those of its `wedm-tabs` line.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* WedmTabsBuilderClass = "Velkor::CamBuilder::WedmOperationBuilder";
// A boundary of a scenario holds no more tabs than this.
constexpr std::size_t WedmTabsMost = 100;

struct WedmTab {
    int method = 0;
    double width = 0.0;
    int thread = 0;
};

// What the tab point settings declare (Scenario::part).
struct WedmTabsScenario {
    std::vector<WedmTab> tabs;
    std::optional<int> cutOrder;
};

WedmTabsScenario& tabs_of(Scenario& scenario) { return scenario.part<WedmTabsScenario>(); }

const ScenarioSettings wedmTabsScenarioSettings = {
    {"wedm-tab", "w n w?", false, WedmTabsBuilderClass,
     [](Scenario& s, Args a, int) {
         WedmTab tab;
         tab.method = word_index(a.text(0), {"ends", "width"});
         if (tab.method < 0)
             return not_one_of("tab method (ends, width)", a.text(0));
         tab.width = a.number(1);
         if (tab.method == 1 && !(tab.width > 0.0))
             return std::string("a tab given by its width is wider than 0");
         if (a.has(2) && (tab.thread = word_index(a.text(2), {"tab", "user", "lead-in"})) < 0)
             return not_one_of("thread point (tab, user, lead-in)", a.text(2));
         if (tabs_of(s).tabs.size() >= WedmTabsMost)
             return "a boundary holds at most " + std::to_string(WedmTabsMost) + " tabs";
         tabs_of(s).tabs.push_back(tab);
         return std::string();
     }},
    {"wedm-cut-order", "w", true, WedmTabsBuilderClass,
     [](Scenario& s, Args a, int) {
         const int order = word_index(a.text(0), {"pass", "region"});
         if (order < 0)
             return not_one_of("cut order (pass, region)", a.text(0));
         tabs_of(s).cutOrder = order;
         return std::string();
     }},
};

void set_up_wedm_tabs(Velkor::OM::Object* builder, const Scenario& scenario)
{
    const WedmTabsScenario& declared = scenario.part<WedmTabsScenario>();
    if (!Velkor::OM::registry::is_a(builder, WedmTabsBuilderClass) || (declared.tabs.empty() && !declared.cutOrder))
        return;
    auto* operation = static_cast<Velkor::CamBuilder::WedmOperationBuilder*>(builder);
    Velkor::CamBuilder::WedmCustomBoundaryDataList* boundaries = operation->GetCustomBoundaryData();
    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* boundary = boundaries ? boundaries->At(0) : nullptr;
    if (!boundary)
        return;
    for (const WedmTab& tab : declared.tabs)
        artisan::add_complete_tab(boundary, tab.method, tab.width, tab.thread);
    if (declared.cutOrder)
        boundary->GetWedmCutOrderBuilder()->SetCutOrder(*declared.cutOrder);
}

const HostSetupSteps wedmTabsSetupSteps = {
    {SetupMoment::Builder, "wedm-tabs",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) { set_up_wedm_tabs(builder, scenario); }},
};

} // namespace

} // namespace hostprogram
