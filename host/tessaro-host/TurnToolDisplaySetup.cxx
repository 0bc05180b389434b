// The host state of a turning tool that its preview shows, as a scenario
// declares it: the tool's turning tracking points and its current one, the
// corners of its insert, its holder angle, default tool axis, corner in
// use, the display record's flips, its parameters by index, and the
// checking level the display's assertions report at.
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/ParamValues.hxx"
#include "machina/TurnToolDisplay.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "machina/Turning.hxx"

namespace hostprogram {

namespace {

// Handlers gather the tool's display state in a TurnDisplayScenario, and one host step carries it
// over to the cutter that the host holds as its parameter object. Tracking points become objects
// of their own, made through the host and tied to the tool by tag, while corners, angle, axis and
// record go through setters of the machina library. The writes by bare parameter index come last.
// Limits are checked while the lines are read, so the set-up itself refuses nothing.
constexpr int MostTurnPoints = 30;

// What the turning display settings declare (Scenario::part).
struct TurnDisplayScenario {
    struct Point {
        std::string name;
        // Counts from 1, unlike the radius index it is turned into at set-up.
        int corner = 1;
        int pNumber = 3;
        bool current = false;
        bool left = false;
    };
    std::vector<Point> points;
    // Keyed by corner set number. The map hands the sets to set-up in rising order of number,
    // whatever the order of the lines, while corners inside a set keep the scenario's order.
    std::map<int, std::vector<machina::TurnCorner>> corners;
    std::optional<int> cornerIndex;
    // Kept in degrees as written and turned into radians only when it is given to the tool.
    std::optional<double> holderAngleDegrees;
    std::optional<std::array<double, 3>> toolAxis;
    std::optional<machina::DisplayRecordSettings> record;
    std::vector<std::pair<int, int>> ints;
    std::vector<std::pair<int, double>> doubles;
    std::optional<int> checkingLevel;
};

TurnDisplayScenario& display_of(Scenario& scenario) { return scenario.part<TurnDisplayScenario>(); }

// Makes one object for each declared point, fills in its values, ties it to the tool and notes its
// tag. The tags are collected in scenario order and handed to the tool as one list at the end.
void set_up_points(HostSetup& host, Velkor::CUTTER* tool, const TurnDisplayScenario& scenario)
{
    std::vector<Velkor::OM::tag_t> tags;
    for (const TurnDisplayScenario::Point& declared : scenario.points) {
        auto* point = host.make<Velkor::TURN_TRACKPOINT>("Velkor::TURN_TRACKPOINT");
        Velkor::TurnTrackpointValues values;
        values.name = declared.name;
        // The scenario's corner number starts at 1 and the radius index at 0, so corner 1 gives 0
        // and corner 9 gives 8. The handler's lower limit of 1 keeps the result from going
        // negative.
        values.radiusIndex = declared.corner - 1;
        values.pNumber = declared.pNumber;
        point->SetValues(values);
        point->SetTool(tool);
        tags.push_back(OM_ask_object_tag(point));
        // The tag of this point was pushed just above, so the back of the list is this point's own
        // tag.
        if (declared.current)
            CUTTER_set_current_tracking_point(tool, tags.back());
        if (declared.left)
            machina::set_left_tracking_point(point, true);
    }
    // Without declared points the parameter is not written at all, so the tool keeps the list it
    // has.
    if (!tags.empty())
        PARAM_set_tag_list(tool, 1060, static_cast<int>(tags.size()), tags.data());
}

void set_up_turn_display(HostSetup& host, const TurnDisplayScenario& scenario)
{
    // Comes before the check for a cutter because the level does not belong to a tool: it is set
    // even when the host's object is something else.
    if (scenario.checkingLevel)
        MACH__checking_level = *scenario.checkingLevel;
    Velkor::PARAM* param = host.param();
    // Guards the static_cast below, and ends the set-up quietly for an object that is not a
    // cutter.
    if (!Velkor::OM::registry::is_a(param, "Velkor::CUTTER"))
        return;
    auto* tool = static_cast<Velkor::CUTTER*>(param);
    set_up_points(host, tool, scenario);
    for (const auto& [cornerSet, corners] : scenario.corners)
        for (const machina::TurnCorner& corner : corners)
            machina::add_turn_corner(tool, cornerSet, corner);
    if (scenario.cornerIndex)
        machina::set_current_corner_index(tool, *scenario.cornerIndex);
    // Degrees to radians: 90 becomes about 1.5708.
    if (scenario.holderAngleDegrees)
        machina::set_turn_holder_angle(tool, *scenario.holderAngleDegrees * std::numbers::pi / 180.0);
    if (scenario.toolAxis)
        machina::set_default_tool_axis(tool, *scenario.toolAxis);
    if (scenario.record)
        machina::set_display_record(tool, *scenario.record);
    // Integers and then doubles are written after the named setters, each list in scenario order.
    // An index that appears twice in one list therefore ends with its later value.
    for (const auto& [index, value] : scenario.ints)
        machina::set_param_int(tool, index, value);
    for (const auto& [index, value] : scenario.doubles)
        machina::set_param_doubles(tool, index, {value});
}

// The point is built and checked as a local and joins the list only at the end, so a refused line
// leaves the earlier points unchanged.
std::string store_point(TurnDisplayScenario& s, Args a)
{
    if (s.points.size() >= static_cast<std::size_t>(MostTurnPoints))
        return "a turning tool has at most " + std::to_string(MostTurnPoints) + " tracking points";
    // Filled by position, so the order must follow the fields of Point. "P1 2 3 left" starts as
    // name P1, corner 2, number 3 with both marks off, and the loop below then sets left.
    TurnDisplayScenario::Point point{a.text(0), a.integer(1, 1, 99), a.integer(2), false, false};
    // Marks start at the fourth argument and may come in either order. Giving the same mark twice
    // changes nothing.
    for (std::size_t i = 3; i < a.size(); ++i) {
        const int word = word_index(a.text(i), {"current", "left"});
        if (word < 0)
            return not_one_of("a tracking-point mark (current, left)", a.text(i));
        (word == 0 ? point.current : point.left) = true;
    }
    // Keeps at most one current point in the list. Only a new point that is itself marked needs
    // the search, and the message names the one that already holds the mark.
    if (point.current)
        for (TurnDisplayScenario::Point& other : s.points)
            if (other.current)
                return "the tool already has a current tracking point (" + other.name + ")";
    s.points.push_back(point);
    return {};
}

const ScenarioSettings turnDisplayScenarioSettings = {
    {"turn-display-point", "w i i w? w?", false, nullptr,
     [](Scenario& s, Args a, int) { return store_point(display_of(s), a); }},
    {"turn-display-corner", "i n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         // The lookup creates an empty set for a number not seen before, even if the line is then
         // refused. An empty set adds no corners at set-up.
         std::vector<machina::TurnCorner>& corners = display_of(s).corners[a.integer(0)];
         if (corners.size() >= static_cast<std::size_t>(CUTTER_TURN_MAX_CORNERS))
             return "a corner set has at most " + std::to_string(CUTTER_TURN_MAX_CORNERS) + " corners";
         if (a.number(1) < 0.0)
             return std::string("a corner radius cannot be negative");
         machina::TurnCorner corner;
         corner.radius = a.number(1);
         corner.centre[0] = a.number(2);
         corner.centre[1] = a.number(3);
         corners.push_back(corner);
         return std::string();
     }},
    {"turn-display-corner-index", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The lowest index allowed is -1, not 0, and it is passed to the tool as it stands.
         display_of(s).cornerIndex = a.integer(0, -1);
         return std::string();
     }},
    {"turn-display-holder-angle", "n", true, nullptr,
     [](Scenario& s, Args a, int) {
         display_of(s).holderAngleDegrees = a.number(0);
         return std::string();
     }},
    {"turn-display-axis", "n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         const std::array<double, 3> axis{a.number(0), a.number(1), a.number(2)};
         // Only an axis of length exactly zero is refused. The axis is stored as given, so 0 0 5
         // stays 0 0 5 and is not scaled to unit length here.
         if (std::hypot(axis[0], axis[1], axis[2]) == 0.0)
             return std::string("a tool axis needs a direction");
         display_of(s).toolAxis = axis;
         return std::string();
     }},
    {"turn-display-record", "i i i i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Only the second of the four numbers is limited, to 0 or 1. They fill the record by
         // position.
         display_of(s).record = machina::DisplayRecordSettings{a.integer(0), a.integer(1, 0, 1), a.integer(2),
                                                               a.integer(3)};
         return std::string();
     }},
    {"turn-display-int", "i i", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Parameter indices start at 1, and the value itself has no limit. The double setting
         // below follows the same rule.
         display_of(s).ints.emplace_back(a.integer(0, 1), a.integer(1));
         return std::string();
     }},
    {"turn-display-double", "i n", false, nullptr,
     [](Scenario& s, Args a, int) {
         display_of(s).doubles.emplace_back(a.integer(0, 1), a.number(1));
         return std::string();
     }},
    {"turn-display-checking", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         display_of(s).checkingLevel = a.integer(0, 0);
         return std::string();
     }},
};

// After the tool's type and subtype ("tools"), before the dialog opens.
const HostSetupSteps turnDisplaySetupSteps = {
    {SetupMoment::Host, "turn-display",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         set_up_turn_display(host, scenario.part<TurnDisplayScenario>());
     }},
};

} // namespace

} // namespace hostprogram
