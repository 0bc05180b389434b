// The host's refusals of any operation, as a scenario declares them
// (RefusalSetup.hxx); they start as the dialog opens, so that the set-up
// of the host is never refused. A script's refusal starts at its step, so
// that the steps before it reach the host.
#include "RefusalSetup.hxx"

#include <sstream>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

struct RefusalScenario {
    struct Refusal {
        std::string interface;
        int operation = 0;
        int code = 0;
        int times = -1; // negative: every call
        scribe::Refusal how = scribe::Refusal::Answer;
    };
    std::vector<Refusal> refusals;
};

// The highest operation number an interface has, and the most calls a refusal counts.
constexpr int MaxOperation = 9999;
constexpr int MaxTimes = 1000000;

// Why a refusal cannot be made, or "".
std::string refusal_problem(const std::string& interface, int operation, int code, bool counted, int times,
                            const std::string& operationText, const std::string& timesText)
{
    if (!scribe::offers_interface(interface))
        return not_one_of("an interface the host offers", interface);
    if (operation < 0 || operation > MaxOperation)
        return "an operation is 0 to " + std::to_string(MaxOperation) + ": " + operationText;
    if (code == 0)
        return "a refusal answers a code other than 0";
    if (counted && (times < 1 || times > MaxTimes))
        return "a refusal counts 1 to " + std::to_string(MaxTimes) + " calls: " + timesText;
    return {};
}

std::string store_refusal(Scenario& s, Args a, scribe::Refusal how)
{
    const std::string problem = refusal_problem(a.text(0), a.integer(1), a.integer(2), a.has(3),
                                                a.has(3) ? a.integer(3) : 0, a.text(1), a.has(3) ? a.text(3) : "");
    if (!problem.empty())
        return problem;
    s.part<RefusalScenario>().refusals.push_back(
        {a.text(0), a.integer(1), a.integer(2), a.has(3) ? a.integer(3) : -1, how});
    return {};
}

// A script's refusal, from its step on: the interface in the action's
// target, the operation in its code, the answer and the count in its numbers.
std::string read_refusal_step(const std::string& verb, const std::string& rest, Action& action)
{
    std::istringstream line(rest);
    std::vector<std::string> words;
    for (std::string word; line >> word;)
        words.push_back(word);
    if (words.size() < 3 || words.size() > 4)
        return verb + " needs INTERFACE OPERATION CODE [TIMES]";
    int operation = 0;
    int code = 0;
    int times = -1;
    for (const auto& [word, value] : {std::pair{1, &operation}, std::pair{2, &code}, std::pair{3, &times}}) {
        if (static_cast<std::size_t>(word) >= words.size())
            continue;
        if (std::string problem = integer_problem(words[static_cast<std::size_t>(word)], *value); !problem.empty())
            return verb + ": " + problem;
    }
    const std::string problem =
        refusal_problem(words[0], operation, code, words.size() == 4, times, words[1], words.size() == 4 ? words[3] : "");
    if (!problem.empty())
        return verb + ": " + problem;
    action.target = words[0];
    action.code = operation;
    action.numbers = {static_cast<double>(code), static_cast<double>(times)};
    return {};
}

std::string play_refusal_step(const Action& action, scribe::Refusal how)
{
    scribe::refuse(action.target, action.code, static_cast<int>(action.numbers[0]), static_cast<int>(action.numbers[1]),
                   how);
    return {};
}

const ScenarioSettings refusalScenarioSettings = {
    {"refuse", "w i i i?", false, nullptr,
     [](Scenario& s, Args a, int) { return store_refusal(s, a, scribe::Refusal::Answer); }},
    {"raise", "w i i i?", false, nullptr,
     [](Scenario& s, Args a, int) { return store_refusal(s, a, scribe::Refusal::Raise); }},
};

const HostSetupSteps refusalSetupSteps = {
    {SetupMoment::Open, "refusals",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         for (const RefusalScenario::Refusal& refusal : scenario.part<RefusalScenario>().refusals)
             scribe::refuse(refusal.interface, refusal.operation, refusal.code, refusal.times, refusal.how);
     }},
};

const ScriptActions refusalScriptActions = {
    {"refuse", [](const std::string& rest, Action& action) { return read_refusal_step("refuse", rest, action); },
     [](frameset::Session&, const Action& action) { return play_refusal_step(action, scribe::Refusal::Answer); }},
    {"raise", [](const std::string& rest, Action& action) { return read_refusal_step("raise", rest, action); },
     [](frameset::Session&, const Action& action) { return play_refusal_step(action, scribe::Refusal::Raise); }},
};

} // namespace

void add_refusal(Scenario& scenario, const std::string& interface, int operation, int code)
{
    scenario.part<RefusalScenario>().refusals.push_back({interface, operation, code, -1, scribe::Refusal::Answer});
}

} // namespace hostprogram
