// One row of centerline drilling's variable increments: a "Number of Cuts"
// and the "Increment" they cut with. The row's builder is the list's; the
// row reads it and never writes it: the list hands the values on.
#pragma once

#include "CamUI_CenterlineDrillVariableIncrement_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamBuilder {
class CenterlineDrillVariableIncrementBuilder;
}

namespace Velkor::CamUI {

class CenterlineDrillVariableIncrement : public CamCiBaseComp {
    CAMUI_CLASS(CenterlineDrillVariableIncrement)
public:
    virtual void SetValues(int cuts, double increment);
    virtual void GetValues(int* cuts, double* increment);
    // Shows the builder's entry at its selected index, when it has one.
    virtual void LoadSelectedEntry();

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* IncrementBuilder() const;
    Velkor::UICOMP_integer* GetCutsField() const { return m_numberOfCuts; }
    Velkor::UICOMP_double* GetIncrementField() const { return m_incrementValue; }
};

} // namespace Velkor::CamUI
