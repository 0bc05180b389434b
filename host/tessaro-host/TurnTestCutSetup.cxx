// The host state of the turning test cut, dwell, spring passes and stop
// position panels that a scenario declares: the values their builders of
// the turning cutting parameters hold, cutting parameters without test cuts,
// and the test dialog that places the panels.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnTestCutBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace TCB = Velkor::CamBuilder;

// A table of property names and limits drives the reading of the "test-cut" lines, and the other
// lines have handlers of their own. The accepted values wait in a TurnTestCutScenario until the
// host step runs, which finds the turning cutting parameters of a rough or finish turning builder
// and writes them there. The same property names serve as the words of the scenario and as the
// names given to SetProperty, so nothing translates between the two. Handlers report a problem as
// text and success as an empty string.
constexpr const char* TestCutOperationClass = "Velkor::CamBuilder::RoughFinishTurningBuilder";

// A property of a test cut that a scenario may give: an integer of 0 to
// `most`, or (most < 0) a number that is not negative.
struct TestCutProperty {
    // Must match the builder's property name exactly, because it is handed to SetProperty
    // unchanged.
    const char* name;
    // The sign also picks the type: zero or more makes the value an int with this as its inclusive
    // top, a negative number makes it a double.
    int most;
};

// A new property needs a row here and its name in the refusal text of read_test_cut_value, which
// lists the names by hand.
constexpr TestCutProperty TestCutProperties[] = {
    {"sequence", 2},          {"secondary_sequence", 2}, {"cut_type", 1},          {"direction", 1},
    {"measuring_position", 2}, {"number_of_passes", 1000}, {"stock_mode", 2},       {"stock", -1},
    {"stop_position", 4},     {"stop_distance", -1},     {"stop_percentage", -1},  {"feed_in", 3},
    {"feed_in_length", -1},   {"feed_out", 3},           {"feed_out_length", -1},  {"return_move_option", 2},
};

using TestCutValue = std::variant<int, double>;

// What the test cut settings declare (Scenario::part).
struct TurnTestCutScenario {
    // (0 primary, 1 secondary), property, value; in scenario order.
    std::vector<std::pair<int, std::pair<std::string, TestCutValue>>> testCutValues;
    // A plain flag and not an optional: set-up writes it in either case, so a scenario without the
    // line sets it to false.
    bool withoutTestCuts = false;
    std::optional<std::pair<int, int>> springPasses; // type, number
    std::optional<std::pair<int, double>> stopAt;   // type, distance or percentage
    std::optional<std::pair<int, double>> dwell;    // type, value
};

TurnTestCutScenario& test_cut_of(Scenario& scenario) { return scenario.part<TurnTestCutScenario>(); }

// Finds the test cut, then the property's row, and lets the row decide how the third argument is
// read and checked. The value is stored only after all checks, so a refused line leaves the list
// as it was.
std::string read_test_cut_value(Scenario& scenario, Args a)
{
    const int which = word_index(a.text(0), {"primary", "secondary"});
    if (which < 0)
        return not_one_of("a test cut (primary, secondary)", a.text(0));
    for (const TestCutProperty& property : TestCutProperties) {
        if (a.text(1) != property.name)
            continue;
        TestCutValue value;
        if (property.most >= 0) {
            // The name is compared through std::string because two char pointers would compare
            // addresses and not text. Only number_of_passes starts at 1; sequence, for example,
            // takes 0 to 2.
            value = a.integer(2, property.name == std::string("number_of_passes") ? 1 : 0, property.most);
        } else {
            const double number = a.number(2);
            // Both ends of the percentage are allowed: 100 is accepted and 100.5 refused. The
            // other real values have no upper limit.
            if (number < 0.0 || (property.name == std::string("stop_percentage") && number > 100.0))
                return std::string("not a value of ") + property.name + ": " + a.text(2);
            // Assigning a double makes the variant hold a double, even for a whole number such as
            // 5. Set-up relies on this to give the property a value of the right type.
            value = number;
        }
        test_cut_of(scenario).testCutValues.push_back({which, {property.name, value}});
        return {};
    }
    return not_one_of("a test cut property (sequence, secondary_sequence, cut_type, direction, measuring_position, "
                      "number_of_passes, stock_mode, stock, stop_position, stop_distance, stop_percentage, feed_in, "
                      "feed_in_length, feed_out, feed_out_length, return_move_option)",
                      a.text(1));
}

// A mode of 0 to `most` and a value that is not negative.
std::string read_mode_and_value(std::optional<std::pair<int, double>>& into, int most, Args a)
{
    const int mode = a.integer(0, 0, most);
    // A value left out counts as 0.0, which also keeps the refusal below from reading a second
    // argument that is not there.
    const double value = a.has(1) ? a.number(1) : 0.0;
    if (value < 0.0)
        return "a negative value: " + a.text(1);
    // Assigned only once both parts have passed, so a refusal here leaves an earlier value in
    // place.
    into = std::pair{mode, value};
    return {};
}

// Each level is checked by the registry before it is cast: first the builder, then its cutting
// parameters. If either is of another class, nothing is written.
void set_up_test_cuts(Velkor::OM::Object* object, const TurnTestCutScenario& scenario)
{
    if (!Velkor::OM::registry::is_a(object, TestCutOperationClass))
        return;
    auto* builder = static_cast<TCB::RoughFinishTurningBuilder*>(object);
    if (!Velkor::OM::registry::is_a(builder->GetCutParameters(), "Velkor::CamBuilder::TurnCutParameters"))
        return;
    auto* cut = static_cast<TCB::TurnCutParameters*>(builder->GetCutParameters());
    // Scenario order is kept, so a property given twice for the same test cut ends with the later
    // value.
    for (const auto& [which, setting] : scenario.testCutValues) {
        TCB::TurnRoughFinishTestCut* testCut = which == 0 ? cut->GetTestCut() : cut->GetSecondaryTestCut();
        // The visitor is called with the int or the double the variant holds, so SetProperty gets
        // the value in the type that was chosen when the line was read.
        std::visit([&, &name = setting.first](auto value) { testCut->SetProperty(name, value); }, setting.second);
    }
    cut->SetWithoutTestCuts(scenario.withoutTestCuts);
    if (scenario.springPasses) {
        cut->GetTurnRoughFinishSpringPassesBuilder()->SetProperty("type", scenario.springPasses->first);
        cut->GetTurnRoughFinishSpringPassesBuilder()->SetProperty("number", scenario.springPasses->second);
    }
    if (scenario.stopAt) {
        TCB::TurnRoughFinishStopAtBuilder* stopAt = cut->GetTurnRoughFinishStopAtBuilder();
        stopAt->SetProperty("type", scenario.stopAt->first);
        // The type decides which property takes the number. "stop-at 2 50" sets type 2 and
        // percentage 50, while "stop-at 1 3.5" sets type 1 and distance 3.5.
        stopAt->SetProperty(scenario.stopAt->first == 2 ? "percentage" : "distance", scenario.stopAt->second);
    }
    if (scenario.dwell) {
        cut->GetTurnRoughFinishDwellBuilder()->SetProperty("type", scenario.dwell->first);
        cut->GetTurnRoughFinishDwellBuilder()->SetProperty("value", scenario.dwell->second);
    }
}

const ScenarioSettings turnTestCutScenarioSettings = {
    {"test-cut", "w w n", false, TestCutOperationClass,
     [](Scenario& s, Args a, int) { return read_test_cut_value(s, a); }},
    {"without-test-cuts", "", true, TestCutOperationClass,
     [](Scenario& s, Args, int) {
         test_cut_of(s).withoutTestCuts = true;
         return std::string();
     }},
    {"spring-passes", "i i", true, TestCutOperationClass,
     [](Scenario& s, Args a, int) {
         test_cut_of(s).springPasses = std::pair{a.integer(0, 0, 2), a.integer(1, 0, 1000)};
         return std::string();
     }},
    {"stop-at", "i n?", true, TestCutOperationClass,
     [](Scenario& s, Args a, int) {
         std::string problem = read_mode_and_value(test_cut_of(s).stopAt, 3, a);
         // The shared reader knows no upper limit for the value, so the percentage is checked
         // here. "2 150" is refused, but "1 150" is a distance and passes. The test for an empty
         // problem comes first because only then is stopAt sure to hold a value to look at.
         if (problem.empty() && test_cut_of(s).stopAt->first == 2 && test_cut_of(s).stopAt->second > 100.0)
             problem = "not a percentage (0 to 100): " + a.text(1);
         return problem;
     }},
    {"finish-dwell", "i n?", true, TestCutOperationClass,
     [](Scenario& s, Args a, int) { return read_mode_and_value(test_cut_of(s).dwell, 2, a); }},
};

const DialogFamilies turnTestCutDialogFamilies = {
    {"Velkor::CamUI::TurnTestCutTestDialog", "Velkor::CamBuilder::RoughTurningBuilder", TestCutOperationClass, true},
};

// After the turning step has given the operation its turning cutting parameters.
const HostSetupSteps turnTestCutSetupSteps = {
    {SetupMoment::Host, "turn-test-cut",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_test_cuts(builder, scenario.part<TurnTestCutScenario>());
     }},
};

} // namespace

} // namespace hostprogram
