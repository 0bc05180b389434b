// The host state of the turning feeds dialog that a scenario declares: the
// operation kind and rough cut strategy of the turning feeds builder, feeds
// it lacks, the spindle's output mode, the library entry's values by name,
// the materials and cut method the parameter object leaves undefined, its
// parameters 1000 and 1017, and the automatic spindle direction; and the
// dialog family of "Feeds and Speeds" of turning.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "machina/ParamLabels.hxx"
#include "machina/ParamValues.hxx"
#include "machina/TurnFeedsTable.hxx"

namespace hostprogram {

namespace {

// Scenario lines are parsed into a FeedsTurnScenario by the settings table, and the builder step
// later replays that record. A handler returns an empty string when it accepts its line and the
// complaint otherwise. The library entry values and the spindle direction are applied whatever the
// builder is; everything after them needs a builder of this class. Parameters, missing feeds, kind
// and strategy are in place before SetUpValues runs.
constexpr const char* FeedsTurnBuilderClass = "Velkor::CamBuilder::FeedsTurnBuilder";
// The order matches the words of turn-feeds-undefined, which are looked up by position:
// part-material is 4000, tool-material 4001, cut-method 4002. Reordering one list without the
// other would leave the wrong parameter undefined.
constexpr int FeedsTurnMaterialParams[] = {4000, 4001, 4002};

// What the turning feeds settings declare (Scenario::part).
struct FeedsTurnScenario {
    // Left unset, the kind is still sent to the builder as 0, while an unset strategy, output mode
    // or cut feed makes no call on it.
    std::optional<int> kind;
    std::optional<int> strategy;
    std::optional<int> outputMode;
    std::optional<double> cutFeed;
    std::vector<int> missing;
    std::vector<std::pair<std::string, double>> entry;
    std::vector<int> undefined; // 4000 to 4002
    std::vector<std::pair<int, double>> params;
    std::optional<int> direction;
};

FeedsTurnScenario& feeds_turn_of(Scenario& scenario) { return scenario.part<FeedsTurnScenario>(); }

// Used twice: the parser picks the argument reader with it and set-up picks the setter. A new
// whole-number entry has to be added here, or set-up sends it to the real-number setter.
bool IsEntryInt(const std::string& name)
{
    return name == "engage_percent" || name == "retract_percent" || name == "first_cut_percent";
}

bool IsEntryReal(const std::string& name)
{
    return name == "surface_speed" || name == "feed_per_tooth" || name == "accelerate_percent" ||
           name == "decelerate_percent" || name == "profile_percent";
}

const ScenarioSettings feedsTurnScenarioSettings = {
    {"turn-feeds-kind", "i", true, FeedsTurnBuilderClass,
     [](Scenario& s, Args a, int) {
         feeds_turn_of(s).kind = a.integer(0, 0, 7);
         return std::string();
     }},
    {"turn-feeds-strategy", "i", true, FeedsTurnBuilderClass,
     [](Scenario& s, Args a, int) {
         feeds_turn_of(s).strategy = a.integer(0, 0, 99);
         return std::string();
     }},
    {"turn-feeds-output-mode", "i", true, FeedsTurnBuilderClass,
     [](Scenario& s, Args a, int) {
         feeds_turn_of(s).outputMode = a.integer(0, 0, 3);
         return std::string();
     }},
    {"turn-feeds-cut", "n", true, FeedsTurnBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.number(0) < 0.0)
             return std::string("the cut feed is not below 0");
         feeds_turn_of(s).cutFeed = a.number(0);
         return std::string();
     }},
    {"turn-feeds-missing", "i", false, FeedsTurnBuilderClass,
     [](Scenario& s, Args a, int) {
         feeds_turn_of(s).missing.push_back(a.integer(0, 1, 9999));
         return std::string();
     }},
    {"turn-feeds-entry", "w n", false, nullptr,
     [](Scenario& s, Args a, int) {
         const std::string& name = a.text(0);
         // The name decides how the value is read: engage_percent takes an integer with bounds of
         // plus and minus 1000000, profile_percent a plain number. A name in neither group is
         // refused.
         if (IsEntryInt(name))
             feeds_turn_of(s).entry.emplace_back(name, a.integer(1, -1000000, 1000000));
         else if (IsEntryReal(name))
             feeds_turn_of(s).entry.emplace_back(name, a.number(1));
         else
             return not_one_of("a library entry value (surface_speed, feed_per_tooth, accelerate_percent, "
                               "decelerate_percent, profile_percent, engage_percent, retract_percent, "
                               "first_cut_percent)",
                               name);
         return std::string();
     }},
    {"turn-feeds-undefined", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"part-material", "tool-material", "cut-method"});
         // word_index gives a negative result for a word outside the list, so this test has to
         // come before the result is used as an array index.
         if (which < 0)
             return not_one_of("what is undefined (part-material, tool-material, cut-method)", a.text(0));
         feeds_turn_of(s).undefined.push_back(FeedsTurnMaterialParams[which]);
         return std::string();
     }},
    {"turn-feeds-param", "i n", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int index = a.integer(0);
         // The two allowed indexes are not a range, so integer() is called without bounds and the
         // test is made here: 1001 is refused although it lies between them.
         if (index != 1000 && index != 1017)
             return std::string("a turning feeds parameter is 1000 (diameter) or 1017 (flutes): ") + a.text(0);
         feeds_turn_of(s).params.emplace_back(index, a.number(1));
         return std::string();
     }},
    {"turn-feeds-direction", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         feeds_turn_of(s).direction = a.integer(0, 0, 2);
         return std::string();
     }},
};

void set_up_feeds_turn(HostSetup& setup, Velkor::OM::Object* builder, const FeedsTurnScenario& scenario)
{
    // Applied in the order declared, so for a name given twice the later value is written last.
    for (const auto& [name, value] : scenario.entry) {
        // The cast loses nothing: these values were read as integers of at most 1000000 in size,
        // which a double holds exactly, so 50 is stored as 50.0 and comes back as 50.
        if (IsEntryInt(name))
            machina::set_turn_feeds_int(name, static_cast<int>(value));
        else
            machina::set_turn_feeds_real(name, value);
    }
    if (scenario.direction)
        machina::set_auto_spindle_direction(*scenario.direction);
    // Guards the static_cast below, which checks nothing itself. For another builder the entry and
    // direction above stay in force, but no parameter, label or feed is touched.
    if (!Velkor::OM::registry::is_a(builder, FeedsTurnBuilderClass))
        return;
    Velkor::PARAM* param = setup.param();
    // The materials and cut method are defined unless the scenario says otherwise.
    for (int index : FeedsTurnMaterialParams) {
        // With only 4001 listed as undefined, 4000 and 4002 are set to 1 and 4001 is skipped.
        bool undefined = false;
        for (int missing : scenario.undefined)
            undefined = undefined || missing == index;
        if (param && !undefined)
            machina::set_param_int(param, index, 1);
    }
    // Without a parameter object the declared values are dropped, and the rest of the set-up still
    // goes on.
    for (const auto& [index, value] : scenario.params)
        if (param)
            PARAM_set_double(param, index, value);
    const std::pair<int, const char*> labels[] = {
        {9, "Cut Return"},   {10, "Rapid"},   {11, "Engage"},     {12, "Retract"},     {13, "Approach"},
        {14, "Stepover"},    {15, "Return"},  {16, "Departure"},  {17, "Cut"},         {18, "First Cut"},
        {19, "Traversal"},   {2660, "Move to Start"}};
    for (const auto& [index, label] : labels)
        machina::set_param_label(index, label);
    auto* feeds = static_cast<Velkor::CamBuilder::FeedsTurnBuilder*>(builder);
    for (int index : scenario.missing)
        feeds->SetFeedMissing(index);
    feeds->SetOperationKind(scenario.kind.value_or(0));
    if (scenario.strategy)
        feeds->SetCutStrategy(*scenario.strategy);
    feeds->SetUpValues(param);
    // Output mode and cut feed are written after SetUpValues, so that call cannot overwrite what
    // the scenario declares.
    if (scenario.outputMode)
        feeds->GetSpindleOutputModeBuilder()->SetValue(*scenario.outputMode);
    if (scenario.cutFeed)
        feeds->GetCutFeedBuilder()->SetValue(*scenario.cutFeed);
}

const HostSetupSteps feedsTurnSetupSteps = {
    {SetupMoment::Builder, "turn-feeds",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_feeds_turn(setup, builder, scenario.part<FeedsTurnScenario>());
     }},
};

const DialogFamilies feedsTurnDialogFamilies = {
    {"Velkor::CamUI::FeedsTurn", FeedsTurnBuilderClass, FeedsTurnBuilderClass, false},
};

} // namespace

} // namespace hostprogram
