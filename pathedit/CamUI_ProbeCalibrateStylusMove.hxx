// The "Calibrate Stylus" move page (move type 951): the stylus is
// calibrated in a bore (a cylinder face that is no boss) or about a point
// along a vector with a diameter, at the bore's middle or a given depth, by
// offsets, ball radius or vector ball radius; a calibration other than by
// offsets may output a zero (work) offset.
#pragma once

#include "CamUI_ProbeCalibrateStylusMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamBuilder {
class ProbeCalibrateStylusMoveBuilder;
}

namespace Velkor::CamUI {

class ProbeCalibrateStylusMove : public CustomizedMove {
    CAMUI_CLASS(ProbeCalibrateStylusMove)
public:
    // The end of the cylinder `face` along the tool axis where the move
    // starts and its direction against that axis; the host's answer (0 when
    // found). A missing argument is an internal error ("Bad arguments").
    virtual int GetCylinderOrientation(Velkor::OM::tag_t face, double point[3], double direction[3]);
    // Shows the widgets of the builder's method and calibration type.
    virtual void SetComponentVisibility();

    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;
    Velkor::OM::UpdateResult update() override;
    // The cylinder selection takes only cylinder faces that are no boss.
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;

private:
    Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder* StylusBuilder() const;
    Velkor::OM::UpdateResult WriteChange(Velkor::CamBuilder::ProbeCalibrateStylusMoveBuilder* builder);
};

} // namespace Velkor::CamUI
