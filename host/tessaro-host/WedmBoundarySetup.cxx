// The host state of one wire-EDM custom boundary that the control points
// editor opens on: the boundary builder belongs to the scenario's parameter
// object (its cut type is `wedm-cut-type`), and holds the tabs its lines
// declare, complete or without their start point.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/WedmBoundaryBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* WedmBoundaryBuilderClass = "Velkor::CamBuilder::WedmCustomBoundaryDataBuilder";
// A boundary of a scenario holds no more tabs than this.
constexpr std::size_t WedmBoundaryTabsMost = 100;

struct WedmBoundaryTab {
    int method = 0;
    double width = 0.0;
    bool complete = true;
};

// What the boundary lines declare (Scenario::part).
struct WedmBoundaryScenario {
    std::vector<WedmBoundaryTab> tabs;
};

const ScenarioSettings wedmBoundaryScenarioSettings = {
    {"wedm-boundary-tab", "w n w?", false, WedmBoundaryBuilderClass,
     [](Scenario& s, Args a, int) {
         WedmBoundaryTab tab;
         tab.method = word_index(a.text(0), {"ends", "width"});
         if (tab.method < 0)
             return not_one_of("tab method (ends, width)", a.text(0));
         tab.width = a.number(1);
         if (tab.width < 0.0 || tab.width > 1000000.0 || (tab.method == 1 && tab.width == 0.0))
             return std::string("a tab width is from 0 to 1000000, above 0 for a tab given by its width");
         if (a.has(2)) {
             const int state = word_index(a.text(2), {"complete", "incomplete"});
             if (state < 0)
                 return not_one_of("tab state (complete, incomplete)", a.text(2));
             tab.complete = state == 0;
         }
         std::vector<WedmBoundaryTab>& tabs = s.part<WedmBoundaryScenario>().tabs;
         if (tabs.size() >= WedmBoundaryTabsMost)
             return "a boundary holds at most " + std::to_string(WedmBoundaryTabsMost) + " tabs";
         tabs.push_back(tab);
         return std::string();
     }},
};

void set_up_wedm_boundary(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    if (!Velkor::OM::registry::is_a(builder, WedmBoundaryBuilderClass))
        return;
    auto* boundary = static_cast<Velkor::CamBuilder::WedmCustomBoundaryDataBuilder*>(builder);
    boundary->SetParamObject(setup.param());
    for (const WedmBoundaryTab& declared : scenario.part<WedmBoundaryScenario>().tabs) {
        Velkor::CamBuilder::TabPointDataBuilder* tab =
            artisan::add_complete_tab(boundary, declared.method, declared.width);
        if (!declared.complete)
            tab->SetStartPoint(0);
    }
}

const HostSetupSteps wedmBoundarySetupSteps = {
    {SetupMoment::Builder, "wedm-boundary", set_up_wedm_boundary},
};

const DialogFamilies wedmBoundaryDialogFamilies = {
    {"Velkor::CamUI::WedmCustomBoundaryData", WedmBoundaryBuilderClass, "Velkor::CamBuilder::CamBuilder", false},
};

} // namespace

} // namespace hostprogram
