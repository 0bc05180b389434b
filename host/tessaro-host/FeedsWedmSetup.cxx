// The host state of the wire-EDM feed rates dialog that a scenario declares:
// the feed rates option and units toggle of a wire-EDM feeds builder, its
// feeds, the feeds the operation type lacks or the builder does not have,
// and the wire-EDM labels of the feed indexes; and the dialog's family.
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamLabels.hxx"

namespace hostprogram {

namespace {

namespace FWB = Velkor::CamBuilder;

// Scenario lines about wire-EDM feeds are checked and collected into one FeedsWedmScenario, which
// the builder step then applies. Labels and inactive feeds are applied for whatever builder the
// step is given; the rest needs a FeedsWedmBuilder. On such a builder feeds are withheld first,
// SetUpValues runs next, and the declared option, units and feed values are written last, so that
// call cannot overwrite them.
constexpr const char* FeedsWedmBuilderClass = "Velkor::CamBuilder::FeedsWedmBuilder";
// Both ends are included, so eleven indexes are accepted for a feed; labels have their own wider
// range.
constexpr int WedmSetupFirstFeed = 9;
constexpr int WedmSetupLastFeed = 19;
// A feed-rate options record holds no more feed indexes than this.
constexpr int WedmSetupLastFeedIndex = 31;

// What the wire-EDM feeds settings declare (Scenario::part).
struct FeedsWedmScenario {
    std::optional<int> option;
    std::optional<bool> units;
    std::vector<std::tuple<int, double, int>> feeds; // parameter index, value, unit
    std::vector<int> inactive;
    std::vector<int> missing;
    std::vector<std::pair<int, std::string>> labels; // feed index, label
};

FeedsWedmScenario& wedm_of(Scenario& scenario) { return scenario.part<FeedsWedmScenario>(); }

std::string WedmFeedIndexProblem(int index)
{
    // The bounds are spelled out in the text, so a change to WedmSetupFirstFeed or
    // WedmSetupLastFeed has to be repeated here.
    return "a wire-EDM feed is one of the parameter indexes 9 to 19: " + std::to_string(index);
}

const ScenarioSettings feedsWedmScenarioSettings = {
    {"wedm-feed-rates", "w", true, FeedsWedmBuilderClass,
     [](Scenario& s, Args a, int) {
         // The position in this list is the value given to the option builder: none is 0, rapid 1,
         // all 2. The order therefore matters.
         const int option = word_index(a.text(0), {"none", "rapid", "all"});
         if (option < 0)
             return not_one_of("feed rates option (none, rapid, all)", a.text(0));
         wedm_of(s).option = option;
         return std::string();
     }},
    {"wedm-units", "b", true, FeedsWedmBuilderClass,
     [](Scenario& s, Args a, int) {
         wedm_of(s).units = a.flag(0);
         return std::string();
     }},
    {"wedm-feed", "i n w", false, FeedsWedmBuilderClass,
     [](Scenario& s, Args a, int) {
         const int index = a.integer(0);
         // All three arguments are checked before anything is stored, so a refused line adds no
         // feed. Index 8 or 20 fails here.
         if (index < WedmSetupFirstFeed || index > WedmSetupLastFeed)
             return WedmFeedIndexProblem(index);
         if (a.number(1) < 0.0)
             return std::string("a feed is not below 0");
         // The position of the word is what SetUnit later receives: inside becomes 0 and outside
         // 1.
         const int side = word_index(a.text(2), {"inside", "outside"});
         if (side < 0)
             return not_one_of("side (inside, outside)", a.text(2));
         wedm_of(s).feeds.emplace_back(index, a.number(1), side);
         return std::string();
     }},
    {"wedm-feed-inactive", "i", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int index = a.integer(0);
         if (index < WedmSetupFirstFeed || index > WedmSetupLastFeed)
             return WedmFeedIndexProblem(index);
         wedm_of(s).inactive.push_back(index);
         return std::string();
     }},
    {"wedm-feed-missing", "i", false, FeedsWedmBuilderClass,
     [](Scenario& s, Args a, int) {
         const int index = a.integer(0);
         if (index < WedmSetupFirstFeed || index > WedmSetupLastFeed)
             return WedmFeedIndexProblem(index);
         wedm_of(s).missing.push_back(index);
         return std::string();
     }},
    {"wedm-label", "i w", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Labels accept -1 and go up to 31, so an index such as 25 can be labelled though
         // wedm-feed refuses it.
         const int feedIndex = a.integer(0, -1, WedmSetupLastFeedIndex);
         wedm_of(s).labels.emplace_back(feedIndex, a.text(1));
         return std::string();
     }},
};

void set_up_feeds_wedm(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    const FeedsWedmScenario& wedm = scenario.part<FeedsWedmScenario>();
    for (const auto& [feedIndex, label] : wedm.labels)
        machina::set_wedm_label(feedIndex, label.c_str());
    // Inactivity is recorded by operation type, not on the builder; a scenario that declares no
    // type records it under type 0.
    for (int index : wedm.inactive)
        machina::set_feed_inactive(scenario.operationType.value_or(0), index);
    // The static_cast below relies on this test; for another builder only the labels and inactive
    // feeds above have been applied.
    if (!Velkor::OM::registry::is_a(builder, FeedsWedmBuilderClass))
        return;
    auto* feeds = static_cast<FWB::FeedsWedmBuilder*>(builder);
    for (int index : wedm.missing)
        feeds->WithholdFeed(index);
    feeds->SetUpValues(setup.param());
    if (wedm.option)
        feeds->GetFeedRatesOptionBuilder()->SetValue(*wedm.option);
    if (wedm.units)
        feeds->SetUnitsToggle(*wedm.units);
    // A declared feed for which GetFeedBuilder returns null is skipped without a message. Feeds
    // are applied in the order declared, so for a repeated index the later value and unit are
    // written last.
    for (const auto& [index, value, side] : wedm.feeds)
        if (FWB::InheritableFeedBuilder* feed = feeds->GetFeedBuilder(index)) {
            feed->SetValue(value);
            feed->SetUnit(side);
        }
}

const HostSetupSteps feedsWedmSetupSteps = {
    {SetupMoment::Builder, "feeds-wedm",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_feeds_wedm(setup, builder, scenario);
     }},
};

const DialogFamilies feedsWedmDialogFamilies = {
    {"Velkor::CamUI::FeedsWedm", FeedsWedmBuilderClass, FeedsWedmBuilderClass, false},
};

} // namespace

} // namespace hostprogram
