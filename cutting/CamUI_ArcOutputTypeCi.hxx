// The motion output type panel, partial: it keeps the operation's arc output
// builder; the output type and its tolerance fields come with the panel's
// own issue, and until then it shows nothing.
#pragma once

#include "CamUI_ArcOutputTypeCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ArcOutputTypeCi : public CamCiBaseComp {
    CAMUI_CLASS(ArcOutputTypeCi)
public:
    void InitCreate(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder);
    // Shows the fields of the chosen output type.
    virtual void UpdateVisibility();
};

} // namespace Velkor::CamUI
