// The "Calibrate On Sphere" move page (move type 952): the probe is
// calibrated on a sphere face, or on a point with the sphere's diameter;
// the tool's adjust register and the protected moves around the probing.
#pragma once

#include "CamUI_ProbeCalibrateSphereMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamBuilder {
class ProbeCalibrateSphereMoveBuilder;
}

namespace Velkor::CamUI {

class ProbeCalibrateSphereMove : public CustomizedMove {
    CAMUI_CLASS(ProbeCalibrateSphereMove)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;
    Velkor::OM::UpdateResult update() override;
    // The sphere selection takes only spherical faces.
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;

private:
    Velkor::CamBuilder::ProbeCalibrateSphereMoveBuilder* SphereBuilder() const;
    // The sphere, or the point and its diameter, as the method says.
    void ShowMethod(int method, bool focus);
};

} // namespace Velkor::CamUI
