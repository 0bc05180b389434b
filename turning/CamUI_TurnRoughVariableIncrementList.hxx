// Rough turning's variable increments: one row per (passes, increment) entry
// of the builder, in the builder's order. Every insertion, change, deletion
// and move goes to the builder through "CAM.TurnRoughVariableIncrementBuilder";
// a change the builder refuses is reported and the rows then show what the
// builder holds.
#pragma once

#include <vector>

#include "CamUI_TurnRoughVariableIncrementList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamList.hxx"

namespace Velkor::CamBuilder {
class TurnRoughVariableIncrementBuilder;
}

namespace Velkor::CamUI {

class TurnRoughVariableIncrement;

class TurnRoughVariableIncrementList : public CamList {
    CAMUI_CLASS(TurnRoughVariableIncrementList)
public:
    virtual void SetIncrementBuilder(Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* builder);
    // The row's index in the item array, -1 when it has none.
    virtual int GetItemIndex(Velkor::UICOMP* row);
    virtual bool RemoveItem(Velkor::UICOMP* row);
    virtual void InsertItemAfter(Velkor::UICOMP* anchor, TurnRoughVariableIncrement* row);
    // Finds the first item the rows show above its predecessor and moves it
    // one place up in the item array (`index` its index before).
    virtual bool FindMovedItem(const std::vector<Velkor::UICOMP*>& rows, int count, int* index);
    virtual void PopulateList();
    virtual void CreateList(Velkor::OM::MethodicObject* data);
    // Brings the rows in line with the builder's entries: values, texts, the
    // number of rows (added or removed at the end) and their order.
    virtual void RefreshItems();
    virtual void UpdateButtons();
    // An empty list shows one "New" row that no entry backs yet.
    virtual void EnsureDefaultItem();

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void focus(bool on) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* IncrementBuilder() const;
    int GetItemCount() const { return m_listVariableIncrementItems.length; }
    TurnRoughVariableIncrement* GetItem(int index) const;

private:
    int LiveRowCount();
    TurnRoughVariableIncrement* NewRow(int passes, double increment);
    void AppendRow(TurnRoughVariableIncrement* row);
    void ShowRowTexts(TurnRoughVariableIncrement* row);
    // The "New" row as EnsureDefaultItem makes it.
    void ShowNewRow(Velkor::UICOMP* row);
    void SetItem(int index, TurnRoughVariableIncrement* row);
    void DropItem(int index);
    // The items from `count` on leave the array and the list.
    void RemoveItemsFrom(int count);
    void OrderRowsLikeItems();
    // A refusal of `code` is reported and the rows show the builder again;
    // answers whether the builder took the change.
    bool TakenOrShown(int code);
    void WriteEditedRow(TurnRoughVariableIncrement* row);
    void FollowMovedRows();
    static Velkor::UICOMP* CreateRow(void* clientData, std::vector<std::string>* texts);
    static int DeleteRow(void* clientData, Velkor::UICOMP* row, int index);
};

} // namespace Velkor::CamUI
