// Template-based feature process runs in the create feature process dialog's
// host: what the builder does for each process type, and the texts of the
// host's error codes.
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "featscan/TemplateProcess.hxx"
#include "kernos/Control.hxx"

namespace hostprogram {

namespace {

// Collects what a scenario says about template-based process runs and passes it on to the two
// libraries that play it back. The template-process handler builds one script per process type,
// with read_template_process_options parsing the optional tail, and decode-text pairs an error
// code with its text. Nothing reaches featscan or kernos until the Host step, which sends the
// scripts first and then the texts, each in the order declared.
struct TemplateProcessScenario {
    std::vector<std::pair<std::string, featscan::TemplateProcessScript>> scripts;
    std::vector<std::pair<int, std::string>> decodeTexts;
};

TemplateProcessScenario& template_process_of(Scenario& s) { return s.part<TemplateProcessScenario>(); }

// After TYPE RESULT STATUS: "serves TYPE...", "raise CODE", "again", in any order.
std::string read_template_process_options(Args a, featscan::TemplateProcessScript& script)
{
    // True while plain words are taken as served types. In "serves A B raise 5 C", A and B are
    // served, raise ends the list, 5 is its code, and C is refused because nothing is collecting
    // it.
    bool serving = false;
    for (std::size_t i = 3; a.has(i); ++i) {
        const std::string& word = a.text(i);
        // The option words are tested before the served names, so a type called serves, again or
        // raise cannot be listed.
        if (word == "serves") {
            serving = true;
        } else if (word == "again") {
            script.again = true;
            serving = false;
        } else if (word == "raise") {
            if (!a.has(i + 1))
                return std::string("raise takes a code");
            script.raise = a.integer(i + 1);
            // Steps over the code just read; otherwise the next pass would take it for an option
            // word and refuse it.
            ++i;
            serving = false;
        } else if (serving) {
            script.serves.push_back(word);
        } else {
            return not_one_of("template process option (serves, raise, again)", word);
        }
    }
    return std::string();
}

const ScenarioSettings templateProcessSettings = {
    {"template-process", "w i i W?", false, nullptr,
     [](Scenario& s, Args a, int) {
         // The status is checked before a script is built, so a refused line leaves nothing in the
         // scenario.
         if (a.integer(2) < 0 || a.integer(2) > 2)
             return std::string("not a status (0 none, 1 warnings, 2 failure): ") + a.text(2);
         featscan::TemplateProcessScript script;
         script.result = a.integer(1);
         script.status = a.integer(2);
         // The options are written straight into the local script, which may be half filled on
         // failure; returning here drops it.
         if (std::string why = read_template_process_options(a, script); !why.empty())
             return why;
         // One script per process type: a second line for the same type is refused, not merged
         // with or put over the first.
         for (const auto& line : template_process_of(s).scripts)
             if (line.first == a.text(0))
                 return "a process type scripted twice: " + quoted(a.text(0));
         template_process_of(s).scripts.emplace_back(a.text(0), script);
         return std::string();
     }},
    {"decode-text", "i t", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Codes are not checked for repeats; two texts for one code are both kept and both passed
         // on, in order.
         template_process_of(s).decodeTexts.emplace_back(a.integer(0), a.text(1));
         return std::string();
     }},
};

const HostSetupSteps templateProcessSetupSteps = {
    {SetupMoment::Host, "template process",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const auto& state = scenario.part<TemplateProcessScenario>();
         for (const auto& [processType, script] : state.scripts)
             featscan::script_template_process(processType, script);
         for (const auto& [code, text] : state.decodeTexts)
             kernos::set_decode_text(code, text);
     }},
};

} // namespace

} // namespace hostprogram
