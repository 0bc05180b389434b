// "Pattern Direction" ("Outward", "Inward") of the pocketing cut patterns.
// Never created by itself: the drive panels derived from it bind the choice.
#pragma once

#include "CamUI_PocketDirectionCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class PocketDirectionCi : public CamCiBaseComp {
    CAMUI_CLASS(PocketDirectionCi)
public:
    // With a builder: keep it, let the panel (the derived one too) build its
    // widgets, post_init; no init.
    void InitCreate(Velkor::JAX_BASE_BUILDER* builder);

    virtual void CreateComponents();

    Velkor::UICOMP_enum* GetPocketDirectionComp() const { return m_pocketDirection; }
};

} // namespace Velkor::CamUI
