// Partial: a titled list of picked points, one row (a point widget) per
// point, made with its points and read back by its creator. Adding, deleting
// and reordering rows, the add button's rules, OK and the step status are
// left for the cutting subsystem's complete list.
#pragma once

#include "CamUI_PointSet_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class PointSet : public Velkor::UICOMP {
    CAMUI_CLASS(PointSet)
public:
    void InitCreate(const char* title, const char* pointTitle, int count, Velkor::OM::tag_t* points, bool ordered,
                    bool required, bool showAll);

    // The tags of the rows that hold a point, in list order, in a new array
    // the caller frees with SM_free; count 0 and no array when there are none.
    virtual void GetPointsFromList(int* count, Velkor::OM::tag_t** points);
    // The stored points, copied the same way.
    virtual void GetPoints(int* count, Velkor::OM::tag_t** points);
    // The stored points become exactly these.
    virtual void SetPoints(int count, const Velkor::OM::tag_t* points);

    // Keeps the stored points in step with the rows.
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_list* GetList() const { return m_list; }

private:
    void AddRow(Velkor::OM::tag_t point);
};

} // namespace Velkor::CamUI
