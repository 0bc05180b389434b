// The post's definitions of user-defined events (artisan/Ude.hxx): the
// parameters and help of the events of a name, which every event of that
// name the host makes carries, wherever a scenario or the user makes it
// (the start events of a machine control, an event set's events, an event
// the events editor adds).
#include <string>
#include <vector>

#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/Ude.hxx"
#include "frameset/Text.hxx"

namespace hostprogram {

namespace {

// Most parameters an event's definition holds, options of one parameter.
constexpr std::size_t MostEventParameters = 100;
constexpr std::size_t MostEventOptions = 100;

struct EventParametersScenario {
    std::vector<std::pair<std::string, artisan::EventParameterDefinition>> parameters;
    struct Help {
        std::string event;
        std::string text;
        std::string label;
    };
    std::vector<Help> helps;
};

// The parameter types by the words a scenario names them with, in the
// order of their letters.
constexpr const char EventParameterTypes[] = "idspvoblg";

std::string read_event_parameter(Scenario& s, Args a)
{
    EventParametersScenario& events = s.part<EventParametersScenario>();
    artisan::EventParameterDefinition parameter;
    parameter.name = a.text(1);
    const int type = word_index(a.text(2), {"integer", "double", "string", "point", "vector", "option", "boolean",
                                            "label", "group"});
    if (type < 0)
        return not_one_of("parameter type (integer, double, string, point, vector, option, boolean, label, group)",
                          a.text(2));
    parameter.type = EventParameterTypes[type];
    parameter.label = a.text(3);
    if (a.has(4)) {
        parameter.value = a.text(4);
        if (parameter.type == 'i')
            parameter.value = std::to_string(a.integer(4));
        else if (parameter.type == 'd')
            parameter.value = std::to_string(a.number(4));
        else if (parameter.type == 'b' && parameter.value != "on" && parameter.value != "off")
            return "a boolean parameter's value is on or off: " + frameset::quoted(parameter.value);
    }
    for (std::size_t i = 5; a.has(i); ++i) {
        const int flag = word_index(a.text(i), {"optional", "inactive"});
        if (flag < 0)
            return not_one_of("parameter flag (optional, inactive)", a.text(i));
        (flag == 0 ? parameter.optional : parameter.active) = flag == 0;
    }
    std::size_t defined = 0;
    for (const auto& [event, known] : events.parameters) {
        if (event != a.text(0))
            continue;
        if (known.name == parameter.name)
            return "event " + frameset::quoted(event) + " has a parameter " + frameset::quoted(known.name) + " already";
        ++defined;
    }
    if (defined == MostEventParameters)
        return "an event has at most " + std::to_string(MostEventParameters) + " parameters";
    events.parameters.emplace_back(a.text(0), parameter);
    return std::string();
}

std::string read_event_options(Scenario& s, Args a)
{
    EventParametersScenario& events = s.part<EventParametersScenario>();
    for (auto& [event, parameter] : events.parameters) {
        if (event != a.text(0) || parameter.name != a.text(1))
            continue;
        if (parameter.type != 'o')
            return "parameter " + frameset::quoted(parameter.name) + " of event " + frameset::quoted(event) +
                   " is no option";
        if (a.size() - 2 > MostEventOptions)
            return "a parameter has at most " + std::to_string(MostEventOptions) + " options";
        parameter.options.clear();
        for (std::size_t i = 2; i < a.size(); ++i)
            parameter.options.push_back(a.text(i));
        return std::string();
    }
    return "no event-parameter line before names parameter " + frameset::quoted(a.text(1)) + " of event " +
           frameset::quoted(a.text(0));
}

const ScenarioSettings eventParametersScenarioSettings = {
    {"event-parameter", "w w w w w? w? w?", false, nullptr,
     [](Scenario& s, Args a, int) { return read_event_parameter(s, a); }},
    {"event-options", "w w W", false, nullptr, [](Scenario& s, Args a, int) { return read_event_options(s, a); }},
    {"event-help", "w w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<EventParametersScenario>().helps.push_back({a.text(0), a.text(1), a.text(2)});
         return std::string();
     }},
};

// Steps run by name: this one comes before the steps that make events
// ("wedm-event-sets", "wedm-machine-control", and the host's later ones).
const HostSetupSteps eventParametersSetupSteps = {
    {SetupMoment::Builder, "event definitions",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         const EventParametersScenario& events = scenario.part<EventParametersScenario>();
         for (const auto& [event, parameter] : events.parameters)
             artisan::define_event_parameter(event, parameter);
         for (const EventParametersScenario::Help& help : events.helps)
             artisan::define_event_help(help.event, help.text, help.label);
     }},
};

} // namespace

} // namespace hostprogram
