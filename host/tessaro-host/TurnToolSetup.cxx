// The host state of the turn tool dialog that a scenario declares: the
// spindle groups of the setup (nested as declared) and the group the tool
// is assigned to, and the tool's insert, holder and angles in its builder;
// the form tool's initial edge and nose segments; the turn, thread, groove
// and form tools' families.
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/FormToolBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "framecalc/Csys.hxx"
#include "kernos/Registry.hxx"
#include "machina/SpindleGroups.hxx"
#include "machina/Turning.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// Lines about spindle groups, tools and form edges are checked on reading and kept in a
// TurnToolScenario, which a single set-up step then turns into host state. That step makes the
// groups first, then assigns the tool to one of them, and only then fills the builder, narrowing
// from any turning tool to the form tool or the turn tool. Groups are named by strings throughout,
// and the reading side makes sure that each name used was declared earlier, so set-up can look
// names up without checking them again. Most other values are plain pairs of property name and
// number written through SetProperty.
constexpr const char* TurningToolBuilderClass = "Velkor::CamBuilder::TurningToolBuilder";
constexpr const char* TurnToolBuilderClass = "Velkor::CamBuilder::TurnToolBuilder";
constexpr const char* ThreadToolBuilderClass = "Velkor::CamBuilder::ThreadToolBuilder";
constexpr const char* GrooveToolBuilderClass = "Velkor::CamBuilder::GrooveToolBuilder";
constexpr const char* FormToolBuilderClass = "Velkor::CamBuilder::FormToolBuilder";
// The refusal in store_group writes this number out as 20, so the two have to be changed together.
constexpr std::size_t MaximumSpindleGroups = 20;
// Bounds both the number of segments and the limit a scenario may set. The messages of both
// settings write out 100 by hand and must follow a change here.
constexpr int MaximumFormSegments = 100;

// What the turn tool settings declare (Scenario::part).
struct TurnToolScenario {
    struct Group {
        std::string name;
        std::string parent; // "" for the geometry view's root
    };
    // In order of declaration, which puts a parent before its children. Set-up depends on this
    // when it makes the groups in one pass.
    std::vector<Group> groups;
    std::optional<std::string> toolGroup;
    // Shared by the insert, holder and measurement settings of the different tool kinds. The
    // property name goes to the builder unchanged.
    std::vector<std::pair<std::string, int>> choices; // builder property, value
    std::optional<std::pair<bool, bool>> holder;      // use, lock
    std::optional<std::array<double, 3>> angles;      // holder, orient, nose
    std::optional<std::pair<double, double>> initialEdge; // angle, edge length
    std::vector<std::array<double, 3>> segments;          // nose radius, nose angle, edge length
    std::optional<int> segmentLimit;
};

TurnToolScenario& turn_of(Scenario& scenario) { return scenario.part<TurnToolScenario>(); }

// Compares whole names exactly, capitals included. Parents and the tool's own group are both
// checked with it.
bool declared(const TurnToolScenario& s, const std::string& name)
{
    for (const TurnToolScenario::Group& group : s.groups)
        if (group.name == name)
            return true;
    return false;
}

// Accepts a group only if there is room, its name is new and its parent is known. These three
// checks are what lets set-up build the tree in one pass.
std::string store_group(TurnToolScenario& s, Args a)
{
    if (s.groups.size() >= MaximumSpindleGroups)
        return "a setup here has at most 20 spindle groups";
    // Names are the keys of the map at set-up, so a second group of the same name would take the
    // place of the first there.
    if (declared(s, a.text(0)))
        return "a spindle group of that name is declared already: " + a.text(0);
    const std::string parent = a.has(1) ? a.text(1) : "";
    // The new group is not in the list yet, so it cannot name itself as parent. Since a parent
    // must stand above its child, no cycle can be declared.
    if (!parent.empty() && !declared(s, parent))
        return "the parent is not a spindle group declared above: " + parent;
    s.groups.push_back({a.text(0), parent});
    return {};
}

// A value of the builder within [lowest, highest].
std::string store_choice(TurnToolScenario& s, const char* property, Args a, std::size_t at, int lowest, int highest,
                         const char* what)
{
    // Both ends are allowed. For an insert shape of 18 the message reads "an insert shape is 0 to
    // 17: 18".
    if (a.integer(at) < lowest || a.integer(at) > highest)
        return std::string(what) + " is " + std::to_string(lowest) + " to " + std::to_string(highest) + ": " +
               a.text(at);
    s.choices.emplace_back(property, a.integer(at));
    return {};
}

const ScenarioSettings turnToolScenarioSettings = {
    {"turn-spindle-group", "w w?", false, nullptr, [](Scenario& s, Args a, int) { return store_group(turn_of(s), a); }},
    // `without-builder` for the turning tools alone.
    {"turn-tool-without-builder", "", true, TurningToolBuilderClass,
     [](Scenario& s, Args, int line) { return open_without_builder(s, line); }},
    {"turn-tool-group", "w", true, TurningToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // Refusing an unknown name here means the lookup at set-up finds a group that was really
         // made. The group line must therefore stand above this one in the scenario.
         if (!declared(turn_of(s), a.text(0)))
             return "not a spindle group declared above: " + a.text(0);
         turn_of(s).toolGroup = a.text(0);
         return std::string();
     }},
    {"turn-insert", "i i?", true, TurnToolBuilderClass,
     [](Scenario& s, Args a, int) {
         std::string why = store_choice(turn_of(s), "insert_shape", a, 0, 0, 17, "an insert shape");
         // The position is optional and is looked at only when the shape was accepted, so the
         // first problem is the one reported.
         if (why.empty() && a.has(1))
             why = store_choice(turn_of(s), "insert_position", a, 1, 0, 1, "an insert position");
         return why;
     }},
    {"turn-holder", "i i", true, TurnToolBuilderClass,
     [](Scenario& s, Args a, int) {
         std::string why = store_choice(turn_of(s), "holder_style", a, 0, 0, 21, "a holder style");
         // The hand is read only after the style has passed; otherwise the style's message is
         // returned as it is.
         return why.empty() ? store_choice(turn_of(s), "holder_hand", a, 1, 0, 2, "a hand") : why;
     }},
    {"thread-insert", "i", true, ThreadToolBuilderClass,
     [](Scenario& s, Args a, int) { return store_choice(turn_of(s), "insert_shape", a, 0, 0, 1, "a thread insert shape"); }},
    {"groove-insert", "i", true, GrooveToolBuilderClass,
     [](Scenario& s, Args a, int) { return store_choice(turn_of(s), "insert_shape", a, 0, 0, 3, "a groove insert shape"); }},
    {"groove-holder", "i i", true, GrooveToolBuilderClass,
     [](Scenario& s, Args a, int) {
         std::string why = store_choice(turn_of(s), "holder_style", a, 0, 0, 3, "a groove holder style");
         // Groove tools keep the hand in a property of their own with the values 0 and 1, while
         // turn tools use "holder_hand" with 0 to 2. The style property has the same name for
         // both, but a different range.
         return why.empty() ? store_choice(turn_of(s), "holder_groove_hand", a, 1, 0, 1, "a groove hand") : why;
     }},
    {"turn-measurement", "i", true, TurnToolBuilderClass,
     [](Scenario& s, Args a, int) { return store_choice(turn_of(s), "size_option", a, 0, 0, 2, "a measurement"); }},
    {"turn-holder-use", "b b?", true, TurningToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // The second flag is read only if it is there; a line with one flag stores false for the
         // lock.
         turn_of(s).holder = std::make_pair(a.flag(0), a.has(1) && a.flag(1));
         return std::string();
     }},
    {"form-initial-edge", "n n", true, FormToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // Only the edge length is checked; the angle may have either sign.
         if (a.number(1) < 0.0)
             return std::string("an edge length cannot be negative");
         turn_of(s).initialEdge = std::make_pair(a.number(0), a.number(1));
         return std::string();
     }},
    {"form-segment", "n n n", false, FormToolBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.number(0) < 0.0 || a.number(2) < 0.0)
             return std::string("a nose segment's radius and edge length cannot be negative");
         // Checked before adding, so the hundredth segment is accepted and the next one refused.
         if (turn_of(s).segments.size() >= MaximumFormSegments)
             return std::string("a form tool has at most 100 nose segments");
         turn_of(s).segments.push_back({a.number(0), a.number(1), a.number(2)});
         return std::string();
     }},
    {"form-segment-limit", "i", true, FormToolBuilderClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 1 || a.integer(0) > MaximumFormSegments)
             return std::string("the most nose segments is 1 to 100: ") + a.text(0);
         turn_of(s).segmentLimit = a.integer(0);
         return std::string();
     }},
    {"turn-angles", "n n n", true, TurnToolBuilderClass,
     [](Scenario& s, Args a, int) {
         turn_of(s).angles = std::array<double, 3>{a.number(0), a.number(1), a.number(2)};
         return std::string();
     }},
};

// The n-th group's coordinate system (from 1): at X = 100·n, turned by 90°·n about Z.
Velkor::OM::tag_t spindle_csys(int n)
{
    // acos(-1) is pi, so each step of n adds a quarter turn.
    const double turn = std::acos(-1.0) / 2.0 * n;
    // cos and sin of a quarter turn leave tiny remainders in floating point, about 6e-17 where 0
    // is meant. Rounding gives exact axes, and is right only because each angle is a multiple of
    // 90 degrees; any other angle would be spoilt by it.
    const double c = std::round(std::cos(turn));
    const double s = std::round(std::sin(turn));
    const double origin[3] = {100.0 * n, 0.0, 0.0};
    // Three axes one after the other: X, Y, Z. For n = 1, c is 0 and s is 1, so X points along (0,
    // 1, 0), Y along (-1, 0, 0), and the origin is at (100, 0, 0).
    const double axes[9] = {c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0};
    return framecalc::make_csys(origin, axes);
}

void set_up_form_edges(CB::FormToolBuilder* builder, const TurnToolScenario& scenario)
{
    CB::FormEdgesBuilder* edges = builder->GetFormEdgesBuilder();
    if (scenario.initialEdge) {
        edges->SetProperty("angle", scenario.initialEdge->first);
        edges->SetProperty("edge_length", scenario.initialEdge->second);
    }
    // All segments are added before the limit is set. With five segments and a limit of 3, the
    // five calls are made first and the builder learns of the limit afterwards.
    for (const std::array<double, 3>& segment : scenario.segments)
        edges->AddSegment(segment[0], segment[1], segment[2]);
    if (scenario.segmentLimit)
        edges->SetMaximumNumberOfRows(*scenario.segmentLimit);
}

// The groups and the tool's assignment do not depend on the builder, so they come before the check
// of its class. A scenario can thus declare spindle groups while another kind of builder is open.
void set_up_turn_tool(HostSetup& host, Velkor::OM::Object* builder, const TurnToolScenario& scenario)
{
    std::map<std::string, Velkor::TURN_orient*> groups;
    int n = 0;
    for (const TurnToolScenario::Group& group : scenario.groups) {
        // An empty parent name becomes a null parent, which stands for the root. A named parent is
        // already in the map, because groups are made in the order in which they were declared.
        Velkor::OM::Object* parent = group.parent.empty() ? nullptr : groups[group.parent];
        // The counter goes up before use, so the first group gets the coordinate system for 1 and
        // each later group its own.
        groups[group.name] = machina::make_spindle_group(group.name.c_str(), parent, spindle_csys(++n));
    }
    Velkor::PARAM* param = host.param();
    // The group can only be given to a cutter; for another object the assignment is skipped, but
    // the groups made above remain.
    if (scenario.toolGroup && Velkor::OM::registry::is_a(param, "Velkor::CUTTER"))
        machina::set_spindle_group_of(static_cast<Velkor::CUTTER*>(param), groups[*scenario.toolGroup]);
    // The class common to the tool settings below. The narrower checks for form and turn tools
    // follow only once this one has passed.
    if (!Velkor::OM::registry::is_a(builder, TurningToolBuilderClass))
        return;
    auto* turning = static_cast<CB::TurningToolBuilder*>(builder);
    // Written in scenario order. The insert shape therefore comes before the insert position of
    // the same line.
    for (const auto& [property, value] : scenario.choices)
        turning->SetProperty(property, value);
    if (scenario.holder) {
        turning->SetProperty("holder_use", scenario.holder->first);
        turning->SetProperty("holder_lock", scenario.holder->second);
    }
    if (Velkor::OM::registry::is_a(builder, FormToolBuilderClass))
        set_up_form_edges(static_cast<CB::FormToolBuilder*>(builder), scenario);
    // The angle builders are reached through the turn tool class, so other turning tools skip this
    // part. The array order is holder, orient, nose, as the arguments of "turn-angles" were
    // stored.
    if (scenario.angles && Velkor::OM::registry::is_a(builder, TurnToolBuilderClass)) {
        auto* turn = static_cast<CB::TurnToolBuilder*>(builder);
        turn->GetHolderAngleBuilder()->SetValue((*scenario.angles)[0]);
        turn->GetOrientAngleBuilder()->SetValue((*scenario.angles)[1]);
        turn->GetNoseAngleBuilder()->SetValue((*scenario.angles)[2]);
    }
}

const HostSetupSteps turnToolSetupSteps = {
    {SetupMoment::Builder, "turn-tool",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_turn_tool(host, builder, scenario.part<TurnToolScenario>());
     }},
};

const DialogFamilies turnToolDialogFamilies = {
    {"Velkor::CamUI::TurnTool", TurnToolBuilderClass, TurnToolBuilderClass, true},
    {"Velkor::CamUI::ThreadTool", ThreadToolBuilderClass, ThreadToolBuilderClass, true},
    {"Velkor::CamUI::GrooveTool", GrooveToolBuilderClass, GrooveToolBuilderClass, true},
    {"Velkor::CamUI::FormTool", FormToolBuilderClass, FormToolBuilderClass, true},
};

} // namespace

} // namespace hostprogram
