// The editable sub-operation navigator. Built so far: the tree of the
// tool path's sub-operations, its selection and highlighting, the tool and
// path displays, and the navigator's status, as the operation dialog and the
// animation processors use them; editing the sub-operations comes later.
#pragma once

#include "CamUI_SubopNav_SchemaRegistrant.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/UICOMP.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"

namespace Velkor::CamBuilder {
class SubopRootContainer;
}

namespace Velkor::CamUI {

class SubopNav : public Velkor::UICOMP, public ISubopNavigation {
    CAMUI_CLASS(SubopNav)
public:
    // `root` is the root of the host's tree (an ISubopTree too), which the navigator owns.
    void InitCreate(ISubopTreeItem* root, const char* insertLabel, int treeHeight, bool listingOptional);
    // The root of the navigator's tree.
    Velkor::OM::MethodicObject* GetRootSubop() const { return m_root; }
    const char* GetInsertLabel() const { return m_insertLabel; }

    Velkor::Cam::SubopList* GetSelectedSubops() override;
    void HighlightSubop(Velkor::Cam::ISubop* subop) override;
    void EmptySelection() override;
    ToolDisplay* GetDisplayTool() override;
    void SetDisplayTool(int mode) override;
    void SetSubopNavStatus(bool active, bool notify) override;
    bool IsActive() override;

    // Empties the path display, when there is one.
    virtual void EmptyDisplay();
    // The path display (an ISubopDisplay) the navigator draws its sub-operations
    // with; the navigator deletes it.
    void SetDisplayProc(Velkor::OM::MethodicObject* display);
    Velkor::OM::MethodicObject* GetDisplayProc() const { return m_displayProc; }
    // Shows the current sub-operations in the path display.
    virtual void UpdateDisplaySelection(bool refresh, bool showTool);
    // Draws the display tool where the root container shows it for the
    // sub-operation to show it at next.
    virtual void UpdateToolDisplay();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;


private:
    Velkor::CamBuilder::SubopRootContainer* RootContainer() const;
    Velkor::EASYTL_app* TreeApp() const;
    void FillTree();
    static void OnTreeNotify(Velkor::EASYTL_app* app, int reason, Velkor::EASYTL_node_t node, void* clientData);
};

} // namespace Velkor::CamUI
