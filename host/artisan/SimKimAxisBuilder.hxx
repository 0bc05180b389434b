// The builder of one axis of a machine's kinematic model, made by the
// kinematic configurator ("SIM.KinematicConfigurator" 2) for the axis
// editor. The editor writes it through "SIM.KinematicAxisBuilder" after the
// builder's tag: 2 name, 4 junction (0 clears it), 6 junction axis index,
// 8 motion index, 10 initial value, 12 limits flag, 14 upper limit, 16 lower
// limit, 18 maximum velocity. The configurator also answers the junction of
// a coordinate system (20) and an axis by name (22).
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamBuilder {

class SimKimAxisBuilder : public JAX_BUILDER {
public:
    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name) { m_name = name ? name : ""; }
    // The junction's tag as the configurator answers it; 0 while none is set.
    OM::tag_t GetJunction() const { return m_junction; }
    void SetJunction(OM::tag_t junction) { m_junction = junction; }
    int GetJunctionAxis() const { return m_junctionAxis; }
#ifdef TESSARO_STANDIN
    void SetJunctionAxis(int index) { m_junctionAxis = index; }
#endif
    int GetAxisMotion() const { return m_motion; }
#ifdef TESSARO_STANDIN
    void SetAxisMotion(int index) { m_motion = index; }
#endif
    double GetInitialValue() const { return m_initial; }
    void SetInitialValue(double value) { m_initial = value; }
    bool GetLimitsOn() const { return m_limitsOn; }
#ifdef TESSARO_STANDIN
    void SetLimitsOn(bool on) { m_limitsOn = on; }
#endif
    double GetUpperLimit() const { return m_upper; }
    void SetUpperLimit(double value) { m_upper = value; }
    double GetLowerLimit() const { return m_lower; }
    void SetLowerLimit(double value) { m_lower = value; }
    double GetStepValue() const { return m_step; }
#ifdef TESSARO_STANDIN
    void SetStepValue(double value) { m_step = value; }
#endif
    double GetMaxVelocity() const { return m_velocity; }
#ifdef TESSARO_STANDIN
    void SetMaxVelocity(double value) { m_velocity = value; }
#endif
    // The edited axis (0: the builder makes a new one).
    OM::tag_t GetAxis() const { return m_axis; }
    void SetAxis(OM::tag_t axis) { m_axis = axis; }
    // 0 valid, 3779330 another axis has the name, else the host's name check.
    int ValidateAxisName(const char* name) const;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    OM::tag_t m_junction = 0;
    int m_junctionAxis = 0;
    int m_motion = 0;
    double m_initial = 0.0;
    bool m_limitsOn = false;
    double m_upper = 1000.0;
    double m_lower = -1000.0;
    double m_step = 10.0;
    double m_velocity = 10000.0;
    OM::tag_t m_axis = 0;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: the axis builders the configurator made, in order.
std::vector<Velkor::CamBuilder::SimKimAxisBuilder*> axis_builders();
#endif
} // namespace artisan
