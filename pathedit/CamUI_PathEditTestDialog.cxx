/*
 * Hosts two optional items on an operation dialog, a tool path selection and a selection filter,
 * and answers for them by item code. implement_init creates only the items that are present, so
 * the members may stay null, and the selection methods test for that before forwarding to them.
 * Other item codes go to the Operation base class.
 */
#include "pathedit/CamUI_PathEditTestDialog.hxx"

#include "artisan/OperationBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "machina/ToolPath.hxx"
#include "navis/SubopTree.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "pathedit/CamUI_ToolPathEditorSelectionFilter.hxx"

namespace Velkor::CamUI {

// The object passed in is not read; the container comes from the operation builder and is null
// when there is no builder.
void PathEditTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    Velkor::CamBuilder::SubopRootContainer* container = builder ? builder->GetRootContainer() : nullptr;
    if (IsItemPresent(PathSelectionItem)) {
        ISubopTreeItem* root = SUBOP_NAV_FACTORY_create_toolpath_root(container);
        // The root is kept in a member, while the selection below is built on the same object seen
        // as an ISubopTree.
        set_m_treeRoot(dynamic_cast<Velkor::OM::MethodicObject*>(root));
        set_m_pathSelection(dynamic_cast<PathSelection*>(
            SUBOP_NAV_FACTORY_make_path_selection_with_filter(dynamic_cast<ISubopTree*>(root))));
        // As the navigator does once it stands: the selection takes the container's path.
        m_pathSelection->RefreshSelection();
    }
    if (IsItemPresent(SelectionFilterItem))
        set_m_selectionFilter(
            dynamic_cast<ToolPathEditorSelectionFilter*>(SUBOP_NAV_FACTORY_make_tpe_selection_extension(container, this)));
}

// Gives null for an absent item as well as for a foreign code.
Velkor::UICOMP* PathEditTestDialog::ComponentOf(int code) const
{
    if (code == PathSelectionItem)
        return m_pathSelection;
    return code == SelectionFilterItem ? m_selectionFilter : nullptr;
}

// Each of the two items counts as one component once created and as none before.
int PathEditTestDialog::GetComponentCount(int code)
{
    if (code != PathSelectionItem && code != SelectionFilterItem)
        return Operation::GetComponentCount(code);
    return ComponentOf(code) ? 1 : 0;
}

void PathEditTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code != PathSelectionItem && code != SelectionFilterItem) {
        Operation::GetComponents(code, itemIndex, components, count);
        return;
    }
    Velkor::UICOMP* found[] = {ComponentOf(code)};
    AnswerComponents(found, 1, components, count);
}

Velkor::Cam::SubopList* PathEditTestDialog::GetSelectedSubops()
{
    // Without a path selection the caller still gets a list, just with nothing added to it.
    Velkor::Cam::SubopList* subops = Velkor::Cam::SubopListFactory::CreateSubopList();
    if (m_pathSelection)
        m_pathSelection->GetSelectedObjects(subops);
    return subops;
}

// Adds through AppendObjects and does not empty the selection first; a caller who wants to replace
// it calls EmptySelection before.
void PathEditTestDialog::SetSelectedSubops(Velkor::Cam::SubopList* subops)
{
    if (m_pathSelection)
        m_pathSelection->AppendObjects(subops);
}

void PathEditTestDialog::EmptySelection()
{
    if (m_pathSelection)
        m_pathSelection->EmptySelection();
    if (m_selectionFilter)
        m_selectionFilter->ResetSelection();
}

// The status is simply the widget's visibility, which IsSelectionActive reads back.
void PathEditTestDialog::SetSelectionStatus(bool on)
{
    if (m_pathSelection)
        m_pathSelection->set_visibility(on);
}

bool PathEditTestDialog::IsSelectionActive() { return m_pathSelection && m_pathSelection->is_visible(); }

} // namespace Velkor::CamUI
