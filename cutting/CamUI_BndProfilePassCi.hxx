// The boundary "Finish Pass" and its "Finish Stock", bound to the
// operation's builder; the stock shows with the pass in planar milling.
#pragma once

#include "CamUI_BndProfilePassCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BndProfilePassCi : public CamCiBaseComp {
    CAMUI_CLASS(BndProfilePassCi)
public:
    // With a builder: keep it, init without data, post_init.
    void InitCreate(Velkor::CamBuilder::ParamBuilder* builder);
    bool IsFinishPassOn() const;
    // Planar milling: "Finish Stock" shows while its builder's finish pass
    // is on. Other builders' panels keep what they show.
    virtual void SetCompSensitivity();
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_toggle* GetFinishPassComp() const { return m_bndProfilePass; }
    Velkor::UICOMP_double* GetFinishStockComp() const { return m_bndProfilePassStock; }
};

} // namespace Velkor::CamUI
