// "Boundary Approximation", bound to the panel's builder. No dialog makes it
// itself: the boundary drive method's panel derives from it and is created
// on the drive builder, which it keeps before init.
#pragma once

#include "CamUI_BndApproxCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BndApproxCi : public CamCiBaseComp {
    CAMUI_CLASS(BndApproxCi)
public:
    // Handled whatever the event: a dialog walks its panels' events on anyway.
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_toggle* GetApproximationComp() const { return m_bndApprox; }
};

} // namespace Velkor::CamUI
