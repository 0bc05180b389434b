// The point set list: a titled "Point Set List" of picked points, one row (a
// point widget) per point, shown with its coordinates in the work
// coordinate system. The user adds, picks, deletes and, in an ordered set,
// reorders points; the set keeps the tags of the picked points, in list
// order, from which its creator reads them. The rows are made again from
// the kept tags whenever the dialog is constructed.
#pragma once

#include <string>
#include <vector>

#include "CamUI_PointSet_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class UICOMP_point;
}

namespace Velkor::CamUI {

class PointSet : public Velkor::UICOMP {
    CAMUI_CLASS(PointSet)
public:
    void InitCreate(const char* title, const char* pointTitle, int count, Velkor::OM::tag_t* points, bool ordered,
                    bool required, bool showAll);

    // Selects the nearest row after the deleted row of `index`, else the nearest before it.
    virtual void DeleteComponent(int index);
    // The tags of the rows that hold a point, in list order, in a new array
    // the caller frees with SM_free; count 0 and no array when there are none.
    virtual void GetPointsFromList(int* count, Velkor::OM::tag_t** points);
    // The last row whose point widget holds no point, or null.
    virtual Velkor::UICOMP* FindEmptyComponent();
    // Appends a row for `point` (0: a new row without a point).
    virtual Velkor::UICOMP* AddComponent(Velkor::OM::tag_t point);
    // Shows the point of `row` in the texts of the list's selected row.
    virtual void UpdateComponentColumnTexts(Velkor::UICOMP* row);
    // The kept points, copied the same way.
    virtual void GetPoints(int* count, Velkor::OM::tag_t** points);
    // The kept points become exactly these.
    virtual void SetPoints(int count, const Velkor::OM::tag_t* points);
    // The kept points and the rows become exactly these, the last one
    // selected: as the dialog is constructed, and after the set's creator
    // had a change of the list refused.
    void ShowPoints(int count, const Velkor::OM::tag_t* points);
    // The nearest row before or after the place of `index`; null outside the list or when there is none.
    virtual Velkor::UICOMP* GetPrevNode(int index);
    virtual Velkor::UICOMP* GetNextNode(int index);

    // Keeps the rows' texts, the Add button and the kept points in step with the rows.
    Velkor::OM::UpdateResult update() override;
    // Gaining the focus without a selected row starts a new point.
    void focus(bool on) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    // The rows are made again from the kept points.
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    // With input required, a selected row is needed.
    int step_status() override;
    bool okay() override;

    Velkor::UICOMP_list* GetList() const { return m_list; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    bool IsOrdered() const { return m_pointSetIsOrdered; }
    bool IsInputRequired() const { return m_inputIsRequired; }

    // What the list's Add button and its deletion ask of the set.
    Velkor::UICOMP* CreateListItemCb(std::vector<std::string>* texts);
    void DeleteListItemCb(Velkor::UICOMP* row, int index);

private:
    Velkor::UICOMP_point* CreatePointComponent(Velkor::OM::tag_t point);
    Velkor::UICOMP* NearestRow(int index, int step);
    // The Add button is sensitive exactly when every row holds a point.
    void UpdateAddButton();
};

} // namespace Velkor::CamUI
