// The "Tab Points" of a wire-EDM custom boundary: one TabPointData row per
// tab point builder of the boundary's journal list, numbered "Tab 1"
// upward, and the boundary's cut order beside them. The list always shows a
// row once filled; Add is offered only while every row is complete.
#pragma once

#include <string>
#include <vector>

#include "CamUI_TabPointList_SchemaRegistrant.hxx"
#include "blocks/List.hxx"
#include "framework/CamUI_CamList.hxx"

namespace Velkor::CamUI {

class TabPointData;

class TabPointList : public CamList, public Velkor::UI::Comp::IReorderObserver {
    CAMUI_CLASS(TabPointList)
public:
    // init on the boundary builder, then post_init.
    void InitCreate(Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* builder);

    // The place of `index` among the live rows (an index beyond the places
    // stays as it is).
    virtual int GetLiveIndex(int index);
    // A row on a new tab point builder, appended as "New"; null when the
    // host makes no builder (reported).
    virtual TabPointData* CreateItem(bool journalled);
    virtual void RenumberItems();
    virtual void RefreshSelectedLabels();
    virtual void PopulateList();

    Velkor::OM::UpdateResult update() override;
    // Rows the user moves are numbered and labelled again.
    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* GetBoundaryBuilder() const { return m_builder; }
    WedmCutOrder* GetWedmCutOrder() const { return m_wedmCutOrder; }
    int GetListItemCount() const { return m_listItems.length; }

private:
    // Add is offered only while every live row's builder is complete.
    void FollowRowValidity();
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
};

} // namespace Velkor::CamUI
