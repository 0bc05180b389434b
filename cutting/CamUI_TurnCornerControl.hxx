// The corner control of a turning profile: how normal or shallow corners are
// cut (roll around, extend, round or break) with the radius or distance, and
// for shallow corners the angle below which a corner counts as shallow.
#pragma once

#include "CamUI_TurnCornerControl_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnCornerControl : public CamCiBaseComp {
    CAMUI_CLASS(TurnCornerControl)
public:
    static constexpr int RoundCorner = 2;
    static constexpr int BreakCorner = 3;

    // Shows the value field titled for the type, and the angle for shallow corners.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetTypeComp() const { return m_cornerControlType; }
    Velkor::UICOMP_double* GetValueComp() const { return m_cornerControlDouble; }
    Velkor::UICOMP_double* GetShallowAngleComp() const { return m_shallowAngle; }
};

} // namespace Velkor::CamUI
