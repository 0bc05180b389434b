// One step of a step drill, a row of the "Drill Steps" list: its diameter,
// length, angle and corner radius. The list writes the row's values to the
// step builder; the row shows the builder's selected step.
#pragma once

namespace Velkor::CamBuilder {
class StepParamsBuilder;
}

#include "CamUI_StepParams_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

struct StepParamsData {
    double diameter = 0.0;
    double length = 0.0;
    double angle = 0.0;
    double cornerRadius = 0.0;
};

class StepParams : public Velkor::UICOMP {
    CAMUI_CLASS(StepParams)
public:
    virtual void SetValues(const StepParamsData& values);
    virtual StepParamsData GetValues();
    // Shows the builder's selected step, when it is one it holds.
    virtual void UpdateFromBuilder();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    void SetStepParamsBuilder(Velkor::CamBuilder::StepParamsBuilder* builder);
    Velkor::UICOMP_double* GetStepDiameter() const { return m_stepDiameter; }
};

} // namespace Velkor::CamUI
