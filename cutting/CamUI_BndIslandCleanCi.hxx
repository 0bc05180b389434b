// "Island Cleanup" of the boundary patterns. Not bound: the panel reads the
// value of a planar operation builder and writes it through the builder's
// setter when the user changes it.
#pragma once

#include "CamUI_BndIslandCleanCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BndIslandCleanCi : public CamCiBaseComp {
    CAMUI_CLASS(BndIslandCleanCi)
public:
    // With a builder: keep it, init without data, post_init.
    void InitCreate(Velkor::JAX_BUILDER* builder);
    bool IsIslandCleanupOn() const;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_toggle* GetIslandCleanupComp() const { return m_bndIslandClean; }
};

} // namespace Velkor::CamUI
