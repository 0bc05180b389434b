// The chip control and relief cuts of rough turning that a scenario declares:
//   chip-control TYPE              0 none to 4 variable clear
//   chip-increment PASSES INCREMENT  one more variable increment entry
//   chip-increment-limit N         the most entries the builder takes
//   relief-cut MODE                0 none to 3 number and depth
// Refusals of "CAM.TurnRoughVariableIncrementBuilder" come from the
// scenario's or script's own refuse lines.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughChipBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace TCB = Velkor::CamBuilder;

constexpr const char* ChipRoughTurningBuilderClass = "Velkor::CamBuilder::RoughTurningBuilder";
// More entries than a variable increment table offers in practice.
constexpr int ChipMostIncrements = 100;

struct ChipScenario {
    std::optional<int> chipControl;
    std::optional<int> incrementLimit;
    std::optional<int> reliefCut;
    std::vector<std::pair<int, double>> increments;
};

ChipScenario& chip_of(Scenario& scenario) { return scenario.part<ChipScenario>(); }

void set_up_chip_control(Velkor::OM::Object* object, const ChipScenario& scenario)
{
    if (!Velkor::OM::registry::is_a(object, ChipRoughTurningBuilderClass))
        return;
    auto* builder = static_cast<TCB::RoughTurningBuilder*>(object);
    TCB::ChipControl* chip = builder->GetChipControl();
    if (scenario.chipControl)
        chip->SetProperty("type", *scenario.chipControl);
    TCB::TurnRoughVariableIncrementBuilder* increments = chip->GetVariableIncrementBuilder();
    if (scenario.incrementLimit)
        increments->SetEntryLimit(*scenario.incrementLimit);
    for (const auto& [passes, increment] : scenario.increments)
        increments->AddEntry(passes, increment);
    if (scenario.reliefCut &&
        Velkor::OM::registry::is_a(builder->GetCutParameters(), "Velkor::CamBuilder::TurnCutParameters"))
        static_cast<TCB::TurnCutParameters*>(builder->GetCutParameters())
            ->GetReliefCut()
            ->SetProperty("mode", *scenario.reliefCut);
}

const ScenarioSettings chipScenarioSettings = {
    {"chip-control", "i", true, ChipRoughTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         chip_of(s).chipControl = a.integer(0, 0, 4);
         return std::string();
     }},
    {"chip-increment", "i n", false, ChipRoughTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         ChipScenario& chip = chip_of(s);
         if (static_cast<int>(chip.increments.size()) >= ChipMostIncrements)
             return std::string("more than ") + std::to_string(ChipMostIncrements) + " variable increments";
         chip.increments.emplace_back(a.integer(0, 1), a.number(1));
         return std::string();
     }},
    {"chip-increment-limit", "i", true, ChipRoughTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         chip_of(s).incrementLimit = a.integer(0, 1, ChipMostIncrements);
         return std::string();
     }},
    {"relief-cut", "i", true, ChipRoughTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         chip_of(s).reliefCut = a.integer(0, 0, 3);
         return std::string();
     }},
};

// The test dialog of the relief cuts and the increment list (--test-library)
// opens on rough turning.
const DialogFamilies chipDialogFamilies = {
    {"Velkor::CamUI::TurnRoughChipTestDialog", ChipRoughTurningBuilderClass, ChipRoughTurningBuilderClass, true},
};

// After the turning step, which gives the operation its cutting parameters.
const HostSetupSteps chipSetupSteps = {
    {SetupMoment::Host, "turning chip control",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_chip_control(builder, scenario.part<ChipScenario>());
     }},
};

} // namespace

} // namespace hostprogram
