// The host state of tool-path replay and of the motion preview that a
// scenario declares: the operation's sub-operations and tool path, the work
// view, and a machine's kinematic model: the settings, the motion preview's
// family and the step that applies them.
#include <algorithm>
#include <array>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/OperationBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "frameset/Graphics.hxx"
#include "kernos/Registry.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Operation.hxx"
#include "machina/OperationPath.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "simulo/Positional.hxx"

namespace hostprogram {

namespace {

// What the replay and motion preview settings declare (Scenario::part).
struct SimulationScenario {
    // The tool path of the operation's sub-operation root container, and how
    // replay sees it.
    struct PathEvent {
        int type = 0;       // 100 a motion, 612 a tracking-point change, else another event
        int kind = 0;       // of a motion: 0 line, 1 and 2 circle, 5 and 6 helix
        double end[3] = {};
        double axis[3] = {0.0, 0.0, 1.0};
        double center[3] = {};
        double radius = 0.0;
        double revolutions = 0.0;
        double offset[3] = {}; // of a tracking-point change
        bool rapid = false;    // a motion at rapid feed
    };
    struct PathSubop {
        std::string name;
        std::vector<PathEvent> events;
    };
    // New events go to the last entry, so a sub-operation has to be declared before its events.
    // While this list is empty, set_up_simulation builds no container, and the editor, tool,
    // current sub-operation and skip values below have no effect.
    std::vector<PathSubop> pathSubops;
    // The container is the tool-path editor's, which filters path
    // selections; the sub-operations the editor changed.
    std::optional<bool> pathEditor;
    // Matched by name when the container is filled, so two sub-operations of the same name are
    // both marked, and a name listed twice changes nothing.
    std::vector<std::string> editedSubops;
    std::optional<std::string> currentSubop;
    std::optional<std::string> pathTool;
    // Left unset, this is still written to the container, as false.
    std::optional<bool> skipAfterTracking;
    std::optional<double> viewHeight;

    // The kinematic model of the motion preview: its axes and its spindle.
    struct Axis {
        std::string name;
        bool rotary = false;
        // In degrees for a rotary axis, like the limits below; the setup derives the radians from
        // it.
        double initial = 0.0;
        // True when both limits were given. Otherwise lower and upper stay 0 and are placeholders,
        // not a range.
        bool limited = false;
        double lower = 0.0;
        double upper = 0.0;
    };
    std::vector<Axis> axes;
    // The spindle setting fills this and spindleRotation together. The setup tests this one alone
    // to decide whether to touch the spindle.
    std::optional<bool> spindleMovable;
    std::optional<bool> spindleRotation;
};

Velkor::CEVENT_motion_s motion_of(const SimulationScenario::PathEvent& event)
{
    // Value-initialised, so fields not assigned below are zero. A line therefore carries a zero
    // center, radius and revolutions, and an event declared without a tool axis, as arcs are,
    // carries the default (0, 0, 1).
    Velkor::CEVENT_motion_s motion{};
    for (int i = 0; i < 3; ++i) {
        motion.endPoint[i] = event.end[i];
        motion.endAxis[i] = event.axis[i];
        motion.center[i] = event.center[i];
    }
    // Arcs turn about the Z axis.
    motion.arcAxis[2] = 1.0;
    motion.radius = event.radius;
    motion.kind = event.kind;
    motion.revolutions = event.revolutions;
    return motion;
}

// Appends one stored event to the container. No sub-operation is passed, so the caller adds a
// sub-operation's events right after its AddSubop call and before the next one. For a motion, the
// result of AddMotion tells SetRapid which event to flag, and the flag is written for feed motions
// too.
void add_path_event(Velkor::CamBuilder::SubopRootContainer* container, const SimulationScenario::PathEvent& event)
{
    // The settings store the types as the literals 100 and 612, which have to equal these
    // constants for the right branch to be taken.
    if (event.type == Velkor::PATH_MOTION_EVENT)
        container->path()->SetRapid(container->AddMotion(motion_of(event)), event.rapid);
    else if (event.type == Velkor::PATH_TRACKING_EVENT)
        container->AddTrackingChange(event.type, event.offset);
    else
        container->AddEvent(event.type);
}

// The operation's tool path, the view replay runs in, a kinematic model.
void set_up_simulation(HostSetup& host, Velkor::OM::Object* object, const SimulationScenario& scenario)
{
    // Applied before the object's class is looked at, because the view-height setting is not tied
    // to a builder class. It works without a tool path too.
    if (scenario.viewHeight)
        frameset::set_view_height(*scenario.viewHeight);
    if (Velkor::OM::registry::is_a(object, "Velkor::SV_KIM")) {
        auto* model = static_cast<Velkor::SV_KIM*>(object);
        for (const SimulationScenario::Axis& axis : scenario.axes) {
            // A rotary axis at 90 becomes 90 * pi / 180, about 1.5708; a linear axis at 25 stays
            // 25.
            const double radians = axis.rotary ? axis.initial * std::numbers::pi / 180.0 : axis.initial;
            // The axis type is 2 for rotary and 1 for linear. The initial position is passed
            // twice, as declared and as converted above, while the limits are passed only as
            // declared, so in degrees for a rotary axis.
            model->AddAxis({axis.name, axis.rotary ? 2 : 1, axis.limited, axis.lower, axis.upper, axis.initial, radians});
        }
        if (scenario.spindleMovable)
            simulo::set_spindle(*scenario.spindleMovable, scenario.spindleRotation.value_or(true), nullptr, nullptr);
        // A kinematic model takes no tool path, so the container work below is skipped.
        return;
    }
    // The class test also covers the cast to OperationBuilder at the end of this function.
    if (scenario.pathSubops.empty() || !Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::OperationBuilder"))
        return;
    // Decides which class is made below. The pointer has the base type in both cases, so this flag
    // is what later permits the cast to the editor's container.
    const bool editor = scenario.pathEditor.value_or(false);
    auto* container = host.make<Velkor::CamBuilder::SubopRootContainer>(
        editor ? "Velkor::CamBuilder::ToolPathEditorRootContainer" : "Velkor::CamBuilder::SubopRootContainer");
    // Sub-operations and their events are added in the order they were declared, which becomes the
    // order of the path.
    for (const SimulationScenario::PathSubop& subop : scenario.pathSubops) {
        Velkor::Cam::Subop* added = container->AddSubop(subop.name.c_str());
        for (const SimulationScenario::PathEvent& event : subop.events)
            add_path_event(container, event);
        // An unset optional compares unequal to any name, so without a current-subop setting the
        // call is not made.
        if (scenario.currentSubop == subop.name)
            container->SetCurrentSubop(added);
        // The editor flag is tested first because SetEdited belongs to the editor's container, and
        // the cast is valid only if that class was made above.
        if (editor && std::find(scenario.editedSubops.begin(), scenario.editedSubops.end(), subop.name) !=
                          scenario.editedSubops.end())
            static_cast<Velkor::CamBuilder::ToolPathEditorRootContainer*>(container)->SetEdited(added);
    }
    // The operation holds the path and the tool too: the 32-bit replay reads them there.
    Velkor::OPR* operation =
        Velkor::OM::registry::is_a(host.param(), "Velkor::OPR") ? static_cast<Velkor::OPR*>(host.param()) : nullptr;
    // The host's parameter object need not be an operation. In that case the container alone
    // receives the path and the tool.
    if (operation) {
        container->SetOperation(operation);
        machina::set_operation_path(operation, container->path());
    }
    // One cutter object serves both holders, so the container and the operation refer to the same
    // tool.
    if (scenario.pathTool) {
        auto* tool = host.make<Velkor::CUTTER>("Velkor::CUTTER");
        tool->SetName(scenario.pathTool->c_str());
        container->SetTool(tool);
        if (operation)
            machina::set_operation_tool(operation, tool);
    }
    container->SetSkipMotionAfterTrackingChange(scenario.skipAfterTracking.value_or(false));
    // Handed to the builder last, once the sub-operations, the path, the tool and the skip flag
    // are in place.
    static_cast<Velkor::CamBuilder::OperationBuilder*>(object)->SetRootContainer(container);
}

// Returns a reference into the scenario, so what one setting stores is seen by the settings after
// it and by the setup step.
SimulationScenario& simulation_of(Scenario& scenario) { return scenario.part<SimulationScenario>(); }

// An event of the last sub-operation of the tool path.
std::string store_path_event(SimulationScenario& s, const SimulationScenario::PathEvent& event)
{
    // Guards back(), which is undefined on an empty vector. The text returned is the error; an
    // empty string means the event was stored.
    if (s.pathSubops.empty())
        return "no path-subop before it";
    s.pathSubops.back().events.push_back(event);
    return {};
}

// Reads arguments first, first + 1 and first + 2, so the caller has to know that they exist. With
// first = 3 it reads 3, 4 and 5.
void copy_three(Args a, std::size_t first, double out[3])
{
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = a.number(first + i);
}

std::string store_path_line(SimulationScenario& s, Args a, bool rapid)
{
    // A partly given tool axis, 4 or 5 numbers in all, is refused rather than filled up. "0 0 50"
    // keeps the default axis (0, 0, 1); "0 0 50 1 0 0" ends at (0, 0, 50) with the axis (1, 0, 0).
    if (a.size() != 3 && a.size() != 6)
        return "a line needs its end point and, if any, all three components of its tool axis";
    SimulationScenario::PathEvent line;
    line.type = 100;
    line.rapid = rapid;
    copy_three(a, 0, line.end);
    if (a.size() == 6)
        copy_three(a, 3, line.axis);
    return store_path_event(s, line);
}

// Argument 0 is the kind, 1 to 3 the end point, 4 to 6 the center, 7 the radius and 8 the optional
// revolutions. "2 10 0 0 5 0 0 5" is a circular arc to (10, 0, 0) about (5, 0, 0) with radius 5
// and 0 revolutions. The rapid flag keeps its default, false.
std::string store_path_arc(SimulationScenario& s, Args a)
{
    const int kind = a.integer(0);
    if (kind != 1 && kind != 2 && kind != 5 && kind != 6)
        return "not an arc kind (1, 2 circular, 5, 6 helical): " + a.text(0);
    SimulationScenario::PathEvent arc;
    arc.type = 100;
    arc.kind = kind;
    copy_three(a, 1, arc.end);
    copy_three(a, 4, arc.center);
    arc.radius = a.number(7);
    arc.revolutions = a.has(8) ? a.number(8) : 0.0;
    return store_path_event(s, arc);
}

std::string store_axis(SimulationScenario& s, Args a)
{
    if (a.text(1) != "linear" && a.text(1) != "rotary")
        return not_one_of("linear or rotary", a.text(1));
    // Four arguments mean a lower limit without an upper one. Three leave the axis unlimited and
    // five limit it.
    if (a.size() == 4)
        return "an axis's limits are a lower and an upper one";
    // Equal limits pass this test.
    if (a.size() == 5 && a.number(3) > a.number(4))
        return "the lower limit is above the upper one";
    // "B rotary 0 -30 120" gives a limited axis from -30 to 120 degrees that starts at 0; "X
    // linear 0" gives an unlimited one with both limits stored as 0.
    s.axes.push_back({a.text(0), a.text(1) == "rotary", a.number(2), a.size() == 5, a.has(3) ? a.number(3) : 0.0,
                      a.has(4) ? a.number(4) : 0.0});
    return {};
}

constexpr const char* ToolPathBuilder = "Velkor::CamBuilder::OperationBuilder";
constexpr const char* KinematicModel = "Velkor::SV_KIM";

// A handler returns an empty string when it accepts its arguments and the reason otherwise. In
// this table the third field is true on rows that hold a single value and false on rows that
// append to a list.
const ScenarioSettings simulationScenarioSettings = {
    // The tool path that replay shows.
    {"path-subop", "t", false, ToolPathBuilder,
     [](Scenario& s, Args a, int) {
         // Starts a sub-operation without events; the path settings that follow fill it until the
         // next path-subop.
         simulation_of(s).pathSubops.push_back({a.text(0), {}});
         return std::string();
     }},
    {"path-line", "n n n n? n? n?", false, ToolPathBuilder,
     [](Scenario& s, Args a, int) { return store_path_line(simulation_of(s), a, false); }},
    {"path-rapid", "n n n n? n? n?", false, ToolPathBuilder,
     [](Scenario& s, Args a, int) { return store_path_line(simulation_of(s), a, true); }},
    {"path-arc", "i n n n n n n n n?", false, ToolPathBuilder,
     [](Scenario& s, Args a, int) { return store_path_arc(simulation_of(s), a); }},
    {"path-event", "i", false, ToolPathBuilder,
     [](Scenario& s, Args a, int) {
         // A motion needs coordinates and a tracking-point change needs an offset, neither of
         // which fits in this setting's single number. 617 is refused here as well.
         if (a.integer(0) == 100 || a.integer(0) == 612 || a.integer(0) == 617)
             return "event " + a.text(0) + " is a motion or a tracking-point change (path-line, path-tracking)";
         SimulationScenario::PathEvent event;
         event.type = a.integer(0);
         return store_path_event(simulation_of(s), event);
     }},
    {"path-tracking", "n n n", false, ToolPathBuilder,
     [](Scenario& s, Args a, int) {
         SimulationScenario::PathEvent event;
         event.type = 612;
         copy_three(a, 0, event.offset);
         return store_path_event(simulation_of(s), event);
     }},
    {"current-subop", "t", true, ToolPathBuilder,
     [](Scenario& s, Args a, int) {
         // Only sub-operations declared so far are searched, so this setting has to follow the
         // path-subop it names.
         const auto& subops = simulation_of(s).pathSubops;
         const bool known = std::any_of(subops.begin(), subops.end(), [&](const SimulationScenario::PathSubop& subop) {
             return subop.name == a.text(0);
         });
         if (!known)
             return "no path-subop " + quoted(a.text(0)) + " before it";
         simulation_of(s).currentSubop = a.text(0);
         return std::string();
     }},
    // The tool path as the tool-path editor holds it.
    {"path-editor", "b", true, ToolPathBuilder,
     [](Scenario& s, Args a, int) { simulation_of(s).pathEditor = a.flag(0); return std::string(); }},
    {"path-edited", "t", false, ToolPathBuilder,
     [](Scenario& s, Args a, int) {
         SimulationScenario& simulation = simulation_of(s);
         // An editor never declared and one declared off are refused alike, since the edited mark
         // exists only on the editor's container.
         if (!simulation.pathEditor.value_or(false))
             return std::string("no path-editor on before it");
         const auto& subops = simulation.pathSubops;
         const bool known = std::any_of(subops.begin(), subops.end(), [&](const SimulationScenario::PathSubop& subop) {
             return subop.name == a.text(0);
         });
         if (!known)
             return "no path-subop " + quoted(a.text(0)) + " before it";
         simulation.editedSubops.push_back(a.text(0));
         return std::string();
     }},
    {"path-tool", "w", true, ToolPathBuilder,
     [](Scenario& s, Args a, int) { simulation_of(s).pathTool = a.text(0); return std::string(); }},
    {"skip-after-tracking", "b", true, ToolPathBuilder,
     [](Scenario& s, Args a, int) { simulation_of(s).skipAfterTracking = a.flag(0); return std::string(); }},
    {"view-height", "n", true, nullptr,
     [](Scenario& s, Args a, int) { simulation_of(s).viewHeight = a.number(0); return std::string(); }},
    // The kinematic model of the motion preview.
    {"axis", "w w n n? n?", false, KinematicModel,
     [](Scenario& s, Args a, int) { return store_axis(simulation_of(s), a); }},
    {"spindle", "b b", true, KinematicModel,
     [](Scenario& s, Args a, int) {
         simulation_of(s).spindleMovable = a.flag(0);
         simulation_of(s).spindleRotation = a.flag(1);
         return std::string();
     }},
};

// The motion preview moves a machine's kinematic model.
const DialogFamilies simulationDialogFamilies = {
    {"Velkor::CamUI::SimKimPreviewMotion", "Velkor::SV_KIM", "Velkor::SV_KIM", false},
};

// Passes the object and the values collected by the settings to set_up_simulation. With the
// defaults, which hold no axes, spindle, sub-operations or view height, that function changes
// nothing.
const HostSetupSteps simulationSetupSteps = {
    {SetupMoment::Builder, "simulation",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_simulation(host, builder, scenario.part<SimulationScenario>());
     }},
};

} // namespace

} // namespace hostprogram
