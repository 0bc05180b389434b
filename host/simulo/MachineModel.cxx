#include "simulo/MachineModel.hxx"

#include <algorithm>

#include "machina/ToolDisplay.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace {

// Entity type and subtype of a part occurrence.
constexpr int MachineOccurrenceType = 63;
constexpr int MachineOccurrenceSubtype = 1;

struct MachineModelState {
    std::vector<std::unique_ptr<Velkor::Sim::KinematicComponent>> components;
    Velkor::OM::tag_t assembly = 0;
    bool setupRoot = true;
    bool headSupport = false;
};

MachineModelState& machineModel()
{
    static MachineModelState state;
    return state;
}

const bool machineModelResetHook = [] {
    standin::on_reset([] { machineModel() = MachineModelState{}; });
    return true;
}();

} // namespace

namespace Velkor::Sim {

bool KinematicComponent::HasUserClass(const char* name) const
{
    return name && std::find(m_userClasses.begin(), m_userClasses.end(), name) != m_userClasses.end();
}

bool KinematicComponent::HasJunctionOfClass(int junctionClass) const
{
    return std::find(m_junctionClasses.begin(), m_junctionClasses.end(), junctionClass) != m_junctionClasses.end();
}

KinematicComponent* KinematicComponent::FindComponent(const char* name)
{
    KinematicComponent* found = nullptr;
    Visit([&](KinematicComponent* component) {
        if (!found && name && component->m_name == name)
            found = component;
    });
    standin::record("KinematicComponent::FindComponent", standin::args(GetName(), name),
                    found ? found->GetName() : "null");
    return found;
}

KinematicComponent* KinematicComponent::FindComponentOfObject(OM::tag_t object)
{
    KinematicComponent* found = nullptr;
    Visit([&](KinematicComponent* component) {
        const std::vector<OM::tag_t>& geometry = component->m_geometry;
        if (!found && object && std::find(geometry.begin(), geometry.end(), object) != geometry.end())
            found = component;
    });
    standin::record("KinematicComponent::FindComponentOfObject", standin::args(GetName(), object),
                    found ? found->GetName() : "null");
    return found;
}

void KinematicComponent::Visit(const std::function<void(KinematicComponent*)>& visit)
{
    visit(this);
    for (KinematicComponent* child : m_children)
        child->Visit(visit);
}

void KinematicComponent::AddChild(KinematicComponent* child)
{
    for (const KinematicComponent* above = this; above; above = above->m_parent)
        if (!child || above == child)
            return; // a component does not go below itself
    if (child->m_parent)
        std::erase(child->m_parent->m_children, child);
    child->m_parent = this;
    m_children.push_back(child);
}

} // namespace Velkor::Sim

Velkor::Sim::KinematicComponent* SIM_KIM_ask_machine_root_component(SIM_KIM_s* kim)
{
    Velkor::Sim::KinematicComponent* root = kim && machineModel().setupRoot ? simulo::machine_root() : nullptr;
    standin::record("SIM_KIM_ask_machine_root_component", kim ? "kim" : "null", root ? root->GetName() : "null");
    return root;
}

bool SIM_KIM_isv_head()
{
    standin::record("SIM_KIM_isv_head", "", standin::arg_text(machineModel().headSupport));
    return machineModel().headSupport;
}

namespace simulo {

Velkor::Sim::KinematicComponent* machine_root()
{
    return machineModel().components.empty() ? nullptr : machineModel().components.front().get();
}

Velkor::Sim::KinematicComponent* machine_component(const std::string& name)
{
    for (const auto& component : machineModel().components)
        if (name == component->GetName())
            return component.get();
    return nullptr;
}

Velkor::Sim::KinematicComponent* add_machine_component(const std::string& name, int flags, const std::string& parent)
{
    MachineModelState& state = machineModel();
    if (state.components.empty())
        state.components.push_back(std::make_unique<Velkor::Sim::KinematicComponent>("MACHINE", 0));
    Velkor::Sim::KinematicComponent* component = machine_component(name);
    Velkor::Sim::KinematicComponent* above = parent.empty() ? nullptr : machine_component(parent);
    if (component) {
        component->SetFlags(flags);
        if (above)
            above->AddChild(component);
        return component;
    }
    state.components.push_back(std::make_unique<Velkor::Sim::KinematicComponent>(name, flags));
    component = state.components.back().get();
    (above ? above : machine_root())->AddChild(component);
    return component;
}

Velkor::OM::tag_t add_machine_geometry(Velkor::Sim::KinematicComponent* component, const std::string& name)
{
    MachineModelState& state = machineModel();
    // The machine assembly is the parent of every component's occurrence.
    if (!state.assembly) {
        state.assembly = vellum::make_entity("MACHINE_ASSEMBLY", MachineOccurrenceType, MachineOccurrenceSubtype);
        machina::add_occurrence(state.assembly, 0, true);
    }
    const Velkor::OM::tag_t object = add_part_occurrence(name, state.assembly);
    if (component)
        component->AddGeometry(object);
    return object;
}

Velkor::OM::tag_t add_part_occurrence(const std::string& name, Velkor::OM::tag_t parent)
{
    const Velkor::OM::tag_t object = vellum::make_entity(name, MachineOccurrenceType, MachineOccurrenceSubtype);
    machina::add_occurrence(object, parent, true);
    return object;
}

void set_setup_machine_root(bool present) { machineModel().setupRoot = present; }

void set_head_support(bool on) { machineModel().headSupport = on; }

} // namespace simulo
