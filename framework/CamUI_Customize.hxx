// "Customize Dialog": rearranges the dialog item list of a customisable dialog
// on the host's customisation builder. "Items to Add" offers what may go in,
// "Items Used" shows the list as a tree; every edit is made pending in the
// builder, checked, and only then taken into the list.
#pragma once

#include <vector>

#include "CamUI_Customize_SchemaRegistrant.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/UICOMP.hxx"
#include "navis/ItemList.hxx"

namespace Velkor::CamBuilder {
class CustomizeBuilder;
}

namespace Velkor::CamUI {

class Customize : public Velkor::UICOMP {
    CAMUI_CLASS(Customize)
public:
    virtual void SetItemExpandedState(int row, bool expanded);
    virtual void AddUserDefinedMoveType();
    // True when it took over the inputs for the selected row.
    virtual bool ShowSubopItemSelection(int row);
    virtual bool CanEditItemLabel(int code, int type);
    virtual int CheckItemList(const CAM_item_id_s* items, int count);
    virtual int EditSubDialog();

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;
    void set_data_from_customer_default() override;

protected:
    Velkor::CamBuilder::CustomizeBuilder* Builder() const;
    // Selected rows of a tree in selection order, and sorted.
    std::vector<int> Selected(Velkor::EASYTL_app* app) const;
    std::vector<int> SelectedSorted(Velkor::EASYTL_app* app) const;
    int ChosenType() const;
    // Where a new item goes: "Items Used" by the chosen type, "Items to Add" after its selection.
    int InsertPosition(Velkor::EASYTL_app* app);
    // False, reported, when the group at `position` refuses the item code.
    bool MayGoHere(int position, int code);
    // The pending change passes the host's checks.
    bool Validate();
    void DropRefusedChange();
    // Takes the pending change; selects `usedRows` (and `availableRows` when
    // "Items to Add" changed) in the refilled trees.
    void Accept(const std::vector<int>& usedRows, bool availableChanged, const std::vector<int>& availableRows = {});
    void FillItemsUsed();
    void FillItemsToAdd();
    void SetButtonSensitivity();
    // Shows the label of `row` in the Label titled `title`; typing then renames the row.
    void ShowLabelOf(int row, const char* title, bool focus);

private:
    static void Notify(Velkor::EASYTL_app* app, int reason, Velkor::EASYTL_node_t node, void* clientData);
    void OnItemsUsed(int reason, Velkor::EASYTL_node_t node);
    void Select(Velkor::EASYTL_app* app, const std::vector<int>& rows);
    void ShowInputs(bool tree, bool label, bool groupState);
    void ApplyChosenType();
    void ShowSelectedRow();
    void Delete();
    void Move(bool up);
    void AddToDialog();
    void AddItems(int type);
    void AddEvents(int type);
    void AddStructure(int type);
    void RenameSelected();
    void ChangeGroupState();
    void ResetToDefault();
    void UpdateFromTemplate();
    void DisplayPreview();
    bool MayDelete(const std::vector<int>& rows);
    bool MayMove(const std::vector<int>& rows, bool up);

    // The type whose list "Items to Add" last showed: 7 or 8 for the event
    // lists, 0 for the available items, -1 before the first fill.
    int m_itemsToAddShows = -1;
    // The Label shows the selected row's own label, so that typing renames
    // the row; once a type is chosen it is the next new item's label.
    bool m_labelNamesSelectedRow = false;
};

} // namespace Velkor::CamUI
