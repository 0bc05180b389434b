// The T-cutter: the milling tool's items and its picture; it adds no item
// of its own and answers the id -4711 with none.
#pragma once

#include "CamUI_TTool_SchemaRegistrant.hxx"
#include "tools/CamUI_MillingTool.hxx"

namespace Velkor::CamUI {

class TTool : public MillingTool {
    CAMUI_CLASS(TTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
