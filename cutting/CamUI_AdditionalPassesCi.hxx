// An integer "Additional Passes". Never created by itself: the drive panels
// derived from it bind the integer to their builder's property.
#pragma once

#include "CamUI_AdditionalPassesCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class AdditionalPassesCi : public CamCiBaseComp {
    CAMUI_CLASS(AdditionalPassesCi)
public:
    // With a builder: keep it, let the panel (the derived one too) build its
    // widgets, post_init; no init. Without one the panel stays empty.
    void InitCreate(Velkor::JAX_BASE_BUILDER* builder);

    virtual void CreateComponents();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_integer* GetAdditionalPassesComp() const { return m_additionalPasses; }
};

} // namespace Velkor::CamUI
