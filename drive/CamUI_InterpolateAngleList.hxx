// The angle interpolation list: columns "No.", "Vector", "Lead", "Tilt", an
// arrow along the tool axis at every data point and, beside the selected
// one, an on-screen box in which the user types its lead and tilt angles.
// Each change reaches the builder through "CAM.InterpolateAngle".
#pragma once

#include <string>
#include <vector>

#include "CamUI_InterpolateAngleList_SchemaRegistrant.hxx"
#include "drive/CamUI_InterpolateList.hxx"

namespace Velkor::CamUI {

class InterpolateAngle;

class InterpolateAngleList : public InterpolateList {
    CAMUI_CLASS(InterpolateAngleList)
public:
    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;
    void SetCompSensitivity() override;
    void ResetList() override;
    void ResetSelectedItem() override;
    void OnItemFocus(Velkor::OM::Object* component, bool gained) override;
    void UpdateItemColumns(Velkor::UICOMP* row) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

private:
    InterpolateFamily Family() const;
    Velkor::CamBuilder::InterpolateAngle* AngleBuilder() const;
    InterpolateAngle* SelectedRow() const;
    std::vector<std::string> AngleRowTexts(int index);
    // The on-screen box at `point`, showing the angles.
    void ShowAnglesAt(const double point[3], double lead, double tilt);
    void CreateAngleBox();
    enum class RowUpdate { Unhandled, Handled, Stop };
    RowUpdate UpdateRow(InterpolateAngle* row);
    // A refused change: the row shows what the builder holds (a new row: no point).
    void ShowHeldDataPoint(InterpolateAngle* row);
    // The user typed into the on-screen box: item 0 the lead angle, 1 the tilt angle.
    void AngleTyped(int item);
    static void LeadTypedCallback(void* list);
    static void TiltTypedCallback(void* list);
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
