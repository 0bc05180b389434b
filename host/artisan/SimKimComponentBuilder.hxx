// The builder of one component of a machine's kinematic model, made by the
// component collection ("SIM.KinematicComponentCollection") for the
// kinematics editors: the component's name, geometry, classification,
// device and holder data, holding systems, channels and junctions. The
// editors write it through "SIM.KinematicComponentBuilder", operation by
// operation after the builder's tag (host/artisan/SimKimComponentBuilder.cxx).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {
class SV_KIM_component;
}
namespace Velkor::Sim {
class KinematicConfigurator;
} // namespace Velkor::Sim

namespace Velkor::CamBuilder {

class SimKimComponentBuilder : public JAX_BUILDER {
public:
    const char* GetName() const { return m_name.c_str(); }
    void SetName(const char* name) { m_name = name ? name : ""; }
    const char* GetDeviceId() const { return m_deviceId.c_str(); }
#ifdef TESSARO_STANDIN
    void SetDeviceId(const char* id) { m_deviceId = id ? id : ""; }
#endif
    int GetHolderId() const { return m_holderId; }
#ifdef TESSARO_STANDIN
    void SetHolderId(int id) { m_holderId = id; }
#endif
    int GetAdjustRegister() const { return m_adjustRegister; }
    void SetAdjustRegister(int value) { m_adjustRegister = value; }
    int GetCutcomRegister() const { return m_cutcomRegister; }
#ifdef TESSARO_STANDIN
    void SetCutcomRegister(int value) { m_cutcomRegister = value; }
#endif
    double GetWorkingAngle() const { return m_workingAngle; }
#ifdef TESSARO_STANDIN
    void SetWorkingAngle(double value) { m_workingAngle = value; }
#endif
    // Options: 0 same as the holder ID (none for the angle), 1 specify.
    int GetAdjustOption() const { return m_adjustOption; }
#ifdef TESSARO_STANDIN
    void SetAdjustOption(int option) { m_adjustOption = option; }
#endif
    int GetCutcomOption() const { return m_cutcomOption; }
#ifdef TESSARO_STANDIN
    void SetCutcomOption(int option) { m_cutcomOption = option; }
#endif
    int GetWorkingAngleOption() const { return m_workingAngleOption; }
#ifdef TESSARO_STANDIN
    void SetWorkingAngleOption(int option) { m_workingAngleOption = option; }
#endif

    // Which junction classifications the junction rows may offer.
    void SetEnableMachineZeroJunction(bool on) { m_machineZero = on; }
    bool GetEnableMachineZeroJunction() const { return m_machineZero; }
    void SetEnableToolMountJunction(bool on) { m_toolMount = on; }
    bool GetEnableToolMountJunction() const { return m_toolMount; }
    void SetEnableToolTipJunction(bool on) { m_toolTip = on; }
    bool GetEnableToolTipJunction() const { return m_toolTip; }
    void SetEnableLatheWorkPlane(bool on) { m_lathePlane = on; }
    bool GetEnableLatheWorkPlane() const { return m_lathePlane; }

    void SetSimKimMain(Sim::KinematicConfigurator* configurator) { m_configurator = configurator; }
    Sim::KinematicConfigurator* GetSimKimMain() const { return m_configurator; }
    // The component edited, or the one made for a new component.
    SV_KIM_component* GetComponent() const { return m_component; }
#ifdef TESSARO_STANDIN
    void SetComponent(SV_KIM_component* component) { m_component = component; }
    // The parent the builder makes a new component under (null: the machine root).
    SV_KIM_component* GetParentComponent() const { return m_parent; }
    void SetParentComponent(SV_KIM_component* parent) { m_parent = parent; }
#endif

    // The component's geometry, in the order it was added.
    const std::vector<OM::tag_t>& GetGeometry() const { return m_geometry; }
#ifdef TESSARO_STANDIN
    void AddGeometry(OM::tag_t object);
    void RemoveGeometry(OM::tag_t object);
    // System classification codes (2 device, 3 static holder, ...), user
    // classes, channels and holding systems the component is given.
    const std::vector<int>& GetSystemClassifications() const { return m_systemCodes; }
    void AddSystemClassification(int code);
    void RemoveSystemClassification(int code);
#endif
    const std::vector<std::string>& GetUserClasses() const { return m_userClasses; }
#ifdef TESSARO_STANDIN
    std::vector<std::string>& UserClasses() { return m_userClasses; }
#endif
    const std::vector<std::string>& GetChannels() const { return m_channels; }
#ifdef TESSARO_STANDIN
    std::vector<std::string>& Channels() { return m_channels; }
#endif
    const std::vector<std::string>& GetHoldingSystems() const { return m_holdingSystems; }
#ifdef TESSARO_STANDIN
    std::vector<std::string>& HoldingSystems() { return m_holdingSystems; }

    // Stand-in: a new builder made for a new component holds that component
    // itself until the framework commits it.
    void AdoptComponent(SV_KIM_component* component);
    bool OwnsComponent() const { return m_owned != nullptr; }
#endif
    ~SimKimComponentBuilder() override;

    // Junctions

    // End of Junctions

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    std::string m_deviceId;
    int m_holderId = 0;
    int m_adjustRegister = 0;
    int m_cutcomRegister = 0;
    double m_workingAngle = 0.0;
    int m_adjustOption = 0;
    int m_cutcomOption = 0;
    int m_workingAngleOption = 0;
    bool m_machineZero = true;
    bool m_toolMount = true;
    bool m_toolTip = true;
    bool m_lathePlane = false;
    Sim::KinematicConfigurator* m_configurator = nullptr;
    SV_KIM_component* m_component = nullptr;
    SV_KIM_component* m_parent = nullptr;
    SV_KIM_component* m_owned = nullptr;
    std::vector<OM::tag_t> m_geometry;
    std::vector<int> m_systemCodes;
    std::vector<std::string> m_userClasses;
    std::vector<std::string> m_channels;
    std::vector<std::string> m_holdingSystems;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// The work part's kinematic configurator ("Part" 40 answers its tag); its
// configuration list empties at a reset.
Velkor::Sim::KinematicConfigurator* work_part_configurator();
// The tag the component collection knows a component by (0 for none), and back.
Velkor::OM::tag_t component_tag(Velkor::SV_KIM_component* component);
Velkor::SV_KIM_component* component_of_tag(Velkor::OM::tag_t tag);
// Builders the component collection made and nobody deleted.
std::vector<Velkor::CamBuilder::SimKimComponentBuilder*> component_builders();
#endif
// Installs operation `number` of "SIM.KinematicComponentBuilder": `apply`
// gets the builder whose tag is the first argument and all the arguments;
// no builder, or false, answers 1.
using SimKimComponentOperation =
    std::function<bool(Velkor::CamBuilder::SimKimComponentBuilder*, std::vector<Velkor::JAM::Argument>&)>;
#ifdef TESSARO_STANDIN
void install_sim_kim_component_operation(int number, SimKimComponentOperation apply);
#endif
} // namespace artisan
