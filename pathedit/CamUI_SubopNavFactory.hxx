// The navigator factory functions that make the animation processors of the
// dialogs with an animation block: whoever calls them hands the processor
// to the block, which owns it from then on.
#pragma once

namespace Velkor {
namespace OM {
class MethodicObject;
}
namespace CamBuilder {
class ISubopRootContainer;
}
namespace CamUI {
class ISubopNavigation;
}
} // namespace Velkor

// Machine simulation or tool-path replay, as the user chooses.
Velkor::OM::MethodicObject* SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(
    Velkor::CamBuilder::ISubopRootContainer* container, Velkor::CamUI::ISubopNavigation* navigator);
// Machine simulation only.
Velkor::OM::MethodicObject* SUBOP_NAV_FACTORY_make_machine_animation_proc(Velkor::CamBuilder::ISubopRootContainer* container);
// Tool-path replay only; the navigator may be null.
Velkor::OM::MethodicObject* SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(
    Velkor::CamBuilder::ISubopRootContainer* container, Velkor::CamUI::ISubopNavigation* navigator);
