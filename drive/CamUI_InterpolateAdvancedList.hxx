// The vector interpolation list of the multi-blade drive methods: columns
// "No.", "Vector", "Rail", "U Parameter", "I", "J", "K", the tilt clearance
// angle instead of the interpolation method, the interpolated axes shown as
// cones, and some tools shown shifted along their axis.
#pragma once

#include <string>
#include <vector>

#include "CamUI_InterpolateAdvancedList_SchemaRegistrant.hxx"
#include "drive/CamUI_InterpolateVectorList.hxx"

namespace Velkor::CamUI {

class InterpolateAdvancedList : public InterpolateVectorList {
    CAMUI_CLASS(InterpolateAdvancedList)
public:
    void PopulateList() override;
    void UpdateItemColumns(Velkor::UICOMP* row) override;
    void UpdateVectorLabel(const double point[3], const double vector[3]) override;
    int GetNumColumns() override;
    int DisplayInterpolatedVectors() override;

    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

private:
    std::vector<std::string> AdvancedRowTexts(int index);
};

} // namespace Velkor::CamUI
