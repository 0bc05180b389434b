// Steep containment of flow cut: its "Containment" choice, bound to the flow
// builder and never shown, and the "Steep Angle".
#pragma once

#include "CamUI_FlowSteepContainCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowSteepContainCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowSteepContainCi)
public:
    void InitCreate(Velkor::CamBuilder::FlowBuilder* builder);

    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetContainmentComp() const { return m_flowSteepContainEnum; }
    InheritableDouble* GetSteepAngleComp() const { return m_flowSteepContainDouble; }
};

} // namespace Velkor::CamUI
