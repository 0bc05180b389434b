// The cylinder milling operation dialog: a hole or boss milled by a helical,
// spiral or helical/spiral pattern. Widgets only for the items of its list;
// the pattern decides which of the stepover, blank diameter, helix and depth
// fields show.
#pragma once

#include "CamUI_CylinderMilling_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class CylinderMillingBuilder;
}

namespace Velkor::CamUI {

class CylinderMilling : public Operation {
    CAMUI_CLASS(CylinderMilling)
public:
    enum Item : int {
        AxialStepoverItem = 0,
        RadialStepoverItem = 1,
        CuttingItem = 2,
        CutDirectionItem = 3,
        TopOffsetItem = 4,
        BottomOffsetItem = 5,
        StartFromCenterItem = 6,
        CutPatternItem = 8,
        BlankDiameterItem = 9,
        DiameterForHelixItem = 10,
        DepthPerRevolutionItem = 11,
        OppositeDirectionItem = 12,
        MinimumHelixDiameterItem = 13,
        CleanupPassesItem = 14,
        PartStockItem = 4006,
        TolerancesItem = 4037,
    };
    // Cut patterns.
    enum Pattern : int { Spiral = 0, Helical = 1, HelicalSpiral = 2 };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetDialogSensitivity() override;
    void SetItemSensitivity(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int CuttingDialog() override;

    Velkor::CamBuilder::CylinderMillingBuilder* GetCylinderBuilder() const;
    Stepover* GetAxialStepover() const { return m_axialStepover; }
    Velkor::UICOMP_toggle* GetStartFromCenter() const { return m_startFromCenter; }
    Velkor::UICOMP_enum* GetCutPattern() const { return m_cutPattern; }

private:
    LayerComponents OwnComponents(int code) const;
    const char* OwnImage(Velkor::OM::Object* child) const;
    void CreateStepovers(Velkor::CamBuilder::CylinderMillingBuilder* builder);
    void CreateCutParameterWidgets(Velkor::CamBuilder::CylinderMillingBuilder* builder);
    void CreatePatternWidgets(Velkor::CamBuilder::CylinderMillingBuilder* builder);
};

} // namespace Velkor::CamUI
