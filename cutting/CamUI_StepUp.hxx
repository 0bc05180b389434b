// The "Step Up" distance of plunge milling, on the operation's step-up builder.
#pragma once

#include "CamUI_StepUp_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class StepUp : public CamCiBaseComp {
    CAMUI_CLASS(StepUp)
public:
    // The plunge dialog creates the panel only on a builder; a null one is refused.
    void InitCreate(Velkor::CamBuilder::StepUpBuilder* builder, int unused, int alsoUnused);

    Velkor::OM::UpdateResult update() override;

    InheritableToolDep* GetStepUpDistance() const { return m_stepUpDistance; }
};

} // namespace Velkor::CamUI
