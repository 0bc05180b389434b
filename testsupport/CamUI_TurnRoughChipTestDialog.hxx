// A test dialog of rough turning's relief cut panel and variable increment
// list, until the rough turning dialog places them: an operation dialog that
// places each, on the builders a test hands it, at an item of its own, shows
// the panel's picture while one of its widgets has the focus and brings the
// list in line with its builder when it regains control.
#pragma once

#include "CamUI_TurnRoughChipTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class ReliefCutBuilder;
class TurnRoughVariableIncrementBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class TurnRoughChipTestDialog : public Operation {
    CAMUI_CLASS(TurnRoughChipTestDialog)
public:
    static constexpr int ReliefCutItem = 8138;
    static constexpr int VariableIncrementItem = 8104;

    // The builders the next dialog makes its panel and list on (null: those
    // of the rough turning operation the dialog opens on, if it does).
    static void UseBuilders(Velkor::CamBuilder::ReliefCutBuilder* reliefCut,
                            Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* increments);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void on_hijack() override;

    ReliefCut* GetReliefCut() const { return m_reliefCutPanel; }
    TurnRoughVariableIncrementList* GetIncrementList() const { return m_variableIncrements; }

private:
    LayerComponents ChipComponents(int code) const;
};

} // namespace Velkor::CamUI
