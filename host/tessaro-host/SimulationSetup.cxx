// The host state of tool-path replay and of the motion preview that a
// scenario declares: the operation's sub-operations and tool path, the work
// view, and a machine's kinematic model.
#include "HostSetup.hxx"

#include <numbers>

#include "artisan/OperationBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "frameset/Graphics.hxx"
#include "kernos/Registry.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "simulo/Positional.hxx"

namespace hostprogram {

namespace {

Velkor::CEVENT_motion_s motion_of(const Scenario::PathEvent& event)
{
    Velkor::CEVENT_motion_s motion{};
    for (int i = 0; i < 3; ++i) {
        motion.endPoint[i] = event.end[i];
        motion.endAxis[i] = event.axis[i];
        motion.center[i] = event.center[i];
    }
    // Arcs turn about the Z axis.
    motion.arcAxis[2] = 1.0;
    motion.radius = event.radius;
    motion.kind = event.kind;
    motion.revolutions = event.revolutions;
    return motion;
}

void add_path_event(Velkor::CamBuilder::SubopRootContainer* container, const Scenario::PathEvent& event)
{
    if (event.type == Velkor::PATH_MOTION_EVENT)
        container->AddMotion(motion_of(event));
    else if (event.type == Velkor::PATH_TRACKING_EVENT)
        container->AddTrackingChange(event.type, event.offset);
    else
        container->AddEvent(event.type);
}

} // namespace

void HostSetup::set_up_simulation(Velkor::OM::Object* object, const Scenario& scenario)
{
    auto made = [this](Velkor::OM::Object* created) {
        m_objects.push_back(created);
        return created;
    };
    if (scenario.viewHeight)
        frameset::set_view_height(*scenario.viewHeight);
    if (Velkor::OM::registry::is_a(object, "Velkor::SV_KIM")) {
        auto* model = static_cast<Velkor::SV_KIM*>(object);
        for (const Scenario::Axis& axis : scenario.axes) {
            const double radians = axis.rotary ? axis.initial * std::numbers::pi / 180.0 : axis.initial;
            model->AddAxis({axis.name, axis.rotary ? 2 : 1, axis.limited, axis.lower, axis.upper, axis.initial, radians});
        }
        if (scenario.spindleMovable)
            simulo::set_spindle(*scenario.spindleMovable, scenario.spindleRotation.value_or(true), nullptr, nullptr);
        return;
    }
    if (scenario.pathSubops.empty() || !Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::OperationBuilder"))
        return;
    auto* container = static_cast<Velkor::CamBuilder::SubopRootContainer*>(
        made(host_create<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer")));
    for (const Scenario::PathSubop& subop : scenario.pathSubops) {
        Velkor::Cam::Subop* added = container->AddSubop(subop.name.c_str());
        for (const Scenario::PathEvent& event : subop.events)
            add_path_event(container, event);
        if (scenario.currentSubop == subop.name)
            container->SetCurrentSubop(added);
    }
    if (Velkor::OM::registry::is_a(m_param, "Velkor::OPR"))
        container->SetOperation(static_cast<Velkor::OPR*>(m_param));
    if (scenario.pathTool) {
        auto* tool = static_cast<Velkor::CUTTER*>(made(host_create<Velkor::CUTTER>("Velkor::CUTTER")));
        tool->SetName(scenario.pathTool->c_str());
        container->SetTool(tool);
    }
    container->SetSkipMotionAfterTrackingChange(scenario.skipAfterTracking.value_or(false));
    static_cast<Velkor::CamBuilder::OperationBuilder*>(object)->SetRootContainer(container);
}

} // namespace hostprogram
