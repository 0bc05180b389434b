// The host state of the wire-EDM geometry group dialog that a scenario
// declares: the group builder's options (those of "wedm-option") and the
// tabs of its custom boundary; and the dialog's family. The group's cut
// type and geometry are WedmGeometrySetup.cxx's.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "WedmSetupOptions.hxx"

#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmGeomBuilder.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* WedmGeomSetupClass = "Velkor::CamBuilder::WedmGeomBuilder";
constexpr int WedmGeomSetupMostTabs = 20;

// What the group's settings declare (Scenario::part).
struct WedmGeomScenario {
    std::optional<int> tabs;
    std::vector<std::pair<std::string, int>> options;
};

WedmGeomScenario& wedm_geom_of(Scenario& scenario) { return scenario.part<WedmGeomScenario>(); }

const ScenarioSettings wedmGeomScenarioSettings = {
    {"wedm-geom-option", "w i", false, WedmGeomSetupClass,
     [](Scenario& s, Args a, int) {
         const WedmSetupOption* option = wedm_setup_option(a.text(0));
         if (!option)
             return wedm_setup_option_unknown(a.text(0));
         wedm_geom_of(s).options.emplace_back(option->name, a.integer(1, 0, option->highest));
         return std::string();
     }},
    {"wedm-geom-tabs", "i", true, WedmGeomSetupClass,
     [](Scenario& s, Args a, int) {
         wedm_geom_of(s).tabs = a.integer(0, 0, WedmGeomSetupMostTabs);
         return std::string();
     }},
};

void set_up_wedm_geom(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    if (!Velkor::OM::registry::is_a(builder, WedmGeomSetupClass))
        return;
    auto* group = static_cast<Velkor::CamBuilder::WedmGeomBuilder*>(builder);
    // As the group collection makes it: with its cut parameters.
    static_cast<void>(group->GetWedmCutParameters());
    const WedmGeomScenario& wedm = scenario.part<WedmGeomScenario>();
    if (wedm.tabs)
        group->SetCustomBoundaryData(
            artisan::make_wedm_custom_boundary_data_list(1, *wedm.tabs, 1, 1.0, setup.param()));
    for (const auto& [name, value] : wedm.options) {
        const WedmSetupOption* option = wedm_setup_option(name);
        if (option->owner == 0)
            group->SetOption(option->operation, value);
        else if (option->owner == 1)
            group->GetWedmCutParameters()->SetOption(option->operation, value);
        else
            group->GetNcmWedmBuilder()->SetOption(option->operation, value);
    }
}

const HostSetupSteps wedmGeomSetupSteps = {
    {SetupMoment::Builder, "wedm-geom",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_wedm_geom(setup, builder, scenario);
     }},
};

const DialogFamilies wedmGeomDialogFamilies = {
    {"Velkor::CamUI::WedmGeom", WedmGeomSetupClass, WedmGeomSetupClass, true},
};

} // namespace

} // namespace hostprogram
