// A small stand-alone dialog on one builder: validates the builder on apply.
#pragma once

#include "CamUI_CamBaseDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class CamBaseDialog : public CamCiBaseComp {
    CAMUI_CLASS(CamBaseDialog)
public:
    bool GetValidateBuilderOnApply() const { return m_validateBuilderOnApply; }
    void SetValidateBuilderOnApply(bool validate) { set_m_validateBuilderOnApply(validate); }

    int on_apply() override;
};

} // namespace Velkor::CamUI
