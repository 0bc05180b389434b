// The user-defined milling form cutter: the milling tool's items and the
// list of its sections.
#pragma once

#include "CamUI_MillFormTool_SchemaRegistrant.hxx"
#include "tools/CamUI_MillingTool.hxx"

namespace Velkor::CamUI {

class MillFormTool : public MillingTool {
    CAMUI_CLASS(MillFormTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;

    UdtSectionList* GetSectionList() const { return m_udtSection; }
};

} // namespace Velkor::CamUI
