// The finish (profile) strategy of rough and finish turning. The choices are
// listed in another order than the builder's values, so the enum is not bound:
// a change is written through "CAM.ProfileStrategy".
#pragma once

#include "CamUI_TurnRoughFinishCutMethod_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughFinishCutMethod : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughFinishCutMethod)
public:
    // Builder values: 6 "Down Only" is choice 1, 7 "Finish All" choice 0,
    // every other value v choice v + 2.
    static int ChoiceOfStrategy(int strategy);
    static int StrategyOfChoice(int choice);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetStrategyComp() const { return m_cutStrategy; }
};

} // namespace Velkor::CamUI
