// The navigator factory functions: the one place where the library joins the
// host's sub-operation tree roots and path displays with its own selection,
// selection filter and animation processors. Whoever calls one owns what it
// answers (a dialog hands an animation processor on to its animation block,
// which owns it from then on; the navigator owns its tree root).
#pragma once

#include "framework/CamUI_Export.hxx"

namespace Velkor {
class UICOMP;
class UICOMP_selection;
namespace OM {
class MethodicObject;
}
namespace CamBuilder {
class ISubopRootContainer;
class SubopRootContainer;
} // namespace CamBuilder
namespace CamUI {
class ISubopNavigation;
class ISubopTree;
class ISubopTreeItem;
} // namespace CamUI
} // namespace Velkor

// The tree root of an operation's tool-path editor: it offers the moves 131,
// 113, 110, 814 and 901, whatever the operation.
CAMUI_EXPORT Velkor::CamUI::ISubopTreeItem*
SUBOP_NAV_FACTORY_create_toolpath_root(Velkor::CamBuilder::SubopRootContainer* root);
// The tree roots of the generic motion operation and of teach-mode turning:
// they offer the moves of the container's operation, which is required.
CAMUI_EXPORT Velkor::CamUI::ISubopTreeItem*
SUBOP_NAV_FACTORY_create_gmc_root_subop(Velkor::CamBuilder::SubopRootContainer* root);
CAMUI_EXPORT Velkor::CamUI::ISubopTreeItem*
SUBOP_NAV_FACTORY_create_teachmode_root(Velkor::CamBuilder::SubopRootContainer* root);

// Machine simulation or tool-path replay, as the user chooses.
CAMUI_EXPORT Velkor::OM::MethodicObject*
SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(Velkor::CamBuilder::ISubopRootContainer* container,
                                                     Velkor::CamUI::ISubopNavigation* navigator);
// Machine simulation only.
CAMUI_EXPORT Velkor::OM::MethodicObject*
SUBOP_NAV_FACTORY_make_machine_animation_proc(Velkor::CamBuilder::ISubopRootContainer* container);
// Tool-path replay only; the navigator may be null.
CAMUI_EXPORT Velkor::OM::MethodicObject*
SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(Velkor::CamBuilder::ISubopRootContainer* container,
                                                  Velkor::CamUI::ISubopNavigation* navigator);

// A selection of path segments on the tree's root container, of several
// segments without confirmation, in the tree's append mode; with the filter,
// the root container decides which sub-operations it may pick, when it is a
// selection filter.
CAMUI_EXPORT Velkor::UICOMP_selection* SUBOP_NAV_FACTORY_make_path_selection(Velkor::CamUI::ISubopTree* tree);
CAMUI_EXPORT Velkor::UICOMP_selection*
SUBOP_NAV_FACTORY_make_path_selection_with_filter(Velkor::CamUI::ISubopTree* tree);
// The path display of the root container's sub-operations.
CAMUI_EXPORT Velkor::OM::MethodicObject*
SUBOP_NAV_FACTORY_make_path_display(Velkor::CamBuilder::ISubopRootContainer* container);
// The "Selection Filter" block of a tool-path editor's navigator.
CAMUI_EXPORT Velkor::UICOMP*
SUBOP_NAV_FACTORY_make_tpe_selection_extension(Velkor::CamBuilder::SubopRootContainer* root,
                                               Velkor::CamUI::ISubopNavigation* navigation);
