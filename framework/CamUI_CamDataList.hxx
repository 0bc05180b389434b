// A list bound to a list builder: one parameter panel a row, a first row
// "##10New" when the list is empty, and the reordering of the rows observed.
#pragma once

#include "CamUI_CamDataList_SchemaRegistrant.hxx"
#include "blocks/List.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CamDataList : public Velkor::UICOMP, public Velkor::UI::Comp::IReorderObserver {
    CAMUI_CLASS(CamDataList)
public:
    virtual void SetListBuilder(Velkor::OM::Object* builder);
    // The index among the live rows of a row index of the widget, whose
    // deleted rows still hold their places.
    virtual int GetItemIndex(int rowIndex);
    virtual Velkor::UICOMP* GetItem(int index);
    virtual void PopulateList();
    virtual void SetSelectedItem(Velkor::UICOMP* row, bool selected);
    virtual int EnsureDefaultItem();
    virtual Velkor::UICOMP* CreateItem();

    // The number of live rows.
    int GetItemCount();
    // `row` becomes the selected row of the widget and of the builder.
    void SelectItem(Velkor::UICOMP* row);
    void SetCompBuilder(Velkor::JAX_BASE_BUILDER* builder);
    Velkor::JAX_BASE_BUILDER* GetCompBuilder() const { return m_compBuilder; }
    Velkor::UICOMP_list* GetCamList() const { return m_camList; }
    Velkor::UICOMP_group* GetListGroup() const { return m_listGroup; }

    void focus(bool on) override;

    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;
};

} // namespace Velkor::CamUI
