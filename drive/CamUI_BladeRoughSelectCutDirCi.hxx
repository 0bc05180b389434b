// "Specify Start" of blade roughing and hub finishing: the user picks which
// of the six directions the blade geometry allows the roughing starts in.
#pragma once

#include "CamUI_BladeRoughSelectCutDirCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BladeRoughSelectCutDirCi : public CamCiBaseComp {
    CAMUI_CLASS(BladeRoughSelectCutDirCi)
public:
    // Keeps the cut-start builder and makes the button; without a builder
    // the panel goes and error 3775002 is raised.
    void InitCreate(Velkor::CamBuilder::BladeCutStart* builder);

    // Shows the current start and lets the user pick another, journalled.
    virtual void SpecifyStart();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_button* GetSelectButton() const { return m_btSelectCutDirection; }
};

} // namespace Velkor::CamUI
