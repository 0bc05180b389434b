// The host state of the solid and generic tool dialogs that a scenario
// declares: the tool's mounting junction, coordinate systems the host had
// condemned, and a generic tool opened without a builder; the two dialogs'
// families.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/SolidToolBuilders.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Condemned.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* SolidToolBuilderClass = "Velkor::CamBuilder::SolidToolBuilder";
constexpr const char* GenericToolBuilderClass = "Velkor::CamBuilder::GenericToolBuilder";
// Counts the whole scenario, not one line. The message in store_condemned spells the number out,
// so the two have to change together.
constexpr std::size_t MaximumCondemnedCsys = 20;

// What the solid tool settings declare (Scenario::part).
struct SolidToolScenario {
    // Unset leaves the builder's junction as it is.
    std::optional<int> mountingJunction;
    std::vector<int> condemned;
};

SolidToolScenario& solid_of(Scenario& scenario) { return scenario.part<SolidToolScenario>(); }

std::string store_condemned(SolidToolScenario& s, Args a)
{
    // The limit is tested before each number is stored, against the total of all lines so far.
    // With 18 stored and three more given, two are added and the third returns the error, leaving
    // 20.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (s.condemned.size() >= MaximumCondemnedCsys)
            return "a scenario here condemns at most 20 coordinate systems";
        const int csys = a.integer(i, 1);
        s.condemned.push_back(csys);
    }
    return {};
}

// The last row stores nothing in SolidToolScenario; it passes the scenario and its line number on
// to open_without_builder.
const ScenarioSettings solidToolScenarioSettings = {
    {"mounting-junction", "i", true, SolidToolBuilderClass,
     [](Scenario& s, Args a, int) {
         solid_of(s).mountingJunction = a.integer(0, 1);
         return std::string();
     }},
    {"condemned-csys", "I", false, nullptr,
     [](Scenario& s, Args a, int) { return store_condemned(solid_of(s), a); }},
    // `without-builder` for the solid tools alone.
    {"solid-tool-without-builder", "", true, SolidToolBuilderClass,
     [](Scenario& s, Args, int line) { return open_without_builder(s, line); }},
};

void set_up_solid_tool(Velkor::OM::Object* builder, const SolidToolScenario& scenario)
{
    // Runs for whatever builder was made, since condemned-csys is not tied to a class.
    for (int csys : scenario.condemned)
        vellum::condemn_entity(static_cast<Velkor::OM::tag_t>(csys));
    // The class test makes the cast valid. A generic tool's builder, or another one, that does not
    // count as a solid tool builder is passed over without an error.
    if (scenario.mountingJunction && Velkor::OM::registry::is_a(builder, SolidToolBuilderClass))
        static_cast<CB::SolidToolBuilder*>(builder)->SetTLMountingJunction(
            static_cast<Velkor::OM::tag_t>(*scenario.mountingJunction));
}

const HostSetupSteps solidToolSetupSteps = {
    {SetupMoment::Builder, "solid-tool",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_solid_tool(builder, scenario.part<SolidToolScenario>());
     }},
};

const DialogFamilies solidToolDialogFamilies = {
    {"Velkor::CamUI::SolidTool", SolidToolBuilderClass, SolidToolBuilderClass, true},
    {"Velkor::CamUI::GenericTool", GenericToolBuilderClass, SolidToolBuilderClass, true},
};

} // namespace

} // namespace hostprogram
