// The navigator's tree objects: the root of a sub-operation tree (what it
// offers, the root container it stands on, how its navigator selects and
// displays, what it allows) and the item of each row, which stands for one
// sub-operation or for the root. A row's item belongs to the tree list that
// shows the row. Creating, editing and pasting at a row are the host's: it
// asks the user in its move dialogs and puts what comes out into the root
// container's operation, with rows for it.
#pragma once

#include <string>

#include "frameset/TreeList.hxx"
#include "kernos/OM.hxx"

struct CAM_items_list_s;

namespace Velkor {
namespace Cam {
class ISubop;
class SubopList;
} // namespace Cam
namespace CamBuilder {
class SubopRootContainer;
}
} // namespace Velkor

namespace Velkor::CamUI {

class SubopTreeRoot;
class ToolDisplay;

// The slots of both interfaces are in the host's order.
class ISubopTreeItem {
public:
    // Whether the item has rows under its own.
    virtual bool HasChildren() = 0;
    // The tree list tells the item of its row coming and going, and of a
    // column added to the tree.
    virtual void OnInsertIntoTree(EASYTL_tree_list* list, EASYTL_node_t node);
    virtual void OnRemoveFromTree(EASYTL_tree_list* list, EASYTL_node_t node);
    virtual void OnInsertColumn(EASYTL_tree_list* list, EASYTL_node_t node, int column);
    // Adds the rows of the item's children under `parent`.
    virtual void FillTree(EASYTL_tree_list* list, EASYTL_node_t parent) = 0;
    virtual void OnStateChange(EASYTL_tree_list* list, EASYTL_node_t node, int state);
    virtual void OnPreSelected(EASYTL_tree_list* list, EASYTL_node_t node);
    // The row's icons by number (0: none).
    virtual int GetIcon();
    virtual int GetStateIcon();
    // Dragging rows onto rows: what a drop may do is a menu of `count`
    // entries, which FreeMenu frees; `choice` is the entry taken.
    virtual bool IsDragAllowed();
    virtual bool IsValidDropSite(ISubopTreeItem* dragged);
    virtual bool OnDrop(EASYTL_tree_list* list, EASYTL_node_t node, ISubopTreeItem* dropped, int choice);
    virtual char** GetDropMenu(ISubopTreeItem* dropped, int* count);
    virtual void FreeMenu(char** menu, int count);
    // Editing the row's text in place: whether it may begin, and whether
    // the text the user ended with is taken.
    virtual bool OnBeginLabelEdit(EASYTL_tree_list* list, EASYTL_node_t node);
    virtual bool OnEndLabelEdit(EASYTL_tree_list* list, EASYTL_node_t node, const char* text);
    virtual const char* GetTooltipText();
    virtual const char* GetText();
    virtual const char* GetStateIconName();
    virtual bool AllowInsert();
    virtual bool NeedToRebuildTree();
    virtual bool AllowEdit();
    virtual bool AllowDelete();
    virtual bool AllowMove();
    // The item query the tree list asks with a value.
    virtual bool QueryItem(int value);
    // The icon the row is shown with ("": none).
    virtual const char* GetIconName();
    // The moves a new sub-operation may be, null for none.
    virtual CAM_items_list_s* GetAvailableSubopList();
    // At the row `node` of `list`: a new sub-operation (after the item's,
    // into a group as its last, at the end for the root), an edit of the
    // item's sub-operation, and the root container's clipboard pasted (its
    // items themselves, or copies of them with `copies`). Deleting, cutting
    // and copying at a row the navigator does with the root container.
    virtual void CreateSubop(EASYTL_tree_list* list, EASYTL_node_t node, ToolDisplay* tool);
    virtual void EditSubop(EASYTL_tree_list* list, EASYTL_node_t node, ToolDisplay* tool);
    virtual void DeleteSubop(EASYTL_tree_list* list, EASYTL_node_t node);
    virtual void CutSubop(EASYTL_tree_list* list, EASYTL_node_t node);
    virtual void CopySubop(EASYTL_tree_list* list, EASYTL_node_t node);
    virtual void PasteSubop(EASYTL_tree_list* list, EASYTL_node_t node, bool copies);
    // The sub-operation of the item; null for the root.
    virtual Cam::ISubop* GetSubop() = 0;
    // Shows the item's state on its row again.
    virtual void UpdateState(EASYTL_tree_list* list, EASYTL_node_t node);
    virtual ~ISubopTreeItem();

protected:
    ISubopTreeItem() = default;
    ISubopTreeItem(const ISubopTreeItem&) = default;
    ISubopTreeItem& operator=(const ISubopTreeItem&) = default;
};

class ISubopTree {
public:
    // Prepares the tree list's columns.
    virtual void SetUpTree(EASYTL_tree_list* list);
    // How the tree list shows the tree.
    virtual bool ShowHeader();
    virtual bool ShowColumns();
    virtual bool ShowToolTips();
    virtual bool ShowLinesAtRoot();
    virtual bool AllowMultipleSelection();
    virtual bool SortRootNodes();
    // The tree's names ("": none).
    virtual const char* ShortName();
    virtual const char* LongName();
    virtual const char* Identifier();
    virtual void Refresh();
    virtual OM::MethodicObject* GetProcessor();
    // How its navigator works: selection kind (0 none, 1 a path selection, 2
    // one filtered by the root container), animation type (0 none), display
    // kind (1 a path display), tool-path editor extension kind (1 the
    // selection filter), append mode.
    virtual int AskSelectionKind();
    virtual int GetAnimationType();
    virtual int AskDisplayKind();
    // The root container the tree stands on.
    virtual OM::Object* GetRootObject() = 0;
    // Empties the tree list and fills it again.
    virtual OM::UpdateResult RebuildTree(EASYTL_tree_list* list);
    virtual int AskExtensionKind();
    virtual bool AskAppendMode();
    virtual ~ISubopTree();

protected:
    ISubopTree() = default;
    ISubopTree(const ISubopTree&) = default;
    ISubopTree& operator=(const ISubopTree&) = default;
};

// Base of the tree objects: an item of one sub-operation, which knows the
// root of its tree (a root is its own).
class Subop : public OM::MethodicObject, public ISubopTreeItem {
public:
    bool HasChildren() override;
    void FillTree(EASYTL_tree_list* list, EASYTL_node_t parent) override;
    bool AllowInsert() override;
    bool AllowEdit() override;
    bool AllowDelete() override;
    bool AllowMove() override;
    Cam::ISubop* GetSubop() override { return m_subop; }
    const char* GetText() override;
    void CreateSubop(EASYTL_tree_list* list, EASYTL_node_t node, ToolDisplay* tool) override;
    void EditSubop(EASYTL_tree_list* list, EASYTL_node_t node, ToolDisplay* tool) override;
    void PasteSubop(EASYTL_tree_list* list, EASYTL_node_t node, bool copies) override;
    void UpdateState(EASYTL_tree_list* list, EASYTL_node_t node) override;
#ifdef TESSARO_STANDIN
    void SetSubop(Cam::ISubop* subop) { m_subop = subop; }
    void SetTreeRoot(SubopTreeRoot* root) { m_treeRoot = root; }
    SubopTreeRoot* GetTreeRoot() const { return m_treeRoot; }
#endif

protected:
    Subop(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

#ifdef TESSARO_STANDIN
    // The root of the item's tree; a root is its own.
    SubopTreeRoot* OwnRoot() const;
    CamBuilder::SubopRootContainer* Container() const;
#endif
    // Where what is made at the row goes: after the row's sub-operation,
    // into its group, or (null) at the end of the operation.
    virtual Cam::ISubop* InsertionReference();

private:
    Cam::ISubop* m_subop = nullptr;
    SubopTreeRoot* m_treeRoot = nullptr;
};

// The item of a row: a move, a container whose rows are its topology
// children (artisan/TPTopol.hxx) or its group's members, or the row of a
// tree's root, which stands for the root it was made on.
class SubopTreeItem : public Subop {
public:
    bool HasChildren() override;
    void FillTree(EASYTL_tree_list* list, EASYTL_node_t parent) override;
    bool IsContainer() const { return m_container; }
    // The root's row shows the root's text.
    const char* GetText() override;
    // The tree object the row stands for: the item itself, or the root.
    ISubopTreeItem* GetSubopUIObject();
    // Whether the row opens onto rows of its own.
    bool IsExpandable();
#ifdef TESSARO_STANDIN
    // Stand-in: whether its children's rows were added.
    bool filled() const { return m_filled; }
#endif

protected:
    SubopTreeItem(int memoryType, void* owner) : Subop(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct SubopContainerFactory;
    friend struct SubopTreeItemFactory;

private:
    bool m_container = false;
    bool m_filled = false;
    ISubopTreeItem* m_uiObject = nullptr;
};

// The root of a tree: its rows are those of the root container's
// sub-operations. It keeps the item list of the moves it offers and its
// processor, and frees both when it goes.
class SubopTreeRoot : public Subop, public ISubopTree {
public:
    bool HasChildren() override;
    void FillTree(EASYTL_tree_list* list, EASYTL_node_t parent) override;
    OM::Object* GetRootObject() override;
    OM::MethodicObject* GetProcessor() override;
    int AskSelectionKind() override;
    int AskDisplayKind() override;
    int AskExtensionKind() override;
    bool AskAppendMode() override;
    bool AllowInsert() override;
    bool AllowEdit() override;
    bool AllowDelete() override;
    bool AllowMove() override;
    const char* GetText() override;
    OM::UpdateResult RebuildTree(EASYTL_tree_list* list) override;
    // Whether the sub-operations, or `count` rows of them, may be deleted.
    virtual bool AllowDeleteSubops(Cam::SubopList* subops);
    virtual bool AllowDeleteItems(int count);
    // Whether the sub-operations may be edited together, and the host's
    // edit of them together.
    virtual bool AllowMassEdit(Cam::SubopList* subops);
    virtual void EditSubops(EASYTL_tree_list* list, Cam::SubopList* subops);

    // The moves it offers: a list in SM_alloc memory (items too), which it frees.
    void SetAvailableSubopList(CAM_items_list_s* items);
    CAM_items_list_s* GetAvailableSubopList() override { return m_items; }
    void SetRootObject(OM::Object* root);
    // It deletes its processor.
    void SetProcessor(OM::MethodicObject* processor);
#ifdef TESSARO_STANDIN
    void SetKinds(int selection, int display, int extension, bool appendMode);
    // Stand-in: whether sub-operations may be inserted, deleted and edited
    // together (insert and delete by default).
    void SetPermissions(bool insert, bool remove, bool massEdit);
#endif

    void cascade_destroy() override;

protected:
    SubopTreeRoot(int memoryType, void* owner) : Subop(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

#ifdef TESSARO_STANDIN
    // Frees the item list and deletes the processor.
    void ReleaseItemsAndProcessor();
#endif

private:
    CAM_items_list_s* m_items = nullptr;
    OM::Object* m_rootObject = nullptr;
    OM::MethodicObject* m_processor = nullptr;
    int m_selectionKind = 0;
    int m_displayKind = 0;
    int m_extensionKind = 0;
    bool m_appendMode = false;
    bool m_allowInsert = true;
    bool m_allowDelete = true;
    bool m_allowMassEdit = false;
    std::string m_text;
};

// The tree roots of the tool-path editor of an operation (path selection
// filtered by the container, path display, the selection filter), of the
// generic motion operation (path selection, path display) and of teach-mode
// turning (path display), on a root container and the moves they offer.
struct ToolPathEditorFactory {
    static SubopTreeRoot* Create(CamBuilder::SubopRootContainer* container, CAM_items_list_s* items);
};
struct GMCSubopTreeRootFactory {
    static SubopTreeRoot* Create(CamBuilder::SubopRootContainer* container, CAM_items_list_s* items);
};
struct TeachmodeSubopTreeRootFactory {
    static SubopTreeRoot* Create(CamBuilder::SubopRootContainer* container, CAM_items_list_s* items);
};

// The item of a container's row and of a move's row.
struct SubopContainerFactory {
    static SubopTreeItem* Create(Cam::ISubop* subop);
};
struct MoveSubopFactory {
    static SubopTreeItem* Create(Cam::ISubop* subop);
};
// The item of the row that stands for a tree's root.
struct SubopTreeItemFactory {
    static SubopTreeItem* Create(ISubopTreeItem* root);
};

} // namespace Velkor::CamUI

namespace Velkor {

// A column of a navigator tree.
class NAV_column : public OM::MethodicObject {
public:
    void SetTitle(const char* title);
    void SetWidth(int width);
    // Adds the column to the tree list's application.
    void InsertInto(EASYTL_tree_list* list);

protected:
    NAV_column(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_title;
    int m_width = 0;
};

struct NAV_columnFactory {
    // A new column, which its maker deletes.
    static NAV_column* object();
};

} // namespace Velkor

// Adds the row of `item` last under `parent` (0: the top level), titled with
// the item's text; its identifier is the tag of the item's sub-operation.
// The tree list owns the item from then on. Answers the row, 0 when it
// could not be added (the item is deleted then).
Velkor::EASYTL_node_t SUBOP_TREE_insert_item(Velkor::EASYTL_tree_list* list, Velkor::CamUI::ISubopTreeItem* item,
                                            Velkor::EASYTL_node_t parent);
// Adds the row of `item` under `parent` (0: the top level) at `position`
// among its rows (-1: last); its identifier is the tag of the item's
// sub-operation, or of the item itself when it has none. The tree list owns
// the item from then on. Answers the row, 0 when it could not be added.
Velkor::EASYTL_node_t SUBOP_TREE_insert_node(Velkor::EASYTL_tree_list* list, Velkor::CamUI::ISubopTreeItem* item,
                                            Velkor::EASYTL_node_t parent, int position);
// Expands a row `levels` levels deep: an item whose children have no rows yet adds them.
void SUBOP_TREE_expand(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t node, int levels);
// The tree list's expansion of a row (mode 2: open it, adding its children's rows).
void SUBOP_TREE_expand_node(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t node, int mode);
// The item of a row as the navigator sees it, null when the row has none of that kind.
Velkor::CamUI::SubopTreeItem* SUBOP_TREE_ask_node_item(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t node);
