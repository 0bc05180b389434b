/*
 * Creates replay processors through the object factory and ties each to its root container and
 * navigator; a reset only advances a counter, whatever its argument.
 */
#include "simulation/CamUI_SubopReplayProc.hxx"

#include "pathedit/CamUI_SubopNav.hxx"

namespace Velkor::CamUI {

void SubopReplayProc::DoReset(bool) { set_m_resetCount(m_resetCount + 1); }

} // namespace Velkor::CamUI

Velkor::CamUI::SubopReplayProc* SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(
    Velkor::CamBuilder::SubopRootContainer* root, Velkor::CamUI::ISubopNavigation* navigator)
{
    auto* proc = static_cast<Velkor::CamUI::SubopReplayProc*>(
        Velkor::OM::ObjectFactory::CreateObject(Velkor::CamUI::SubopReplayProcClassId, 1, nullptr));
    if (!proc)
        return nullptr;
    proc->set_m_rootContainer(root);
    // static_cast checks nothing at run time, so a non-null navigator must really be a SubopNav;
    // null stays null.
    proc->set_m_navigator(static_cast<Velkor::CamUI::SubopNav*>(navigator));
    return proc;
}
