// A test dialog of the cutting panels: an operation dialog on a planar
// operation builder that places the cut pattern (item 0), the stepover with
// its lists (item 3006) and the cut angle (item
// 3008), as the milling operation dialogs will. Like floor milling it offers
// the two-way cut angle while the builder's pattern test says yes for the
// cut pattern.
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

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    CutPattern* GetCutPattern() const { return m_cutPattern; }
    Stepover* GetStepover() const { return m_stepover; }
    CutAngle* GetCutAngle() const { return m_cutAngle; }

private:
    Velkor::CamBuilder::PlanarOperationBuilder* PlanarBuilder() const;
    Velkor::UICOMP* PanelOf(int code) const;
    void OfferTwoWayVector();
};

} // namespace Velkor::CamUI
