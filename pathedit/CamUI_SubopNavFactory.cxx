/*
 * Forwards each request for an animation processor to the `Create` of one factory and returns the
 * result unchanged. The two replay variants pass the navigator on, while plain machine simulation
 * takes the container alone. Nothing is checked or kept here, so arguments reach the factories as
 * given.
 */
#include "pathedit/CamUI_SubopNavFactory.hxx"

#include "simulation/CamUI_SubopAnimateProc.hxx"
#include "simulation/CamUI_SubopReplayConnect.hxx"
#include "simulation/CamUI_SubopSimConnect.hxx"

Velkor::OM::MethodicObject* SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(
    Velkor::CamBuilder::ISubopRootContainer* container, Velkor::CamUI::ISubopNavigation* navigator)
{
    return Velkor::CamUI::SubopAnimateProcFactory::Create(container, navigator);
}

Velkor::OM::MethodicObject* SUBOP_NAV_FACTORY_make_machine_animation_proc(Velkor::CamBuilder::ISubopRootContainer* container)
{
    return Velkor::CamUI::SubopSimConnectFactory::Create(container);
}

Velkor::OM::MethodicObject* SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(
    Velkor::CamBuilder::ISubopRootContainer* container, Velkor::CamUI::ISubopNavigation* navigator)
{
    return Velkor::CamUI::SubopReplayConnectFactory::Create(container, navigator);
}
