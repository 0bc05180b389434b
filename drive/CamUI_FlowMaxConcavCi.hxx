// "Max Concavity" of flow cut, an inheritable angle of the flow builder.
#pragma once

#include "CamUI_FlowMaxConcavCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowMaxConcavCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowMaxConcavCi)
public:
    // On a builder that holds a parameter object: keep it, init on the parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::FlowBuilder* builder);

    void SetCompSensitivity() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableDouble* GetConcavityComp() const { return m_flowMaxConcav; }
};

} // namespace Velkor::CamUI
