/*
 * Drives a simulation from a control panel: the builder owns a simulation manager, passes play and
 * step requests on to it, and logs what it was asked. Journal handlers, registered during static
 * initialisation, turn operation numbers into calls on the builder or make a new one through the
 * factory. The manager can be deleted and made again during the builder's life; the kinematic
 * model, the current time and the driver variables are carried over to the new one.
 */
#include "artisan/IsvControlPanelBuilder.hxx"

#include <vector>

#include "artisan/SimDebugBuilder.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"
#include "standin/Standin.hxx"
#include <functional>
#include <optional>
#include <string>

namespace Velkor::CamBuilder {

namespace {

const int isvControlPanelBuilderClass = OM::registry::add_host_class_of<IsvControlPanelBuilder>(
    "Velkor::CamBuilder::IsvControlPanelBuilder", "Velkor::JAX_BUILDER");

// Fetches the builder from the arguments before the operation runs, so each `apply` can rely on a
// non-null builder. Without one the answer is 1 and nothing is changed; otherwise the answer is
// whatever `apply` returns.
template <class Apply>
void install_control_panel_operation(int number, Apply apply)
{
    scribe::set_default_handler("SIM.IsvControlPanelBuilder", number, [apply](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<IsvControlPanelBuilder>(arguments, isvControlPanelBuilderClass);
        return builder ? apply(builder, arguments) : 1;
    });
}

const int isvControlPanelJournal = [] {
    scribe::set_default_handler("SIM.IsvControlPanelBuilder", 20, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<IsvControlPanelBuilder>(arguments, isvControlPanelBuilderClass);
        const int* line = scribe::argument<int>(arguments, 1);
        if (!builder || !line)
            return 1;
        // The journal carries a program line; GetTime turns it into the time that the builder
        // works with.
        builder->JumpToTime(Velkor::Sim::Details::GetTime(*line));
        return 0;
    });
    install_control_panel_operation(1, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>& a) {
        const int* type = scribe::argument<int>(a, 1);
        // The comma expression makes the call and then answers 0; a missing argument answers 1 and
        // leaves the builder alone. The other operations with a value follow the same pattern.
        return type ? (b->SetDriverType(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType{*type}), 0) : 1;
    });
    // Rebuilds the manager with the builder's present visualization type, which is how a type
    // chosen by operation 1 reaches a manager. Deleting comes first because it saves the model and
    // time that the creation then puts back.
    install_control_panel_operation(2, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>&) {
        b->DeleteSimManager();
        b->CreateSimManager(b->GetVisualizationType());
        return 0;
    });
    install_control_panel_operation(3, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>& a) {
        const int* speed = scribe::argument<int>(a, 1);
        return speed ? (b->UpdateAnimationSpeed(*speed), 0) : 1;
    });
    install_control_panel_operation(4, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>&) {
        b->NcReset();
        return 0;
    });
    install_control_panel_operation(5, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>&) {
        b->NcPartReset();
        return 0;
    });
    install_control_panel_operation(6, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>&) {
        b->NcFastReset();
        return 0;
    });
    install_control_panel_operation(21, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>& a) {
        const bool* show = scribe::argument<bool>(a, 1);
        // Passes on ShowIpw's own answer, so a refused display reaches the journal as -3, not as
        // 0.
        return show ? b->ShowIpw(*show) : 1;
    });
    install_control_panel_operation(22, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>& a) {
        const bool* show = scribe::argument<bool>(a, 1);
        return show ? (b->ShowToolPath(*show), 0) : 1;
    });
    install_control_panel_operation(23, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>& a) {
        const int* code = scribe::argument<int>(a, 1);
        // Folds the code into a choice by its remainder: 2 stays 2, 3 becomes 0 and 4 becomes 1.
        return code ? (b->UpdateSingleStep(*code % 3), 0) : 1;
    });
    install_control_panel_operation(24, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>&) {
        b->ApplySimulationOptions();
        return 0;
    });
    install_control_panel_operation(25, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>& a) {
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(a, 1);
        // Both the argument and the address it holds must be there before the tag is written. The
        // getter makes the options builder on the first request, so this operation can create an
        // object.
        if (!out || !*out)
            return 1;
        **out = OM_ask_object_tag(b->GetSimulationOptionsBuilder());
        return 0;
    });
    install_control_panel_operation(26, [](IsvControlPanelBuilder* b, std::vector<JAM::Argument>& a) {
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(a, 1);
        if (!out || !*out)
            return 1;
        **out = OM_ask_object_tag(b->GetDebugBuilder());
        return 0;
    });
    // "SIM.KinematicConfigurator" makes the builder in simulation debugging: 50 of operations (part,
    // type, count, each operation's tag, tag_t* answer), 51 of an NC program file (part, type, file
    // name, tag_t* answer).
    scribe::set_default_handler("SIM.KinematicConfigurator", 50, [](std::vector<JAM::Argument>& a) {
        const OM::tag_t* part = scribe::argument<OM::tag_t>(a, 0);
        const int* type = scribe::argument<int>(a, 1);
        const int* count = scribe::argument<int>(a, 2);
        if (!part || !type || !count || *count < 0)
            return 1;
        std::vector<OM::tag_t> operations;
        // The operation tags start at argument 3 and the answer's address follows the last of
        // them: with a count of 2 the tags are arguments 3 and 4 and the address is 5. Everything
        // is checked before the factory is called, so a refused call leaves no builder behind.
        for (std::size_t at = 3; at < 3 + static_cast<std::size_t>(*count); ++at) {
            const OM::tag_t* operation = scribe::argument<OM::tag_t>(a, at);
            if (!operation)
                return 1;
            operations.push_back(*operation);
        }
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 3 + operations.size());
        if (!out || !*out)
            return 1;
        **out = OM_ask_object_tag(
            IsvControlPanelBuilderFactory::Create(*part, *type, *count, operations.data(), 0, nullptr));
        return 0;
    });
    // The file's run kind is the configurator's business: the stand-in makes a machining run.
    scribe::set_default_handler("SIM.KinematicConfigurator", 51, [](std::vector<JAM::Argument>& a) {
        const OM::tag_t* part = scribe::argument<OM::tag_t>(a, 0);
        const int* type = scribe::argument<int>(a, 1);
        const char* file = scribe::text_argument(a, 2);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 3);
        if (!part || !type || !file || !out || !*out)
            return 1;
        **out = OM_ask_object_tag(IsvControlPanelBuilderFactory::Create(*part, *type, 0, nullptr, 0, file));
        return 0;
    });
    return 0;
}();

} // namespace

// The two helper builders came from host_create and go through OM_delete_object. The manager is
// detached from the driver variables before it is deleted; the variables themselves are released
// with the members, after this body.
IsvControlPanelBuilder::~IsvControlPanelBuilder()
{
    if (m_optionsBuilder)
        OM_delete_object(m_optionsBuilder);
    if (m_debugBuilder)
        OM_delete_object(m_debugBuilder);
    if (m_manager) {
        simulo::set_zep_object(m_manager, nullptr);
        delete m_manager;
    }
}

bool IsvControlPanelBuilder::GetStatusItemFlag(StatusRow row) const
{
    // A row outside the table answers false instead of reading beyond the array.
    return row >= 0 && row < StatusRowCount && m_statusRows[row];
}

int IsvControlPanelBuilder::ShowIpw(bool show)
{
    // A refusal leaves m_showIpw at its previous value, but the call is recorded either way.
    const int answer = m_ipwRefused ? -3 : 0;
    if (answer == 0)
        m_showIpw = show;
    standin::record("IsvControlPanelBuilder::ShowIpw", standin::args(show), standin::args(answer));
    return answer;
}

void IsvControlPanelBuilder::ShowToolPath(bool show)
{
    standin::record("IsvControlPanelBuilder::ShowToolPath", standin::args(show));
    m_showToolPath = show;
}

void IsvControlPanelBuilder::SetSingleStep(int choice)
{
    standin::record("IsvControlPanelBuilder::SetSingleStep", standin::args(choice));
    m_singleStep = choice;
}

// Sets the same field as SetSingleStep; only the recorded name tells which of the two was called.
void IsvControlPanelBuilder::UpdateSingleStep(int choice)
{
    standin::record("IsvControlPanelBuilder::UpdateSingleStep", standin::args(choice));
    m_singleStep = choice;
}

// Made on the first request and kept until the destructor, so later calls answer the same object.
// GetDebugBuilder works the same way.
SimulationOptionsBuilder* IsvControlPanelBuilder::GetSimulationOptionsBuilder()
{
    if (!m_optionsBuilder)
        m_optionsBuilder = host_create<SimulationOptionsBuilder>("Velkor::CamBuilder::SimulationOptionsBuilder");
    return m_optionsBuilder;
}

SimDebugBuilder* IsvControlPanelBuilder::GetDebugBuilder()
{
    if (!m_debugBuilder)
        m_debugBuilder = host_create<SimDebugBuilder>("Velkor::CamBuilder::SimDebugBuilder");
    return m_debugBuilder;
}

void IsvControlPanelBuilder::ApplySimulationOptions()
{
    standin::record("IsvControlPanelBuilder::ApplySimulationOptions");
    ++m_optionsApplied;
}

void IsvControlPanelBuilder::JumpToTime(double time)
{
    standin::record("IsvControlPanelBuilder::JumpToTime", standin::args(time));
    // The times are collected in the order asked; the manager's current time is not moved here.
    m_jumps.push_back(time);
}

// Replaces any manager with a new one and stores the type, run kind and file name it was made for.
// A null file name is kept as an empty string.
void IsvControlPanelBuilder::SetUp(int visualizationType, int runKind, const char* filename)
{
    m_visualizationType = visualizationType;
    m_runKind = runKind;
    m_filename = filename ? filename : "";
    if (m_manager) {
        simulo::set_zep_object(m_manager, nullptr);
        delete m_manager;
    }
    Velkor::Sim::SIM_sim_opt_data_t options;
    // The manager gets the run kind through its options, so it agrees with m_runKind.
    options.applicationKind = runKind;
    m_manager = Velkor::Sim::SimManager::CreateSimManager(nullptr, 0, visualizationType, &options);
    // The driver variables outlive a manager, so existing ones are attached to each new one. If
    // none exist yet, DriverVariables attaches them when first asked.
    if (m_driverVariables)
        simulo::set_zep_object(m_manager, m_driverVariables.get());
}

Velkor::Sim::ZEP_POST* IsvControlPanelBuilder::DriverVariables()
{
    if (!m_driverVariables)
        m_driverVariables = std::make_unique<Velkor::Sim::ZEP_POST>();
    // Attached on every call, so the current manager has them even if it was put in place after
    // they were made. Without a manager they wait for SetUp.
    if (m_manager)
        simulo::set_zep_object(m_manager, m_driverVariables.get());
    return m_driverVariables.get();
}

} // namespace Velkor::CamBuilder

namespace {

struct ControlPanelRunState {
    std::function<void(Velkor::CamBuilder::IsvControlPanelBuilder*)> setUp;
};

ControlPanelRunState& controlPanelRun()
{
    static ControlPanelRunState state;
    return state;
}

// Drops the set-up function on a reset, so that it does not act on builders made afterwards.
const int controlPanelRunResetHook = [] {
    standin::on_reset([] { controlPanelRun() = ControlPanelRunState{}; });
    return 0;
}();

} // namespace

namespace Velkor::CamBuilder {

void IsvControlPanelBuilder::run_request(const std::string& call, std::optional<int> value)
{
    standin::record("IsvControlPanelBuilder::" + call, value ? standin::args(*value) : std::string());
    m_runRequests.push_back(value ? call + " " + std::to_string(*value) : call);
}

void IsvControlPanelBuilder::UpdateAnimationSpeed(int speed)
{
    m_speed = speed;
    run_request("UpdateAnimationSpeed", speed);
}

// Only stores and logs the type. A manager that already exists keeps the type it was made with
// until it is created again.
void IsvControlPanelBuilder::SetDriverType(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type)
{
    m_visualizationType = type;
    run_request("SetDriverType", type);
}

void IsvControlPanelBuilder::CreateSimManager(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type)
{
    run_request("CreateSimManager", type);
    // Model and time must be read before SetUp, which deletes the old manager. When
    // DeleteSimManager has already run, the values it saved are used instead.
    Velkor::Sim::SimVcr* old = m_manager ? m_manager->GetVcr() : nullptr;
    Velkor::SV_KIM* model = old ? old->GetKinematicModel() : m_machineModel;
    const double time = old ? old->GetCurrentTime() : m_machineTime;
    const int visualization = m_visualizationType;
    SetUp(type, m_runKind, m_filename.c_str());
    // SetUp has overwritten the builder's type with the one requested for the manager. Putting it
    // back means that with a stored type of 2 and a request for 1, the manager is made with 1
    // while the builder still holds 2.
    m_visualizationType = visualization;
    m_manager->GetVcr()->set_kinematic_model(model);
    m_manager->GetVcr()->set_current_time(time);
}

void IsvControlPanelBuilder::DeleteSimManager()
{
    run_request("DeleteSimManager");
    // The request is logged even with no manager. Returning here also keeps the model and time
    // saved by an earlier deletion from being lost.
    if (!m_manager)
        return;
    m_machineModel = m_manager->GetVcr()->GetKinematicModel();
    m_machineTime = m_manager->GetVcr()->GetCurrentTime();
    simulo::set_zep_object(m_manager, nullptr);
    delete m_manager;
    // Play and the step methods test this pointer, so after a deletion they log their request and
    // do nothing more.
    m_manager = nullptr;
}

void IsvControlPanelBuilder::Play(int direction)
{
    run_request("Play", direction);
    if (m_manager)
        m_manager->Play(direction);
}

void IsvControlPanelBuilder::SingleStep(int direction)
{
    run_request("SingleStep", direction);
    if (m_manager)
        m_manager->SingleStep(direction);
}

void IsvControlPanelBuilder::StepNextOperation(SV_step_dir_t direction)
{
    run_request("StepNextOperation", direction);
    if (m_manager)
        m_manager->StepToOperation(direction);
}

// The three resets are logged as requests only; the manager, its model and its time stay as they
// are.
void IsvControlPanelBuilder::NcReset() { run_request("NcReset"); }
void IsvControlPanelBuilder::NcPartReset() { run_request("NcPartReset"); }
void IsvControlPanelBuilder::NcFastReset() { run_request("NcFastReset"); }

IsvControlPanelBuilder* IsvControlPanelBuilderFactory::Create(Velkor::OM::tag_t part, int type, int count,
                                                              const Velkor::OM::tag_t* operations, int kind,
                                                              const char* filename)
{
    auto* builder = host_create<IsvControlPanelBuilder>("Velkor::CamBuilder::IsvControlPanelBuilder");
    if (operations && count > 0)
        builder->m_operations.assign(operations, operations + count);
    // Runs before the check for a manager below, so the set-up function can supply one of its own.
    // It sees the operations already assigned, but not yet the type, kind or file name.
    if (controlPanelRun().setUp)
        controlPanelRun().setUp(builder);
    standin::record("IsvControlPanelBuilderFactory::Create", standin::args(part, type, count, kind, filename));
    if (builder->GetSimManager()) {
        // A builder the host set up keeps its machine and run; it takes what the panel asks.
        builder->m_visualizationType = type;
        builder->m_runKind = kind;
        builder->m_filename = filename ? filename : "";
    } else {
        builder->SetUp(type, kind, filename);
    }
    return builder;
}

} // namespace Velkor::CamBuilder

namespace artisan {

// Applies to each builder the factory makes from now on, including those made through the journal.
// A later call replaces the function, and an empty one switches it off.
void set_up_control_panel_builders(std::function<void(Velkor::CamBuilder::IsvControlPanelBuilder*)> setUp)
{
    controlPanelRun().setUp = std::move(setUp);
}

} // namespace artisan
