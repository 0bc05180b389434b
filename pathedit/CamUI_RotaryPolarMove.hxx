// The page that moves a multi-axis machine's tool to a point with polar
// output: the point (offset from a face when the move allows) and the
// machine axis or plane kept locked.
#pragma once

#include "CamUI_RotaryPolarMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class RotaryPolarMove : public CustomizedMove {
    CAMUI_CLASS(RotaryPolarMove)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
