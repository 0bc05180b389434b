// The host's refusals of any operation, as a scenario declares them
// (RefusalSetup.hxx); they start as the dialog opens, so that the set-up
// of the host is never refused. A script's refusal starts at its step, so
// that the steps before it reach the host.
#include "RefusalSetup.hxx"

#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "frameset/Text.hxx"
#include "standin/Standin.hxx"

namespace hostprogram {

namespace {

struct RefusalScenario {
    struct Refusal {
        std::string interface; // or a plain host function's name
        int operation = 0;     // negative: a plain host function
        int code = 0;
        int times = -1; // negative: every call
        scribe::Refusal how = scribe::Refusal::Answer;
    };
    std::vector<Refusal> refusals;
};

// The highest operation number an interface has, and the most calls a refusal counts.
constexpr int MaxOperation = 9999;
constexpr int MaxTimes = 1000000;

// The words of a refusal: INTERFACE OPERATION CODE [TIMES] for an operation
// of an interface, FUNCTION CODE [TIMES] for a plain host function that can
// fail. Fills `refusal`, or answers why the words are none.
std::string read_refusal(const std::vector<std::string>& words, scribe::Refusal how, RefusalScenario::Refusal& refusal)
{
    if (words.empty())
        return "missing the interface or host function";
    const std::string& name = words[0];
    const bool interface = scribe::offers_interface(name);
    const bool answering = how == scribe::Refusal::Answer;
    if (!interface && !standin::can_fail(name, false))
        return not_one_of("an interface the host offers or a host function that can fail", name);
    if (!interface && !standin::can_fail(name, answering))
        return quoted(name) + " answers no error code: it can only raise";
    const std::size_t numbers = words.size() - 1;
    const std::size_t least = interface ? 2 : 1;
    if (numbers < least || numbers > least + 1)
        return interface ? "an interface's refusal is INTERFACE OPERATION CODE [TIMES]"
                         : "a host function's refusal is FUNCTION CODE [TIMES]";
    std::vector<int> values(numbers);
    for (std::size_t i = 0; i < numbers; ++i)
        if (std::string problem = integer_problem(words[i + 1], values[i]); !problem.empty())
            return problem;
    refusal = {name, interface ? values[0] : -1, values[least - 1], numbers > least ? values[least] : -1, how};
    if (interface && (refusal.operation < 0 || refusal.operation > MaxOperation))
        return "an operation is 0 to " + std::to_string(MaxOperation) + ": " + words[1];
    if (refusal.code == 0)
        return "a refusal answers a code other than 0";
    if (numbers > least && (refusal.times < 1 || refusal.times > MaxTimes))
        return "a refusal counts 1 to " + std::to_string(MaxTimes) + " calls: " + words.back();
    return {};
}

// The host functions raised by name in this run, in the order their raises started.
std::vector<std::string>& raised_functions()
{
    static std::vector<std::string> names;
    return names;
}

void start_refusal(const RefusalScenario::Refusal& refusal)
{
    if (refusal.operation >= 0) {
        scribe::refuse(refusal.interface, refusal.operation, refusal.code, refusal.times, refusal.how);
        return;
    }
    if (refusal.how == scribe::Refusal::Raise &&
        std::find(raised_functions().begin(), raised_functions().end(), refusal.interface) == raised_functions().end())
        raised_functions().push_back(refusal.interface);
    standin::fail(refusal.interface, refusal.code, refusal.times,
                  refusal.how == scribe::Refusal::Raise ? standin::Failure::Raise : standin::Failure::Answer);
}

std::string store_refusal(Scenario& s, Args a, scribe::Refusal how)
{
    std::vector<std::string> words;
    for (std::size_t i = 0; a.has(i); ++i)
        words.push_back(a.text(i));
    RefusalScenario::Refusal refusal;
    if (std::string problem = read_refusal(words, how, refusal); !problem.empty())
        return problem;
    s.part<RefusalScenario>().refusals.push_back(refusal);
    return {};
}

// A script's refusal, from its step on: the name in the action's target,
// the operation in its code (negative for a plain host function), the
// answer and the count in its numbers.
std::string read_refusal_step(const std::string& verb, const std::string& rest, Action& action, scribe::Refusal how)
{
    std::istringstream line(rest);
    std::vector<std::string> words;
    for (std::string word; line >> word && words.size() <= 4;)
        words.push_back(word);
    RefusalScenario::Refusal refusal;
    if (std::string problem = read_refusal(words, how, refusal); !problem.empty())
        return verb + ": " + problem;
    action.target = refusal.interface;
    action.code = refusal.operation;
    action.numbers = {static_cast<double>(refusal.code), static_cast<double>(refusal.times)};
    return {};
}

std::string play_refusal_step(const Action& action, scribe::Refusal how)
{
    start_refusal({action.target, action.code, static_cast<int>(action.numbers[0]),
                   static_cast<int>(action.numbers[1]), how});
    return {};
}

const ScenarioSettings refusalScenarioSettings = {
    {"refuse", "w W", false, nullptr,
     [](Scenario& s, Args a, int) { return store_refusal(s, a, scribe::Refusal::Answer); }},
    {"raise", "w W", false, nullptr,
     [](Scenario& s, Args a, int) { return store_refusal(s, a, scribe::Refusal::Raise); }},
};

const HostSetupSteps refusalSetupSteps = {
    {SetupMoment::Refusals, "refusals",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         for (const RefusalScenario::Refusal& refusal : scenario.part<RefusalScenario>().refusals)
             start_refusal(refusal);
     }},
};

const ScriptActions refusalScriptActions = {
    {"refuse",
     [](const std::string& rest, Action& action) {
         return read_refusal_step("refuse", rest, action, scribe::Refusal::Answer);
     },
     [](frameset::Session&, const Action& action) { return play_refusal_step(action, scribe::Refusal::Answer); }},
    {"raise",
     [](const std::string& rest, Action& action) {
         return read_refusal_step("raise", rest, action, scribe::Refusal::Raise);
     },
     [](frameset::Session&, const Action& action) { return play_refusal_step(action, scribe::Refusal::Raise); }},
};

} // namespace

void add_refusal(Scenario& scenario, const std::string& interface, int operation, int code)
{
    scenario.part<RefusalScenario>().refusals.push_back({interface, operation, code, -1, scribe::Refusal::Answer});
}

void report_unmet_raises(const char* programName)
{
    for (const std::string& name : raised_functions())
        if (standin::raised_count(name) == 0)
            std::fprintf(stderr, "%s: raise %s: the host made no call of that name while the raise was in force\n",
                         programName, quoted(name).c_str());
}

} // namespace hostprogram
