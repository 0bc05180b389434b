/*
 * Answers part mounting's questions from one shared state object and from the component tree under
 * the machine root. Setters put the main coordinate system and the mount names into that state,
 * and the queries read them at call time. The operations on components and junctions change
 * nothing in the tree; they are noted in the state so that they can be read back. Queries and
 * operations are also recorded, and a reset returns the state to its defaults.
 */
#include "simulo/PartMounting.hxx"

#include <cstring>
#include <map>
#include <vector>

#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace {

// The mount junction is kept as two names, not as a pointer, so it is looked up afresh in the tree
// on each query.
struct PartMountingModelState {
    Velkor::OM::tag_t mainMcs = 0;
    std::string mountComponent;
    std::string mountJunction;
    bool initialKim = true;
    std::map<const Velkor::SV_KIM_component*, int> componentOperations;
    int junctionOperations = 0;
};

PartMountingModelState& partMountingModel()
{
    static PartMountingModelState state;
    return state;
}

const bool partMountingResetHook = [] {
    // Assigning a fresh object restores the member defaults, which plain zeroing would not:
    // initialKim goes back to true.
    standin::on_reset([] { partMountingModel() = PartMountingModelState{}; });
    return true;
}();

} // namespace

Velkor::OM::tag_t NCMCT_find_main_mcs_in_setup()
{
    const Velkor::OM::tag_t csys = partMountingModel().mainMcs;
    standin::record("NCMCT_find_main_mcs_in_setup", "", std::to_string(csys));
    return csys;
}

Velkor::SV_KIM_junction* SIM_KIM_ask_part_mount_junction(SIM_KIM_s* kim)
{
    Velkor::SV_KIM_junction* found = nullptr;
    Velkor::SV_KIM_component* root = kim ? SIM_KIM_ask_machine_root_component(kim) : nullptr;
    // An empty component name means that no mount junction is set, so the tree is not searched at
    // all.
    Velkor::SV_KIM_component* component = root && !partMountingModel().mountComponent.empty()
                                                     ? root->FindComponent(partMountingModel().mountComponent.c_str())
                                                     : nullptr;
    // The loop runs on after a match, so with two junctions of the same name the later one is
    // answered.
    if (component)
        for (Velkor::SV_KIM_junction& junction : component->Junctions())
            if (junction.name == partMountingModel().mountJunction)
                found = &junction;
    standin::record("SIM_KIM_ask_part_mount_junction", standin::args(kim != nullptr),
                    found ? standin::arg_text(found->name) : "null");
    return found;
}

// Gathers the tags in visiting order, a parent's geometry before its children's, and keeps
// duplicates. Matching components with 2 and 3 objects give a count of 5. Either output pointer
// may be null.
void SIM_KIM_find_geo_by_system_class(SIM_KIM_s* kim, int classBit, int* count, Velkor::OM::tag_t** tags)
{
    std::vector<Velkor::OM::tag_t> found;
    if (Velkor::SV_KIM_component* root = kim ? SIM_KIM_ask_machine_root_component(kim) : nullptr)
        root->Visit([&](Velkor::SV_KIM_component* component) {
            if (component->HasClassification(classBit))
                found.insert(found.end(), component->GetGeometry().begin(), component->GetGeometry().end());
        });
    standin::record("SIM_KIM_find_geo_by_system_class", standin::args(kim != nullptr, classBit),
                    std::to_string(found.size()));
    if (count)
        *count = static_cast<int>(found.size());
    // The count is already written here, so a caller may ask for it alone by passing null for
    // tags.
    if (!tags)
        return;
    *tags = nullptr;
    if (found.empty())
        return;
    *tags = static_cast<Velkor::OM::tag_t*>(SM_alloc(found.size() * sizeof(Velkor::OM::tag_t)));
    std::memcpy(*tags, found.data(), found.size() * sizeof(Velkor::OM::tag_t));
}

// Keeps just the last operation for each component; the on flag goes into the record but not into
// the state.
void SIM_KIM_component_operation(Velkor::SV_KIM_component* component, int operation, bool on)
{
    standin::record("SIM_KIM_component_operation", standin::args(component ? component->GetName() : "", operation, on));
    if (component)
        partMountingModel().componentOperations[component] = operation;
}

void SIM_KIM_junction_operation(Velkor::SV_KIM_junction* junction, int operation)
{
    standin::record("SIM_KIM_junction_operation", standin::args(junction ? junction->name : std::string(), operation));
    if (junction)
        ++partMountingModel().junctionOperations;
}

namespace simulo {

void set_main_mcs(Velkor::OM::tag_t csys) { partMountingModel().mainMcs = csys; }

void set_part_mount_junction(const std::string& component, const std::string& junction)
{
    partMountingModel().mountComponent = component;
    partMountingModel().mountJunction = junction;
}

void set_setup_initial_kim(bool present) { partMountingModel().initialKim = present; }

bool setup_has_initial_kim() { return partMountingModel().initialKim; }

// An operation stored as -1 would read the same as a component that was never operated on.
int component_operation_of(const Velkor::SV_KIM_component* component)
{
    const auto found = partMountingModel().componentOperations.find(component);
    return found == partMountingModel().componentOperations.end() ? -1 : found->second;
}

int junction_operations() { return partMountingModel().junctionOperations; }

} // namespace simulo
