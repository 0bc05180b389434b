// The "Customize Sub Dialog" editor: the parameter list of one user-defined
// move type, edited on the host's list builder of that move type. OK checks
// the names; Cancel returns the builder to its state at opening.
#pragma once

#include "CamUI_CustomizeSubopParameter_SchemaRegistrant.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamBuilder {
class CustomizeSubopParameter;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT CustomizeSubopParameter : public Velkor::UICOMP {
    CAMUI_CLASS(CustomizeSubopParameter)
public:
    // Choices of "Dialog Item Type".
    enum Choice {
        GroupChoice,
        DoubleChoice,
        IntegerChoice,
        StringChoice,
        BooleanChoice,
        EnumerationChoice,
        VectorChoice,
        PointChoice
    };
    // Choices of "Initial Group State".
    enum GroupState { Open, Closed };

    struct SelectionStatus {
        bool canDelete = false;
        bool canMoveUp = false;
        bool canMoveDown = false;
    };

    void SetCompBuilder(Velkor::CamBuilder::CustomizeSubopParameter* builder);
    Velkor::CamBuilder::CustomizeSubopParameter* GetCompBuilder() const;

    // The builder's item that a row of "Items Used" stands for.
    static int GetIndex(Velkor::EASYTL_node_t row) { return static_cast<int>(row) - 1; }
    SelectionStatus GetSelectionStatus();
    // The item after which a new one goes; -1 with nothing selected.
    int GetInsertIndex();

    void UpdateUsedItemsTree();
    // Brings the inputs in line with the item of `row`.
    void UpdateAvailableItemsGroup(Velkor::EASYTL_node_t row);
    // Button sensitivity from the selection.
    void UsedItemsTreeSelectionCB();
    static void UsedItemsTreeNotifyCb(Velkor::EASYTL_app* app, int reason, Velkor::EASYTL_node_t node,
                                      void* clientData);
    void CreateUsedItemsTreeApp();
    void OnItemTypeChanged();
    void AddItem();
    void Move(bool up);
    void Delete();
    void UpdateLabel();
    void UpdateGroupState();
    void UpdateDefaultValue();
    void UpdateEnumerationOptions();

    Velkor::OM::UpdateResult update() override;
    void on_cancel() override;
    bool okay() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    // The widgets, for the host's test drivers.
    Velkor::EASYTL_app* GetUsedItemsTreeApp() const { return m_usedItemsTreeApp; }
    Velkor::UICOMP_group* GetAvailableItemsGroup() const { return m_availableItemsGroup; }
    Velkor::UICOMP_enum* GetItemTypes() const { return m_itemTypes; }
    Velkor::UICOMP_string* GetItemLabel() const { return m_itemLabel; }
    Velkor::UICOMP_enum* GetGroupState() const { return m_groupState; }
    Velkor::UICOMP_multiline_string* GetEnumerationOptions() const { return m_enumerationOptions; }
    Velkor::UICOMP_string* GetDefaultValue() const { return m_defaultValue; }
    Velkor::UICOMP_button* GetAddButton() const { return m_addButton; }
    Velkor::UICOMP_group* GetUsedItemsGroup() const { return m_usedItemsGroup; }
    Velkor::UICOMP_tree_control* GetUsedItemsTree() const { return m_usedItemsTree; }
    Velkor::UICOMP_button* GetDeleteButton() const { return m_deleteButton; }
    Velkor::UICOMP_button* GetMoveUpButton() const { return m_moveUpButton; }
    Velkor::UICOMP_button* GetMoveDownButton() const { return m_moveDownButton; }
    Velkor::UICOMP_group* GetResetGroup() const { return m_resetGroup; }
    Velkor::UICOMP_button* GetResetButton() const { return m_resetButton; }
    Velkor::UICOMP_group* GetPreviewGroup() const { return m_previewGroup; }
    Velkor::UICOMP_button* GetPreviewButton() const { return m_previewButton; }

private:
    // The selected rows in selection order; empty without a tree.
    std::vector<Velkor::EASYTL_node_t> SelectedRows() const;
    void Reselect(const std::vector<Velkor::EASYTL_node_t>& rows);
};

} // namespace Velkor::CamUI
