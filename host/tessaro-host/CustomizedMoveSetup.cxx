// Customised move pages in the host program: the move command's root
// container on an operation (its tool, where the tool stands before the new
// move, the operation's machine coordinate system) and what the move
// builders "CAM.MoveCollection" makes declare (parameters and item codes).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/Ude.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Operation.hxx"
#include "machina/OperationMsys.hxx"
#include "machina/ToolPath.hxx"

namespace hostprogram {

namespace {

constexpr const char* MoveCommandBuilder = "Velkor::CamBuilder::SubopMoveBuilder";

// What the customised move settings declare (Scenario::part).
struct CustomizedMoveScenario {
    struct Parameter {
        char type;
        std::string name;
        std::string label;
        std::string value;
        bool optional = false;
        bool active = true;
        std::vector<std::string> options;
    };
    bool root = false;
    std::string tool;
    bool hasBefore = false;
    double before[6] = {};
    bool hasMsys = false;
    double msys[9] = {};
    std::vector<int> items;
    std::vector<Parameter> parameters;
};

CustomizedMoveScenario& customized_move_of(Scenario& scenario) { return scenario.part<CustomizedMoveScenario>(); }

const char MoveParameterTypes[] = "idspvoblg";

std::string store_move_parameter(CustomizedMoveScenario& s, Args a)
{
    const int type = word_index(a.text(0), {"integer", "double", "string", "point", "vector", "option", "boolean",
                                            "label", "group"});
    if (type < 0)
        return not_one_of("a parameter type", a.text(0));
    if (a.text(2).size() > 200)
        return "label longer than 200 bytes";
    // The value is read here, so that the set-up converts only numbers that fit.
    if (a.has(3) && MoveParameterTypes[type] == 'i')
        a.integer(3);
    if (a.has(3) && MoveParameterTypes[type] == 'd')
        a.number(3);
    s.parameters.push_back({MoveParameterTypes[type], a.text(1), a.text(2), a.has(3) ? a.text(3) : "", false, true, {}});
    return {};
}

CustomizedMoveScenario::Parameter* move_parameter_named(CustomizedMoveScenario& s, const std::string& name)
{
    auto found = std::find_if(s.parameters.begin(), s.parameters.end(),
                              [&](const CustomizedMoveScenario::Parameter& p) { return p.name == name; });
    return found == s.parameters.end() ? nullptr : &*found;
}

void declare_move(Velkor::CamBuilder::MoveBuilder* builder, const CustomizedMoveScenario& scenario)
{
    builder->SetDialogItemCodes(scenario.items);
    for (const CustomizedMoveScenario::Parameter& declared : scenario.parameters) {
        Velkor::CamBuilder::UdeParameter* parameter =
            builder->AddParameter(declared.name.c_str(), declared.label.c_str(), declared.type);
        parameter->SetOptional(declared.optional);
        parameter->SetActive(declared.active);
        parameter->SetOptions(declared.options);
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
    if (!Velkor::OM::registry::is_a(builder, MoveCommandBuilder))
        return;
    artisan::declare_move_builders([scenario](Velkor::CamBuilder::MoveBuilder* made) { declare_move(made, scenario); });
    if (!scenario.root)
        return;
    auto* container = host.make<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
    auto* operation = host.make<Velkor::OPR>("Velkor::OPR");
    container->SetOperation(operation);
    if (!scenario.tool.empty()) {
        auto* tool = host.make<Velkor::CUTTER>("Velkor::CUTTER");
        tool->SetName(scenario.tool.c_str());
        container->SetTool(tool);
    }
    if (scenario.hasBefore) {
        container->AddSubop("PREVIOUS");
        Velkor::CEVENT_motion_s motion{};
        std::copy(scenario.before, scenario.before + 3, motion.endPoint);
        std::copy(scenario.before + 3, scenario.before + 6, motion.endAxis);
        container->AddMotion(motion);
    }
    container->SetCurrentSubop(container->AddSubop("MOVE"));
    if (scenario.hasMsys) {
        const double* x = scenario.msys + 3;
        const double* z = scenario.msys + 6;
        const double rows[9] = {x[0], x[1], x[2], z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2],
                                z[0] * x[1] - z[1] * x[0], z[0], z[1], z[2]};
        machina::set_msys(operation, scenario.msys, rows);
    }
    static_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder)->SetUp(container, nullptr);
}

void copy_numbers(Args a, double* out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] = a.number(i);
}

const ScenarioSettings customizedMoveSettings = {
    {"move-root", "", true, MoveCommandBuilder,
     [](Scenario& s, Args, int) {
         customized_move_of(s).root = true;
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
         for (std::size_t i = 0; i < a.size(); ++i)
             customized_move_of(s).items.push_back(a.integer(i));
         return std::string();
     }},
    {"move-parameter", "w w w t?", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) { return store_move_parameter(customized_move_of(s), a); }},
    {"move-optional", "w b", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         CustomizedMoveScenario::Parameter* parameter = move_parameter_named(customized_move_of(s), a.text(0));
         if (!parameter)
             return "no move-parameter " + quoted(a.text(0)) + " before it";
         parameter->optional = true;
         parameter->active = a.flag(1);
         return std::string();
     }},
    {"move-options", "w W", false, MoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         CustomizedMoveScenario::Parameter* parameter = move_parameter_named(customized_move_of(s), a.text(0));
         if (!parameter)
             return "no move-parameter " + quoted(a.text(0)) + " before it";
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

const HostSetupSteps customizedMoveSetupSteps = {
    {SetupMoment::Builder, "customized-move",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_customized_move(host, builder, scenario.part<CustomizedMoveScenario>());
     }},
};

} // namespace

} // namespace hostprogram
