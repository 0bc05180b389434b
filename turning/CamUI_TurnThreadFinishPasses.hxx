// One row of thread turning's finish passes: a "Number of Passes" and the
// "Increment" they cut at. The row keeps the list's builder to read its
// entry; the list alone writes it.
#pragma once

#include "CamUI_TurnThreadFinishPasses_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class TurnThreadFinishPassesBuilder;
}

namespace Velkor::CamUI {

class TurnThreadFinishPasses : public Velkor::UICOMP {
    CAMUI_CLASS(TurnThreadFinishPasses)
public:
    virtual void SetValues(int passes, double increment);
    virtual void GetValues(int* passes, double* increment);
    // Shows the builder's entry at its selected index, when it has one.
    virtual void LoadSelectedEntry();

    void SetFinishPassesBuilder(Velkor::CamBuilder::TurnThreadFinishPassesBuilder* builder);
    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* GetFinishPassesBuilder() const { return m_finishPassesBuilder; }
    Velkor::UICOMP_integer* GetPassesField() const { return m_numPasses; }
    Velkor::UICOMP_double* GetIncrementField() const { return m_increment; }

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
