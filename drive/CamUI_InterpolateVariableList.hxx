// The vector interpolation list of the drive methods other than the
// multi-blade ones: columns "No.", "Vector", "I", "J", "K", the
// interpolation method, and the I/J/K label beside the selected data point.
#pragma once

#include "CamUI_InterpolateVariableList_SchemaRegistrant.hxx"
#include "drive/CamUI_InterpolateVectorList.hxx"

namespace Velkor::CamUI {

class InterpolateVariableList : public InterpolateVectorList {
    CAMUI_CLASS(InterpolateVariableList)
public:
    void PopulateList() override;
    void UpdateItemColumns(Velkor::UICOMP* row) override;
    void UpdateVectorLabel(const double point[3], const double vector[3]) override;
    int GetNumColumns() override;

    void set_default_configuration() override;
};

} // namespace Velkor::CamUI
