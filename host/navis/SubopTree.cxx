/*
 * Shows an operation's sub-operations as rows of a tree and turns actions on those rows into
 * changes of the operation. A factory makes a root for a container, and filling the tree makes an
 * item for each sub-operation and inserts it under the sub-operation's tag; a group's members get
 * rows when it is opened. Items reach the container through their tree root. Creating and pasting
 * change the operation first and then add rows to match. The free functions at the end insert,
 * expand and look up rows.
 */
#include "navis/SubopTree.hxx"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopMoveTypes.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/TPTopol.hxx"
#include "forma/Commands.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/FeedData.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "navis/ItemList.hxx"
#include "navis/SubopDisplay.hxx"
#include "navis/ToolDisplay.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// The classes below name this one as their parent. Initialisers within a file run from top to
// bottom, so keep a parent above its children.
const int subopTreeObjectClass [[maybe_unused]] =
    OM::registry::add_host_class_of<Subop>("Velkor::CamUI::Subop", "Velkor::OM::MethodicObject");
const int subopTreeItemClass =
    OM::registry::add_host_class_of<SubopTreeItem>("Velkor::CamUI::SubopTreeItem", "Velkor::CamUI::Subop");
const int subopTreeRootClass [[maybe_unused]] =
    OM::registry::add_host_class_of<SubopTreeRoot>("Velkor::CamUI::SubopTreeRoot", "Velkor::CamUI::Subop");

// The three roots differ only in how their navigator works.
class ToolPathEditorRoot : public SubopTreeRoot {
protected:
    using SubopTreeRoot::SubopTreeRoot;
    // Friendship is not inherited, so a derived root has to let the registry in itself.
    friend struct OM::detail::RegistryAccess;
};
class GMCSubopTreeRoot : public SubopTreeRoot {
protected:
    using SubopTreeRoot::SubopTreeRoot;
    friend struct OM::detail::RegistryAccess;
};
class TeachmodeSubopTreeRoot : public SubopTreeRoot {
protected:
    using SubopTreeRoot::SubopTreeRoot;
    friend struct OM::detail::RegistryAccess;
};

// The factories at the end pass these ids to make_tree_root, together with the kinds that belong
// to the root.
const int toolPathEditorRootClass = OM::registry::add_host_class_of<ToolPathEditorRoot>(
    "Velkor::CamUI::ToolPathEditor", "Velkor::CamUI::SubopTreeRoot");
const int gmcRootClass =
    OM::registry::add_host_class_of<GMCSubopTreeRoot>("Velkor::CamUI::GMCSubopTreeRoot", "Velkor::CamUI::SubopTreeRoot");
const int teachmodeRootClass = OM::registry::add_host_class_of<TeachmodeSubopTreeRoot>(
    "Velkor::CamUI::TeachmodeSubopTreeRoot", "Velkor::CamUI::SubopTreeRoot");

// The numbers by which the roots differ. Append mode is not among them, since make_tree_root turns
// it off for whichever root it makes.
struct RootKinds {
    int selection;
    int display;
    int extension;
};

// The common path of the root factories. The root takes over the item list and frees it when it is
// destroyed, so the caller must not free it as well.
SubopTreeRoot* make_tree_root(const char* factory, int classId, CamBuilder::SubopRootContainer* container,
                         CAM_items_list_s* items, RootKinds kinds)
{
    auto* root = static_cast<SubopTreeRoot*>(OM::registry::create(classId, 1, nullptr));
    root->SetRootObject(container);
    root->SetAvailableSubopList(items);
    root->SetKinds(kinds.selection, kinds.display, kinds.extension, false);
    // Inserting and deleting are allowed from the start; editing several moves together needs a
    // container that has it switched on.
    root->SetPermissions(true, true, container && container->mass_edit());
    standin::record(factory, standin::args(container, items ? items->count : 0), standin::describe(root));
    return root;
}

// A null sub-operation is accepted: the item for a root's own row has none.
SubopTreeItem* make_tree_item(Cam::ISubop* subop)
{
    auto* item = static_cast<SubopTreeItem*>(OM::registry::create(subopTreeItemClass, 1, nullptr));
    item->SetSubop(subop);
    return item;
}

// The dialog in which the host's user makes a move, and the host's own
// dialog in which the user edits one (the library registers none of that
// name: a test offers it).
constexpr const char* MoveDialogClass = "Velkor::CamUI::CreateSubopMove";
constexpr const char* EditMoveDialogClass = "Velkor::CamUI::EditSubopMove";

// The item of the row for a sub-operation: a group's opens onto its members.
SubopTreeItem* item_for(Cam::Subop* subop, SubopTreeRoot* root)
{
    SubopTreeItem* item = subop->is_group() ? SubopContainerFactory::Create(subop) : MoveSubopFactory::Create(subop);
    // Without its root an item finds no container, and creating, editing or pasting from its row
    // would return at once.
    item->SetTreeRoot(root);
    return item;
}

// Rows for the sub-operations under `parent`, each at its place among the
// row's children (a group's rows fill when it opens).
void add_subop_rows(EASYTL_tree_list* list, EASYTL_node_t parent, const std::vector<Cam::Subop*>& subops,
                    SubopTreeRoot* root)
{
    for (Cam::Subop* subop : subops)
        SUBOP_TREE_insert_node(list, item_for(subop, root), parent, -1);
}

// The row of a new sub-operation that went in after (or into) the row `node`.
void add_row_for_new(EASYTL_tree_list* list, EASYTL_node_t node, Cam::Subop* made, SubopTreeRoot* root)
{
    EASYTL_app* app = list ? list->ask_app() : nullptr;
    if (!app || !made)
        return;
    // The item of the row decides between three cases: a group not yet opened needs no row now, an
    // opened group or a row without a sub-operation takes the new row inside, and a move gets it
    // as its next sibling.
    auto* item = dynamic_cast<SubopTreeItem*>(app->AskNodeItem(node));
    // A group that was never opened shows its members, the new one too, when it opens.
    if (item && item->IsContainer() && !item->filled())
        return;
    // The root's own row has an item without a sub-operation, so new rows go under it rather than
    // beside it.
    const bool into = !item || item->IsContainer() || !item->GetSubop();
    if (into) {
        SUBOP_TREE_insert_node(list, item_for(made, root), node, -1);
        return;
    }
    const EASYTL_node_t parent = app->AskParent(node);
    const std::vector<EASYTL_node_t> siblings = app->AskChildren(parent);
    // With the siblings a, b and c and b as the node, the offset is 1 and the new row goes to
    // position 2, between b and c.
    const auto at = std::find(siblings.begin(), siblings.end(), node);
    SUBOP_TREE_insert_node(list, item_for(made, root), parent, static_cast<int>(at - siblings.begin()) + 1);
}

// Gives 0 for null and for a sub-operation that is not an OM object; callers read 0 as having no
// identifier.
OM::tag_t subop_row_of(Cam::ISubop* subop)
{
    const auto* object = dynamic_cast<const OM::Object*>(subop);
    return object ? OM_ask_object_tag(object) : 0;
}

// A row for each node, a container's row with the rows of its children under it.
void add_topology_rows(EASYTL_tree_list* list, EASYTL_node_t parent,
                       const std::vector<CamBuilder::TPTopolNode*>& nodes)
{
    for (CamBuilder::TPTopolNode* node : nodes) {
        // A topology node is passed as the sub-operation of its own item, which is why the items
        // cast back to the node type when they look for children.
        SubopTreeItem* item = node->IsContainer() ? SubopContainerFactory::Create(node) : MoveSubopFactory::Create(node);
        // The node remembers its row, or 0 when the row could not be added.
        node->SetTreeNode(SUBOP_TREE_insert_item(list, item, parent));
    }
}

} // namespace

// What the host's tree items answer unless an item says otherwise: no
// icons, no dragging, no editing of a row's text in place.
void ISubopTreeItem::OnInsertIntoTree(EASYTL_tree_list*, EASYTL_node_t) {}
void ISubopTreeItem::OnRemoveFromTree(EASYTL_tree_list*, EASYTL_node_t) {}
void ISubopTreeItem::OnInsertColumn(EASYTL_tree_list*, EASYTL_node_t, int) {}
void ISubopTreeItem::OnStateChange(EASYTL_tree_list*, EASYTL_node_t, int) {}
void ISubopTreeItem::OnPreSelected(EASYTL_tree_list*, EASYTL_node_t) {}
int ISubopTreeItem::GetIcon() { return 0; }
int ISubopTreeItem::GetStateIcon() { return 0; }
bool ISubopTreeItem::IsDragAllowed() { return false; }
bool ISubopTreeItem::IsValidDropSite(ISubopTreeItem*) { return false; }
bool ISubopTreeItem::OnDrop(EASYTL_tree_list*, EASYTL_node_t, ISubopTreeItem*, int) { return false; }

char** ISubopTreeItem::GetDropMenu(ISubopTreeItem*, int* count)
{
    if (count)
        *count = 0;
    return nullptr;
}

void ISubopTreeItem::FreeMenu(char** menu, int count)
{
    // The entries go before the array, since their pointers are read from it. A null menu has no
    // entries to visit.
    for (int i = 0; menu && i < count; ++i)
        SM_free(menu[i]);
    SM_free(menu);
}

bool ISubopTreeItem::OnBeginLabelEdit(EASYTL_tree_list*, EASYTL_node_t) { return false; }
bool ISubopTreeItem::OnEndLabelEdit(EASYTL_tree_list*, EASYTL_node_t, const char*) { return false; }
const char* ISubopTreeItem::GetTooltipText() { return ""; }
const char* ISubopTreeItem::GetText() { return ""; }
const char* ISubopTreeItem::GetStateIconName() { return ""; }
// Permission is granted unless an item says otherwise, so one that must refuse has to override
// these, as SubopTreeRoot does for edit, delete and move.
bool ISubopTreeItem::AllowInsert() { return true; }
bool ISubopTreeItem::NeedToRebuildTree() { return false; }
bool ISubopTreeItem::AllowEdit() { return true; }
bool ISubopTreeItem::AllowDelete() { return true; }
bool ISubopTreeItem::AllowMove() { return true; }
bool ISubopTreeItem::QueryItem(int) { return false; }
const char* ISubopTreeItem::GetIconName() { return ""; }
CAM_items_list_s* ISubopTreeItem::GetAvailableSubopList() { return nullptr; }
void ISubopTreeItem::CreateSubop(EASYTL_tree_list*, EASYTL_node_t, ToolDisplay*) {}
void ISubopTreeItem::EditSubop(EASYTL_tree_list*, EASYTL_node_t, ToolDisplay*) {}
void ISubopTreeItem::DeleteSubop(EASYTL_tree_list*, EASYTL_node_t) {}
void ISubopTreeItem::CutSubop(EASYTL_tree_list*, EASYTL_node_t) {}
void ISubopTreeItem::CopySubop(EASYTL_tree_list*, EASYTL_node_t) {}
void ISubopTreeItem::PasteSubop(EASYTL_tree_list*, EASYTL_node_t, bool) {}
void ISubopTreeItem::UpdateState(EASYTL_tree_list*, EASYTL_node_t) {}
ISubopTreeItem::~ISubopTreeItem() = default;

void ISubopTree::SetUpTree(EASYTL_tree_list*) {}

// Rows keep the order of the sub-operations; several may be selected at once.
bool ISubopTree::ShowHeader() { return false; }
bool ISubopTree::ShowColumns() { return false; }
bool ISubopTree::ShowToolTips() { return false; }
bool ISubopTree::ShowLinesAtRoot() { return false; }
bool ISubopTree::AllowMultipleSelection() { return true; }
bool ISubopTree::SortRootNodes() { return false; }
const char* ISubopTree::ShortName() { return ""; }
const char* ISubopTree::LongName() { return ""; }
const char* ISubopTree::Identifier() { return ""; }
void ISubopTree::Refresh() {}
OM::MethodicObject* ISubopTree::GetProcessor() { return nullptr; }
int ISubopTree::AskSelectionKind() { return 0; }
int ISubopTree::GetAnimationType() { return 0; }
int ISubopTree::AskDisplayKind() { return 0; }

OM::UpdateResult ISubopTree::RebuildTree(EASYTL_tree_list* list)
{
    standin::record("ISubopTree::RebuildTree", "");
    EASYTL_app* app = list ? list->ask_app() : nullptr;
    // The tree interface has no way to fill rows, so the same object is asked for its item side.
    // Without one, or without a tree, the old rows stay and the answer is that nothing was
    // handled.
    auto* item = dynamic_cast<ISubopTreeItem*>(this);
    if (!app || !item)
        return OM::UpdateNotHandled;
    // FillTree adds to what is there, so without this the same sub-operations would be inserted a
    // second time.
    app->Clear();
    item->FillTree(list, 0);
    return OM::UpdateHandled;
}

int ISubopTree::AskExtensionKind() { return 0; }
bool ISubopTree::AskAppendMode() { return false; }
ISubopTree::~ISubopTree() = default;

bool Subop::HasChildren() { return false; }

void Subop::FillTree(EASYTL_tree_list*, EASYTL_node_t) {}

const char* Subop::GetText()
{
    auto* known = dynamic_cast<Cam::Subop*>(m_subop);
    return known ? known->name().c_str() : "";
}

// A sub-operation's row allows what its sub-operation does; a group's only
// what goes into it.
bool Subop::AllowInsert()
{
    // A row with no known sub-operation still lets things be inserted, because the root's level
    // can take them. Edit, delete and move refuse in that case, as they need a sub-operation to
    // act on.
    auto* known = dynamic_cast<Cam::Subop*>(m_subop);
    const bool allowed = !known || known->permissions().insert;
    standin::record("Subop::AllowInsert", standin::args(this), standin::arg_text(allowed));
    return allowed;
}

bool Subop::AllowEdit()
{
    auto* known = dynamic_cast<Cam::Subop*>(m_subop);
    const bool allowed = known && !known->is_group() && known->permissions().edit;
    standin::record("Subop::AllowEdit", standin::args(this), standin::arg_text(allowed));
    return allowed;
}

bool Subop::AllowDelete()
{
    auto* known = dynamic_cast<Cam::Subop*>(m_subop);
    const bool allowed = known && !known->is_group() && known->permissions().remove;
    standin::record("Subop::AllowDelete", standin::args(this), standin::arg_text(allowed));
    return allowed;
}

bool Subop::AllowMove()
{
    auto* known = dynamic_cast<Cam::Subop*>(m_subop);
    const bool allowed = known && !known->is_group() && known->permissions().move;
    standin::record("Subop::AllowMove", standin::args(this), standin::arg_text(allowed));
    return allowed;
}

SubopTreeRoot* Subop::OwnRoot() const
{
    // A root with no other root set answers itself, so its own methods find the container the same
    // way as its items do. An item that is no root and was given none gets null. The cast drops
    // const because callers change things through the root.
    return m_treeRoot ? m_treeRoot : dynamic_cast<SubopTreeRoot*>(const_cast<Subop*>(this));
}

CamBuilder::SubopRootContainer* Subop::Container() const
{
    SubopTreeRoot* root = OwnRoot();
    // A root object of another type gives null, just like a missing root; the callers then leave
    // before they change anything.
    return root ? dynamic_cast<CamBuilder::SubopRootContainer*>(root->GetRootObject()) : nullptr;
}

// Creating and pasting both put sub-operations after, or into, what this returns.
Cam::ISubop* Subop::InsertionReference() { return m_subop; }

// The create-move dialog makes the moves: each Apply that yields one puts it
// into the operation through the move command's commit, after the one before.
void Subop::CreateSubop(EASYTL_tree_list* list, EASYTL_node_t node, ToolDisplay* tool)
{
    standin::record("Subop::CreateSubop", standin::args(this, node, tool));
    CamBuilder::SubopRootContainer* container = Container();
    if (!container)
        return;
    auto* builder = CamBuilder::SubopMoveBuilderFactory::Create(container, nullptr);
    // Set before the dialog runs, because its Apply already commits moves while it is open.
    builder->SetInsertionReference(InsertionReference());
    CstdBuilderDataObject* data = CstdBuilderDataObjectFactory::Create(builder);
    data->SetToolDisplay(tool);
    data->SetTitle("Create Move");
    // The dialog's items: one per move type the operation offers, at its code.
    std::vector<CAM_item_id_s> items;
    for (int code : container->GetMoveTypes()) {
        // Zeroed, so that the title is an empty string when no label is found for the code. A
        // label that is too long is cut by snprintf, which still ends it with a zero.
        CAM_item_id_s item{};
        item.code = code;
        const char* label = "";
        if (SUBOP_MOVE_TYPE_get_data_by_type(code, nullptr, &label))
            std::snprintf(item.title, sizeof(item.title), "%s", label);
        items.push_back(item);
    }
    // This list points into the vector above, which must not grow any more. Both outlive the data
    // object, which is deleted further down in this method.
    CAM_items_list_s itemList{items.data(), static_cast<std::int32_t>(items.size())};
    data->SetItemList(&itemList);
    // Moves an Apply made stay, whether the dialog closed with OK or Cancel.
    static_cast<void>(UIFW_create_command(MoveDialogClass, data, nullptr));
    // The moves have to be fetched while the builder still exists. The data object was made from
    // the builder, so it is deleted first.
    const std::vector<Cam::Subop*> made = builder->TakeCommittedSubops();
    OM_delete_object(data);
    OM_delete_object(builder);
    EASYTL_node_t after = node;
    for (Cam::Subop* move : made) {
        // Two moves made from row a come out as a, first, second: the first goes after a, and its
        // row is then the one the second goes after. When a move got no row, as in a group not yet
        // opened, the place stays as it was.
        add_row_for_new(list, after, move, OwnRoot());
        // The next one follows this one, unless this one went into a group.
        if (EASYTL_node_t row = SUBOP_TREE_ask_subop_node(list, move))
            after = row;
    }
}

void Subop::EditSubop(EASYTL_tree_list* list, EASYTL_node_t node, ToolDisplay* tool)
{
    standin::record("Subop::EditSubop", standin::args(this, node, tool));
    CamBuilder::SubopRootContainer* container = Container();
    if (!container || !m_subop)
        return;
    // Passing the sub-operation makes the builder edit it; CreateSubop passes null to make new
    // ones.
    auto* builder = CamBuilder::SubopMoveBuilderFactory::Create(container, m_subop);
    const int answer = UIFW_edit_command(EditMoveDialogClass, builder, nullptr);
    OM_delete_object(builder);
    // The dialog answers -2 for OK, and the container hears of an edit just then. The row's text
    // is set again whatever the answer.
    if (answer == -2)
        container->NoteEdited(m_subop);
    UpdateState(list, node);
}

void Subop::PasteSubop(EASYTL_tree_list* list, EASYTL_node_t node, bool copies)
{
    standin::record("Subop::PasteSubop", standin::args(this, node, copies));
    CamBuilder::SubopRootContainer* container = Container();
    if (!container)
        return;
    Cam::ISubop* reference = InsertionReference();
    EASYTL_node_t after = node;
    // A copy of the clipboard, so the loop is not upset if putting items into the operation
    // changes the clipboard itself.
    const std::vector<Cam::Subop*> items = container->clipboard();
    for (Cam::Subop* item : items) {
        // With copies, the clipboard's items stay out of the operation and can be pasted again;
        // without, those very objects go in. Null entries and a copy that could not be made are
        // skipped.
        auto* pasted = dynamic_cast<Cam::Subop*>(copies && item ? container->CopySubop(item) : item);
        if (!pasted)
            continue;
        // A sub-operation the container refuses gets no row, and the next one is tried at the same
        // place.
        if (container->PutIntoOperation(pasted, reference)) {
            add_row_for_new(list, after, pasted, OwnRoot());
            // The next one follows this one.
            if (reference && !dynamic_cast<Cam::Subop*>(reference)->is_group()) {
                // Pasting b and c after a puts b after a and then c after b; with the reference
                // left at a, they would end up as a, c, b. A group or a null reference stays as it
                // is, so that the items after the first go to the same parent.
                reference = pasted;
                after = SUBOP_TREE_ask_subop_node(list, pasted);
            }
        }
        // The copy was made here, so it is released here, whether or not it went in. Items taken
        // straight from the clipboard are not this method's to release.
        if (copies)
            pasted->Release();
    }
}

void Subop::UpdateState(EASYTL_tree_list* list, EASYTL_node_t node)
{
    standin::record("Subop::UpdateState", standin::args(this, node));
    // The row may be gone by the time an edit has finished, so it is looked up before its text is
    // set.
    if (EASYTL_app* app = list ? list->ask_app() : nullptr; app && app->HasNode(node))
        app->SetColumnText(node, 0, GetText());
}

bool SubopTreeItem::HasChildren()
{
    // An item that stands for a UI object leaves the answer to it. Otherwise just a container item
    // can have children, taken from its topology node or from its group; an empty group answers
    // no.
    if (m_uiObject)
        return m_uiObject->HasChildren();
    if (auto* node = dynamic_cast<CamBuilder::TPTopolNode*>(GetSubop()))
        return m_container && !node->Children().empty();
    auto* group = dynamic_cast<Cam::Subop*>(GetSubop());
    return m_container && group && !group->children().empty();
}

void SubopTreeItem::FillTree(EASYTL_tree_list* list, EASYTL_node_t parent)
{
    // The UI object decides by itself whether to add rows again, so the filled mark below is
    // neither read nor set for it.
    if (m_uiObject) {
        m_uiObject->FillTree(list, parent);
        return;
    }
    if (!m_container || m_filled)
        return;
    // Set before the rows are made, so a second call, even one that comes in during the inserting,
    // adds nothing. After this, new members of the group get their rows one at a time from
    // add_row_for_new.
    m_filled = true;
    if (auto* node = dynamic_cast<CamBuilder::TPTopolNode*>(GetSubop()))
        add_topology_rows(list, parent, node->Children());
    else if (auto* group = dynamic_cast<Cam::Subop*>(GetSubop()))
        add_subop_rows(list, parent, group->children(), GetTreeRoot());
}

const char* SubopTreeItem::GetText() { return m_uiObject ? m_uiObject->GetText() : Subop::GetText(); }

ISubopTreeItem* SubopTreeItem::GetSubopUIObject()
{
    // An item without a UI object answers itself. SubopTreeRoot::RebuildTree compares this answer
    // with itself to find the root's own row.
    ISubopTreeItem* object = m_uiObject ? m_uiObject : this;
    standin::record("SubopTreeItem::GetSubopUIObject", standin::args(this), standin::describe(dynamic_cast<OM::Object*>(object)));
    return object;
}

bool SubopTreeItem::IsExpandable()
{
    const bool expandable = HasChildren();
    standin::record("SubopTreeItem::IsExpandable", standin::args(this), standin::arg_text(expandable));
    return expandable;
}

bool SubopTreeRoot::HasChildren()
{
    auto* container = dynamic_cast<CamBuilder::SubopRootContainer*>(m_rootObject);
    return container && container->GetFirstSubop();
}

void SubopTreeRoot::FillTree(EASYTL_tree_list* list, EASYTL_node_t parent)
{
    auto* container = dynamic_cast<CamBuilder::SubopRootContainer*>(m_rootObject);
    // Passes itself as the root of the new items, which is how they get to the container later.
    if (container)
        add_subop_rows(list, parent, container->top(), this);
}

// The root's own row (when the navigator made one) keeps its place; the rows
// under it are made again.
OM::UpdateResult SubopTreeRoot::RebuildTree(EASYTL_tree_list* list)
{
    EASYTL_app* app = list ? list->ask_app() : nullptr;
    // Stays 0 when the navigator made no row for the root; the base class then clears the whole
    // tree and fills it at the top level.
    EASYTL_node_t own = 0;
    // Just the top-level rows are searched. The root's own row is the one whose item was made by
    // SubopTreeItemFactory with this root as its UI object.
    for (EASYTL_node_t row : app ? app->AskChildren(0) : std::vector<EASYTL_node_t>{})
        if (auto* item = dynamic_cast<SubopTreeItem*>(app->AskNodeItem(row)); item && item->GetSubopUIObject() == this)
            own = row;
    if (!own)
        return ISubopTree::RebuildTree(list);
    standin::record("SubopTreeRoot::RebuildTree", standin::args(this, own));
    // The root's FillTree has no filled mark to stop it, so the old rows must go first or they
    // would be inserted twice.
    for (EASYTL_node_t child : app->AskChildren(own))
        app->DeleteNode(child);
    FillTree(list, own);
    // The row ends up open, whether or not it was before.
    app->SetExpanded(own, true);
    return OM::UpdateHandled;
}

bool SubopTreeRoot::AllowInsert()
{
    standin::record("SubopTreeRoot::AllowInsert", standin::args(this), standin::arg_text(m_allowInsert));
    return m_allowInsert;
}

// Fixed answers for the root's own row, whatever SetPermissions was given. The delete permission
// kept there is about the sub-operations below the root.
bool SubopTreeRoot::AllowEdit() { return false; }
bool SubopTreeRoot::AllowDelete() { return false; }
bool SubopTreeRoot::AllowMove() { return false; }

const char* SubopTreeRoot::GetText()
{
    auto* container = dynamic_cast<CamBuilder::SubopRootContainer*>(m_rootObject);
    OPR* operation = container ? container->GetOperation() : nullptr;
    // Kept in a member because the caller gets a bare pointer into it. That pointer holds until
    // the next call, which assigns the text again.
    m_text = operation ? operation->AskName() : "";
    return m_text.c_str();
}

OM::Object* SubopTreeRoot::GetRootObject()
{
    standin::record("SubopTreeRoot::GetRootObject", standin::args(this), standin::describe(m_rootObject));
    return m_rootObject;
}

OM::MethodicObject* SubopTreeRoot::GetProcessor() { return m_processor; }
int SubopTreeRoot::AskSelectionKind() { return m_selectionKind; }
int SubopTreeRoot::AskDisplayKind() { return m_displayKind; }
int SubopTreeRoot::AskExtensionKind() { return m_extensionKind; }
bool SubopTreeRoot::AskAppendMode() { return m_appendMode; }

// Sub-operations may go when the root lets them and none of them is kept.
bool SubopTreeRoot::AllowDeleteSubops(Cam::SubopList* subops)
{
    // One sub-operation that must stay refuses the whole list: of three with one not removable,
    // none may go. For a null or empty list the root's own permission is the answer.
    bool allowed = m_allowDelete;
    for (int i = 0; subops && i < subops->Size(); ++i)
        if (auto* known = dynamic_cast<Cam::Subop*>(subops->GetASubop(i)); known && !known->permissions().remove)
            allowed = false;
    standin::record("SubopTreeRoot::AllowDeleteSubops", standin::args(this, subops ? subops->Size() : 0),
                    standin::arg_text(allowed));
    return allowed;
}

// The count is recorded but has no say in the answer.
bool SubopTreeRoot::AllowDeleteItems(int count)
{
    standin::record("SubopTreeRoot::AllowDeleteItems", standin::args(this, count), standin::arg_text(m_allowDelete));
    return m_allowDelete;
}

bool SubopTreeRoot::AllowMassEdit(Cam::SubopList* subops)
{
    // Takes at least two sub-operations, so a list of one is refused even when the container has
    // mass edit on.
    const bool allowed = m_allowMassEdit && subops && subops->Size() > 1;
    standin::record("SubopTreeRoot::AllowMassEdit", standin::args(this, subops ? subops->Size() : 0),
                    standin::arg_text(allowed));
    return allowed;
}

// The host's multiple-move dialog edits them together: it is handed a feed
// data of the values the moves share, and what it wrote goes to each move
// after OK. A value the moves do not share is handed as none (motion type 0,
// feed type -1; the feed rate the first move's): it stays each move's own
// unless the dialog writes one.
void SubopTreeRoot::EditSubops(EASYTL_tree_list*, Cam::SubopList* subops)
{
    standin::record("SubopTreeRoot::EditSubops", standin::args(this, subops ? subops->Size() : 0));
    auto* container = dynamic_cast<CamBuilder::SubopRootContainer*>(m_rootObject);
    if (!container || !subops)
        return;
    // Groups and unknown kinds in the list are passed over; when no move is left, the dialog does
    // not open.
    std::vector<Cam::Subop*> moves;
    for (int i = 0; i < subops->Size(); ++i)
        if (auto* move = dynamic_cast<Cam::Subop*>(subops->GetASubop(i)); move && !move->is_group())
            moves.push_back(move);
    if (moves.empty())
        return;
    // Starts with the first move's values and blanks a type once a move differs. Motion type 2 in
    // three moves stays 2, while feed types 1, 1 and 0 end as -1. A blanked type stays blank for
    // the rest of the loop.
    Cam::Subop::Feed shared = moves.front()->feed();
    for (const Cam::Subop* move : moves) {
        if (move->feed().motionType != shared.motionType)
            shared.motionType = 0;
        if (move->feed().feedType != shared.feedType)
            shared.feedType = -1;
    }
    // Looked up by name on the first call and kept for later ones.
    static const int feedDataClass = OM_ask_class_id("Velkor::Cam::FeedData");
    // Deletes the feed data on every way out of the method, the early return after Cancel
    // included.
    struct Freed {
        Cam::FeedData* data;
        ~Freed() { OM_delete_object(data); }
    } feed{static_cast<Cam::FeedData*>(OM::registry::create(feedDataClass, 1, nullptr))};
    // The feed rate comes first here, while the Feed structure has it last.
    feed.data->set_values(shared.feedRate, shared.motionType, shared.feedType);
    if (UIFW_edit_command("Velkor::CamUI::MassEditMoves", feed.data, nullptr) != -2)
        return;
    // The types start at values the checks below reject, so one the dialog did not write changes
    // nothing. The feed rate has no such value, which is why the loop asks again whether it was
    // written.
    Cam::Subop::Feed written{0, -1, 0.0};
    if (feed.data->motion_type_written())
        written.motionType = feed.data->GetMotionType();
    if (feed.data->feed_type_written())
        written.feedType = feed.data->GetFeedType();
    if (feed.data->feed_rate_written())
        written.feedRate = feed.data->GetFeedRate();
    for (Cam::Subop* move : moves) {
        // Starts from the move's own feed, so that values the dialog left alone go back unchanged.
        Cam::Subop::Feed edited = move->feed();
        // Motion types outside 1 to 9 are ignored, and so is the 0 that means none.
        if (written.motionType >= 1 && written.motionType <= 9)
            edited.motionType = written.motionType;
        // Just 0 and 1 are taken over; the -1 for none fails both tests.
        if (written.feedType == 0 || written.feedType == 1)
            edited.feedType = written.feedType;
        if (feed.data->feed_rate_written())
            edited.feedRate = written.feedRate;
        move->set_feed(edited);
    }
    // Goes through the list as it was given and not the collected moves, so groups in it are noted
    // as edited too.
    for (int i = 0; i < subops->Size(); ++i)
        container->NoteEdited(subops->GetASubop(i));
}

void SubopTreeRoot::SetPermissions(bool insert, bool remove, bool massEdit)
{
    m_allowInsert = insert;
    m_allowDelete = remove;
    m_allowMassEdit = massEdit;
}

// Keeps the pointer itself and not a copy; ReleaseItemsAndProcessor later frees the entries and
// the list with SM_free, so both must come from the matching allocator.
void SubopTreeRoot::SetAvailableSubopList(CAM_items_list_s* items)
{
    standin::record("SubopTreeRoot::SetAvailableSubopList", standin::args(this, items ? items->count : 0));
    m_items = items;
}

void SubopTreeRoot::SetRootObject(OM::Object* root)
{
    standin::record("SubopTreeRoot::SetRootObject", standin::args(this, root));
    m_rootObject = root;
}

void SubopTreeRoot::SetProcessor(OM::MethodicObject* processor)
{
    standin::record("SubopTreeRoot::SetProcessor", standin::args(this, processor));
    m_processor = processor;
}

void SubopTreeRoot::SetKinds(int selection, int display, int extension, bool appendMode)
{
    m_selectionKind = selection;
    m_displayKind = display;
    m_extensionKind = extension;
    m_appendMode = appendMode;
}

// The entries are freed before the list that points to them. Both members are null afterwards, so
// a second call finds no list and no processor.
void SubopTreeRoot::ReleaseItemsAndProcessor()
{
    if (m_items) {
        SM_free(m_items->items);
        SM_free(m_items);
        m_items = nullptr;
    }
    // The member is cleared before the deletion, so code that runs during it cannot reach the
    // dying processor through GetProcessor.
    OM::MethodicObject* processor = m_processor;
    m_processor = nullptr;
    OM_delete_object(processor);
}

void SubopTreeRoot::cascade_destroy()
{
    // Done before the base class's part, while the root is still whole.
    ReleaseItemsAndProcessor();
    Subop::cascade_destroy();
}

SubopTreeRoot* ToolPathEditorFactory::Create(CamBuilder::SubopRootContainer* container, CAM_items_list_s* items)
{
    // The numbers are the selection, display and extension kinds, in the order of RootKinds.
    return make_tree_root("ToolPathEditorFactory::Create", toolPathEditorRootClass, container, items, {2, 1, 1});
}

SubopTreeRoot* GMCSubopTreeRootFactory::Create(CamBuilder::SubopRootContainer* container, CAM_items_list_s* items)
{
    return make_tree_root("GMCSubopTreeRootFactory::Create", gmcRootClass, container, items, {1, 1, 0});
}

SubopTreeRoot* TeachmodeSubopTreeRootFactory::Create(CamBuilder::SubopRootContainer* container,
                                                     CAM_items_list_s* items)
{
    return make_tree_root("TeachmodeSubopTreeRootFactory::Create", teachmodeRootClass, container, items, {0, 1, 0});
}

SubopTreeItem* SubopContainerFactory::Create(Cam::ISubop* subop)
{
    SubopTreeItem* item = make_tree_item(subop);
    // This flag makes HasChildren and FillTree look for members. An item from MoveSubopFactory
    // goes without it and so shows no children, whatever its sub-operation holds.
    item->m_container = true;
    standin::record("SubopContainerFactory::Create", standin::args(subop_row_of(subop)), standin::describe(item));
    return item;
}

SubopTreeItem* MoveSubopFactory::Create(Cam::ISubop* subop)
{
    SubopTreeItem* item = make_tree_item(subop);
    standin::record("MoveSubopFactory::Create", standin::args(subop_row_of(subop)), standin::describe(item));
    return item;
}

// Makes the item for a root's own row. It has no sub-operation, so its text and children come from
// the UI object, and its row is identified by the item's own tag, which SUBOP_TREE_insert_node
// accepts.
SubopTreeItem* SubopTreeItemFactory::Create(ISubopTreeItem* root)
{
    SubopTreeItem* item = make_tree_item(nullptr);
    item->m_uiObject = root;
    // Null when the UI object is not a SubopTreeRoot; the item then finds no container.
    item->SetTreeRoot(dynamic_cast<SubopTreeRoot*>(root));
    standin::record("SubopTreeItemFactory::Create", standin::args(dynamic_cast<OM::Object*>(root)), standin::describe(item));
    return item;
}

} // namespace Velkor::CamUI

namespace Velkor {

namespace {
const int navColumnClass = OM::registry::add_host_class_of<NAV_column>("Velkor::NAV_column", "Velkor::OM::MethodicObject");
} // namespace

void NAV_column::SetTitle(const char* title)
{
    standin::record("NAV_column::SetTitle", standin::args(this, title));
    // A null title becomes an empty one, since a std::string must not be assigned from a null
    // pointer.
    m_title = title ? title : "";
}

void NAV_column::SetWidth(int width)
{
    standin::record("NAV_column::SetWidth", standin::args(this, width));
    m_width = width;
}

void NAV_column::InsertInto(EASYTL_tree_list* list)
{
    standin::record("NAV_column::InsertInto", standin::args(this));
    // Title and width are read at this moment, so set both before inserting the column.
    if (EASYTL_app* app = list ? list->ask_app() : nullptr)
        app->AddColumn(m_title.c_str(), m_width);
}

NAV_column* NAV_columnFactory::object()
{
    auto* column = static_cast<NAV_column*>(OM::registry::create(navColumnClass, 1, nullptr));
    standin::record("NAV_columnFactory::object", "", standin::describe(column));
    return column;
}

} // namespace Velkor

namespace {

// A row's identifier: the tag of the item's sub-operation, or of the item.
Velkor::OM::tag_t row_of_item(Velkor::CamUI::ISubopTreeItem* item)
{
    if (!item)
        return 0;
    // The sub-operation's tag comes first so that SUBOP_TREE_ask_subop_node can find the row from
    // the sub-operation alone.
    if (Velkor::OM::tag_t row = Velkor::CamUI::subop_row_of(item->GetSubop()))
        return row;
    auto* object = dynamic_cast<Velkor::OM::Object*>(item);
    return object ? OM_ask_object_tag(object) : 0;
}

} // namespace

Velkor::EASYTL_node_t SUBOP_TREE_insert_item(Velkor::EASYTL_tree_list* list, Velkor::CamUI::ISubopTreeItem* item,
                                            Velkor::EASYTL_node_t parent)
{
    auto* object = dynamic_cast<Velkor::OM::Object*>(item);
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    // Takes no other identifier than the sub-operation's tag, so an item without a sub-operation
    // gets no row here. SUBOP_TREE_insert_node falls back to the item's own tag instead.
    const Velkor::OM::tag_t row = item ? Velkor::CamUI::subop_row_of(item->GetSubop()) : 0;
    const bool added = app && row && app->AddItemNode(parent, row, item->GetText(), item->GetIconName(), object);
    // Without a tree or an identifier the item was not handed on, so it is deleted here. Either
    // way the caller gives the item up with this call and should go on with the returned row.
    if (!app || !row)
        OM_delete_object(object);
    standin::record("SUBOP_TREE_insert_item", standin::args(parent, row), std::to_string(added ? row : 0));
    return added ? row : 0;
}

Velkor::EASYTL_node_t SUBOP_TREE_insert_node(Velkor::EASYTL_tree_list* list, Velkor::CamUI::ISubopTreeItem* item,
                                            Velkor::EASYTL_node_t parent, int position)
{
    auto* object = dynamic_cast<Velkor::OM::Object*>(item);
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    const Velkor::OM::tag_t row = row_of_item(item);
    const bool added =
        app && row && app->InsertItemNode(parent, position, row, item->GetText(), item->GetIconName(), object);
    // The same rule as in SUBOP_TREE_insert_item: an item that could not be offered to the tree is
    // deleted, so the caller must not use it afterwards.
    if (!app || !row)
        OM_delete_object(object);
    standin::record("SUBOP_TREE_insert_node", standin::args(parent, row, position), std::to_string(added ? row : 0));
    return added ? row : 0;
}

void SUBOP_TREE_expand(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t node, int levels)
{
    standin::record("SUBOP_TREE_expand", standin::args(node, levels));
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    // Also ends the recursion: with 2 levels the node and its children open, and the call for
    // their children arrives with 0 and returns.
    if (!app || !app->HasNode(node) || levels < 1)
        return;
    auto* item = dynamic_cast<Velkor::CamUI::ISubopTreeItem*>(app->AskNodeItem(node));
    // Fills a row that is opened for the first time. A row that has children already is left
    // alone, so nothing is inserted twice.
    if (item && app->AskChildren(node).empty() && item->HasChildren())
        item->FillTree(list, node);
    app->SetExpanded(node, true);
    // Asked for after the filling, so rows made just now are opened as well while levels remain.
    for (Velkor::EASYTL_node_t child : app->AskChildren(node))
        SUBOP_TREE_expand(list, child, levels - 1);
}

void SUBOP_TREE_expand_node(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t node, int mode)
{
    standin::record("SUBOP_TREE_expand_node", standin::args(node, mode));
    // Mode 2 opens the row by one level; other modes are recorded and change nothing.
    if (mode == 2)
        SUBOP_TREE_expand(list, node, 1);
}

Velkor::CamUI::SubopTreeItem* SUBOP_TREE_ask_node_item(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t node)
{
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    // Null without a tree, and also when the row has no item or one of another type.
    return app ? dynamic_cast<Velkor::CamUI::SubopTreeItem*>(app->AskNodeItem(node)) : nullptr;
}
