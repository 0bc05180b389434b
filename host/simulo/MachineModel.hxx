// The machine model of the setup: kinematic components, each with its
// classification flags (the system classes it belongs to), its user classes,
// the classes of its junctions, its children and its geometry (part
// occurrences of the machine assembly). A component finds, among itself and
// everything below it, a component by name or by an object of its geometry,
// and visits itself with all below it; the machine root component does so
// for the whole machine. Whether the host supports heads is a switch of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct SIM_KIM_s;

namespace Velkor::Sim {

class KinematicComponent {
public:
    const char* GetName() const { return m_name.c_str(); }
    int GetClassificationFlags() const { return m_flags; }
    const std::vector<std::string>& GetUserClasses() const { return m_userClasses; }
    bool HasUserClass(const char* name) const;
    KinematicComponent* GetParent() const { return m_parent; }
    const std::vector<KinematicComponent*>& GetChildren() const { return m_children; }
    bool HasJunctionOfClass(int junctionClass) const;
    // The objects of the component's own geometry.
    const std::vector<OM::tag_t>& GetGeometry() const { return m_geometry; }

    // Among this component and all below it.
    KinematicComponent* FindComponent(const char* name);
    KinematicComponent* FindComponentOfObject(OM::tag_t object);
    // This component, then everything below it, parents before their children.
    void Visit(const std::function<void(KinematicComponent*)>& visit);

    // Stand-in set-up.
    KinematicComponent(std::string name, int flags) : m_name(std::move(name)), m_flags(flags) {}
    void AddChild(KinematicComponent* child);
    void AddUserClass(const std::string& name) { m_userClasses.push_back(name); }
    void AddJunction(int junctionClass) { m_junctionClasses.push_back(junctionClass); }
    void AddGeometry(OM::tag_t object) { m_geometry.push_back(object); }
    void SetFlags(int flags) { m_flags = flags; }

private:
    std::string m_name;
    int m_flags = 0;
    std::vector<std::string> m_userClasses;
    std::vector<int> m_junctionClasses;
    std::vector<OM::tag_t> m_geometry;
    KinematicComponent* m_parent = nullptr;
    std::vector<KinematicComponent*> m_children;
};

} // namespace Velkor::Sim

// The machine root component of a kinematic model; null for a model without one.
Velkor::Sim::KinematicComponent* SIM_KIM_ask_machine_root_component(SIM_KIM_s* kim);
// Whether machine models may have heads (customer default; off unless set).
bool SIM_KIM_isv_head();

namespace simulo {
// Stand-in, until the next reset. The machine root "MACHINE" is made with the
// first component; a component goes under `parent` (under the root when empty
// or unknown) with its classification flags; adding a name again sets its
// flags (and moves it under a known `parent`) and answers it.
Velkor::Sim::KinematicComponent* machine_root();
Velkor::Sim::KinematicComponent* add_machine_component(const std::string& name, int flags,
                                                       const std::string& parent = "");
Velkor::Sim::KinematicComponent* machine_component(const std::string& name);
// A part occurrence (entity type 63, subtype 1) named `name` in the machine
// assembly that is geometry of `component`; and one inside another
// occurrence, which the model does not know itself.
Velkor::OM::tag_t add_machine_geometry(Velkor::Sim::KinematicComponent* component, const std::string& name);
Velkor::OM::tag_t add_part_occurrence(const std::string& name, Velkor::OM::tag_t parent);
// Whether the setup's initial kinematic model answers the machine root (on by default).
void set_setup_machine_root(bool present);
void set_head_support(bool on);
} // namespace simulo
