// "Flowcut Type" ("Single Pass", "Multiple Passes", "Reference Tool
// Offsets"), bound to the flow builder; a change reaches every item.
#pragma once

#include "CamUI_FlowOffsetModeCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowOffsetModeCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowOffsetModeCi)
public:
    void InitCreate(Velkor::CamBuilder::FlowBuilder* builder);

    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetTypeComp() const { return m_flowOffsetMode; }
};

} // namespace Velkor::CamUI
