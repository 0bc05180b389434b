// The direction in which rough or finish turning cuts: reverse or forward,
// bound to the builder's "type".
#pragma once

#include "CamUI_TurnRoughFinishDirection_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFinishDirection : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFinishDirection)
public:
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetDirectionComp() const { return m_direction; }
};

} // namespace Velkor::CamUI
