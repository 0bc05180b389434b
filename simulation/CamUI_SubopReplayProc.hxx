// The tool-replay processor of an operation's tool path.
#pragma once

#include "CamUI_Animation_SchemaRegistrant.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamBuilder {
class SubopRootContainer;
}

namespace Velkor::CamUI {

class ISubopNavigation;

class ISubopAnimateProc {
public:
    virtual void DoReset(bool full) = 0;

protected:
    ~ISubopAnimateProc() = default;
};

class SubopReplayProc : public Velkor::OM::MethodicObject, public ISubopAnimateProc {
    CAMUI_CLASS(SubopReplayProc)
public:
    void DoReset(bool full) override;
    int GetResetCount() const { return m_resetCount; }
};

} // namespace Velkor::CamUI

// A new replay processor of the root container's tool path, following the navigator (may be null).
Velkor::CamUI::SubopReplayProc* SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(
    Velkor::CamBuilder::SubopRootContainer* root, Velkor::CamUI::ISubopNavigation* navigator);
