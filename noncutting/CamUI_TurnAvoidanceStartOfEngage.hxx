// The motion of turning avoidance to the start of engage.
#pragma once

#include "CamUI_TurnAvoidanceStartOfEngage_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnAvoidanceStartOfEngage : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidanceStartOfEngage)
public:
    // Shows only the fields the chosen options use.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetMotionType() const { return m_startOfEngageMotionType; }
};

} // namespace Velkor::CamUI
