// A test dialog of the cutting panels: an operation dialog on a planar
// operation builder that places the cut pattern (item 0), the stepover with
// its lists (item 3006) and the cut angle (item
// 3008), as the milling operation dialogs will. Like floor milling it offers
// the two-way cut angle while the builder's pattern test says yes for the
// cut pattern. It also places the small milling panels at the items of the
// dialogs that create them: the tolerances, the finish passes, small-area
// avoidance and Z-axis smoothing of the milling cut parameters, the step up
// of a plunge-milling builder, the multiple passes of a planar-milling
// builder, the top and bottom offsets of cylinder or thread milling cut
// parameters (cylinder milling offers only distances), and the feature
// resequencing group, which it makes by class name as the host does.
#pragma once

#include "CamUI_CuttingTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class PlanarOperationBuilder;
}

namespace Velkor::CamUI {

class CuttingTestDialog : public Operation {
    CAMUI_CLASS(CuttingTestDialog)
public:
    static constexpr int CutPatternItem = 0;
    static constexpr int StepoverItem = 3006;
    static constexpr int CutAngleItem = 3008;
    // The floor-milling stepover methods (with "Multiple") and, from wire
    // EDM, "Stock per Pass": both lists of the panel.
    static constexpr int StepoverMethods = 0x200226A | 0x200000;
    static constexpr int TopOffsetItem = 4;
    static constexpr int BottomOffsetItem = 5;
    static constexpr int TolerancesItem = 4037;
    static constexpr int FinishPassesItem = 4230;
    static constexpr int SmallAreaItem = 4231;
    static constexpr int StepUpItem = 4232;
    static constexpr int MultiplePassesItem = 4238;
    static constexpr int ZAxisSmoothingItem = 4272;
    // The test dialog's own item: no milling dialog places the group.
    static constexpr int FeatureResequencingItem = 4901;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    CutPattern* GetCutPattern() const { return m_cutPattern; }
    Stepover* GetStepover() const { return m_stepover; }
    CutAngle* GetCutAngle() const { return m_cutAngle; }
    InOutTolerance* GetTolerances() const { return m_tolInOut; }
    FinishPasses* GetFinishPasses() const { return m_finishPasses; }
    SmallArea* GetSmallArea() const { return m_smallArea; }
    ZAxisSmoothing* GetZAxisSmoothing() const { return m_zAxisSmoothing; }
    StepUp* GetStepUp() const { return m_stepUp; }
    MultiplePasses* GetMultiplePasses() const { return m_multiplePasses; }
    VerticalPosition* GetTopOffset() const { return m_topOffset; }
    VerticalPosition* GetBottomOffset() const { return m_bottomOffset; }
    FeatureResequencingGroupCi* GetFeatureResequencing() const { return m_featureResequencing; }

private:
    Velkor::CamBuilder::PlanarOperationBuilder* PlanarBuilder() const;
    Velkor::UICOMP* PanelOf(int code) const;
    LayerComponents PanelComponents(int code) const;
    static bool IsPanelItem(int code);
    void OfferTwoWayVector();
    void CreateMillingPanels(Velkor::CamBuilder::PlanarOperationBuilder* builder);
    void CreateOffsets();
    void CreateFeatureResequencing();
    // Refreshes a milling panel's widgets; false for another item.
    bool RefreshMillingPanel(int code);
};

} // namespace Velkor::CamUI
