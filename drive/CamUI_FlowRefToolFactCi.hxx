// "Reference Tool Diameter" of flow cut's reference tool offsets, bound to
// the flow builder; not offered when flow cut uses the true reference tool.
#pragma once

#include "CamUI_FlowRefToolFactCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamUI {

class FlowRefToolFactCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowRefToolFactCi)
public:
    void InitCreate(Velkor::CamBuilder::FlowBuilder* builder);

    void SetCompSensitivity() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_double* GetDiameterComp() const { return m_flowRefToolFact; }
};

// Whether flow cut uses the true reference tool: the host is asked the first
// time a panel needs it, and the answer is kept while the library is loaded.
bool FlowCutUsesTrueReferenceTool(Velkor::PARAM* param);

} // namespace Velkor::CamUI
