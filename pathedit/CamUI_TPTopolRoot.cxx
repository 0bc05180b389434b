/*
 * Fills the topology viewer's tree from the root object given at creation, which is cast to the
 * topology type whenever nodes or an item query are needed; if the cast fails, no rows appear and
 * queries answer false. While filling, each node is told its row, so that a node can later be
 * matched to the tree. The remaining answers are fixed and refuse deletion.
 */
#include "pathedit/CamUI_TPTopolRoot.hxx"

#include "artisan/SubopRootContainer.hxx"
#include "artisan/TPTopol.hxx"
#include "kernos/Memory.hxx"
#include "navis/ItemList.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::TPTopolRoot* TopologyOf(Velkor::OM::Object* root)
{
    return dynamic_cast<Velkor::CamBuilder::TPTopolRoot*>(root);
}

// The node's row: a container's is opened one level.
Velkor::EASYTL_node_t InsertTopologyRow(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t parent,
                                        Velkor::CamBuilder::TPTopolNode* node)
{
    // The cast gives both branches of the conditional one common type, since the two factories
    // return different classes.
    ISubopTreeItem* item = node->IsContainer() ? static_cast<ISubopTreeItem*>(SubopContainerFactory::Create(node))
                                               : MoveSubopFactory::Create(node);
    const Velkor::EASYTL_node_t row = SUBOP_TREE_insert_item(list, item, parent);
    node->SetTreeNode(row);
    if (node->IsContainer())
        SUBOP_TREE_expand(list, row, 1);
    return row;
}

} // namespace

void TPTopolRoot::InitCreate(Velkor::CamBuilder::SubopRootContainer* container)
{
    // With no offered moves and no processor, `implement_destroy` has nothing to release unless
    // one is set later.
    SetAvailableSubopList(nullptr);
    SetRootObject(container);
    SetProcessor(nullptr);
}

// The offered moves and the processor go with the root, when it has any.
void TPTopolRoot::implement_destroy()
{
    if (CAM_items_list_s* items = GetAvailableSubopList()) {
        // The field is cleared before the memory goes, and the inner array is freed first because
        // its pointer lives in the struct.
        SetAvailableSubopList(nullptr);
        SM_free(items->items);
        SM_free(items);
    }
    if (Velkor::OM::MethodicObject* processor = GetProcessor()) {
        SetProcessor(nullptr);
        OM_delete_object(processor);
    }
}

void TPTopolRoot::SetUpTree(Velkor::EASYTL_tree_list* list)
{
    Velkor::NAV_column* column = Velkor::NAV_columnFactory::object();
    column->SetTitle("Name");
    column->SetWidth(500);
    column->InsertInto(list);
    OM_delete_object(column);
}

bool TPTopolRoot::HasChildren()
{
    auto* container = dynamic_cast<Velkor::CamBuilder::ISubopRootContainer*>(GetRootObject());
    return container && container->GetFirstSubop();
}

// Nodes after the first container are not rows of their own: they stand
// on the row inserted last.
void TPTopolRoot::FillTree(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t parent)
{
    Velkor::CamBuilder::TPTopolRoot* topology = TopologyOf(GetRootObject());
    if (!topology)
        return;
    int count = 0;
    Velkor::CamBuilder::TPTopolNode** nodes = topology->GetTopologyNodes(&count);
    Velkor::EASYTL_node_t lastRow = 0;
    // Once set, this stays set for the rest of the loop. For motion M1, container C1, motion M2,
    // container C2, motion M3, the rows are M1, C1 and C2; M2 gets C1's row and M3 gets C2's.
    bool afterContainer = false;
    for (int i = 0; i < count; ++i) {
        Velkor::CamBuilder::TPTopolNode* node = nodes[i];
        if (afterContainer && !node->IsContainer()) {
            node->SetTreeNode(lastRow);
            continue;
        }
        lastRow = InsertTopologyRow(list, parent, node);
        afterContainer = afterContainer || node->IsContainer();
    }
    // Only the array is freed here; the nodes themselves are left alone.
    SM_free(nodes);
}

bool TPTopolRoot::QueryItem(int value)
{
    Velkor::CamBuilder::TPTopolRoot* topology = TopologyOf(GetRootObject());
    return topology && topology->AnswerItemQuery(value);
}

bool TPTopolRoot::AllowDeleteSubops(Velkor::Cam::SubopList*) { return false; }
int TPTopolRoot::AskSelectionKind() { return 0; }
int TPTopolRoot::AskDisplayKind() { return 0; }
int TPTopolRoot::AskExtensionKind() { return 0; }
bool TPTopolRoot::AskAppendMode() { return false; }
void TPTopolRoot::Refresh() {}

} // namespace Velkor::CamUI
