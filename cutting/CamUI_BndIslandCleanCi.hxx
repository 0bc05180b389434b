// "Island Cleanup" of the boundary patterns, on the builder it is given.
#pragma once

#include "CamUI_BndIslandCleanCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BndIslandCleanCi : public CamCiBaseComp {
    CAMUI_CLASS(BndIslandCleanCi)
public:
    void InitCreate(Velkor::JAX_BUILDER* builder);
    bool IsIslandCleanupOn() const;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
