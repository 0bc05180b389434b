// "Steep Cut Direction" ("##08Mixed", "High to Low", "Low to High") of the
// steep flow-cut containment, written through its journalled interface; a
// change reaches every item.
#pragma once

#include "CamUI_FlowSteepCutDirectCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowSteepCutDirectCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowSteepCutDirectCi)
public:
    void InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* builder);

    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetDirectionComp() const { return m_flowSteepCutDirect; }
};

} // namespace Velkor::CamUI
