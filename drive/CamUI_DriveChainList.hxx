// The drive chain of the curve/point drive method: one "Drive Set" row a
// curve section, on the drive chain's journalled row list. Rows without
// curves are new rows: Add is offered only while there is none. The rows are
// named again after every change, and a new row takes over the selection
// settings of the list's seed row (a row the list never shows).
#pragma once

#include <vector>

#include "CamUI_DriveChainList_SchemaRegistrant.hxx"
#include "blocks/List.hxx"

namespace Velkor {
class UICOMP_section;
}

namespace Velkor::CamBuilder {
class DriveChainItemBuilder;
}

namespace Velkor::CamUI {

class DriveChainList : public Velkor::UICOMP, public Velkor::UI::Comp::IReorderObserver {
    CAMUI_CLASS(DriveChainList)
public:
    // With a list builder: keep it, init on its row list, post_init, then
    // the row title "Drive Set", one column and the seed row's settings.
    void InitCreate(Velkor::CamBuilder::DriveChainListBuilder* builder);

    virtual void SetMaxItems(int most);
    virtual Velkor::UICOMP_list* GetSectionList();
    virtual std::vector<DriveChainItem*> GetItems(int* count);
    virtual DriveChainItem* GetUpdatedItem(int* index);
    virtual int GetLastWireframeMethod();
    virtual void SetLastWireframeMethod(int method);
    virtual void SetListLabel(const char* label);
    virtual void SetListExpanded(bool expanded);
    virtual void SetLabel(const char* label);
    virtual void SetItemTitle(const char* title);
    virtual void SetListColumns(int count, const char* const* titles);
    virtual void SetListAppId(const char* id);
    virtual void SetWireframeMethod(int method);
    virtual void SetSeedSectionIntA(int value);
    virtual void SetSeedSectionDouble(double value);
    virtual void SetSeedSectionFlagA(bool value);
    virtual int CountNonEmptyItems();
    virtual void SetShowDirection(bool show);
    virtual void SetSeedSectionIntB(int value);
    virtual void SetSeedSectionPointerA(void* value);
    virtual void SetSeedSectionPointerB(void* value);
    virtual void SetSeedSectionPointerC(void* value);
    virtual void SetSeedSectionCue(const char* cue);
    // Gives the focus to the row the user fills next, made when there is none.
    virtual void ActivateNextItem(bool findFirst);
    // A new row on `builder`, or on a new item builder and section made
    // through the journal (null: the list is full, or the host refused).
    // Without `count` and `labels` it makes the seed row.
    virtual DriveChainItem* CreateItem(Velkor::CamBuilder::DriveChainItemBuilder* builder, int* count,
                                       char*** labels);
    virtual void SetSeedSectionFlagB(bool value);
    virtual void SetSeedSectionFlagC(bool value);
    virtual bool IsObjectInList(Velkor::OM::tag_t object);

    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    void focus(bool gained) override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int step_status() override;
    void set_default_configuration() override;
    const char* AskBlockName() override;

    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    Velkor::CamBuilder::DriveChainListBuilder* GetListBuilder() const { return m_builder; }
    const char* GetItemTitle() const { return m_itemTitle; }
    int GetMaxItems() const { return m_maxItems; }
    bool GetShowDirection() const { return m_showDirection; }
    // The seed row, or null.
    DriveChainItem* GetSeedItem() const;

private:
    void RenumberItems();
    void DisposeChain();
    // The row the user fills next: the last row of a full list, else the last empty row.
    DriveChainItem* ActivationItem();
    void AskSectionTolerances(double tolerances[3]);
    Velkor::CamBuilder::DriveChainItemBuilder* CreateItemBuilder(bool seed);
    Velkor::UICOMP_section* SeedSection() const;
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    // The list's delete function and its selection callback.
    static void DeleteItem(void* list, Velkor::UICOMP* row, int index);
    static void SelectItem(void* list);
};

} // namespace Velkor::CamUI
