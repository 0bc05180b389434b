// A test dialog of the cutting panels that no dialog of the library places
// yet: an operation dialog on a planar operation builder that places the
// stepover (item 3006) with the methods of floor milling and, from wire EDM,
// "Stock per Pass", the top and bottom offsets of cylinder or thread milling
// cut parameters (items 4 and 5; cylinder milling offers only distances) and
// the feature resequencing group (its own item 4901), which it makes by
// class name as the host does.
#pragma once

#include "CamUI_CuttingTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class CuttingTestDialog : public Operation {
    CAMUI_CLASS(CuttingTestDialog)
public:
    static constexpr int StepoverItem = 3006;
    // The floor-milling stepover methods (with "Multiple") and, from wire
    // EDM, "Stock per Pass": both lists of the panel.
    static constexpr int StepoverMethods = 0x200226A | 0x200000;
    static constexpr int TopOffsetItem = 4;
    static constexpr int BottomOffsetItem = 5;
    static constexpr int FeatureResequencingItem = 4901;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    Stepover* GetStepover() const { return m_stepover; }
    VerticalPosition* GetTopOffset() const { return m_topOffset; }
    VerticalPosition* GetBottomOffset() const { return m_bottomOffset; }
    FeatureResequencingGroupCi* GetFeatureResequencing() const { return m_featureResequencing; }

private:
    Velkor::UICOMP* PanelOf(int code) const;
    LayerComponents PanelComponents(int code) const;
    static bool IsPanelItem(int code);
    void CreateStepover();
    void CreateOffsets();
    void CreateFeatureResequencing();
};

} // namespace Velkor::CamUI
