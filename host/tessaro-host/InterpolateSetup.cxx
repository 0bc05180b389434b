// The host state of the interpolated tool axes that a scenario declares: the
// data points of the interpolation builders of a variable tool axis (vector,
// angles to the part, angles to the drive), what their journalled
// operations refuse, the interpolation processor (rails, validity, the
// status of the axes it computes, default vectors), the operation's drive
// method and tool; the dialog families of the two interpolated tool-axis
// dialogs; and the script actions that type into an on-screen box and play
// steps inside the next dialog the host runs modally.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Play.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "pathcalc/InterpolationDisplay.hxx"

namespace hostprogram {

namespace {

namespace ICB = Velkor::CamBuilder;

// Both class names are used twice, in the type tests on the opened builder and in the dialog
// family table, so a changed spelling must suit both uses.
constexpr const char* InterpolateVectorClass = "Velkor::CamBuilder::InterpolateVector";
constexpr const char* ToolAxisVariableClass = "Velkor::CamBuilder::ToolAxisVariable";
// Rails are counted from 1 but numbered from 0: interpolate-rails accepts up to 10, while the
// highest rail a data point can name is 9.
constexpr int MaximumRails = 10;

// What the interpolation settings declare (Scenario::part).
struct InterpolateScenario {
    // Points for all three builders share one list in scenario order, and set_up_interpolation
    // picks out each builder's own by its number. The vector builder's points carry a vector and a
    // rail, the angle builders' a lead and a tilt.
    struct Point {
        ICB::InterpolateDataPoint data;
        int builder = 0; // 0 the vector builder, 1 the angles to the part, 2 to the drive
    };
    // A refusal knows only its family: vector is true for the vector builder and false for both
    // angle builders together.
    struct Refusal {
        bool vector;
        int operation, code, times;
    };
    // An empty optional means the scenario said nothing, and the matching setter is then not
    // called. This keeps a declared false apart from no declaration at all.
    std::optional<int> driveMethod;
    std::optional<int> axis;
    std::vector<Point> points;
    std::vector<Refusal> refusals;
    std::optional<int> rails;
    std::optional<bool> processor;
    std::optional<bool> driveGeometry;
    std::optional<bool> valid;
    // Has no optional around it: an empty list stands for "not declared".
    std::vector<int> statuses;
    std::optional<std::vector<double>> defaultVector;
    std::optional<int> displayError;
    std::optional<std::vector<double>> tool; // type, diameter, parameters 1005 and 1004
};

// The setting handlers write to this one struct, found by its type; the setup step at the end of
// the chain looks it up by the same type.
InterpolateScenario& interpolate_of(Scenario& scenario) { return scenario.part<InterpolateScenario>(); }

// Reads one data point for either family and stores it only once every check has passed, so a
// rejected line leaves no partial point. The returned text is the problem, empty on success.
std::string store_interpolate_point(Scenario& s, Args a, int builder)
{
    // The index of the first coordinate, with the user/sys word just before it. An
    // interpolate-vector line starts with that word, so coordinates are arguments 1 to 3, the
    // vector 4 to 6 and the rail 7. An interpolate-angle line has the part/drive word in front, so
    // coordinates are 2 to 4, lead 5 and tilt 6.
    const std::size_t first = builder == 0 ? 1 : 2;
    const int kind = word_index(a.text(first - 1), {"user", "sys"});
    if (kind < 0)
        return not_one_of("a kind of data point (user, sys)", a.text(first - 1));
    InterpolateScenario::Point point;
    point.builder = builder;
    ICB::InterpolateDataPoint& data = point.data;
    data.system = kind == 1;
    for (std::size_t k = 0; k < 3; ++k)
        data.point[k] = a.number(first + k);
    if (builder == 0) {
        for (std::size_t k = 0; k < 3; ++k)
            data.vector[k] = a.number(first + 3 + k);
        // Only an exact zero vector is refused, since it has no direction; any other length is
        // stored as given, without normalising.
        if (data.vector[0] == 0.0 && data.vector[1] == 0.0 && data.vector[2] == 0.0)
            return "a tool axis is not the zero vector";
        // A missing rail means rail 0, which passes the range check, so the message below reads
        // the argument only when it is present.
        data.rail = a.has(first + 6) ? a.integer(first + 6) : 0;
        if (data.rail < 0 || data.rail >= MaximumRails)
            return "a rail is 0 to " + std::to_string(MaximumRails - 1) + ": " + a.text(first + 6);
    } else {
        data.lead = a.number(first + 3);
        data.tilt = a.number(first + 4);
    }
    // The parameter along the drive comes from the first coordinate, with 100 units as the full
    // length, and is clamped to 0 to 1: 40 gives 0.4, 250 gives 1 and -5 gives 0.
    data.u = std::min(std::max(data.point[0] / 100.0, 0.0), 1.0);
    s.part<InterpolateScenario>().points.push_back(point);
    return {};
}

// Stores which journalled operation fails, with which code and count. The code cannot be 0, and an
// omitted count is passed on as 0.
std::string store_interpolate_refusal(Scenario& s, Args a)
{
    const int family = word_index(a.text(0), {"vector", "angle"});
    if (family < 0)
        return not_one_of("an interpolation family (vector, angle)", a.text(0));
    if (a.integer(1) < 1 || a.integer(1) > 5 || a.integer(2) == 0)
        return "needs an operation 1 to 5 (add, edit, delete, move up, move down) and a code that is not 0";
    const int times = a.has(3) ? a.integer(3) : 0;
    if (times < 0)
        return "a number of refusals is not negative";
    s.part<InterpolateScenario>().refusals.push_back({family == 0, a.integer(1), a.integer(2), times});
    return {};
}

// The variable tool axis the scenario's builder is or holds, made whole when opened on its own.
ICB::ToolAxisVariable* variable_axis_of(HostSetup& host, Velkor::OM::Object* builder)
{
    // A surface contour builder only holds the axis, so the axis is fetched from it and needs no
    // owner made here. For a builder that is neither class the result is null, which callers must
    // expect.
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::SurfaceContourBuilder"))
        return static_cast<ICB::SurfaceContourBuilder*>(builder)->GetToolAxisVariable();
    if (!Velkor::OM::registry::is_a(builder, ToolAxisVariableClass))
        return nullptr;
    auto* axis = static_cast<ICB::ToolAxisVariable*>(builder);
    // A tool axis opened on its own belongs to an operation all the same.
    if (!axis->GetOwningBuilder()) {
        // The setup owns this builder and deletes it with its other objects. The axis reaches the
        // operation's parameter object through it, so the object is set before the axis is
        // attached.
        auto* owner = host.make<ICB::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
        owner->SetParamObject(host.param());
        axis->SetOwningBuilder(owner);
    }
    return axis;
}

// Applies the declarations to one builder, where which is 0 for vectors, 1 for angles to the part
// and 2 for angles to the drive. Points and refusals are filtered by it; the remaining settings go
// to whichever builder is passed.
void set_up_interpolation(ICB::ToolAxisInterpolate* builder, const InterpolateScenario& scenario, int which)
{
    // Callers hand over the result of a getter unchecked, so a null builder is simply passed over.
    if (!builder)
        return;
    // Points go in before the refusals are set, so a declared refusal of operation 1 (add) cannot
    // meet the scenario's own points.
    for (const InterpolateScenario::Point& point : scenario.points)
        if (point.builder == which)
            builder->AddDataPoint(point.data);
    // Compares family, not builder. An "angle" refusal has vector false, which equals which == 0
    // for 1 and 2 but not for 0, so both angle builders get it and the vector builder does not.
    for (const InterpolateScenario::Refusal& refusal : scenario.refusals)
        if (refusal.vector == (which == 0))
            builder->RefuseOperation(refusal.operation, refusal.code, refusal.times);
    if (scenario.rails)
        builder->SetRails(*scenario.rails);
    if (scenario.processor)
        builder->SetHasProcessor(*scenario.processor);
    if (scenario.driveGeometry)
        builder->SetDriveGeometry(*scenario.driveGeometry);
    if (scenario.valid)
        builder->SetValid(*scenario.valid);
    if (!scenario.statuses.empty())
        builder->SetAxisStatuses(scenario.statuses);
    // The pointer leads to exactly three numbers, because the setting's handler builds the vector
    // that way.
    if (scenario.defaultVector)
        builder->SetDefaultVector(scenario.defaultVector->data());
}

// Expects four values in the order interpolate-tool stores them. For "2 10 1 0.5" the type is 2,
// parameter 1000 gets 10, 1005 gets 1 and 1004 gets 0.5.
void set_up_operation_tool(HostSetup& host, const std::vector<double>& values)
{
    // The tool is attached through an operation, so with any other parameter object the setting
    // has no effect. The test also makes the cast to OPR at the end valid.
    if (!Velkor::OM::registry::is_a(host.param(), "Velkor::OPR"))
        return;
    // Made through the host, so the setup keeps ownership and the operation is only given a
    // pointer.
    auto* tool = host.make<Velkor::CUTTER>("Velkor::CUTTER");
    tool->SetName("TOOL");
    tool->SetType(static_cast<int>(values[0]));
    PARAM_set_double(tool, 1000, values[1]);
    PARAM_set_double(tool, 1005, values[2]);
    PARAM_set_doubles(tool, 1004, 1, &values[3]);
    machina::set_operation_tool(static_cast<Velkor::OPR*>(host.param()), tool);
}

// Works from the operation inwards: drive method and tool on the parameter object first, then the
// axis type, then the interpolation builders.
void set_up_interpolate(HostSetup& host, Velkor::OM::Object* builder, const InterpolateScenario& scenario)
{
    if (scenario.driveMethod)
        contora::set_drive_method(host.param(), *scenario.driveMethod, true);
    if (scenario.displayError)
        pathcalc::script_drive_display_error(*scenario.displayError);
    if (scenario.tool)
        set_up_operation_tool(host, *scenario.tool);
    ICB::ToolAxisVariable* axis = variable_axis_of(host, builder);
    if (axis && scenario.axis)
        axis->SetAxisType(*scenario.axis);
    // The vector builder comes from one of two places: it is the opened builder itself, or it is
    // held by the variable tool axis. In the first case axis is null, so points and refusals for
    // the angle builders go unused.
    ICB::ToolAxisInterpolate* vectors = nullptr;
    if (Velkor::OM::registry::is_a(builder, InterpolateVectorClass)) {
        auto* opened = static_cast<ICB::InterpolateVector*>(builder);
        // A parameter object the builder already has is kept; only a builder without one gets the
        // host's.
        if (!opened->GetParamObject())
            opened->SetParamObject(host.param());
        vectors = opened;
    } else if (axis) {
        vectors = axis->GetInterpolateVectorBuilder();
    }
    set_up_interpolation(vectors, scenario, 0);
    // Both angle builders are set up whichever axis type was chosen, so a dialog that switches
    // between them finds the declared points in each.
    if (axis) {
        set_up_interpolation(axis->GetInterpolateAnglePartBuilder(), scenario, 1);
        set_up_interpolation(axis->GetInterpolateAngleDriveBuilder(), scenario, 2);
    }
}

const ScenarioSettings interpolateScenarioSettings = {
    {"interpolate-drive-method", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Both returns spell out std::string because the lambda's return type is deduced and has
         // to be the same in each; a bare {} would not compile.
         if (a.integer(0) < 0 || a.integer(0) > 1000)
             return std::string("not a drive-method code (0 to 1000): ") + a.text(0);
         interpolate_of(s).driveMethod = a.integer(0);
         return std::string();
     }},
    {"interpolate-axis", "i", true, ToolAxisVariableClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) != 11 && a.integer(0) != 12)
             return std::string("an interpolated angle axis is 11 (to the part) or 12 (to the drive): ") + a.text(0);
         interpolate_of(s).axis = a.integer(0);
         return std::string();
     }},
    {"interpolate-vector", "w n n n n n n i?", false, nullptr,
     [](Scenario& s, Args a, int) { return store_interpolate_point(s, a, 0); }},
    {"interpolate-angle", "w w n n n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int which = word_index(a.text(0), {"part", "drive"});
         if (which < 0)
             return not_one_of("an angle builder (part, drive)", a.text(0));
         // Adding 1 turns part (0) into builder 1 and drive (1) into builder 2, since 0 is the
         // vector builder.
         return store_interpolate_point(s, a, which + 1);
     }},
    {"interpolate-refused", "w i i i?", false, nullptr,
     [](Scenario& s, Args a, int) { return store_interpolate_refusal(s, a); }},
    {"interpolate-rails", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 1 || a.integer(0) > MaximumRails)
             return "a drive has 1 to " + std::to_string(MaximumRails) + " rails: " + a.text(0);
         interpolate_of(s).rails = a.integer(0);
         return std::string();
     }},
    {"interpolate-processor", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         interpolate_of(s).processor = a.flag(0);
         return std::string();
     }},
    {"interpolate-drive-geometry", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         interpolate_of(s).driveGeometry = a.flag(0);
         return std::string();
     }},
    {"interpolate-valid", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         interpolate_of(s).valid = a.flag(0);
         return std::string();
     }},
    {"interpolate-statuses", "I", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Takes as many integers as the line holds and keeps their order.
         for (std::size_t i = 0; i < a.size(); ++i)
             interpolate_of(s).statuses.push_back(a.integer(i));
         return std::string();
     }},
    {"interpolate-default-vector", "n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.number(0) == 0.0 && a.number(1) == 0.0 && a.number(2) == 0.0)
             return std::string("a tool axis is not the zero vector");
         interpolate_of(s).defaultVector = std::vector<double>{a.number(0), a.number(1), a.number(2)};
         return std::string();
     }},
    {"interpolate-display-error", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("an error code is not 0");
         interpolate_of(s).displayError = a.integer(0);
         return std::string();
     }},
    {"interpolate-tool", "i n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.number(1) <= 0.0)
             return std::string("a tool's diameter is above 0: ") + a.text(1);
         // The integer type travels in the list of doubles and is cast back when the tool is made.
         interpolate_of(s).tool = std::vector<double>{static_cast<double>(a.integer(0)), a.number(1), a.number(2),
                                                      a.number(3)};
         return std::string();
     }},
};

// "Interpolate Vector" opens on an interpolate-vector builder, the angle
// dialog on the variable tool-axis builder itself; init gets the builder.
const DialogFamilies interpolateDialogFamilies = {
    {"Velkor::CamUI::ToolAxisInterpolateVector", InterpolateVectorClass, InterpolateVectorClass, false},
    {"Velkor::CamUI::ToolAxisInterpolateAngle", ToolAxisVariableClass, ToolAxisVariableClass, false},
};

// Any single setting from the table above, even interpolate-tool alone, creates the stored part
// and so turns on the whole step.
const HostSetupSteps interpolateSetupSteps = {
    {SetupMoment::Builder, "interpolate",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         // Without a setting of its own the host makes no interpolation builder here,
         // but a tool axis opened on its own always belongs to an operation.
         if (scenario.parts.count(std::type_index(typeid(InterpolateScenario))) ||
             Velkor::OM::registry::is_a(builder, ToolAxisVariableClass))
             set_up_interpolate(host, builder, scenario.part<InterpolateScenario>());
     }},
};

// ---- script actions ----------------------------------------------------------------

// The shown on-screen box (a dialog in the graphics window) owned inside `object` with a number item named `name`.
Velkor::UIFW_gwif_dialog* box_with_item(Velkor::OM::Object* object, const std::string& name, int& item)
{
    // Searches depth first: a child is tested before its own children, and the first match wins.
    // The index is written only on a match, so it means nothing when the result is null.
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(object)) {
        if (Velkor::OM::registry::is_a(child, "Velkor::UIFW_gwif_dialog")) {
            auto* box = static_cast<Velkor::UIFW_gwif_dialog*>(child);
            // Visibility is part of the loop condition, so a hidden box offers no items, yet the
            // objects inside it are still searched. Any kind of label match counts, not just an
            // exact one.
            for (int i = 0; box->is_visible() && i < box->item_count(); ++i)
                if (match_label(name, box->item_label(i)).how != frameset::Naming::None) {
                    item = i;
                    return box;
                }
        }
        if (Velkor::UIFW_gwif_dialog* found = box_with_item(child, name, item))
            return found;
    }
    return nullptr;
}

// Splits the quoted item name from the number after it: "Lead" 12.5 gives the field Lead and the
// single number 12.5, which the play function relies on finding.
std::string read_type_on_screen(const std::string& rest, Action& action)
{
    std::string field;
    std::string after;
    double number = 0.0;
    if (!quoted_word(rest, field, after) || !finite_number(after, number))
        return "type-on-screen needs the quoted item of an on-screen box and a finite number";
    action.field = field;
    action.numbers = {number};
    return {};
}

// Looks for the box when the step is played, not when the script is read, so the box may be opened
// by an earlier step.
std::string play_type_on_screen(frameset::Session& session, const Action& action)
{
    int item = -1;
    Velkor::UIFW_gwif_dialog* box = box_with_item(session.dialog(), action.field, item);
    if (!box)
        return "no on-screen box shows an item " + quoted(action.field);
    if (!frameset::user_enters_floating_item(box, item, action.numbers.at(0)))
        return "the on-screen item " + quoted(action.field) + " takes no input";
    // Lets the session settle after the entry, before the next step runs.
    session.idle();
    return {};
}

// The steps queued for the next dialog the host runs modally, and how they went.
struct NextDialog {
    // May still grow after the batch is handed to the frameset, until the dialog opens.
    std::vector<Action> steps;
    bool played = false;
    std::string problem;
};

// One slot for the whole process, returned by reference so that callers can replace or empty it.
// Null means nothing is queued.
std::shared_ptr<NextDialog>& next_dialog()
{
    static std::shared_ptr<NextDialog> queued;
    return queued;
}

// Parses the inner step straight away, so a mistake in it is reported while the script is read and
// not when the dialog opens.
std::string read_in_next_dialog(const std::string& rest, Action& action)
{
    Action inside;
    if (std::string why = read_action(rest, action.line, inside); !why.empty())
        return "in-next-dialog: " + why;
    // Queued steps run while their own batch is playing, so the two verbs that change the queue
    // are kept out of it.
    if (inside.kind == Action::Registered && (inside.verb == "in-next-dialog" || inside.verb == "end-next-dialog"))
        return "in-next-dialog takes no " + inside.verb;
    // Keeps the text and not the parsed step; playing parses it again.
    action.text = rest;
    return {};
}

std::string play_in_next_dialog(frameset::Session&, const Action& action)
{
    Action inside;
    // The result can be ignored because the same text already passed when the script was read. The
    // line number is handed on so that a failure names the right script line.
    read_action(action.text, action.line, inside);
    std::shared_ptr<NextDialog>& queued = next_dialog();
    // The first step of a batch registers the callback, and later ones join it until it has
    // played. For three in-next-dialog lines in a row, one callback is registered and three steps
    // are stored.
    if (!queued || queued->played) {
        queued = std::make_shared<NextDialog>();
        std::shared_ptr<NextDialog> steps = queued;
        // The callback shares ownership of the batch, so the steps survive even if the slot is
        // emptied or refilled. It reads the list only when the dialog runs, which is why steps
        // appended after this call are included.
        frameset::drive_next_dialog([steps](frameset::Session& sub) {
            // Set before the steps run, so a batch whose first step fails still counts as played
            // and its own problem is reported.
            steps->played = true;
            for (const Action& step : steps->steps)
                if (std::string why = play(sub, step); !why.empty()) {
                    // The first failure ends the batch. It is stored because the callback returns
                    // nothing; end-next-dialog passes it on.
                    steps->problem = "line " + std::to_string(step.line) + ": " + why;
                    return;
                }
        });
    }
    queued->steps.push_back(inside);
    return {};
}

std::string play_end_next_dialog(frameset::Session&, const Action&)
{
    // Moving out of the slot empties it whatever the outcome, so the next in-next-dialog starts a
    // new batch.
    std::shared_ptr<NextDialog> queued = std::move(next_dialog());
    if (!queued)
        return "no steps were queued with in-next-dialog";
    if (!queued->played)
        return "no dialog opened for the steps queued with in-next-dialog";
    return queued->problem.empty() ? std::string() : "in the dialog: " + queued->problem;
}

// Each verb pairs a reader, which checks the line, with a player, which carries it out. In a
// script, the in-next-dialog lines come first, then the step that makes the host open the dialog,
// then end-next-dialog to collect the result.
const ScriptActions interpolateScriptActions = {
    {"type-on-screen", read_type_on_screen, play_type_on_screen},
    {"in-next-dialog", read_in_next_dialog, play_in_next_dialog},
    {"end-next-dialog",
     [](const std::string& rest, Action&) {
         return rest.empty() ? std::string() : std::string("end-next-dialog takes nothing after it");
     },
     play_end_next_dialog},
};

} // namespace

} // namespace hostprogram
