// The host state of the feeds dialogs that a scenario declares: the values
// of a feeds builder and the tool it recalculates them with, what the
// feeds-and-speeds library finds, feed-rate optimisation, the work part's
// units; and the dialog families of "Feeds and Speeds" (on the feeds
// builder) and "Feed Rate Optimize" (on the operation itself).
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/FeedsBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamLabels.hxx"
#include "vellum/Part.hxx"

namespace hostprogram {

namespace {

namespace FSB = Velkor::CamBuilder;

// Used in three places that have to agree: the settings that belong to this builder, the type test
// in set_up_feeds and the family of the feeds dialog.
constexpr const char* FeedsBuilderClass = "Velkor::CamBuilder::FeedsBuilder";
constexpr const char* FeedsOptimizationBuilderClass = "Velkor::CamBuilder::FeedsOptimizationBuilder";

// What the feeds settings declare (Scenario::part).
struct FeedsScenario {
    // An optional, so that four declared zeros can be told from no declaration. Only declared
    // values are set on the builder.
    std::optional<std::array<double, 4>> speeds; // surface speed, feed per tooth, spindle speed, cut feed
    std::optional<std::pair<double, int>> tool;
    std::optional<bool> optimize;
    // Filled with four pairs at once or left empty. The operation number decides which setter the
    // value goes to in set_up_limits.
    std::vector<std::pair<int, double>> limits; // "CAM.FeedsOptimizationData" operation, value
    std::optional<std::array<double, 4>> table;
    // Pairs of a feed index and its percentage. The index has passed IsMoreFeed.
    std::vector<std::pair<int, double>> tablePercentages;
    std::optional<int> tableResult;
    std::optional<bool> optimizationAllowed;
    std::optional<int> units;
    std::optional<int> rapidOutput;
    std::vector<std::string> meopOperations;
};

FeedsScenario& feeds_of(Scenario& scenario) { return scenario.part<FeedsScenario>(); }

// True for 11 to 16, 18 and 19. These are the same indices that set_up_feeds gives a feed type, so
// a change here has to be matched there.
bool IsMoreFeed(int index) { return index >= 11 && index <= 19 && index != 17; }

// Values of the settings that name FeedsBuilderClass, and those of feeds-limits, are applied only
// to a feeds builder. The table, its result, the optimisation permission and the units are set for
// any builder that reaches this step.
const ScenarioSettings feedsScenarioSettings = {
    {"feeds-speeds", "n n n n", true, FeedsBuilderClass,
     [](Scenario& s, Args a, int) {
         // Zero is accepted. One negative number refuses the whole line, and nothing is stored.
         for (std::size_t i = 0; i < 4; ++i)
             if (a.number(i) < 0.0)
                 return std::string("speeds and feeds are not below 0");
         feeds_of(s).speeds = std::array<double, 4>{a.number(0), a.number(1), a.number(2), a.number(3)};
         return std::string();
     }},
    {"feeds-tool", "n i", true, FeedsBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.number(0) <= 0.0 || a.integer(1) < 1)
             return std::string("a tool has a positive diameter and at least one flute");
         feeds_of(s).tool = std::make_pair(a.number(0), a.integer(1));
         return std::string();
     }},
    {"feeds-rapid-output", "i", true, FeedsBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 1)
             return std::string("the rapid output is 0 (rapid) or 1 (feed)");
         feeds_of(s).rapidOutput = a.integer(0);
         return std::string();
     }},
    {"feeds-optimize", "b", true, FeedsBuilderClass,
     [](Scenario& s, Args a, int) {
         feeds_of(s).optimize = a.flag(0);
         return std::string();
     }},
    {"feeds-limits", "n n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Ties each value to its operation number by position. "20 150 5 50" gives a percent
         // range of 20 to 150 and a constant range of 5 to 50. The order of lower and upper is not
         // compared.
         feeds_of(s).limits = {{8, a.number(0)}, {10, a.number(1)}, {12, a.number(2)}, {14, a.number(3)}};
         return std::string();
     }},
    {"feeds-table", "n n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Same order as feeds-speeds: surface speed, feed per tooth, spindle speed, cut feed.
         feeds_of(s).table = std::array<double, 4>{a.number(0), a.number(1), a.number(2), a.number(3)};
         return std::string();
     }},
    {"feeds-table-percent", "i n", false, nullptr,
     [](Scenario& s, Args a, int) {
         // For example, "12 50" is kept as feed 12 at 50, while 10, 17 and 20 are refused. A
         // repeated index is kept as a further pair.
         if (!IsMoreFeed(a.integer(0)))
             return std::string("a percentage is one of the feeds 11 to 16, 18 and 19: ") + a.text(0);
         feeds_of(s).tablePercentages.emplace_back(a.integer(0), a.number(1));
         return std::string();
     }},
    {"feeds-table-result", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         feeds_of(s).tableResult = a.integer(0);
         return std::string();
     }},
    {"feeds-optimization-allowed", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         feeds_of(s).optimizationAllowed = a.flag(0);
         return std::string();
     }},
    {"part-units", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The position in the list is itself the unit code, 0 for metric and 1 for inch, so the
         // order of the two words must not change.
         int units = word_index(a.text(0), {"metric", "inch"});
         if (units < 0)
             return not_one_of("units (metric, inch)", a.text(0));
         feeds_of(s).units = units;
         return std::string();
     }},
    {"meop-operation", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         feeds_of(s).meopOperations.push_back(a.text(0));
         return std::string();
     }},
};

const ScenarioAnswerNames feedsAnswerNames = {"feeds optimization builder"};

// Applies the declared values to a feeds builder through its own sub-builders. Whatever the
// scenario leaves out stays as SetUpValues made it.
void set_up_feeds_builder(FSB::FeedsBuilder* feeds, Velkor::PARAM* param, const FeedsScenario& scenario)
{
    // Comes first so that the declared values are set on top of what the builder takes from the
    // parameter object.
    feeds->SetUpValues(param);
    if (scenario.speeds) {
        feeds->GetSurfaceSpeedBuilder()->SetValue((*scenario.speeds)[0]);
        feeds->GetFeedPerToothBuilder()->SetValue((*scenario.speeds)[1]);
        feeds->GetSpindleSpeedBuilder()->SetValue((*scenario.speeds)[2]);
        feeds->GetCutFeedBuilder()->SetValue((*scenario.speeds)[3]);
    }
    if (scenario.tool)
        feeds->SetTool(scenario.tool->first, scenario.tool->second);
    // Tests that a value was declared, not the value itself, so a declared 0 (rapid) is still set.
    if (scenario.rapidOutput)
        feeds->GetFeedRapidOutputBuilder()->SetValue(*scenario.rapidOutput);
    // An optional bool is true here whenever it holds a value. Declaring false therefore reaches
    // SetProperty and switches the property off, which differs from not declaring it.
    if (scenario.optimize)
        feeds->SetProperty(FSB::FeedsBuilder::OptimizeProperty, *scenario.optimize);
}

// Sends each value to the setter of its operation number. The last branch stands for 14, the only
// other number that feeds-limits produces; a new number would need a branch of its own. An empty
// list changes nothing.
void set_up_limits(FSB::FeedsOptimizationData* data, const FeedsScenario& scenario)
{
    for (const auto& [operation, value] : scenario.limits) {
        if (operation == 8)
            data->SetPercentLowerLimit(value);
        else if (operation == 10)
            data->SetPercentUpperLimit(value);
        else if (operation == 12)
            data->SetConstantLowerLimit(value);
        else
            data->SetConstantUpperLimit(value);
    }
}

// Runs from the widest state to the narrowest: units and library answers first, then the
// operations of a MEOP, then the builder itself. Each part is skipped when the scenario does not
// declare it or the object is of another class.
void set_up_feeds(HostSetup& setup, Velkor::OM::Object* builder, const FeedsScenario& scenario)
{
    if (scenario.units)
        vellum::set_work_part_units(*scenario.units);
    // Either declaration is enough to make an entry. With only "12 50" given, the entry carries
    // that percentage and its four speeds keep the values FeedsTableEntry starts with.
    if (scenario.table || !scenario.tablePercentages.empty()) {
        machina::FeedsTableEntry entry;
        if (scenario.table) {
            entry.surfaceSpeed = (*scenario.table)[0];
            entry.feedPerTooth = (*scenario.table)[1];
            entry.spindleSpeed = (*scenario.table)[2];
            entry.cutFeed = (*scenario.table)[3];
        }
        entry.percentages = scenario.tablePercentages;
        machina::set_feeds_table(entry);
    }
    // As with the other optionals, a declared 0 is passed on, and only a missing line skips the
    // call.
    if (scenario.tableResult)
        machina::set_feeds_table_result(*scenario.tableResult);
    if (scenario.optimizationAllowed)
        machina::set_feedrate_optimization_allowed(*scenario.optimizationAllowed);
    // The operations are made only when the parameter object is a MEOP. For any other object the
    // declared names are passed over without a message.
    if (!scenario.meopOperations.empty() && Velkor::OM::registry::is_a(setup.param(), "Velkor::MEOP")) {
        std::vector<Velkor::PARAM*> operations;
        for (const std::string& name : scenario.meopOperations) {
            // Handled through the PARAM type, though the object is created as a Velkor::PMOP.
            // Setting the name and passing on the pointer need no more than that.
            auto* operation = setup.make<Velkor::PARAM>("Velkor::PMOP");
            operation->SetName(name.c_str());
            operations.push_back(operation);
        }
        // Handed over as one list in the order declared, after all operations have their names.
        machina::set_meop_operations(setup.param(), operations);
    }
    if (Velkor::OM::registry::is_a(builder, FeedsBuilderClass)) {
        // The host's feed types: 11 to 16 are non-cutting feeds, 18 and 19 cutting ones.
        for (int index : {11, 12, 13, 14, 15, 16})
            machina::set_feedrate_type(index, PARAM_FEEDRATE_TYPE_NON_CUTTING);
        // Index 17 is left out here as it is in IsMoreFeed.
        for (int index : {18, 19})
            machina::set_feedrate_type(index, PARAM_FEEDRATE_TYPE_CUTTING);
        // Index 10 receives a label although it gets no feed type above and takes no table
        // percentage. The index stands beside each text, so the order of the rows does not matter.
        const std::pair<int, const char*> labels[] = {{10, "Rapid"},    {11, "Approach"}, {12, "Engage"},
                                                      {13, "First Cut"}, {14, "Stepover"}, {15, "Retract"},
                                                      {16, "Return"},    {18, "Traversal"}, {19, "Departure"}};
        for (const auto& [index, label] : labels)
            machina::set_param_label(index, label);
        // The cast is unchecked and holds because of the class test that opens this block.
        auto* feeds = static_cast<FSB::FeedsBuilder*>(builder);
        // The builder is set up from its parameter before the limits are written to the
        // optimisation data it owns access to.
        set_up_feeds_builder(feeds, setup.param(), scenario);
        set_up_limits(feeds->GetFeedsOptimizationData(), scenario);
    }
    // "Feed Rate Optimize" opens on the operation; the setup makes its builder then.
    if (Velkor::OM::registry::is_a(builder, FeedsOptimizationBuilderClass))
        setup.set_init_data(setup.param());
}

// Runs at the Builder moment because it needs the builder object, both to fill it in and to tell
// by its class which of the two dialogs is being set up.
const HostSetupSteps feedsSetupSteps = {
    {SetupMoment::Builder, "feeds",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_feeds(setup, builder, scenario.part<FeedsScenario>());
     }},
};

// The second name in each row is the builder class that set_up_feeds tests for. A dialog listed
// with another builder class would get neither the feeds values nor the operation as its initial
// object.
const DialogFamilies feedsDialogFamilies = {
    {"Velkor::CamUI::FeedsBase", FeedsBuilderClass, "Velkor::CamBuilder::FeedsBaseBuilder", false},
    {"Velkor::CamUI::FeedsOptimize", FeedsOptimizationBuilderClass, FeedsOptimizationBuilderClass, false},
};

} // namespace

} // namespace hostprogram
