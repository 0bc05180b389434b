/*
 * Makes the objects a suboperation navigator works with: tree roots, path selections, the path
 * display and the animation processors. Each root is created with a list of the move codes it
 * offers; the tool-path editor's list is fixed, while the other two roots ask the operation for
 * theirs. The animation functions exist in two sets with equal signatures, chosen by
 * TESSARO_BUILD32, which differ in what they give the processors: the container's operation, or
 * the container itself. Nothing is remembered between calls.
 */
#include "pathedit/CamUI_SubopNavFactory.hxx"

#include "CamUI_Flavour.hxx"

#include <algorithm>
#include <iterator>
#include <cstring>
#include <initializer_list>

#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Operation.hxx"
#include "machina/SubopTypes.hxx"
#include "navis/ItemList.hxx"
#include "navis/SubopDisplay.hxx"
#include "navis/SubopTree.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "pathedit/CamUI_ToolPathEditorSelectionFilter.hxx"
#include "simulation/CamUI_SubopAnimateProc.hxx"
#include "simulation/CamUI_SubopReplayConnect.hxx"
#include "simulation/CamUI_SubopSimConnect.hxx"

namespace {

// The moves of an operation's tool-path editor.
constexpr int ToolPathEditorMoveCodes[] = {131, 113, 110, 814, 901};

// User-defined move types carry their names.
constexpr int FirstUserMoveCode = 1801;
constexpr int LastUserMoveCode = 1998;

// A list of `count` items in the host's persistent memory, for a tree root to keep.
CAM_items_list_s* NewSubopItemList(int count)
{
    auto* list = static_cast<CAM_items_list_s*>(SM_alloc(sizeof(CAM_items_list_s)));
    list->count = count;
    // A count of 0 gives a list with null items, so readers must go by the count.
    list->items = count > 0 ? static_cast<CAM_item_id_s*>(SM_alloc(static_cast<std::size_t>(count) * sizeof(CAM_item_id_s)))
                            : nullptr;
    return list;
}

CAM_items_list_s* OperationSubopItemList(Velkor::CamBuilder::SubopRootContainer* root)
{
    // A null root and a root without an operation end in the same internal error.
    Velkor::OPR* operation = root ? root->GetOperation() : nullptr;
    if (!operation)
        ERROR_internal(__FILE__, __LINE__, "Bad OPR Object");
    int count = 0;
    int* codes = nullptr;
    OPR_ask_subop_types(operation, &count, &codes);
    CAM_items_list_s* list = NewSubopItemList(count);
    for (int i = 0; i < count; ++i) {
        // Both limits belong to the user range: 1801 and 1998 get the operation's name as title,
        // while 1800 and 1999 go by their code alone.
        list->items[i].code = codes[i];
        if (codes[i] >= FirstUserMoveCode && codes[i] <= LastUserMoveCode)
            Velkor::CamUI::SetItemTitle(list->items[i], OPR_ask_user_subop_name(operation, codes[i]));
    }
    // The codes were copied into the list above, so the array filled by OPR_ask_subop_types can be
    // released here; the list itself lives on.
    SM_free(codes);
    return list;
}

// Converts the different root classes to the interface implicitly, without a cast; a class not
// derived from SubopTreeRoot would fail to compile.
Velkor::CamUI::ISubopTreeItem* TreeItemOf(Velkor::CamUI::SubopTreeRoot* root) { return root; }

Velkor::CamUI::PathSelection* MakeNavigatorPathSelection(Velkor::CamUI::ISubopTree* tree, bool withFilter)
{
    // A null tree still yields a selection, made with null container and filter and with append
    // mode off.
    Velkor::OM::Object* rootObject = tree ? tree->GetRootObject() : nullptr;
    // Container and filter are two interfaces asked of the same root object; one it does not
    // implement comes out as null.
    auto* container = dynamic_cast<Velkor::CamBuilder::ISubopRootContainer*>(rootObject);
    auto* filter = withFilter ? dynamic_cast<Velkor::CamBuilder::ISubopSelectionFilter*>(rootObject) : nullptr;
    Velkor::CamUI::PathSelection* selection =
        Velkor::CamUI::PathSelectionFactory::Create(container, nullptr, filter, true, false);
    selection->set_label("Select Path Segments");
    selection->set_cue("Select Suboperation");
    // The append mode is read once, when the selection is made.
    selection->SetAppendMode(tree && tree->AskAppendMode());
    return selection;
}

} // namespace

Velkor::CamUI::ISubopTreeItem* SUBOP_NAV_FACTORY_create_toolpath_root(Velkor::CamBuilder::SubopRootContainer* root)
{
    // The length comes from the array, five codes at present, so a code added there needs no
    // change here.
    CAM_items_list_s* list = NewSubopItemList(static_cast<int>(std::size(ToolPathEditorMoveCodes)));
    for (int i = 0; i < list->count; ++i)
        list->items[i].code = ToolPathEditorMoveCodes[i];
    return TreeItemOf(Velkor::CamUI::ToolPathEditorFactory::Create(root, list));
}

Velkor::CamUI::ISubopTreeItem* SUBOP_NAV_FACTORY_create_gmc_root_subop(Velkor::CamBuilder::SubopRootContainer* root)
{
    // The list is an argument and is therefore built first: a root without an operation is
    // reported before the tree root is created. It is not freed here, because the tree root keeps
    // it.
    return TreeItemOf(Velkor::CamUI::GMCSubopTreeRootFactory::Create(root, OperationSubopItemList(root)));
}

Velkor::CamUI::ISubopTreeItem* SUBOP_NAV_FACTORY_create_teachmode_root(Velkor::CamBuilder::SubopRootContainer* root)
{
    // Offers the same moves as the function above for the same operation; only the class of the
    // root differs.
    return TreeItemOf(Velkor::CamUI::TeachmodeSubopTreeRootFactory::Create(root, OperationSubopItemList(root)));
}

#if TESSARO_BUILD32
namespace {

// The 32-bit processors are made on the container's operation.
Velkor::PARAM* SubopNavFactoryOperation(Velkor::CamBuilder::ISubopRootContainer* container)
{
    // A null container is passed on as a null operation, and the processor is still requested.
    return container ? container->GetOperation() : nullptr;
}

} // namespace

Velkor::OM::MethodicObject*
SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(Velkor::CamBuilder::ISubopRootContainer* container,
                                                     Velkor::CamUI::ISubopNavigation*)
{
    // The navigator is accepted but unused in this build, so callers can use one signature for
    // both.
    return Velkor::CamUI::SubopAnimateProcFactory::Create(SubopNavFactoryOperation(container));
}

Velkor::OM::MethodicObject*
SUBOP_NAV_FACTORY_make_machine_animation_proc(Velkor::CamBuilder::ISubopRootContainer* container)
{
    return Velkor::CamUI::SubopSimConnectFactory::Create(SubopNavFactoryOperation(container));
}

Velkor::OM::MethodicObject*
SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(Velkor::CamBuilder::ISubopRootContainer* container,
                                                  Velkor::CamUI::ISubopNavigation*)
{
    return Velkor::CamUI::SubopReplayConnectFactory::Create(SubopNavFactoryOperation(container));
}
#else
Velkor::OM::MethodicObject* SUBOP_NAV_FACTORY_make_machine_replay_animation_proc(
    Velkor::CamBuilder::ISubopRootContainer* container, Velkor::CamUI::ISubopNavigation* navigator)
{
    // Here the processor gets the container and the navigator rather than the operation.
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
#endif

Velkor::UICOMP_selection* SUBOP_NAV_FACTORY_make_path_selection(Velkor::CamUI::ISubopTree* tree)
{
    // The filter is left null even if the tree's root object implements one.
    return MakeNavigatorPathSelection(tree, false);
}

Velkor::UICOMP_selection* SUBOP_NAV_FACTORY_make_path_selection_with_filter(Velkor::CamUI::ISubopTree* tree)
{
    return MakeNavigatorPathSelection(tree, true);
}

Velkor::OM::MethodicObject* SUBOP_NAV_FACTORY_make_path_display(Velkor::CamBuilder::ISubopRootContainer* container)
{
    // Only the container varies; the remaining arguments are the same for each display made here.
    return Velkor::CamUI::PathDisplayFactory::Create(container, nullptr, 500, 0, 0, nullptr, 0);
}

Velkor::UICOMP* SUBOP_NAV_FACTORY_make_tpe_selection_extension(Velkor::CamBuilder::SubopRootContainer* root,
                                                              Velkor::CamUI::ISubopNavigation* navigation)
{
    return Velkor::CamUI::ToolPathEditorSelectionFilterFactory::Create(root, navigation);
}
