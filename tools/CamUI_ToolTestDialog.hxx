// A test dialog of the tool dialog base: the base's items, and the milling
// tool's diameter (item 8003) on a milling tool builder, as the milling tool
// dialogs will place it. A change of the diameter redraws the previewed tool.
#pragma once

#include "CamUI_ToolTestDialog_SchemaRegistrant.hxx"
#include "tools/CamUI_Tool.hxx"

namespace Velkor::CamUI {

class ToolTestDialog : public Tool {
    CAMUI_CLASS(ToolTestDialog)
public:
    static constexpr int DiameterItem = 8003;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    InheritableDouble* GetDiameter() const { return m_tlDiameter; }
};

} // namespace Velkor::CamUI
