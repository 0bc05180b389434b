// The host's refusals of any operation, as a scenario declares them
// (RefusalSetup.hxx); they start as the dialog opens, so that the set-up
// of the host is never refused.
#include "RefusalSetup.hxx"

#include <vector>

#include "HostSetup.hxx"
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

std::string store_refusal(Scenario& s, Args a, scribe::Refusal how)
{
    if (!scribe::offers_interface(a.text(0)))
        return not_one_of("an interface the host offers", a.text(0));
    if (a.integer(1) < 0 || a.integer(1) > MaxOperation)
        return "an operation is 0 to " + std::to_string(MaxOperation) + ": " + a.text(1);
    if (a.integer(2) == 0)
        return "a refusal answers a code other than 0";
    if (a.has(3) && (a.integer(3) < 1 || a.integer(3) > MaxTimes))
        return "a refusal counts 1 to " + std::to_string(MaxTimes) + " calls: " + a.text(3);
    s.part<RefusalScenario>().refusals.push_back(
        {a.text(0), a.integer(1), a.integer(2), a.has(3) ? a.integer(3) : -1, how});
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

} // namespace

void add_refusal(Scenario& scenario, const std::string& interface, int operation, int code)
{
    scenario.part<RefusalScenario>().refusals.push_back({interface, operation, code, -1, scribe::Refusal::Answer});
}

} // namespace hostprogram
