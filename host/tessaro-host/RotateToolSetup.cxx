// The host state of a rotate-tool move that a scenario declares: the kind
// of the root container's tool (turning or solid), its tracking points with
// their offsets and adjust registers, and what a new rotate-tool move
// builder holds.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/MoveBuilder.hxx"
#include "artisan/RotateToolBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"
#include "machina/Turning.hxx"

namespace hostprogram {

namespace {

// The refusal in store_rotate_point spells this number out, so the two have to change together.
constexpr std::size_t RotateToolMostPoints = 20;
constexpr int RotateTurningToolType = 3;
constexpr int RotateSolidToolType = 11;

// What the rotate-tool settings declare (Scenario::part).
struct RotateToolScenario {
    // An absent z stays distinct from a z of 0, and an adjust of -1 means no register was given,
    // since a given one is read with the range 0 to 9999.
    struct Point {
        std::string name;
        double x = 0.0;
        double y = 0.0;
        std::optional<double> z;
        int adjust = -1;
    };
    bool solid = false;
    // Tells a declared turning tool from the default: without it the tool keeps the type it has,
    // though `solid` still goes along with each tracking point.
    bool kindGiven = false;
    std::vector<Point> points;
    bool moveGiven = false;
    artisan::RotateToolMoveValues move;
};

RotateToolScenario& rotate_tool_of(Scenario& scenario) { return scenario.part<RotateToolScenario>(); }

std::string store_rotate_point(RotateToolScenario& s, Args a)
{
    if (s.points.size() >= RotateToolMostPoints)
        return "a tool here has at most 20 tracking points";
    RotateToolScenario::Point point{a.text(0), a.number(1), a.number(2), std::nullopt, -1};
    if (a.has(3))
        point.z = a.number(3);
    // The register is argument 4, behind z at argument 3, so a point that names a register names
    // its z too.
    if (a.has(4))
        point.adjust = a.integer(4, 0, 9999);
    s.points.push_back(point);
    return {};
}

// The words are tracking point, angle, three offsets and register: "1 90 0 0 5 2" gives point 1,
// angle 90, offsets 0, 0, 5 and register 2. Unlike the register, the tracking point may be -1.
std::string store_rotate_move(RotateToolScenario& s, Args a)
{
    s.moveGiven = true;
    s.move.trackingPoint = a.integer(0, -1, 9999);
    s.move.angle = a.number(1);
    for (std::size_t axis = 0; axis < 3; ++axis)
        s.move.offsets[axis] = a.number(2 + axis);
    s.move.adjust = a.integer(5, 0, 9999);
    // The line has no words for the flags, so a declared move turns every one on.
    for (bool& flag : s.move.flags)
        flag = true;
    return {};
}

const ScenarioSettings rotateToolSettings = {
    {"rotate-tool-kind", "w", true, "Velkor::CamBuilder::SubopMoveBuilder",
     [](Scenario& s, Args a, int) {
         const int kind = word_index(a.text(0), {"turning", "solid"});
         if (kind < 0)
             return not_one_of("a tool kind (turning or solid)", a.text(0));
         rotate_tool_of(s).kindGiven = true;
         rotate_tool_of(s).solid = kind == 1;
         return std::string();
     }},
    {"rotate-trackpoint", "w n n n? i?", false, "Velkor::CamBuilder::SubopMoveBuilder",
     [](Scenario& s, Args a, int) { return store_rotate_point(rotate_tool_of(s), a); }},
    {"rotate-move", "i n n n n i", true, "Velkor::CamBuilder::SubopMoveBuilder",
     [](Scenario& s, Args a, int) { return store_rotate_move(rotate_tool_of(s), a); }},
};

// The root container's tool (move-tool names it) gets the kind and the
// tracking points; a new rotate-tool builder the declared values.
void set_up_rotate_tool(Velkor::OM::Object* builder, const RotateToolScenario& scenario)
{
    // Comes before the checks on the builder and its tool, because the declared values are stored
    // apart from both and apply even when either check ends the function.
    if (scenario.moveGiven)
        artisan::set_rotate_tool_move(scenario.move);
    // The cast below is valid only for this class, so any other builder leaves here.
    if (!Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::SubopMoveBuilder"))
        return;
    Velkor::CamBuilder::SubopRootContainer* container =
        static_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder)->container();
    // A missing container and a container without a tool end alike: the kind and the points are
    // dropped without a message.
    Velkor::CUTTER* tool = container ? container->GetTool() : nullptr;
    if (!tool)
        return;
    if (scenario.kindGiven)
        tool->SetType(scenario.solid ? RotateSolidToolType : RotateTurningToolType);
    // Points are added in the order of their lines. A z that was not given is passed as a null
    // pointer rather than as 0, and a given one as a pointer into the scenario's own point.
    for (const RotateToolScenario::Point& point : scenario.points)
        artisan::add_tool_tracking_point(tool, point.name.c_str(), scenario.solid, point.x, point.y,
                                         point.z ? &*point.z : nullptr, point.adjust);
}

const HostSetupSteps rotateToolSetupSteps = {
    {SetupMoment::Host, "rotate-tool",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_rotate_tool(builder, scenario.part<RotateToolScenario>());
     }},
};

} // namespace

} // namespace hostprogram
