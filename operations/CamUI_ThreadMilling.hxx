// The thread milling operation dialog: widgets only for the items of its
// list, with spring passes, continuous cut and the "Number of Teeth" forms
// of the stepovers and offsets; no sensitivity rules of its own.
#pragma once

#include "CamUI_ThreadMilling_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class ThreadMillingBuilder;
}

namespace Velkor::CamUI {

class ThreadMilling : public Operation {
    CAMUI_CLASS(ThreadMilling)
public:
    enum Item : int {
        AxialStepoverItem = 0,
        RadialStepoverItem = 1,
        CuttingItem = 2,
        CutDirectionItem = 3,
        TopOffsetItem = 4,
        BottomOffsetItem = 5,
        StartFromCenterItem = 6,
        SpringPassesItem = 7,
        ContinuousCutItem = 8,
        PartStockItem = 4006,
        TolerancesItem = 4037,
    };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int CuttingDialog() override;

    Velkor::CamBuilder::ThreadMillingBuilder* GetThreadBuilder() const;
    Stepover* GetAxialStepover() const { return m_axialStepover; }
    Velkor::UICOMP_integer* GetSpringPasses() const { return m_springPasses; }

private:
    LayerComponents OwnComponents(int code) const;
    const char* OwnImage(Velkor::OM::Object* child) const;
    void CreateStepovers(Velkor::CamBuilder::ThreadMillingBuilder* builder);
    void CreateCutParameterWidgets(Velkor::CamBuilder::ThreadMillingBuilder* builder);
};

} // namespace Velkor::CamUI
