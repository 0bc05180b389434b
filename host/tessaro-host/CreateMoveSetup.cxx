// "Create Move" in the host program: the move types the move command's root
// container offers (scenario `move-root` makes the container), the labels
// of user-defined move types and the operation's own names for move types.
// A scripted "move commit" answer other than 0 makes a page builder's commit
// yield no new move.
#include <map>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopMoveTypes.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

constexpr const char* CreateMoveCommand = "Velkor::CamBuilder::SubopMoveBuilder";
// More codes than any operation offers, yet enough to show a long list.
constexpr std::size_t CreateMoveMostTypes = 400;
constexpr std::size_t CreateMoveLongestLabel = 120;

struct CreateMoveScenario {
    bool offers = false;
    std::vector<int> types;
    std::map<int, std::string> userLabels;
    std::map<int, std::string> operationNames;
};

CreateMoveScenario& create_move_of(Scenario& scenario) { return scenario.part<CreateMoveScenario>(); }

std::string create_move_label(std::map<int, std::string>& labels, Args a, int lowest, int highest)
{
    const int code = a.integer(0, lowest, highest);
    if (a.text(1).empty() || a.text(1).size() > CreateMoveLongestLabel)
        return "a label of 1 to " + std::to_string(CreateMoveLongestLabel) + " bytes";
    labels[code] = a.text(1);
    return {};
}

void set_up_create_move(Velkor::OM::Object* builder, const CreateMoveScenario& scenario)
{
    if (!Velkor::OM::registry::is_a(builder, CreateMoveCommand))
        return;
    for (const auto& [code, label] : scenario.userLabels)
        artisan::declare_user_move_type(code, label);
    Velkor::CamBuilder::SubopRootContainer* container =
        static_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder)->container();
    if (!container)
        return;
    if (scenario.offers)
        container->SetMoveTypes(scenario.types);
    for (const auto& [code, name] : scenario.operationNames)
        artisan::name_operation_move_type(container->GetOperation(), code, name);
}

const ScenarioSettings createMoveSettings = {
    // Codes are taken as they come (unknown ones too): the dialog decides.
    {"move-types", "I?", true, CreateMoveCommand,
     [](Scenario& s, Args a, int) {
         if (a.size() > CreateMoveMostTypes)
             return "at most " + std::to_string(CreateMoveMostTypes) + " move types";
         CreateMoveScenario& move = create_move_of(s);
         move.offers = true;
         for (std::size_t i = 0; i < a.size(); ++i)
             move.types.push_back(a.integer(i, 0, 99999));
         return std::string();
     }},
    {"move-type-label", "i w", false, CreateMoveCommand,
     [](Scenario& s, Args a, int) { return create_move_label(create_move_of(s).userLabels, a, 1801, 1998); }},
    {"move-type-name", "i w", false, CreateMoveCommand,
     [](Scenario& s, Args a, int) { return create_move_label(create_move_of(s).operationNames, a, 0, 99999); }},
};

const ScenarioAnswerNames createMoveAnswerNames = {"move commit"};

const DialogFamilies createMoveDialogFamilies = {
    {"Velkor::CamUI::CreateSubopMove", CreateMoveCommand, CreateMoveCommand, true},
};

const HostSetupSteps createMoveSetupSteps = {
    {SetupMoment::Host, "create-move",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_create_move(builder, scenario.part<CreateMoveScenario>());
     }},
};

} // namespace

} // namespace hostprogram
