// Customised move pages in the host program: the move command's root
// container on an operation (its tool, where the tool stands before the new
// move, the operation's machine coordinate system) and what the move
// builders "CAM.MoveCollection" makes declare (parameters and item codes).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/MoveBuilder.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/RoundPointBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/Ude.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Operation.hxx"
#include "machina/OperationMsys.hxx"
#include "machina/ToolPath.hxx"

namespace hostprogram {

namespace {

// Gates set_up_customized_move ahead of its static_cast to SubopMoveBuilder, so this name and that
// cast have to change together.
constexpr const char* MoveCommandBuilder = "Velkor::CamBuilder::SubopMoveBuilder";

// What the customised move settings declare (Scenario::part).
struct CustomizedMoveScenario {
    // One declared parameter. Its value stays text until declare_move converts it by the type
    // letter, so a type added here needs a branch there unless a string value suits it.
    struct Parameter {
        char type;
        std::string name;
        std::string label;
        // Empty when the line gave no value; declare_move then uses 0, 0.0, false or an empty
        // string, depending on the type.
        std::string value;
        bool optional = false;
        bool active = true;
        std::vector<std::string> options;
    };
    // Without it the set-up stops once the move builders' declarations are registered, so the
    // command, tool, move before, coordinate system, extended and operation type settings have no
    // effect.
    bool root = false;
    // What the command does with the root container's current move "MOVE":
    // nothing (a new move with no move before it), a new move after it, or edit it.
    enum class Command { New, After, Edit } command = Command::New;
    // An empty name means the container gets no tool.
    std::string tool;
    bool hasBefore = false;
    // The end point in the first three places, the end axis in the last three.
    double before[6] = {};
    bool hasMsys = false;
    // The origin, then the X direction, then the Z direction; the Y direction is derived from the
    // last two in the set-up.
    double msys[9] = {};
    std::vector<int> items;
    std::vector<Parameter> parameters;
    // What the move pages' own builders hold (artisan/MovePageBuilders.hxx).
    bool extended = false;
    // 0 stands for "not given" and leaves the operation's type alone; the setting accepts only 1
    // and above, so the two cannot be confused.
    int operationType = 0;
    struct Value {
        std::string property;
        char kind; // n a number, p a point, v a direction
        double numbers[3];
    };
    // Kept in the order of the scenario's lines and applied in that order.
    std::vector<Value> values;
    // -1 when not given, which leaves a page's rounding untouched; 0 switches rounding off, and 1
    // to 11 switch it on with that many decimals.
    int rounding = -1;
    enum class Offset { Face, Fixed, None } offset = Offset::Face;
    // Straight up Z unless `move-offset face` gives another normal.
    double faceNormal[3] = {0.0, 0.0, 1.0};
};

CustomizedMoveScenario& customized_move_of(Scenario& scenario) { return scenario.part<CustomizedMoveScenario>(); }

// Runs parallel to the word list in store_move_parameter: the index of the word picks the letter.
// "vector" is word 4 and gives 'v'. A new type needs its word and its letter at the same position.
const char MoveParameterTypes[] = "idspvoblg";

// Checks one `move-parameter` line and appends it. An empty return means it was accepted, other
// text says why it was refused; the append comes last, so a refused line leaves no half-made
// parameter behind.
std::string store_move_parameter(CustomizedMoveScenario& s, Args a)
{
    const int type = word_index(a.text(0), {"integer", "double", "string", "point", "vector", "option", "boolean",
                                            "label", "group"});
    if (type < 0)
        return not_one_of("a parameter type", a.text(0));
    // Counts bytes, not characters, so a label with multi-byte characters reaches the limit
    // sooner.
    if (a.text(2).size() > 200)
        return "label longer than 200 bytes";
    // The value is read here, so that the set-up converts only numbers that fit.
    if (a.has(3) && MoveParameterTypes[type] == 'i')
        a.integer(3);
    if (a.has(3) && MoveParameterTypes[type] == 'd')
        a.number(3);
    // The initialiser follows the field order of Parameter. A parameter starts as required, active
    // and without options; `move-optional` and `move-options` change that on later lines.
    s.parameters.push_back({MoveParameterTypes[type], a.text(1), a.text(2), a.has(3) ? a.text(3) : "", false, true, {}});
    return {};
}

// Finds a parameter declared earlier, or gives null. With duplicate names the first one is found.
// The pointer goes into the vector, so it must not be kept past the next `move-parameter`, which
// may move the elements.
CustomizedMoveScenario::Parameter* move_parameter_named(CustomizedMoveScenario& s, const std::string& name)
{
    auto found = std::find_if(s.parameters.begin(), s.parameters.end(),
                              [&](const CustomizedMoveScenario::Parameter& p) { return p.name == name; });
    return found == s.parameters.end() ? nullptr : &*found;
}

// The properties a move page builder holds, as `move-value`, `move-point`
// and `move-vector` may set them.
const char* const MovePageNumbers[] = {
    "distance",      "angle",      "moveType",        "moveEnd",     "intent",        "deltaX",  "deltaY",
    "deltaZ",        "xAxis",      "yAxis",           "zAxis",       "aAxis",         "bAxis",   "cAxis",
    "xOutput",       "yOutput",    "zOutput",         "aOutput",     "bOutput",       "cOutput", "arcAxisType",
    "motionEndType", "sweepAngle", "arcExtendMethod", "extendAngle", "extendDistance"};
// The comparison is case-sensitive, so "EndPoint" and "endPoint" are two separate properties and
// both are needed.
const char* const MovePagePoints[] = {"point", "EndPoint", "centerPoint", "endPoint"};
const char* const MovePageVectors[] = {"vector", "arcAxis"};

// The array's length is deduced, so a property added to one of the tables above is accepted
// without a count to adjust.
template <std::size_t N>
bool is_one_of(const std::string& word, const char* const (&words)[N])
{
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Lists the whole table in the message, joined by commas, so the text follows the table when a
// property is added. For MovePageVectors it ends in "(one of vector, arcAxis)".
template <std::size_t N>
std::string not_a_property(const std::string& word, const char* const (&words)[N])
{
    std::string known;
    for (const char* property : words)
        known += (known.empty() ? "" : ", ") + std::string(property);
    return "not a move page property: " + quoted(word) + " (one of " + known + ")";
}

// A value the builder holds keeps its type: a whole number stays one.
void set_held_value(Velkor::CamBuilder::MoveBuilder* builder, const CustomizedMoveScenario::Value& value)
{
    // The builder is asked first because the same values go to every move builder made, whichever
    // properties it has. One that holds nothing under this name is skipped. Otherwise the held
    // type decides how a number is written: 2.6 becomes 3 where an int is held and stays 2.6 where
    // a double is.
    const Velkor::JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(value.property);
    if (std::holds_alternative<std::monostate>(held))
        return;
    // Points and directions are not stored as coordinates: an object is created from the three
    // numbers, and the property receives it as an int.
    if (value.kind == 'p')
        builder->SetProperty(value.property, static_cast<int>(blocks::make_point(value.numbers, 3, true)));
    else if (value.kind == 'v') {
        // Only the direction matters here, so it is anchored at the origin. The numbers are not
        // all zero, because `move-vector` refuses a zero vector.
        const double origin[3] = {0.0, 0.0, 0.0};
        builder->SetProperty(value.property, static_cast<int>(DIRECTION_create(origin, value.numbers)));
    } else if (std::holds_alternative<int>(held))
        builder->SetProperty(value.property, static_cast<int>(std::lround(value.numbers[0])));
    else
        builder->SetProperty(value.property, value.numbers[0]);
}

// Applies what only some page builders have. The dynamic casts sort them out, so a builder that is
// neither rounded nor a move to a point gets just the property values.
void declare_page_builder(Velkor::CamBuilder::MoveBuilder* builder, const CustomizedMoveScenario& scenario)
{
    for (const CustomizedMoveScenario::Value& value : scenario.values)
        set_held_value(builder, value);
    // The init statement keeps the cast result local to this test, and a rounding of -1 skips the
    // block, leaving the builder's own rounding as it was.
    if (auto* rounded = dynamic_cast<Velkor::CamBuilder::RoundedMoveBuilder*>(builder);
        rounded && scenario.rounding >= 0) {
        Velkor::CamBuilder::RoundPointBuilder* rounding = rounded->GetRoundPointBuilder();
        // One number carries both answers: 3 gives rounding on with 3 decimals, 0 gives rounding
        // off with 0 decimals.
        rounding->SetRounding(scenario.rounding > 0);
        rounding->SetDecimals(scenario.rounding);
    }
    auto* toPoint = dynamic_cast<Velkor::CamBuilder::MoveToPointBuilder*>(builder);
    if (!toPoint)
        return;
    // Face and Fixed both count as having offset data. With None the flag is false, yet the offset
    // builder below, if there is one, still receives the face normal through the else branch.
    toPoint->SetHasOffsetData(scenario.offset != CustomizedMoveScenario::Offset::None);
    if (Velkor::CamBuilder::OffsetDataBuilder* offset = toPoint->GetOffsetDataBuilder()) {
        if (scenario.offset == CustomizedMoveScenario::Offset::Fixed)
            offset->SetNoFace();
        else
            offset->SetFaceNormal(scenario.faceNormal);
    }
}

// Called through the callback that set_up_customized_move registers, for the move builders made
// afterwards, so it must work from the scenario alone and not rely on the root container having
// been set up.
void declare_move(Velkor::CamBuilder::MoveBuilder* builder, const CustomizedMoveScenario& scenario)
{
    // A page builder lists its own item codes unless the scenario lists some.
    if (!scenario.items.empty() || builder->item_codes().empty())
        builder->SetDialogItemCodes(scenario.items);
    declare_page_builder(builder, scenario);
    // Parameters are added in the order of their lines; names are not compared, so two lines with
    // one name add two parameters.
    for (const CustomizedMoveScenario::Parameter& declared : scenario.parameters) {
        Velkor::CamBuilder::UdeParameter* parameter =
            builder->AddParameter(declared.name.c_str(), declared.label.c_str(), declared.type);
        parameter->SetOptional(declared.optional);
        parameter->SetActive(declared.active);
        parameter->SetOptions(declared.options);
        // The number conversions rely on store_move_parameter having read the text already. For a
        // boolean only the exact word "on" is true; "yes", "1" and an empty value are false. The
        // remaining types, points and vectors among them, hand over their text unchanged.
        if (declared.type == 'i')
            parameter->SetIntegerValue(declared.value.empty() ? 0 : std::stoi(declared.value));
        else if (declared.type == 'd')
            parameter->SetDoubleValue(declared.value.empty() ? 0.0 : std::stod(declared.value));
        else if (declared.type == 'b')
            parameter->SetBooleanValue(declared.value == "on");
        else
            parameter->SetStringValue(declared.value.c_str());
    }
}

// The move command's root container, on an operation, with what the tool
// does before the new move.
void set_up_customized_move(HostSetup& host, Velkor::OM::Object* builder, const CustomizedMoveScenario& scenario)
{
    // The step is handed whatever builder a dialog opens on; other classes leave here, before
    // anything is registered or made.
    if (!Velkor::OM::registry::is_a(builder, MoveCommandBuilder))
        return;
    // Registered ahead of the root test, so declared items, values and parameters reach the move
    // builders even without `move-root`. The lambda holds its own copy of the scenario because it
    // runs after this function has returned.
    artisan::declare_move_builders([scenario](Velkor::CamBuilder::MoveBuilder* made) { declare_move(made, scenario); });
    if (!scenario.root)
        return;
    // The container is filled completely before the command sees it in SetUp further down; keep
    // new container state above that call.
    auto* container = host.make<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
    auto* operation = host.make<Velkor::OPR>("Velkor::OPR");
    container->SetOperation(operation);
    container->SetExtendedSettings(scenario.extended);
    if (scenario.operationType != 0)
        machina::set_operation_type(operation, scenario.operationType);
    if (!scenario.tool.empty()) {
        auto* tool = host.make<Velkor::CUTTER>("Velkor::CUTTER");
        tool->SetName(scenario.tool.c_str());
        container->SetTool(tool);
    }
    // The earlier move has to be added before "MOVE", so that the tool already stands somewhere
    // when the new move begins. With `move-before 1 2 3 0 0 1` its motion ends at (1, 2, 3) with
    // the axis (0, 0, 1).
    if (scenario.hasBefore) {
        container->AddSubop("PREVIOUS");
        // Value-initialised, so the fields of the motion that the scenario does not give are zero.
        Velkor::CEVENT_motion_s motion{};
        std::copy(scenario.before, scenario.before + 3, motion.endPoint);
        std::copy(scenario.before + 3, scenario.before + 6, motion.endAxis);
        container->AddMotion(motion);
    }
    // "MOVE" is added for each command, New included; what differs is only how the command is told
    // about it below.
    container->SetCurrentSubop(container->AddSubop("MOVE"));
    if (scenario.hasMsys) {
        // Places 3 to 5 hold the X direction and 6 to 8 the Z direction; places 0 to 2 are the
        // origin, which is why the array itself can be passed as the origin later.
        const double* x = scenario.msys + 3;
        const double* z = scenario.msys + 6;
        // The rows are X, Y and Z, with Y computed as Z cross X to make a right-handed system: X
        // (1, 0, 0) and Z (0, 0, 1) give Y (0, 1, 0). The lengths pass through as given, so X and
        // Z should be perpendicular unit vectors.
        const double rows[9] = {x[0], x[1], x[2], z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2],
                                z[0] * x[1] - z[1] * x[0], z[0], z[1], z[2]};
        machina::set_msys(operation, scenario.msys, rows);
    }
    // The cast rests on the class test at the top of the function.
    auto* command = static_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder);
    Velkor::Cam::ISubop* move = container->GetCurrentSubop();
    // Only Edit passes the current move, which the command then works on; New and After pass null,
    // so a move is to be created.
    command->SetUp(container, scenario.command == CustomizedMoveScenario::Command::Edit ? move : nullptr);
    // After differs from New only in this reference, which is set once SetUp has given the command
    // its container.
    if (scenario.command == CustomizedMoveScenario::Command::After)
        command->SetInsertionReference(move);
}

// Reads arguments 0 to count - 1, so `out` needs room for `count` numbers and the numbers must
// come first on the line. `move-offset`, which starts with a word, wraps its numbers anew for this
// reason.
void copy_numbers(Args a, double* out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] = a.number(i);
}

// The handlers check and store only; nothing is built until the set-up step runs. An empty string
// accepts the line, other text is the reason for refusing it.
const ScenarioSettings customizedMoveSettings = {
    {"move-root", "", true, MoveCommandBuilder,
     [](Scenario& s, Args, int) {
         customized_move_of(s).root = true;
         return std::string();
     }},
    {"move-command", "w", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         // The words stand in the order of the Command enumerators, because the index is cast
         // straight to one: "after" is 1 and becomes After.
         const int command = word_index(a.text(0), {"new", "after", "edit"});
         if (command < 0)
             return not_one_of("a move command", a.text(0));
         customized_move_of(s).command = static_cast<CustomizedMoveScenario::Command>(command);
         return std::string();
     }},
    {"move-tool", "w", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         customized_move_of(s).tool = a.text(0);
         return std::string();
     }},
    {"move-before", "n n n n n n", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         customized_move_of(s).hasBefore = true;
         copy_numbers(a, customized_move_of(s).before, 6);
         return std::string();
     }},
    {"move-msys", "n n n n n n n n n", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         customized_move_of(s).hasMsys = true;
         copy_numbers(a, customized_move_of(s).msys, 9);
         return std::string();
     }},
    {"move-items", "I", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         // If the list stays empty, a page builder that lists its own item codes keeps them.
         for (std::size_t i = 0; i < a.size(); ++i)
             customized_move_of(s).items.push_back(a.integer(i));
         return std::string();
     }},
    {"move-extended", "b", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         customized_move_of(s).extended = a.flag(0);
         return std::string();
     }},
    {"move-operation-type", "i", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         // The lower bound of 1 keeps 0 free to mean that no type was given.
         customized_move_of(s).operationType = a.integer(0, 1, 100000);
         return std::string();
     }},
    {"move-value", "w n", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         // A misspelt name must be refused here: set_held_value silently passes over a property
         // the builder does not hold.
         if (!is_one_of(a.text(0), MovePageNumbers))
             return not_a_property(a.text(0), MovePageNumbers);
         // Only the first number is used for kind 'n'; the zeros fill up the array.
         customized_move_of(s).values.push_back({a.text(0), 'n', {a.number(1), 0.0, 0.0}});
         return std::string();
     }},
    {"move-point", "w n n n", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         if (!is_one_of(a.text(0), MovePagePoints))
             return not_a_property(a.text(0), MovePagePoints);
         customized_move_of(s).values.push_back({a.text(0), 'p', {a.number(1), a.number(2), a.number(3)}});
         return std::string();
     }},
    {"move-vector", "w n n n", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         if (!is_one_of(a.text(0), MovePageVectors))
             return not_a_property(a.text(0), MovePageVectors);
         const double vector[3] = {a.number(1), a.number(2), a.number(3)};
         // Refused while the line is read, since the set-up later creates a direction from these
         // numbers.
         if (vector[0] == 0.0 && vector[1] == 0.0 && vector[2] == 0.0)
             return std::string("a zero vector has no direction");
         customized_move_of(s).values.push_back({a.text(0), 'v', {vector[0], vector[1], vector[2]}});
         return std::string();
     }},
    {"move-rounding", "i", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         // The range leaves out -1, the mark for "not given", so even `move-rounding 0` counts as
         // an answer and switches rounding off.
         customized_move_of(s).rounding = a.integer(0, 0, 11);
         return std::string();
     }},
    {"move-offset", "w n? n? n?", true, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         CustomizedMoveScenario& move = customized_move_of(s);
         // The same order as the Offset enumerators, as the index is cast to one; "face" must stay
         // 0 for the test below.
         const int kind = word_index(a.text(0), {"face", "fixed", "none"});
         if (kind < 0)
             return not_one_of("an offset", a.text(0));
         move.offset = static_cast<CustomizedMoveScenario::Offset>(kind);
         if (kind != 0)
             return a.has(1) ? std::string("only a face takes a normal") : std::string();
         // Optional arguments fill up from the left, so having the third number means having all
         // three. The default normal therefore applies only when the scenario has no `move-offset`
         // line.
         if (!a.has(3))
             return std::string("a face takes its normal: NX NY NZ");
         // Drops the leading word, so that the three numbers stand at places 0 to 2, where
         // copy_numbers looks for them.
         copy_numbers(ScenarioArguments({a.text(1), a.text(2), a.text(3)}), move.faceNormal, 3);
         if (move.faceNormal[0] == 0.0 && move.faceNormal[1] == 0.0 && move.faceNormal[2] == 0.0)
             return std::string("a zero normal has no direction");
         return std::string();
     }},
    {"move-parameter", "w w w t?", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) { return store_move_parameter(customized_move_of(s), a); }},
    {"move-optional", "w b", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         // The lookup sees only parameters stored so far, so this line has to follow its
         // `move-parameter`.
         CustomizedMoveScenario::Parameter* parameter = move_parameter_named(customized_move_of(s), a.text(0));
         if (!parameter)
             return "no move-parameter " + quoted(a.text(0)) + " before it";
         parameter->optional = true;
         // The flag sets the active state, not whether the parameter is optional: `off` gives an
         // optional parameter that is switched off.
         parameter->active = a.flag(1);
         return std::string();
     }},
    {"move-options", "w W", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         CustomizedMoveScenario::Parameter* parameter = move_parameter_named(customized_move_of(s), a.text(0));
         if (!parameter)
             return "no move-parameter " + quoted(a.text(0)) + " before it";
         // Starts at 1 because word 0 is the parameter's name. A second line for the same
         // parameter adds to its options instead of replacing them.
         for (std::size_t i = 1; i < a.size(); ++i)
             parameter->options.push_back(a.text(i));
         return std::string();
     }},
};

const ScenarioAnswerNames customizedMoveAnswerNames = {"move collection"};

// A customised move page opens on a move command, as every move page does.
const DialogFamilies customizedMoveDialogFamilies = {
    {"Velkor::CamUI::CustomizedMove", MoveCommandBuilder, MoveCommandBuilder, true},
};

// Runs at the Builder moment, so the root container stands by the time the "create-move" step, at
// the Open moment, asks the command for it.
const HostSetupSteps customizedMoveSetupSteps = {
    {SetupMoment::Builder, "customized-move",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_customized_move(host, builder, scenario.part<CustomizedMoveScenario>());
     }},
};

} // namespace

} // namespace hostprogram
