// The spring passes of turning: none, keeping or alternating the cut
// direction, and how many.
#pragma once

#include "CamUI_TurnRoughFinishSpringPasses_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFinishSpringPasses : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFinishSpringPasses)
public:
    // Shows the count while there are spring passes.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetTypeComp() const { return m_alternateSpringPasses; }
    Velkor::UICOMP_integer* GetNumberComp() const { return m_springPasses; }
};

} // namespace Velkor::CamUI
