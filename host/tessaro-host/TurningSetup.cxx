// The host state of the rough turning dialog that a scenario declares: the
// strategies its builders hold, what the strategy builders refuse, the
// initial plunge positions; and the dialog family of rough turning.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace TCB = Velkor::CamBuilder;

// Scenario lines are checked one by one and stored in a TurningScenario that the scenario keeps.
// When the host reaches the builder moment, set_up_turning carries those values into the operation
// builder and its cutting parameters. A value no line gave stays empty, and the builder then keeps
// what it already holds. Order matters in that step: strategy values are written before the
// refusals are armed, and the engage and retract moves take the rough strategy last, once it is
// settled.
constexpr const char* RoughFinishTurningBuilderClass = "Velkor::CamBuilder::RoughFinishTurningBuilder";
constexpr const char* RoughTurningBuilderClass = "Velkor::CamBuilder::RoughTurningBuilder";

// What the turning settings declare (Scenario::part).
struct TurningScenario {
    // Empty means that no line gave the value. It has to be told apart from 0, which is a valid
    // choice in each of these settings.
    std::optional<int> roughStrategy;
    std::optional<int> finishStrategy;
    std::optional<int> rampingMode;
    std::optional<int> firstPlunge;
    std::optional<int> profilePlunge;
    // A line that gives false is still written to the cutting parameters; only an absent line
    // leaves them alone.
    std::optional<bool> additionalProfiling;
    std::vector<std::pair<int, int>> refusals; // which strategy (0 rough, 1 finish, 2 ramping), code
};

TurningScenario& turning_of(Scenario& scenario) { return scenario.part<TurningScenario>(); }

// Stores a value of 0 to `most` of a setting given once.
std::string store_turning_value(std::optional<int>& into, const char* what, int most, Args a)
{
    // Both ends are included. With `most` at 9, a 9 is stored, while 10 returns "not a rough
    // strategy (0 to 9): 10" and leaves `into` as it was.
    if (a.integer(0) < 0 || a.integer(0) > most)
        return std::string("not ") + what + " (0 to " + std::to_string(most) + "): " + a.text(0);
    into = a.integer(0);
    return {};
}

// Maps the number used in TurningScenario::refusals to the builder that holds that strategy. The
// finish and ramping builders come from `cut`, which must not be null. The rough one exists only
// on a rough turning builder, so for which = 0 a finish operation yields null and callers have to
// test the result.
TCB::TurnStrategyValueBuilder* strategy_builder(TCB::OperationBuilder* builder, TCB::TurnCutParameters* cut,
                                                int which)
{
    if (which == 1)
        return cut->GetTrfoperCutMethodBuilder();
    if (which == 2)
        return cut->GetRampingMode();
    if (!Velkor::OM::registry::is_a(builder, RoughTurningBuilderClass))
        return nullptr;
    // The cast relies on the class check just above it.
    return static_cast<TCB::RoughTurningBuilder*>(builder)->GetRoughCutMethodBuilder();
}

void set_up_turning(HostSetup& host, Velkor::OM::Object* object, const TurningScenario& scenario)
{
    // The step is handed whatever builder the dialog opened on, so any other kind is left
    // untouched.
    if (!Velkor::OM::registry::is_a(object, RoughFinishTurningBuilderClass))
        return;
    auto* builder = static_cast<TCB::RoughFinishTurningBuilder*>(object);
    // The host gives rough and finish turning their turning cutting parameters.
    auto* cut = Velkor::OM::registry::is_a(builder->GetCutParameters(), "Velkor::CamBuilder::TurnCutParameters")
                    ? static_cast<TCB::TurnCutParameters*>(builder->GetCutParameters())
                    : nullptr;
    // Strategies, plunge mode and profiling below are all reached through `cut`, so a builder
    // without turning cutting parameters gets new ones first. They receive their parameter object
    // before the builder receives them.
    if (!cut) {
        cut = host.make<TCB::TurnCutParameters>("Velkor::CamBuilder::TurnCutParameters");
        cut->SetParamObject(host.param());
        builder->SetCutParameters(cut);
    }
    // The order must match the numbering in strategy_builder: 0 rough, 1 finish, 2 ramping. A
    // finish strategy of 4 sits at index 1 and so goes to the builder that strategy_builder
    // returns for 1.
    const std::optional<int> values[] = {scenario.roughStrategy, scenario.finishStrategy, scenario.rampingMode};
    for (int which = 0; which < 3; ++which)
        if (TCB::TurnStrategyValueBuilder* strategy = strategy_builder(builder, cut, which); strategy && values[which])
            strategy->SetValue(*values[which]);
    // Refusals follow the values because these builders would otherwise already be refusing when
    // the scenario's own values are written. A refusal of the rough strategy on a finish operation
    // finds no builder and is passed over.
    for (const auto& [which, code] : scenario.refusals)
        if (TCB::TurnStrategyValueBuilder* strategy = strategy_builder(builder, cut, which))
            strategy->RefuseWrites(code);
    if (scenario.profilePlunge)
        cut->GetInitialProfilePlunge()->SetProperty("mode", *scenario.profilePlunge);
    if (scenario.additionalProfiling)
        cut->SetProperty("additional_profiling", *scenario.additionalProfiling);
    // The position belongs to rough turning alone; for a finish operation a given first-plunge has
    // no effect.
    if (scenario.firstPlunge && Velkor::OM::registry::is_a(builder, RoughTurningBuilderClass))
        static_cast<TCB::RoughTurningBuilder*>(builder)->GetFirstPlungeBuilder()->SetProperty("position",
                                                                                             *scenario.firstPlunge);
    // The operation's engage and retract moves know its rough strategy, as
    // the host's operation does before any dialog tells them.
    auto* rough = Velkor::OM::registry::is_a(builder, RoughTurningBuilderClass)
                      ? static_cast<TCB::RoughTurningBuilder*>(builder)
                      : nullptr;
    // Stays null for anything but a rough builder, which leaves the block below to the class
    // check.
    Velkor::OM::Object* moves = rough ? rough->GetNonCuttingBuilder() : nullptr;
    if (Velkor::OM::registry::is_a(moves, "Velkor::CamBuilder::NcmTurnRoughBuilder")) {
        auto* ncm = static_cast<TCB::NcmTurnRoughBuilder*>(moves);
        // Read back from the builder instead of from the scenario, so the moves also get a
        // strategy when no rough-strategy line was given. This has to come after the loop that
        // writes the strategies, or the moves would be told the earlier value.
        const int strategy = rough->GetRoughCutMethodBuilder()->GetValue();
        for (TCB::TurnEngageRetractBuilder* move :
             {ncm->GetEngageFirstPlungeBuilder(), ncm->GetEngageLevelBlankBuilder(), ncm->GetEngageLevelPartBuilder(),
              ncm->GetEngageLevelSafeBuilder(), ncm->GetEngagePlungeBuilder(), ncm->GetRetractFirstPlungeBuilder(),
              ncm->GetRetractLevelBlankBuilder(), ncm->GetRetractLevelPartBuilder(), ncm->GetRetractPlungeBuilder()})
            move->SetRoughCutMethod(strategy);
    }
}

// Each handler returns an empty string when it accepts the line and the message to show when it
// does not.
const ScenarioSettings turningScenarioSettings = {
    {"rough-strategy", "i", true, RoughTurningBuilderClass,
     [](Scenario& s, Args a, int) { return store_turning_value(turning_of(s).roughStrategy, "a rough strategy", 9, a); }},
    {"finish-strategy", "i", true, RoughFinishTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_turning_value(turning_of(s).finishStrategy, "a finish strategy", 7, a);
     }},
    {"ramping-mode", "i", true, RoughFinishTurningBuilderClass,
     [](Scenario& s, Args a, int) { return store_turning_value(turning_of(s).rampingMode, "a ramping mode", 3, a); }},
    {"first-plunge", "i", true, RoughTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_turning_value(turning_of(s).firstPlunge, "an initial plunge position", 2, a);
     }},
    {"profile-plunge", "i", true, RoughFinishTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         return store_turning_value(turning_of(s).profilePlunge, "an initial profile plunge mode", 3, a);
     }},
    {"additional-profiling", "b", true, RoughFinishTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         turning_of(s).additionalProfiling = a.flag(0);
         return std::string();
     }},
    {"strategy-refused", "w i", false, RoughFinishTurningBuilderClass,
     [](Scenario& s, Args a, int) {
         // The position in this list is the number stored: "ramping" gives 2, which
         // strategy_builder resolves to the ramping mode. Reordering the words would redirect
         // refusals.
         const int which = word_index(a.text(0), {"rough", "finish", "ramping"});
         if (which < 0)
             return not_one_of("a strategy (rough, finish, ramping)", a.text(0));
         // Checked before storing, so the refusals list never holds a code of 0.
         if (a.integer(1) == 0)
             return std::string("a refusal's code is not 0");
         turning_of(s).refusals.emplace_back(which, a.integer(1));
         return std::string();
     }},
};

// Each turning dialog edits a turning operation builder of its own kind; the
// base, never opened as such by the host, opens on a rough operation's.
const DialogFamilies turningDialogFamilies = {
    {"Velkor::CamUI::TurningOperation", RoughTurningBuilderClass, "Velkor::CamBuilder::TurningOperationBuilder", true},
    {"Velkor::CamUI::RoughFinishTurning", RoughFinishTurningBuilderClass, RoughFinishTurningBuilderClass, true},
    {"Velkor::CamUI::RoughTurning", RoughTurningBuilderClass, RoughTurningBuilderClass, true},
};

const HostSetupSteps turningSetupSteps = {
    {SetupMoment::Builder, "turning",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_turning(host, builder, scenario.part<TurningScenario>());
     }},
};

} // namespace

} // namespace hostprogram
