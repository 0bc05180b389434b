// "Region Connection" of the boundary drive, bound to the boundary builder.
#pragma once

#include "CamUI_DmBndRegionConCi_SchemaRegistrant.hxx"
#include "cutting/CamUI_BndRegionCon.hxx"

namespace Velkor::CamUI {

class DmBndRegionConCi : public BndRegionCon {
    CAMUI_CLASS(DmBndRegionConCi)
public:
    // On a builder that holds a parameter object: keep it, init on the parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);
};

} // namespace Velkor::CamUI
