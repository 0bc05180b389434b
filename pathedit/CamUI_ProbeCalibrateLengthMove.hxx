// The "Calibrate Probe Length" move page (move type 950): the point the
// probe touches to calibrate its length, the tool's adjust register and
// the protected moves around the probing.
#pragma once

#include "CamUI_ProbeCalibrateLengthMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class ProbeCalibrateLengthMove : public CustomizedMove {
    CAMUI_CLASS(ProbeCalibrateLengthMove)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
