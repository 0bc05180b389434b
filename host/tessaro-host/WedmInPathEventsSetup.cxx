// The host state of a wire-EDM custom boundary's in-path events that a
// scenario declares: the operation's number of passes, the events of the
// boundary (that of a boundary dialog, else the first of a wire-EDM
// operation's) with their paths of named events, and whether the host offers
// the events an event set.
#include <algorithm>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/InPathEventBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/WedmGeometry.hxx"

namespace hostprogram {

namespace {

// A boundary of a scenario holds no more events than this, an event no more
// names, and an operation no more passes.
constexpr std::size_t InPathEventsMost = 100;
constexpr std::size_t InPathEventNamesMost = 100;
constexpr int InPathPassesMost = 999;

struct InPathEventLine {
    int pass = 0;
    int method = 0;
    double distance = 0.0;
    std::vector<std::string> names;
};

// What the in-path event settings declare (Scenario::part).
struct InPathEventsScenario {
    std::vector<InPathEventLine> events;
    int passes = 0;
    bool noEventSet = false;
};

InPathEventsScenario& in_path_events_of(Scenario& scenario) { return scenario.part<InPathEventsScenario>(); }

// "A,B,C" as its names; an empty name, or too many, is refused.
std::string read_in_path_names(const std::string& text, std::vector<std::string>& names)
{
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        if (comma == from)
            return "an event name is not empty";
        if (names.size() >= InPathEventNamesMost)
            return "an event has at most " + std::to_string(InPathEventNamesMost) + " names";
        names.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return std::string();
}

const ScenarioSettings wedmInPathEventsSettings = {
    {"wedm-passes", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         in_path_events_of(s).passes = a.integer(0, 1, InPathPassesMost);
         return std::string();
     }},
    {"wedm-event", "w w n w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         InPathEventLine event;
         event.pass = a.text(0) == "all" ? 0 : a.integer(0, 1, InPathPassesMost);
         event.method = word_index(a.text(1), {"point", "start", "end"});
         if (event.method < 0)
             return not_one_of("event method (point, start, end)", a.text(1));
         event.distance = a.number(2);
         if (a.has(3))
             if (std::string problem = read_in_path_names(a.text(3), event.names); !problem.empty())
                 return problem;
         if (in_path_events_of(s).events.size() >= InPathEventsMost)
             return "a boundary holds at most " + std::to_string(InPathEventsMost) + " events";
         in_path_events_of(s).events.push_back(std::move(event));
         return std::string();
     }},
    {"wedm-event-set", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         const int offered = word_index(a.text(0), {"offered", "none"});
         if (offered < 0)
             return not_one_of("event set (offered, none)", a.text(0));
         in_path_events_of(s).noEventSet = offered == 1;
         return std::string();
     }},
};

Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* in_path_boundary_of(Velkor::OM::Object* builder)
{
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::WedmCustomBoundaryDataBuilder"))
        return static_cast<Velkor::CamBuilder::WedmCustomBoundaryDataBuilder*>(builder);
    if (!Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::WedmOperationBuilder"))
        return nullptr;
    Velkor::CamBuilder::WedmCustomBoundaryDataList* boundaries =
        static_cast<Velkor::CamBuilder::WedmOperationBuilder*>(builder)->GetCustomBoundaryData();
    return boundaries ? boundaries->At(0) : nullptr;
}

void set_up_in_path_events(HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario)
{
    const InPathEventsScenario& declared = scenario.part<InPathEventsScenario>();
    if (declared.passes > 0 && setup.param())
        machina::set_wedm_num_passes(setup.param(), declared.passes);
    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* boundary = in_path_boundary_of(builder);
    if (!boundary)
        return;
    for (const InPathEventLine& event : declared.events)
        artisan::add_in_path_event(boundary, event.pass, event.method, event.distance, event.names);
    if (declared.noEventSet)
        boundary->set_in_path_event_sets_offered(false);
}

const HostSetupSteps wedmInPathEventsSetupSteps = {
    // Named to run after "wedm-operation", which makes the operation's boundaries.
    {SetupMoment::Builder, "wedm-path-events",
     [](HostSetup& setup, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_in_path_events(setup, builder, scenario);
     }},
};

} // namespace

} // namespace hostprogram
