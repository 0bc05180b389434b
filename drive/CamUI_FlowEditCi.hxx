// "Cut Order" ("Automatic", "User defined") of flow cut, bound to the flow builder.
#pragma once

#include "CamUI_FlowEditCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowEditCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowEditCi)
public:
    void InitCreate(Velkor::CamBuilder::FlowBuilder* builder);

    void SetCompSensitivity() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetCutOrderComp() const { return m_flowEdit; }
};

} // namespace Velkor::CamUI
