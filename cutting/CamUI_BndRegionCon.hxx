// "Region Connection", bound to the panel's builder. No dialog makes it
// itself: the boundary drive method's panel derives from it and is created
// on the drive builder, which it keeps before init.
#pragma once

#include "CamUI_BndRegionCon_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BndRegionCon : public CamCiBaseComp {
    CAMUI_CLASS(BndRegionCon)
public:
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_toggle* GetRegionConnectionComp() const { return m_bndRegionCon; }
};

} // namespace Velkor::CamUI
