// The "Events" of a wire-EDM custom boundary: one InPathEventData row per
// event builder of the boundary's journal list, numbered "Point 1" upward,
// with the pass and the names of the row's user-defined events. The list
// always shows a row once filled; Add is offered only while every row is
// complete.
#pragma once

#include <string>
#include <vector>

#include "CamUI_InPathEventList_SchemaRegistrant.hxx"
#include "blocks/List.hxx"
#include "framework/CamUI_CamList.hxx"

namespace Velkor::CamUI {

class InPathEventData;

class InPathEventList : public CamList, public Velkor::UI::Comp::IReorderObserver {
    CAMUI_CLASS(InPathEventList)
public:
    // The Events column keeps at most this many characters of the names.
    static constexpr std::size_t MaxEventsText = 256;

    // init on the boundary builder, then post_init.
    void InitCreate(Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* builder);

    // The place of `index` among the live rows (an index beyond the places
    // stays as it is).
    virtual int GetLiveIndex(int index);
    // A row on a new event builder, marked new and appended as "New"; null
    // when the host makes no builder (reported).
    virtual InPathEventData* CreateItem(bool journalled);
    virtual void RenumberItems();
    // The names of the user-defined events of the path `path`, joined with
    // commas and cut to MaxEventsText; "" for none.
    virtual void DescribeEvents(Velkor::OM::tag_t path, std::string& text);
    virtual void PopulateList();

    Velkor::OM::UpdateResult update() override;
    // Rows the user moves are numbered again.
    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* GetBoundaryBuilder() const { return m_builder; }
    int GetListItemCount() const { return m_listItems.length; }

private:
    // Add is offered only while every live row's builder is complete; a
    // complete row is no longer new.
    void FollowRowValidity();
    void OfferRowEditing(int adding);
    std::string PassText(int pass) const;
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
};

} // namespace Velkor::CamUI
