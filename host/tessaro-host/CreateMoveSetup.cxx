// "Create Move" in the host program: the move types the root container of the
// move command (`move-root` makes it) or of an operation builder offers (titles of
// user-defined move types come from `user-move-title`). A scripted "move
// commit" answer other than 0 makes a page builder's commit yield no new move.
// The root container of an inspection operation gets the interface the
// library exports for it, as the host installs it.
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "LibraryFunction.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/MoveBuilder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/SubopApi.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"
#include "pathedit/CamUI_SubopApi.hxx"

namespace hostprogram {

namespace {

constexpr const char* CreateMoveCommand = "Velkor::CamBuilder::SubopMoveBuilder";
constexpr const char* CreateMoveOperationBuilder = "Velkor::CamBuilder::OperationBuilder";
// More codes than any operation offers, yet enough to show a long list.
constexpr std::size_t CreateMoveMostTypes = 400;

struct CreateMoveScenario {
    bool offers = false;
    std::vector<int> types;
    bool inspection = false;
};

CreateMoveScenario& create_move_of(Scenario& scenario) { return scenario.part<CreateMoveScenario>(); }

// The root container of a move command, or of an operation builder (an
// operation dialog whose navigator opens "Create Move" on "Add").
Velkor::CamBuilder::SubopRootContainer* create_move_container(Velkor::OM::Object* builder)
{
    if (Velkor::OM::registry::is_a(builder, CreateMoveCommand))
        return static_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder)->container();
    if (Velkor::OM::registry::is_a(builder, CreateMoveOperationBuilder))
        return static_cast<Velkor::CamBuilder::OperationBuilder*>(builder)->GetRootContainer();
    return nullptr;
}

// The host makes the library's interface as its own `new` would: the
// memory, then the exported constructor; the container only points to it,
// and the set-up deletes it after the dialog.
void install_inspection_api(HostSetup& host, Velkor::CamBuilder::SubopRootContainer* container)
{
    using Api = Velkor::CamUI::InspectionPathSubopApi;
    const auto construct = library_function<void (*)(void*)>("_ZN6Velkor5CamUI22InspectionPathSubopApiC1Ev");
    void* memory = ::operator new(sizeof(Api));
    try {
        construct(memory);
    } catch (...) {
        ::operator delete(memory);
        throw;
    }
    Velkor::CamBuilder::ISubopApi* api = static_cast<Api*>(memory);
    host.keep(std::shared_ptr<Velkor::CamBuilder::ISubopApi>(api));
    container->SetApi(api);
}

void set_up_create_move(HostSetup& host, Velkor::OM::Object* builder, const CreateMoveScenario& scenario)
{
    Velkor::CamBuilder::SubopRootContainer* container = create_move_container(builder);
    if (container && scenario.offers)
        container->SetMoveTypes(scenario.types);
    if (container && scenario.inspection)
        install_inspection_api(host, container);
}

const ScenarioSettings createMoveSettings = {
    // Codes are taken as they come (unknown ones too): the dialog decides.
    {"move-types", "I?", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.size() > CreateMoveMostTypes)
             return "at most " + std::to_string(CreateMoveMostTypes) + " move types";
         CreateMoveScenario& move = create_move_of(s);
         move.offers = true;
         for (std::size_t i = 0; i < a.size(); ++i)
             move.types.push_back(a.integer(i, 0, 99999));
         return std::string();
     }},
    {"inspection-operation", "", true, nullptr,
     [](Scenario& s, Args, int) {
         create_move_of(s).inspection = true;
         return std::string();
     }},
};

const ScenarioAnswerNames createMoveAnswerNames = {"move commit"};

const DialogFamilies createMoveDialogFamilies = {
    {"Velkor::CamUI::CreateSubopMove", CreateMoveCommand, CreateMoveCommand, true},
};

// Last, when the container stands, whichever set-up made it.
const HostSetupSteps createMoveSetupSteps = {
    {SetupMoment::Open, "create-move",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_create_move(host, builder, scenario.part<CreateMoveScenario>());
     }},
};

} // namespace

} // namespace hostprogram
