// The feature milling operation dialog: milling of holes and bosses by hole
// diameter with automatic engage and retract. On the planar operation layer
// it adds the hole and predrill diameters, the depth of cut, the automatic
// engage/retract, transfer, clearance and ramp settings and the cutter
// compensation; two buttons run the host's older item dialogs on the
// operation and rebuild the dialog after them.
#pragma once

#include "CamUI_FeatureMilling_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamBuilder {
class FeatureMillingBuilder;
}

namespace Velkor::CamUI {

class FeatureMilling : public PlanarOperation {
    CAMUI_CLASS(FeatureMilling)
public:
    enum FeatureItem : int {
        EngageRetractButtonItem = 5,
        ClearanceDistancesItem = 6,
        TransferMethodItem = 10,
        RampItem = 13,
        AutomaticEngageRetractItem = 14,
        MaxDepthOfCutItem = 25,
        CutterCompensationButtonItem = 2014,
        CutterCompensationItem = 2015,
        HoleDiameterItem = 4159,
        PredrillHoleDiameterItem = 4160,
    };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    void SetItemSensitivity(int code) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int CuttingDialog() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::FeatureMillingBuilder* GetFeatureMillingBuilder() const;

private:
    // The components of one of this level's items, in order.
    LayerComponents FeatureComponents(int code) const;
    void CreateAutomaticEngageRetract(Velkor::CamBuilder::FeatureMillingBuilder* builder);
    void CreateTransferAndRamps(Velkor::CamBuilder::FeatureMillingBuilder* builder);
    void CreateCutterCompensation(Velkor::CamBuilder::FeatureMillingBuilder* builder);
    // Commits the builder with validation skipped before an older dialog of
    // the host reads the operation.
    [[nodiscard]] bool CommitForItemDialog();
    int RunEngageRetractDialog();
    int RunCutterCompensationDialog();
};

} // namespace Velkor::CamUI
