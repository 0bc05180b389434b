// The plunge milling operation dialog: on the planar operation layer the
// maximum cut width, plunge direction, step ahead, retract angle, transfer
// method, vertical clearance and step up; its own builder, the cutting
// sub-dialog, the cut-levels dialog opened by class name and the generation
// callback.
#pragma once

#include "CamUI_PlungeMilling_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamBuilder {
class PlungeMillingBuilder;
}

namespace Velkor::CamUI {

class PlanarSubDialogList;

class PlungeMilling : public PlanarOperation {
    CAMUI_CLASS(PlungeMilling)
public:
    enum Item : int {
        VerticalClearanceItem = 6,
        TransferMethodItem = 10,
        StepAheadItem = 4190,
        MaxCutWidthItem = 4191,
        PlungeDirectionItem = 4192,
        RetractAngleItem = 4193,
        StepUpItem = 4232,
    };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int CuttingDialog() override;
    int CutLevelsDialog() override;
    void* GetGenerateCallback(GenerateCallback* out) override;

    Velkor::CamBuilder::PlungeMillingBuilder* GetPlungeMillingBuilder() const;
    Velkor::UICOMP_enum* GetPlungeDirection() const { return m_plungeDirection; }
    Velkor::UICOMP_enum* GetTransferMethod() const { return m_transferMethod; }
    StepUp* GetStepUp() const { return m_stepUp; }

private:
    // The components of an item of this layer; not own for the base layers' items.
    LayerComponents OwnComponents(int code) const;
    void WriteCuttingList(PlanarSubDialogList& items, int cutMethod);
};

} // namespace Velkor::CamUI
