// "Cleanup Output" of flow cut: the toggles "Contact Boundary" and "Tool End
// Boundary", bound to the flow builder.
#pragma once

#include "CamUI_FlowOutputTypeCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowOutputTypeCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowOutputTypeCi)
public:
    void InitCreate(Velkor::CamBuilder::FlowBuilder* builder);

    void SetCompSensitivity() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_label* GetLabel() const { return m_flowOutputTypeLabel; }
    Velkor::UICOMP_toggle* GetContactBoundaryComp() const { return m_flowOutputTypeContactBoundary; }
    Velkor::UICOMP_toggle* GetToolEndBoundaryComp() const { return m_flowOutputTypeToolEndBoundary; }
};

} // namespace Velkor::CamUI
