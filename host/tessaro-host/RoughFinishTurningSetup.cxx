// The host state of the rough and finish turning base that a scenario
// declares: the region settings of the operation builder, and the message
// batches the cut-region computation reports (its result, error and whether
// the parameter object takes the error are answers).
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Registry.hxx"
#include "lathedlg/TurnCutRegions.hxx"

namespace hostprogram {

namespace {

// Named by both settings and tested again before the cast in the set-up step, so all of them have
// to mean the same class.
constexpr const char* RoughFinishSetupBuilderClass = "Velkor::CamBuilder::RoughFinishTurningBuilder";
// The refusals in store_region_batch write these three limits out as digits, so a changed limit
// needs its message changed too.
constexpr std::size_t RoughFinishMaximumBatches = 20;
constexpr std::size_t RoughFinishMaximumTexts = 20;
constexpr std::size_t RoughFinishMaximumText = 200;

struct RoughFinishScenario {
    std::vector<std::vector<std::string>> batches;
    // Kept as a list in the order of the lines, so a setting named twice is set twice and the
    // later value is set last.
    std::vector<std::pair<std::string, int>> regionValues;
};

// One batch: the texts separated by " | ", each kept as written.
std::string store_region_batch(RoughFinishScenario& s, const std::string& line)
{
    if (s.batches.size() >= RoughFinishMaximumBatches)
        return "at most 20 batches of region messages";
    std::vector<std::string> texts;
    std::size_t from = 0;
    while (true) {
        // Only a bar with a space on each side separates: "a|b" stays one text. For "low | high"
        // the bar is found at 3, the first text is "low", and the search goes on from 6, past the
        // three characters of the separator. An empty line still gives one empty text, so a batch
        // is never empty.
        const std::size_t bar = line.find(" | ", from);
        texts.push_back(line.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (texts.back().size() > RoughFinishMaximumText)
            return "a region message has at most 200 characters";
        // Tested after the text is added, so twenty texts pass and the twenty-first is refused.
        if (texts.size() > RoughFinishMaximumTexts)
            return "a batch has at most 20 region messages";
        if (bar == std::string::npos)
            break;
        from = bar + 3;
    }
    // Reached only when the whole line has passed, so a refused line leaves the earlier batches as
    // they were.
    s.batches.push_back(std::move(texts));
    return {};
}

const ScenarioAnswerNames roughFinishAnswerNames = {"cut regions", "cut region error", "region error accepted"};

const ScenarioSettings roughFinishScenarioSettings = {
    {"cut-region-messages", "t", false, RoughFinishSetupBuilderClass,
     [](Scenario& s, Args a, int) { return store_region_batch(s.part<RoughFinishScenario>(), a.text(0)); }},
    {"region-value", "w i", false, RoughFinishSetupBuilderClass,
     [](Scenario& s, Args a, int) {
         // The index only checks the word. The word itself is stored and later passed to
         // SetProperty as the property's name, so a new entry here has to be spelled as the
         // builder knows it.
         const int which = word_index(a.text(0), {"region_selection", "region_machining", "custom_member_data",
                                                  "minimum_area", "maximum_area_mode", "extend_mode",
                                                  "minimum_size_mode", "maximum_size_mode"});
         if (which < 0)
             return not_one_of("a region setting", a.text(0));
         if (a.integer(1) < 0 || a.integer(1) > 4)
             return std::string("a region setting's value is 0 to 4");
         s.part<RoughFinishScenario>().regionValues.emplace_back(a.text(0), a.integer(1));
         return std::string();
     }},
};

const HostSetupSteps roughFinishSetupSteps = {
    {SetupMoment::Builder, "rough-finish-turning",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         const RoughFinishScenario& rough = scenario.part<RoughFinishScenario>();
         // The batches do not depend on the builder and go out before its class is tested. With
         // none declared the call is left out altogether.
         if (!rough.batches.empty())
             PARAM_script_region_messages(rough.batches);
         if (!Velkor::OM::registry::is_a(builder, RoughFinishSetupBuilderClass))
             return;
         auto* operation = static_cast<Velkor::CamBuilder::RoughFinishTurningBuilder*>(builder);
         for (const auto& [name, value] : rough.regionValues)
             operation->SetProperty(name, value);
     }},
};

} // namespace

} // namespace hostprogram
