// The machine model of the setup: kinematic components, each with its
// classification flags (the system classes it belongs to), its user classes,
// the classes of its junctions, its children and its geometry (part
// occurrences of the machine assembly). A component finds, among itself and
// everything below it, a component by name or by an object of its geometry,
// and visits itself with all below it; the machine root component does so
// for the whole machine. Whether the host supports heads is a switch of its own.
// The same model answers the kinematics editors: its components' holding
// systems, channels, named junctions and the host class of each component
// (pocket components are of the pocket class or a subclass of it).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct SIM_KIM_s;

namespace Velkor {
class SV_KIM;
// The host classes of pocket components: the pocket class and a subclass of it.
extern const int SIM_KIM_pocketClassId;
extern const int SIM_KIM_toolPocketClassId;
} // namespace Velkor

namespace Velkor {

// A named coordinate system of a component that axes and mounted objects
// attach to; its class bits say what it is (1 tool mount, 2 machine zero,
// 4 head mount, 8 tool tip, 16 and 32 the lathe work planes).
struct SV_KIM_junction {
    std::string name;
    int classBits = 0;
    OM::tag_t csys = 0;
    bool valid = true;
    // Whether the junction's own validity query accepts it.
    bool IsValid() const { return valid; }
};

class SV_KIM_component {
public:
    const char* GetName() const { return m_name.c_str(); }
    int GetClassificationFlags() const { return m_flags; }
    const std::vector<std::string>& GetUserClasses() const { return m_userClasses; }
    bool HasUserClass(const char* name) const;
    SV_KIM_component* GetParent() const { return m_parent; }
    const std::vector<SV_KIM_component*>& GetChildren() const { return m_children; }
    bool HasJunctionOfClass(int junctionClass) const;
    // The classification query: whether the component carries the bit.
    bool HasClassification(int bit) const { return (m_flags & bit) != 0; }
    const std::vector<SV_KIM_junction>& GetJunctions() const { return m_junctions; }
    std::vector<SV_KIM_junction>& Junctions() { return m_junctions; }
    const std::vector<std::string>& GetHoldingSystems() const { return m_holdingSystems; }
    bool HasHoldingSystem(const char* name) const;
    const std::vector<std::string>& GetChannels() const { return m_channels; }
    bool HasChannel(const char* name) const;
    // The host class of the component (0: a plain component).
    int GetClassId() const { return m_classId; }
    // Whether the component is of the pocket class, itself or (unless `exact`) a subclass.
    bool IsPocket(bool exact) const;
    // The component's companion operation of classification 0x100, which the
    // kinematics editors run on the machine root as they close.
    void RunCompanionOperation();
#ifdef TESSARO_STANDIN
    // How often it ran.
    int companion_runs() const { return m_companionRuns; }
#endif
    // The objects of the component's own geometry.
    const std::vector<OM::tag_t>& GetGeometry() const { return m_geometry; }

    // Among this component and all below it.
    SV_KIM_component* FindComponent(const char* name);
    SV_KIM_component* FindComponentOfObject(OM::tag_t object);
    // This component, then everything below it, parents before their children.
    void Visit(const std::function<void(SV_KIM_component*)>& visit);

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    SV_KIM_component(std::string name, int flags) : m_name(std::move(name)), m_flags(flags) {}
    void AddChild(SV_KIM_component* child);
    void DetachChild(SV_KIM_component* child);
    void AddUserClass(const std::string& name) { m_userClasses.push_back(name); }
    void AddJunction(int junctionClass);
    void AddJunction(const SV_KIM_junction& junction) { m_junctions.push_back(junction); }
    void AddHoldingSystem(const std::string& name) { m_holdingSystems.push_back(name); }
    void AddChannel(const std::string& name) { m_channels.push_back(name); }
    void SetClassId(int classId) { m_classId = classId; }
#endif
    void SetName(const std::string& name) { m_name = name; }
#ifdef TESSARO_STANDIN
    void RemoveGeometry(OM::tag_t object);
    void AddGeometry(OM::tag_t object) { m_geometry.push_back(object); }
    void SetFlags(int flags) { m_flags = flags; }
#endif

private:
    std::string m_name;
    int m_flags = 0;
    std::vector<std::string> m_userClasses;
    std::vector<SV_KIM_junction> m_junctions;
    std::vector<std::string> m_holdingSystems;
    std::vector<std::string> m_channels;
    int m_classId = 0;
    int m_companionRuns = 0;
    std::vector<OM::tag_t> m_geometry;
    SV_KIM_component* m_parent = nullptr;
    std::vector<SV_KIM_component*> m_children;
};

} // namespace Velkor

// The machine root component of a kinematic model; null for a model without one.
Velkor::SV_KIM_component* SIM_KIM_ask_machine_root_component(SIM_KIM_s* kim);
// Whether machine models may have heads (customer default; off unless set).
bool SIM_KIM_isv_head();
// The live kinematic model's queries (the model's components are the machine
// model's): its root components, whether any component carries a
// classification bit, whether any junction has a class bit, and its machine
// zero junction (null when it has none).
std::vector<Velkor::SV_KIM_component*> SIM_KIM_ask_root_components(Velkor::SV_KIM* model);
bool SIM_KIM_has_classification(Velkor::SV_KIM* model, int bit);
bool SIM_KIM_has_junction_of_class(Velkor::SV_KIM* model, int junctionClass);
const Velkor::SV_KIM_junction* SIM_KIM_ask_mtcs_junction(Velkor::SV_KIM* model);
// The model's first junction named `name`, its components visited parents
// first; null when none is.
const Velkor::SV_KIM_junction* SV_KIM_find_junction_by_name(Velkor::SV_KIM* model, const char* name);
// A default name for a new component: `base` (or "COMPONENT") with the first
// free "_%d" suffix; the caller frees nothing (the text lives until the next call).
const char* SV_KIM_create_default_comp_name(Velkor::SV_KIM* model, Velkor::SV_KIM_component* parent,
                                            const char* base);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset. The machine root "MACHINE" is made with the
// first component; a component goes under `parent` (under the root when empty
// or unknown) with its classification flags; adding a name again sets its
// flags (and moves it under a known `parent`) and answers it.
Velkor::SV_KIM_component* machine_root();
Velkor::SV_KIM_component* add_machine_component(const std::string& name, int flags,
                                                       const std::string& parent = "");
Velkor::SV_KIM_component* machine_component(const std::string& name);
// Every component made, the machine root first.
std::vector<Velkor::SV_KIM_component*> machine_components();
// Removes a component made by the stand-in (with what is below it); false when unknown.
bool remove_machine_component(Velkor::SV_KIM_component* component);
// A part occurrence (entity type 63, subtype 1) named `name` in the machine
// assembly that is geometry of `component`; and one inside another
// occurrence, which the model does not know itself.
Velkor::OM::tag_t add_machine_geometry(Velkor::SV_KIM_component* component, const std::string& name);
Velkor::OM::tag_t add_part_occurrence(const std::string& name, Velkor::OM::tag_t parent);
// Whether the setup's initial kinematic model answers the machine root (on by default).
void set_setup_machine_root(bool present);
void set_head_support(bool on);
#endif
} // namespace simulo
