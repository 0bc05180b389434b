// The kinematic model of a machine: its components and its axes (degrees of
// freedom), and the iterator that walks the axes.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {

class SV_KIM : public OM::TaggedObject {
public:
    // Motion kind 1 linear, 2 rotary.
    struct Axis {
        std::string name;
        int motionKind = 1;
        bool limitsOn = false;
        double lower = 0.0;
        double upper = 0.0;
        double initial = 0.0;
        double current = 0.0;
        // What an axis editor's preview gives its axis: direction code 1-6
        // (X, -X, Y, -Y, Z, -Z), NC axis or plain, speed and junction.
        int direction = 0;
        bool nc = false;
        double velocity = 0.0;
        OM::tag_t junctionCsys = 0;
        const char* GetName() const { return name.c_str(); }
    };
    struct Component {
        std::string name;
        bool shown = true;
        bool spinningBlanked = false;
    };

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void AddAxis(const Axis& axis) { m_axes.push_back(axis); }
#endif
    void AddComponent(const char* name, bool shown) { m_components.push_back({name ? name : "", shown, !shown}); }
#ifdef TESSARO_STANDIN
    void SetMachineRoot(bool present) { m_machineRoot = present; }
#endif
    std::vector<Axis>& axes() { return m_axes; }
    std::vector<Component>& components() { return m_components; }
#ifdef TESSARO_STANDIN
    bool has_machine_root() const { return m_machineRoot; }
#endif

protected:
    SV_KIM(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<Axis> m_axes;
    std::vector<Component> m_components;
    bool m_machineRoot = true;
};

namespace Sim {

// What gives an axis's position now.
class DegofValuator {
public:
    explicit DegofValuator(const SV_KIM::Axis* axis) : m_axis(axis) {}
    double GetValue() const;

private:
    const SV_KIM::Axis* m_axis;
};

// Walks the axes of a model in the host's order: all of them, or those of
// one motion kind (1 linear, 2 rotary).
class DegofIterator {
public:
    explicit DegofIterator(SV_KIM* model);
    void Start();
    bool IsDone();
    void Next();
    void First(int kind);
    void Next(int kind);
    // The axis the iterator stands on (null when done), and its valuator.
    SV_KIM::Axis* Degof();
    DegofValuator Valuator();
    const char* AskName();
    int AskMotionKind();
    bool AskLimitsOn();
    double AskLowerLimit();
    double AskUpperLimit();
    double AskInitialValue();
    // The axis's position now, from its valuator.
    double AskCurrentValue();

#ifdef TESSARO_STANDIN
    // Stand-in: the axis the iterator stands on, null when done.
    SV_KIM::Axis* axis();
#endif

private:
    SV_KIM* m_model;
    std::size_t m_index = 0;
};

} // namespace Sim

} // namespace Velkor

// The component named `name`, 0 when there is none (1, 2, ... in the model's order).
[[nodiscard]] int SV_KIM_find_component_by_name(Velkor::SV_KIM* model, const char* name);

// The axis editor's preview copy: an empty model, the live model copied into
// it, the component objects moved to the copy's axis positions, and the copy
// released (deleted) when the preview ends.
Velkor::SV_KIM* SV_KIM_create();
// A new degree of freedom of the model, which the caller gives its junction,
// name, direction, motion, limits and speed.
Velkor::SV_KIM::Axis* SV_KIM_degof_create(Velkor::SV_KIM* model);
void SV_KIM_copy_model(Velkor::SV_KIM* from, Velkor::SV_KIM* into);
void SV_KIM_transform_comp_objects(Velkor::SV_KIM* model);
void SV_KIM_release(Velkor::SV_KIM* model);
