/*
 * Keeps a machine's component tree in memory and answers the kinematic model queries from it. One
 * shared state owns the components in a flat list whose first entry is the root, while parents and
 * children refer to each other by bare pointers, so removal must unlink a component before
 * destroying it. add_machine_component builds the tree, and the searches for junctions and
 * classifications walk it from the root with Visit. Components may also carry part occurrences as
 * geometry, which hang under one machine assembly made when first needed.
 */
#include "simulo/MachineModel.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Bodies.hxx"
#include "machina/ToolDisplay.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor {
namespace {
// Pocket components are plain model objects to the library; only their class matters.
class SimKimPocketStandin : public OM::TaggedObject {
protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
};
} // namespace
// Initialisers in one file run from top to bottom, so this class is registered before the tool
// pocket class below names it as its parent. Keep the order.
const int SIM_KIM_pocketClassId =
    OM::registry::add_host_class_of<SimKimPocketStandin>("Velkor::SIM_KIM_pocket", "Velkor::OM::TaggedObject");
const int SIM_KIM_toolPocketClassId =
    OM::registry::add_host_class_of<SimKimPocketStandin>("Velkor::SIM_KIM_tool_pocket", "Velkor::SIM_KIM_pocket");
} // namespace Velkor

namespace {

// Entity type and subtype of a part occurrence.
constexpr int MachineOccurrenceType = 63;
constexpr int MachineOccurrenceSubtype = 1;

struct MachineModelState {
    std::vector<std::unique_ptr<Velkor::SV_KIM_component>> components;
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
    // Assigning a fresh state destroys the components and zeroes the assembly tag, so component
    // pointers from before a reset must not be used after it.
    standin::on_reset([] { machineModel() = MachineModelState{}; });
    return true;
}();

} // namespace

namespace Velkor {

bool SV_KIM_component::HasUserClass(const char* name) const
{
    return name && std::find(m_userClasses.begin(), m_userClasses.end(), name) != m_userClasses.end();
}

bool SV_KIM_component::HasJunctionOfClass(int junctionClass) const
{
    return std::any_of(m_junctions.begin(), m_junctions.end(), [junctionClass](const SV_KIM_junction& junction) {
        // Compares the whole value, not single bits: a junction with classBits 6 is no match for
        // class 2.
        return junction.classBits == junctionClass;
    });
}

void SV_KIM_component::AddJunction(int junctionClass)
{
    SV_KIM_junction junction;
    // The number is the count before the new junction goes in: a component HEAD with two junctions
    // names its next one HEAD_JCT_2.
    junction.name = m_name + "_JCT_" + std::to_string(m_junctions.size());
    junction.classBits = junctionClass;
    m_junctions.push_back(junction);
}

bool SV_KIM_component::HasHoldingSystem(const char* name) const
{
    return name && std::find(m_holdingSystems.begin(), m_holdingSystems.end(), name) != m_holdingSystems.end();
}

bool SV_KIM_component::HasChannel(const char* name) const
{
    return name && std::find(m_channels.begin(), m_channels.end(), name) != m_channels.end();
}

// With exact set, just the pocket class itself counts; otherwise classes derived from it, such as
// the tool pocket, count too. A component with class id 0 is no pocket either way.
bool SV_KIM_component::IsPocket(bool exact) const
{
    if (m_classId == 0)
        return false;
    return exact ? m_classId == SIM_KIM_pocketClassId : OM::registry::is_subclass(m_classId, SIM_KIM_pocketClassId);
}

void SV_KIM_component::RunCompanionOperation()
{
    standin::record("SV_KIM_component::RunCompanionOperation", m_name);
    ++m_companionRuns;
}

void SV_KIM_component::RemoveGeometry(OM::tag_t object) { std::erase(m_geometry, object); }

SV_KIM_component* SV_KIM_component::FindComponent(const char* name)
{
    SV_KIM_component* found = nullptr;
    // Visit cannot be stopped early, so the test on found keeps the first match, a parent before
    // its children. A null name finds nothing.
    Visit([&](SV_KIM_component* component) {
        if (!found && name && component->m_name == name)
            found = component;
    });
    standin::record("SV_KIM_component::FindComponent", standin::args(GetName(), name),
                    found ? found->GetName() : "null");
    return found;
}

SV_KIM_component* SV_KIM_component::FindComponentOfObject(OM::tag_t object)
{
    SV_KIM_component* found = nullptr;
    Visit([&](SV_KIM_component* component) {
        const std::vector<OM::tag_t>& geometry = component->m_geometry;
        // Tag 0 means no object and finds nothing, even if a geometry list holds it.
        if (!found && object && std::find(geometry.begin(), geometry.end(), object) != geometry.end())
            found = component;
    });
    standin::record("SV_KIM_component::FindComponentOfObject", standin::args(GetName(), object),
                    found ? found->GetName() : "null");
    return found;
}

// Walks depth first, a component before its children. The child list is iterated in place, so the
// callback must not add, move or remove children on the way.
void SV_KIM_component::Visit(const std::function<void(SV_KIM_component*)>& visit)
{
    visit(this);
    for (SV_KIM_component* child : m_children)
        child->Visit(visit);
}

void SV_KIM_component::AddChild(SV_KIM_component* child)
{
    // Climbs from this component to the root. If B lies under A, B.AddChild(A) meets A on the way
    // up and changes nothing; a null child returns at the first step.
    for (const SV_KIM_component* above = this; above; above = above->m_parent)
        if (!child || above == child)
            return; // a component does not go below itself
    // Leaves the old parent first so that a component sits in one child list at a time. Adding an
    // existing child again moves it to the end.
    if (child->m_parent)
        std::erase(child->m_parent->m_children, child);
    child->m_parent = this;
    m_children.push_back(child);
}

// Unlinks without destroying: the component stays in the shared state, outside the tree, until it
// is erased or added again. A component that is not a direct child is left alone.
void SV_KIM_component::DetachChild(SV_KIM_component* child)
{
    if (child && child->m_parent == this) {
        std::erase(m_children, child);
        child->m_parent = nullptr;
    }
}

} // namespace Velkor

Velkor::SV_KIM_component* SIM_KIM_ask_machine_root_component(SIM_KIM_s* kim)
{
    // Null without a kim, after set_setup_machine_root(false), or while no component exists.
    Velkor::SV_KIM_component* root = kim && machineModel().setupRoot ? simulo::machine_root() : nullptr;
    standin::record("SIM_KIM_ask_machine_root_component", kim ? "kim" : "null", root ? root->GetName() : "null");
    return root;
}

bool SIM_KIM_isv_head()
{
    standin::record("SIM_KIM_isv_head", "", standin::arg_text(machineModel().headSupport));
    return machineModel().headSupport;
}

// Answers one root at most, and an empty list when there is none, so callers looping over it need
// no null check.
std::vector<Velkor::SV_KIM_component*> SIM_KIM_ask_root_components(Velkor::SV_KIM* model)
{
    std::vector<Velkor::SV_KIM_component*> roots;
    if (model && model->has_machine_root() && simulo::machine_root())
        roots.push_back(simulo::machine_root());
    standin::record("SIM_KIM_ask_root_components", model ? "model" : "null", std::to_string(roots.size()));
    return roots;
}

const Velkor::SV_KIM_junction* SV_KIM_find_junction_by_name(Velkor::SV_KIM* model, const char* name)
{
    const Velkor::SV_KIM_junction* found = nullptr;
    if (model && model->has_machine_root() && simulo::machine_root() && name)
        simulo::machine_root()->Visit([&](Velkor::SV_KIM_component* component) {
            for (const Velkor::SV_KIM_junction& junction : component->GetJunctions())
                if (!found && junction.name == name)
                    found = &junction;
        });
    standin::record("SV_KIM_find_junction_by_name", standin::args(name),
                    found ? standin::arg_text(found->name) : "null");
    return found;
}

bool SIM_KIM_has_classification(Velkor::SV_KIM* model, int bit)
{
    bool found = false;
    for (Velkor::SV_KIM_component* root : SIM_KIM_ask_root_components(model))
        root->Visit(
            [&](Velkor::SV_KIM_component* component) { found = found || component->HasClassification(bit); });
    standin::record("SIM_KIM_has_classification", std::to_string(bit), standin::arg_text(found));
    return found;
}

bool SIM_KIM_has_junction_of_class(Velkor::SV_KIM* model, int junctionClass)
{
    bool found = false;
    for (Velkor::SV_KIM_component* root : SIM_KIM_ask_root_components(model))
        root->Visit([&](Velkor::SV_KIM_component* component) {
            found = found || component->HasJunctionOfClass(junctionClass);
        });
    standin::record("SIM_KIM_has_junction_of_class", std::to_string(junctionClass), standin::arg_text(found));
    return found;
}

const Velkor::SV_KIM_junction* SIM_KIM_ask_mtcs_junction(Velkor::SV_KIM* model)
{
    const Velkor::SV_KIM_junction* found = nullptr;
    for (Velkor::SV_KIM_component* root : SIM_KIM_ask_root_components(model))
        root->Visit([&](Velkor::SV_KIM_component* component) {
            for (const Velkor::SV_KIM_junction& junction : component->GetJunctions())
                if (!found && junction.classBits == 2)
                    found = &junction;
        });
    standin::record("SIM_KIM_ask_mtcs_junction", model ? "model" : "null", found ? found->name : "null");
    return found;
}

const char* SV_KIM_create_default_comp_name(Velkor::SV_KIM* model, Velkor::SV_KIM_component* parent,
                                            const char* base)
{
    // The returned pointer refers to this one string, so the next call overwrites its text;
    // callers copy it to keep it.
    static std::string name;
    // Copied before name is assigned, since base may be the pointer an earlier call returned.
    const std::string stem = base && *base ? base : "COMPONENT";
    name = stem;
    // Tries the bare stem, then _1, _2 and on: with AXIS and AXIS_1 taken the result is AXIS_2.
    // The name is not reserved, so a second call before a component is added gives the same one.
    for (int counter = 1; simulo::machine_component(name); ++counter)
        name = stem + "_" + std::to_string(counter);
    standin::record("SV_KIM_create_default_comp_name",
                    standin::args(model ? "model" : "null", parent ? parent->GetName() : "null", stem.c_str()), name);
    return name.c_str();
}

namespace simulo {

std::vector<Velkor::SV_KIM_component*> machine_components()
{
    std::vector<Velkor::SV_KIM_component*> all;
    for (const auto& component : machineModel().components)
        all.push_back(component.get());
    return all;
}

bool remove_machine_component(Velkor::SV_KIM_component* component)
{
    MachineModelState& state = machineModel();
    auto found = std::find_if(state.components.begin(), state.components.end(),
                              [component](const auto& held) { return held.get() == component; });
    // The root is refused, so the first entry of the list stays the root.
    if (!component || found == state.components.end() || component == machine_root())
        return false;
    if (Velkor::SV_KIM_component* parent = component->GetParent())
        parent->DetachChild(component);
    // Loops over a copy because each recursive call detaches its child from the list being read.
    for (Velkor::SV_KIM_component* child :
         std::vector<Velkor::SV_KIM_component*>(component->GetChildren()))
        remove_machine_component(child);
    // The recursive calls may have erased entries, which invalidates the earlier iterator.
    found = std::find_if(state.components.begin(), state.components.end(),
                         [component](const auto& held) { return held.get() == component; });
    state.components.erase(found);
    return true;
}

Velkor::SV_KIM_component* machine_root()
{
    return machineModel().components.empty() ? nullptr : machineModel().components.front().get();
}

Velkor::SV_KIM_component* machine_component(const std::string& name)
{
    for (const auto& component : machineModel().components)
        if (name == component->GetName())
            return component.get();
    return nullptr;
}

Velkor::SV_KIM_component* add_machine_component(const std::string& name, int flags, const std::string& parent)
{
    MachineModelState& state = machineModel();
    // The first use creates the root ahead of the lookup, so asking for MACHINE itself on an empty
    // model finds it and just sets its flags.
    if (state.components.empty())
        state.components.push_back(std::make_unique<Velkor::SV_KIM_component>("MACHINE", 0));
    Velkor::SV_KIM_component* component = machine_component(name);
    // An unknown parent name gives null, like an empty one: a new component then goes under the
    // root, an existing one stays where it is.
    Velkor::SV_KIM_component* above = parent.empty() ? nullptr : machine_component(parent);
    if (component) {
        component->SetFlags(flags);
        if (above)
            above->AddChild(component);
        return component;
    }
    state.components.push_back(std::make_unique<Velkor::SV_KIM_component>(name, flags));
    component = state.components.back().get();
    (above ? above : machine_root())->AddChild(component);
    return component;
}

Velkor::OM::tag_t add_machine_geometry(Velkor::SV_KIM_component* component, const std::string& name)
{
    MachineModelState& state = machineModel();
    // The machine assembly is the parent of every component's occurrence.
    if (!state.assembly) {
        state.assembly = vellum::make_entity("MACHINE_ASSEMBLY", MachineOccurrenceType, MachineOccurrenceSubtype);
        machina::add_occurrence(state.assembly, 0, true);
    }
    const Velkor::OM::tag_t object = add_part_occurrence(name, state.assembly);
    // A component's occurrence carries its part's name.
    machina::set_user_name(object, name);
    // Without a component the occurrence is still made and returned, but no component lists it.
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
