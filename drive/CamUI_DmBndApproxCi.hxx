// "Boundary Approximation" of the boundary drive: the toggle lives on the
// surface-contour operation builder, and a change reaches the cut parameters.
#pragma once

#include "CamUI_DmBndApproxCi_SchemaRegistrant.hxx"
#include "cutting/CamUI_BndApproxCi.hxx"

namespace Velkor::CamUI {

class DmBndApproxCi : public BndApproxCi {
    CAMUI_CLASS(DmBndApproxCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
