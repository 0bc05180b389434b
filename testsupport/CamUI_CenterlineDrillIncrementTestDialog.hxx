// A test dialog of centerline drilling's variable increment list, until the
// centerline drilling dialog places it: an operation dialog that places the
// list, on the builder a test hands it, at an item of its own.
#pragma once

#include "CamUI_CenterlineDrillIncrementTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class CenterlineDrillVariableIncrementBuilder;
}

namespace Velkor::CamUI {

class CenterlineDrillIncrementTestDialog : public Operation {
    CAMUI_CLASS(CenterlineDrillIncrementTestDialog)
public:
    static constexpr int IncrementListItem = 8421;

    // The builder the next dialog makes its list on.
    static void UseBuilder(Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* increments);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    CenterlineDrillVariableIncrementList* GetIncrementList() const { return m_incrementList; }

private:
    LayerComponents IncrementComponents(int code) const;
};

} // namespace Velkor::CamUI
