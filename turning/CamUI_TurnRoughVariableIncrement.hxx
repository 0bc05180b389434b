// One row of rough turning's variable increments: a number of passes and the
// depth increment they cut with.
#pragma once

#include <vector>

#include "CamUI_TurnRoughVariableIncrement_SchemaRegistrant.hxx"
#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamUI {

// The builder's entries as it holds them now.
struct VariableIncrementEntries {
    std::vector<int> passes;
    std::vector<double> increments;
    int count() const { return static_cast<int>(passes.size()); }
};
VariableIncrementEntries ReadVariableIncrements(Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* builder);

class TurnRoughVariableIncrement : public CamListItem {
    CAMUI_CLASS(TurnRoughVariableIncrement)
public:
    virtual void SetValues(int passes, double increment);
    virtual void GetValues(int* passes, double* increment);
    // Shows the builder's selected entry.
    virtual void LoadSelectedEntry();

    // The row holds no builder of its own.
    void ClearParentBuilders() override {}
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* GetIncrementBuilder() const { return m_incrementBuilder; }
    void SetIncrementBuilder(Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* builder);
    Velkor::UICOMP_integer* GetPassesComp() const { return m_numberOfPasses; }
    Velkor::UICOMP_double* GetIncrementComp() const { return m_increment; }
};

} // namespace Velkor::CamUI
