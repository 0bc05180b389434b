// The host state of the simulation options dialog and of the simulation debug
// options dialog that a scenario declares: the options builder's record, the
// customer defaults that Reset reads, and the kinematic configurator's answer.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimulationOptionsBuilder.hxx"
#include "kernos/Registry.hxx"
#include "simulo/MachineModel.hxx"
#include "simulo/OptionDefaults.hxx"

namespace hostprogram {

namespace {

// Turns the scenario lines about simulation options and collision checks into host state, in two
// stages. Reading a line checks its words and stores them in this record, answering an empty
// string, or a message when the line is refused. Later the setup step reads the record back, sets
// the option defaults, then fills whichever builder the dialog got, chosen by its class. Words
// such as flag names are stored as positions in a word list, and the setup functions use those
// positions as array indexes, so both orders must agree.
struct SimOptionsScenario {
    std::optional<int> kind;
    std::vector<std::pair<int, bool>> flags;
    std::vector<std::pair<int, int>> enabled;
    std::vector<std::pair<std::string, double>> defaults;
    std::optional<int> configuratorAnswer;
    std::vector<std::pair<std::string, int>> collisionComponents;
    std::vector<std::string> collisionClasses;
    std::vector<Velkor::CamBuilder::CollisionPairRecord> collisionPairs;
};

// Answers the word's position, so component is 0, class 1 and parent 2; a word outside the list
// gives a negative number, which the caller must refuse.
int collision_kind(const std::string& word) { return word_index(word, {"component", "class", "parent"}); }

SimOptionsScenario& sim_options_of(Scenario& scenario) { return scenario.part<SimOptionsScenario>(); }

// The settings, the dialog families and the class tests before each cast share these names, so one
// spelling decides all three.
constexpr const char* OptionsBuilderClass = "Velkor::CamBuilder::SimulationOptionsBuilder";
constexpr const char* ConfiguratorClass = "Velkor::Sim::KinematicConfigurator";
constexpr const char* CollisionBuilderClass = "Velkor::CamBuilder::CollisionConfigurationBuilder";

const ScenarioSettings simOptionsScenarioSettings = {
    {"sim-options-kind", "i", true, OptionsBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 3)
             return "not an application kind (0 to 3): " + a.text(0);
         sim_options_of(s).kind = a.integer(0);
         return std::string();
     }},
    {"sim-options-flag", "w b", false, OptionsBuilderClass,
     [](Scenario& s, Args a, int) {
         // The position in this list later indexes the member pointers in set_up_options_builder:
         // "ipw-permitted" is 2 and must stay third there too.
         const int flag = word_index(
             a.text(0), {"machine-code", "contact-contour", "ipw-permitted", "ipw-by-default", "collision-offered"});
         // Refusing an unknown word here keeps a negative index out of the arrays used at setup.
         if (flag < 0)
             return not_one_of("options flag", a.text(0));
         // Entries are kept in the order given and applied in that order, so for a flag named
         // twice the later line wins.
         sim_options_of(s).flags.emplace_back(flag, a.flag(1));
         return std::string();
     }},
    {"sim-options-enable", "w i", false, OptionsBuilderClass,
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"display", "collision", "ipw"});
         if (which < 0)
             return not_one_of("display, collision or ipw", a.text(0));
         // Only ipw, at position 2, has a third choice: "ipw 2" is stored, while "display 2" is
         // refused.
         if (a.integer(1) < 0 || a.integer(1) > (which == 2 ? 2 : 1))
             return "not a choice of " + a.text(0) + ": " + a.text(1);
         sim_options_of(s).enabled.emplace_back(which, a.integer(1));
         return std::string();
     }},
    {"sim-options-default", "w n", false, nullptr,
     [](Scenario& s, Args a, int) {
         sim_options_of(s).defaults.emplace_back(a.text(0), a.number(1));
         return std::string();
     }},
    {"collision-component", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         sim_options_of(s).collisionComponents.emplace_back(a.text(0), a.integer(1));
         return std::string();
     }},
    {"collision-class", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         sim_options_of(s).collisionClasses.push_back(a.text(0));
         return std::string();
     }},
    {"collision-pair", "w w w w n", false, nullptr,
     [](Scenario& s, Args a, int) {
         Velkor::CamBuilder::CollisionPairRecord stored;
         stored.firstKind = collision_kind(a.text(0));
         stored.secondKind = collision_kind(a.text(2));
         // Both kinds are checked before anything is stored, and the message names the first one
         // that is wrong.
         if (stored.firstKind < 0 || stored.secondKind < 0)
             return not_one_of("component, class or parent", stored.firstKind < 0 ? a.text(0) : a.text(2));
         // A name as long as the array is refused too, so the copies below stay inside the arrays
         // and leave at least one byte after the name.
         if (a.text(1).size() >= sizeof stored.firstName || a.text(3).size() >= sizeof stored.secondName)
             return std::string("a collision pair name has at most 31 characters");
         a.text(1).copy(stored.firstName, a.text(1).size());
         a.text(3).copy(stored.secondName, a.text(3).size());
         stored.clearance = a.number(4);
         sim_options_of(s).collisionPairs.push_back(stored);
         return std::string();
     }},
    {"sim-configurator-answer", "i", true, ConfiguratorClass,
     [](Scenario& s, Args a, int) {
         sim_options_of(s).configuratorAnswer = a.integer(0);
         return std::string();
     }},
};

const DialogFamilies simOptionsDialogFamilies = {
    {"Velkor::CamUI::SimulationOptions", OptionsBuilderClass, OptionsBuilderClass, false},
    {"Velkor::CamUI::SimKimDebugOptions", ConfiguratorClass, ConfiguratorClass, false},
    {"Velkor::CamUI::CollisionConfiguration", CollisionBuilderClass, CollisionBuilderClass, false},
};

// Declared ahead because set_up_options_builder calls it; the collision builder's own dialog uses
// it as well.
void set_up_collision_data(Velkor::CamBuilder::CollisionOptData& data, const SimOptionsScenario& scenario);

void set_up_options_builder(Velkor::CamBuilder::SimulationOptionsBuilder* builder, const SimOptionsScenario& scenario)
{
    // Held by reference, so the assignments below change the builder's record and not a copy.
    Velkor::CamBuilder::SimulationOptionsRecord& record = builder->GetOptions();
    // Without the setting the record keeps the kind the builder gave it.
    if (scenario.kind)
        record.applicationKind = *scenario.kind;
    // Same order as the words of sim-options-flag: position 3, "ipw-by-default", reaches
    // ipwActivatedByDefault.
    bool Velkor::CamBuilder::SimulationOptionsRecord::*const flags[] = {
        &Velkor::CamBuilder::SimulationOptionsRecord::machineCode,
        &Velkor::CamBuilder::SimulationOptionsRecord::contactContour,
        &Velkor::CamBuilder::SimulationOptionsRecord::ipwPermitted,
        &Velkor::CamBuilder::SimulationOptionsRecord::ipwActivatedByDefault,
        &Velkor::CamBuilder::SimulationOptionsRecord::collisionOffered};
    for (const auto& [flag, on] : scenario.flags)
        record.*flags[flag] = on;
    // Same order as the words of sim-options-enable, so the stored pair (2, 1) sets ipw to 1.
    int Velkor::CamBuilder::SimulationOptionsRecord::*const enabled[] = {
        &Velkor::CamBuilder::SimulationOptionsRecord::display, &Velkor::CamBuilder::SimulationOptionsRecord::collision,
        &Velkor::CamBuilder::SimulationOptionsRecord::ipw};
    for (const auto& [which, value] : scenario.enabled)
        record.*enabled[which] = value;
    set_up_collision_data(builder->GetCollisionConfigurationBuilder()->GetCollisionOptData(), scenario);
}

// The machine's names and stored pairs; every component has geometry, one
// part occurrence named NAME.occ.
void set_up_collision_data(Velkor::CamBuilder::CollisionOptData& data, const SimOptionsScenario& scenario)
{
    // A component goes both into the dialog's list of names and into the machine model: "spindle"
    // is added with its flags and gets the geometry "spindle.occ". Names are appended here, while
    // the classes and pairs below replace what the data held.
    for (const auto& [name, flags] : scenario.collisionComponents) {
        data.componentNames.push_back(name);
        simulo::add_machine_geometry(simulo::add_machine_component(name, flags), name + ".occ");
    }
    data.machineRoot = simulo::machine_root();
    data.classNames = {"_MACHINE_BASE", "_TOOL", "_DEVICE", "_STATIC_HOLDER", "_PART", "_WORKPIECE"};
    // The scenario's classes go after the six fixed ones, so the user's classes are the tail of
    // the list.
    data.classNames.insert(data.classNames.end(), scenario.collisionClasses.begin(), scenario.collisionClasses.end());
    // Counts the added classes alone: with two of them classNames has eight entries and
    // userClasses is 2.
    data.userClasses = static_cast<int>(scenario.collisionClasses.size());
    data.pairs = scenario.collisionPairs;
}

const HostSetupSteps simOptionsSetupSteps = {
    {SetupMoment::Builder, "simulation options",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const SimOptionsScenario& options = scenario.part<SimOptionsScenario>();
         // The defaults are set whatever the builder's class, and before a builder is filled.
         for (const auto& [name, value] : options.defaults)
             simulo::set_option_default(name, value);
         // The class test is what makes the static_cast valid; each cast in this step needs its
         // own.
         if (Velkor::OM::registry::is_a(builder, OptionsBuilderClass))
             set_up_options_builder(static_cast<Velkor::CamBuilder::SimulationOptionsBuilder*>(builder), options);
         if (Velkor::OM::registry::is_a(builder, CollisionBuilderClass))
             set_up_collision_data(
                 static_cast<Velkor::CamBuilder::CollisionConfigurationBuilder*>(builder)->GetCollisionOptData(),
                 options);
         // An answer of 0 counts as given; only a missing setting leaves the configurator as it
         // was.
         if (Velkor::OM::registry::is_a(builder, ConfiguratorClass) && options.configuratorAnswer)
             static_cast<Velkor::Sim::KinematicConfigurator*>(builder)->set_debug_builder_answer(
                 *options.configuratorAnswer);
     }},
};

} // namespace

} // namespace hostprogram
