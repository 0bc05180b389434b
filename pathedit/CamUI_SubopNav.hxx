// The sub-operation navigator: the tree of a host sub-operation tree root
// with "Add", "Edit", "Delete", Cut, "Copy" and "Paste" on the selected
// rows, a clipboard kept in the root container, an undo mark before every
// edit, a graphics selection of path segments mirrored into the tree and
// back, the tool shown at the selected sub-operation, and the tree
// application's menu kept in step with the buttons. The host tree root and
// its items make, edit, delete and paste the sub-operations and decide what
// is allowed; the navigator sequences those calls. A view-only navigator
// shows the tree alone.
#pragma once

#include "CamUI_SubopNav_SchemaRegistrant.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/UICOMP.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"

namespace Velkor::CamBuilder {
class SubopRootContainer;
}

namespace Velkor::CamUI {

class ISubopTree;
class ISubopTreeItem;
class SubopTreeItem;
class SubopTreeRoot;

class CAMUI_EXPORT SubopNav : public Velkor::UICOMP, public ISubopNavigation {
    CAMUI_CLASS(SubopNav)
public:
    // `root` is the root of the host's tree (an ISubopTree too), which the navigator owns.
    void InitCreate(ISubopTreeItem* root, const char* insertLabel, int treeHeight, bool listingOptional);
    // The view-only navigator: the tree alone, under `treeLabel`.
    void InitCreate(ISubopTreeItem* root, const char* treeLabel, int treeHeight);

    // ISubopNavigation
    Velkor::Cam::SubopList* GetSelectedSubops() override;
    void SetSelectedSubops(Velkor::Cam::SubopList* subops) override;
    void HighlightSubop(Velkor::Cam::ISubop* subop) override;
    Velkor::OM::UpdateResult RebuildTree() override;
    void EmptySelection() override;
    ToolDisplay* GetDisplayTool() override;
    void SetDisplayTool(int mode) override;
    void SetSubopNavStatus(bool active, bool notify) override;
    bool IsActive() override;
    void SetSelectionStatus(bool on) override;
    bool IsSelectionActive() override;

    virtual void InitSelection();
    virtual void InitDisplay();
    virtual void InitClipboard();
    virtual void InitSelectionExtension();
    // A new list the caller deletes: the sub-operations of the selected rows,
    // or of the graphics selection while the listing is hidden.
    virtual Velkor::Cam::SubopList* GetCurrentSubops();
    virtual Velkor::OM::UpdateResult OnGraphicSelectionUpdate();
    virtual Velkor::OM::UpdateResult OnInsertUpdate();
    virtual Velkor::OM::UpdateResult OnTreeSelectionUpdate();
    virtual Velkor::OM::UpdateResult OnTreeUpdate();
    virtual Velkor::OM::UpdateResult OnEditUpdate();
    virtual Velkor::OM::UpdateResult OnDeleteUpdate();
    virtual Velkor::OM::UpdateResult OnCutUpdate();
    virtual Velkor::OM::UpdateResult OnCopyUpdate();
    virtual Velkor::OM::UpdateResult OnPasteUpdate();
    virtual void EmptyDisplay();
    // Shows the current sub-operations in the path display and the selection.
    virtual void UpdateDisplaySelection(bool refresh, bool showTool);
    virtual void ActivateDisplaySelection();
    virtual void DeActivateDisplaySelection();
    virtual bool IsSelectionEnabled();
    virtual bool IsDisplayEnabled();
    virtual bool IsAnimationEnabled();
    // Resolves un-pasted content of the clipboard: the user deletes it (OK)
    // or pastes it at the end of the operation (Cancel). Owners call it
    // before the sub-operation tree is left.
    virtual void CheckClipboard();
    // Lets go of the root while its container lives: un-pasted cut content
    // goes back to the end of the operation, copies on the clipboard are let
    // go, the root tree item and the path display go. Destroy does it too; an
    // owner whose builder (the container's) goes before the navigator calls it
    // first.
    void LeaveRoot();
    virtual void HideDisplay();
    virtual void RestoreDisplay();
    virtual bool IsClipboardEmpty();
    virtual void EmptyClipboard();
    // The button rules for the current selection.
    virtual void SetItemSensitivities();
    // Draws the display tool where the root container shows it for the
    // sub-operation to show it at next.
    virtual void UpdateToolDisplay();

    // Accessors of the stored values.
    void SetTreeHeight(int height) { set_m_height(height); }
    int GetTreeHeight() const { return m_height; }
    void SetDisplayMode(int mode) { set_m_displayMode(mode); }
    int GetDisplayMode() const { return m_displayMode; }
    void SetDisplayStatus(bool on) { set_m_displayStatus(on); }
    bool IsDisplayOn() const { return m_displayStatus; }
    void SetCutStatus(bool pending) { set_m_cutStatus(pending); }
    bool IsCutStatusActive() const { return m_cutStatus; }
    void SetGraphicsUpdate(bool running) { set_m_graphicsUpdate(running); }
    bool IsGraphicsUpdate() const { return m_graphicsUpdate; }
    void SetListingOptional(bool optional) { set_m_listingOptional(optional); }
    bool IsListingOptional() const { return m_listingOptional; }
    void SetTreePopulated(bool populated) { set_m_treePopulated(populated); }
    bool IsTreePopulated() const { return m_treePopulated; }
    void SetTreeVisible(bool visible) { set_m_treeVisible(visible); }
    bool IsTreeVisible() const { return m_treeVisible; }
    void SetRootSubop(Velkor::OM::MethodicObject* root) { set_m_rootSubop(root); }
    Velkor::OM::MethodicObject* GetRootSubop() const { return m_rootSubop; }
    void SetSelectionExtension(Velkor::UICOMP* extension) { set_m_selectionExtension(extension); }
    Velkor::UICOMP* GetSelectionExtension() const { return m_selectionExtension; }
    void SetSelectComp(Velkor::UICOMP_selection* selection) { set_m_selection(selection); }
    Velkor::UICOMP_selection* GetSelectComp() const { return m_selection; }
    void SetClipBoard(Velkor::Cam::SubopList* clipboard) { set_m_clipboard(clipboard); }
    Velkor::Cam::SubopList* GetClipBoard() const { return m_clipboard; }
    // The path display (an ISubopDisplay); the navigator deletes it.
    void SetDisplayProc(Velkor::OM::MethodicObject* display);
    Velkor::OM::MethodicObject* GetDisplayProc() const { return m_displayProc; }
    void SetRoot(Velkor::CamBuilder::SubopRootContainer* root) { set_m_rootComponent(root); }
    Velkor::CamBuilder::SubopRootContainer* GetRoot() const { return m_rootComponent; }
    void SetToolOnSubop(Velkor::Cam::ISubop* subop);
    Velkor::Cam::ISubop* GetToolOnSubop() const;
    // The two label texts are kept as copies.
    void SetInsertLabelText(const char* text) { set_m_insertLabelText(text); }
    const char* GetInsertLabelText() const { return m_insertLabelText; }
    void SetTreeLabel(const char* text) { set_m_insertTreeLabel(text); }
    const char* GetTreeLabel() const { return m_insertTreeLabel; }

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    void Build(ISubopTreeItem* root);
    void BuildGroups();
    void SetLayout();
    ISubopTree* RootTree() const;
    ISubopTreeItem* RootItem() const;
    SubopTreeRoot* RootOfSubops() const;
    Velkor::CamBuilder::SubopRootContainer* RootContainer() const;
    Velkor::EASYTL_tree_list* TreeList() const;
    Velkor::EASYTL_app* TreeApp() const;
    SubopTreeItem* ItemOfNode(Velkor::EASYTL_node_t node) const;
    Velkor::Cam::ISubop* SubopOfNode(Velkor::EASYTL_node_t node) const;
    std::vector<Velkor::EASYTL_node_t> SelectedNodes() const;
    void SetUndoMark(const char* name);
    void SelectNodeUnlessGone(Velkor::EASYTL_node_t node);
    void ReleaseClipboardItems();
    // After a paste: cut content leaves the clipboard, and nothing is pending.
    void ReleasePastedCutContent();
    void CountClipboardAsPasted();
    // Cut content on the clipboard has not been pasted: a paste takes it off
    // the clipboard, and the host's undo of that paste puts it back without
    // telling the navigator.
    bool HoldsCutContent() const;
    // The clipboard holds content to be pasted: not pasted since the last Cut
    // or Copy, or cut content. The container's clipboard decides, since the
    // host's undo of a Cut, Copy or Paste does not tell the navigator.
    bool IsPastePending() const;
    // Greys every button and the tree's menu entries.
    void AllowNothing();
    void SelectSubopsInTree(Velkor::Cam::SubopList* subops);
    void EmptyGraphicsSelection();

    // The untitled group of the selection extension and the selection, which
    // the navigator made and deletes.
    Velkor::UICOMP_group* m_selectionRow = nullptr;
};

} // namespace Velkor::CamUI
