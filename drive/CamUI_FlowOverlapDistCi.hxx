// "Overlap Distance" of flow cut's reference tool offsets, an inheritable
// distance of the flow builder.
#pragma once

#include "CamUI_FlowOverlapDistCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowOverlapDistCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowOverlapDistCi)
public:
    void InitCreate(Velkor::CamBuilder::FlowBuilder* builder);

    void SetCompSensitivity() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableDouble* GetOverlapComp() const { return m_flowOverlapDist; }
};

} // namespace Velkor::CamUI
