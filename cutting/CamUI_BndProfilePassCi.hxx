// The boundary "Finish Pass" and its "Finish Stock", on the operation's builder.
#pragma once

#include "CamUI_BndProfilePassCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BndProfilePassCi : public CamCiBaseComp {
    CAMUI_CLASS(BndProfilePassCi)
public:
    void InitCreate(Velkor::CamBuilder::ParamBuilder* builder);
    bool IsFinishPassOn() const;
    // "Finish Stock" shows while the finish pass is on.
    virtual void SetCompSensitivity();
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
