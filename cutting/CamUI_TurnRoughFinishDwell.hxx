// The dwell after the finish cut (or the profile cut of rough turning): none,
// a time or a number of revolutions.
#pragma once

#include "CamUI_TurnRoughFinishDwell_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFinishDwell : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFinishDwell)
public:
    // "Dwell after Profile Cut" (true) or "Dwell after Finish Cut" (false).
    virtual void SetDwellLabel(bool profiling);
    // Shows the value, titled by the mode, for a time or revolutions.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetModeComp() const { return m_finishDwellMode; }
    Velkor::UICOMP_double* GetValueComp() const { return m_finishDwellValue; }
};

} // namespace Velkor::CamUI
