// The host state of the tool-path "Divide" dialog that a scenario declares:
// the operation's tool path the command divides, which of its events are no
// motions and the class of its motions, the dividing positions and the divide
// method the command's builder holds; and the dialog's family.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathDivideBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"

namespace hostprogram {

namespace {

constexpr const char* DivideBuilderClass = "Velkor::CamBuilder::ToolPathDivideBuilder";
// Events of one scenario's path, and dividing positions of its builder.
constexpr int DivideSetupMaxEvents = 1000;
constexpr int DivideSetupMaxPositions = 1000;
// The type of an event that does not move the tool.
constexpr int DivideSetupOtherEvent = 700;

// What the divide settings declare (Scenario::part).
struct ToolPathDivideScenario {
    std::optional<int> events;
    std::vector<int> others;
    std::map<int, int> classes; // place, motion class
    std::vector<int> positions;
    std::optional<int> type;
};

ToolPathDivideScenario& divide_of(Scenario& scenario) { return scenario.part<ToolPathDivideScenario>(); }

std::string divide_place_problem(const ToolPathDivideScenario& divide, int place)
{
    if (!divide.events)
        return "divide-path comes first";
    if (place >= *divide.events)
        return "the path has no place " + std::to_string(place) + " (it has " + std::to_string(*divide.events) +
               " events)";
    return {};
}

const ScenarioSettings toolPathDivideScenarioSettings = {
    {"divide-path", "i", true, DivideBuilderClass,
     [](Scenario& s, Args a, int) {
         divide_of(s).events = a.integer(0, 0, DivideSetupMaxEvents);
         return std::string();
     }},
    {"divide-other", "I", false, DivideBuilderClass,
     [](Scenario& s, Args a, int) {
         ToolPathDivideScenario& divide = divide_of(s);
         for (std::size_t i = 0; i < a.size(); ++i) {
             const int place = a.integer(i, 0, DivideSetupMaxEvents - 1);
             if (std::string problem = divide_place_problem(divide, place); !problem.empty())
                 return problem;
             divide.others.push_back(place);
         }
         return std::string();
     }},
    {"divide-motion-class", "i i", false, DivideBuilderClass,
     [](Scenario& s, Args a, int) {
         ToolPathDivideScenario& divide = divide_of(s);
         const int place = a.integer(0, 0, DivideSetupMaxEvents - 1);
         if (std::string problem = divide_place_problem(divide, place); !problem.empty())
             return problem;
         divide.classes[place] = a.integer(1, 0, 99);
         return std::string();
     }},
    {"divide-position", "I", false, DivideBuilderClass,
     [](Scenario& s, Args a, int) {
         ToolPathDivideScenario& divide = divide_of(s);
         for (std::size_t i = 0; i < a.size(); ++i) {
             if (divide.positions.size() >= static_cast<std::size_t>(DivideSetupMaxPositions))
                 return "at most " + std::to_string(DivideSetupMaxPositions) + " dividing positions";
             // A position past the path's end is the builder's to hold.
             divide.positions.push_back(a.integer(i, 0, 1000000));
         }
         return std::string();
     }},
    {"divide-type", "w", true, DivideBuilderClass,
     [](Scenario& s, Args a, int) {
         const int type = word_index(a.text(0), {"time", "distance", "motions"});
         if (type < 0)
             return not_one_of("divide method (time, distance, motions)", a.text(0));
         divide_of(s).type = type;
         return std::string();
     }},
};

bool divide_is_other(const ToolPathDivideScenario& divide, int place)
{
    for (int other : divide.others)
        if (other == place)
            return true;
    return false;
}

// The path: one sub-operation, a line a unit along X per motion.
void set_up_divide_path(HostSetup& host, Velkor::CamBuilder::ToolPathDivideBuilder* builder,
                        const ToolPathDivideScenario& divide)
{
    auto* container = host.make<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
    if (!container)
        return;
    container->AddSubop("DIVIDED");
    for (int place = 0; place < divide.events.value_or(0); ++place) {
        if (divide_is_other(divide, place)) {
            container->AddEvent(DivideSetupOtherEvent);
            continue;
        }
        Velkor::CEVENT_motion_s motion{};
        motion.endPoint[0] = place;
        motion.endAxis[2] = 1.0;
        auto found = divide.classes.find(place);
        motion.kind = found == divide.classes.end() ? Velkor::PATH_LINEAR_MOTION : found->second;
        container->AddMotion(motion);
    }
    builder->SetRootContainer(container);
}

const HostSetupSteps toolPathDivideSetupSteps = {
    {SetupMoment::Builder, "toolpath-divide",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         if (!Velkor::OM::registry::is_a(builder, DivideBuilderClass))
             return;
         const ToolPathDivideScenario& divide = scenario.part<ToolPathDivideScenario>();
         auto* divider = static_cast<Velkor::CamBuilder::ToolPathDivideBuilder*>(builder);
         set_up_divide_path(host, divider, divide);
         divider->SetDivideEvents(divide.positions);
         if (divide.type)
             divider->SetProperty("divide_type", *divide.type);
     }},
};

// The command's dialog opens on its builder with a data object, as the host's command opens it.
const DialogFamilies toolPathDivideDialogFamilies = {
    {"Velkor::CamUI::ToolPathDivide", DivideBuilderClass, DivideBuilderClass, true},
};

} // namespace

} // namespace hostprogram
