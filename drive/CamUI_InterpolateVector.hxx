// A row of the vector interpolation lists: the point of one data point on
// the drive ("Point") and the tool axis there ("Specify Vector"). A point
// the user picks or a vector the user gives is reported to the list, which
// hands it to the builder; the point of a system-defined data point stays
// where it is.
#pragma once

#include "CamUI_InterpolateVector_SchemaRegistrant.hxx"
#include "drive/CamUI_InterpolateList.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class InterpolateVector : public CamCiBaseComp, public InterpolateRow {
    CAMUI_CLASS(InterpolateVector)
public:
    // The point block shows the point of the tag, the vector block the
    // direction of the tag; 0 clears them.
    virtual void SetDataPoint(Velkor::OM::tag_t point, Velkor::OM::tag_t vector);
    virtual void AskDataPoint(Velkor::OM::tag_t* point, Velkor::OM::tag_t* vector);
    void LoadFromBuilder() override;

    bool IsNewItem() const override { return m_newItem; }
    void SetNewItem(bool isNew) override { set_m_newItem(isNew); }
    void ClearDataPoint() override { SetDataPoint(0, 0); }

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_popup_items() override;
    void ask_popup_items(Velkor::UIFW_popup_item_s* items) override;
    void focus_notify(Velkor::OM::Object* child, bool gained) override;
    void keyboard_focus_notify(Velkor::OM::Object* child, bool gained) override;

    Velkor::UICOMP_point* GetPointBlock() const { return m_interpolatePoint; }
    Velkor::UICOMP_vector* GetVectorBlock() const { return m_interpolateVector; }
    // 1 the point changed, 2 the vector changed, 0 nothing the list takes.
    int GetEventOfComponent() const { return m_eventOfComponent; }

private:
    Velkor::CamBuilder::InterpolateVector* Builder() const;
    // Whether the row's widget `child` is one of its blocks.
    bool IsBlock(Velkor::OM::Object* child) const;
    static void UseThisOrientationCallback(void* row);
};

} // namespace Velkor::CamUI
