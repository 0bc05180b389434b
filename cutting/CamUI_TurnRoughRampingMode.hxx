// How the ramping rough strategies ramp: out or in on every other pass, or
// out or in first. Not bound: a change is written through "CAM.RampingMode".
#pragma once

#include "CamUI_TurnRoughRampingMode_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughRampingMode : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughRampingMode)
public:
    // Nothing of the panel depends on the mode yet.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetRampingModeComp() const { return m_rampingMode; }
};

} // namespace Velkor::CamUI
