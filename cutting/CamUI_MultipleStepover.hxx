// One row of the variable-stepover list: passes, distance and units (1
// percent of the tool, 0 a length). With units available the distance is a
// tool-dependent field with its unit choice; without, a plain distance whose
// units are always 0. The list writes the row's values to its builder.
#pragma once

namespace Velkor::CamBuilder {
class MultipleStepoverBuilder;
}

#include "CamUI_MultipleStepover_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class MultipleStepover : public Velkor::UICOMP {
    CAMUI_CLASS(MultipleStepover)
public:
    void InitCreate(bool intentAvailable);

    virtual void SetData(int passes, double distance, int units);
    virtual void AskData(int* passes, double* distance, int* units);
    virtual void SetMultipleBuilder(Velkor::CamBuilder::MultipleStepoverBuilder* builder);
    // Shows the builder's selected row, when there is one inside its rows.
    virtual void LoadFromBuilder();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    Velkor::UICOMP_integer* GetNumberOfPasses() const { return m_numberOfPasses; }
    InheritableToolDep* GetDistance() const { return m_distance; }
    InheritableDouble* GetInheritableDistance() const { return m_inheritableDistance; }
    bool IsIntentAvailable() const { return m_intentAvailable; }

private:
    void Configure();
};

} // namespace Velkor::CamUI
