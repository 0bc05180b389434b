// The "Distance Move" page: a distance along the tool axis, with the
// rounding of the move's end point in its "Settings".
#pragma once

#include "CamUI_AlongToolAxisMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class AlongToolAxisMove : public CustomizedMove {
    CAMUI_CLASS(AlongToolAxisMove)
public:
    int GetComponentCount(int itemCode) override;
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
