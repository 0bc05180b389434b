// The generic tool's dialog: a solid tool whose tracking points are picked
// on its solid, in a list of their own.
#pragma once

#include "CamUI_GenericTool_SchemaRegistrant.hxx"
#include "tools/CamUI_SolidTool.hxx"

namespace Velkor::CamUI {

class GenericTool : public SolidTool {
    CAMUI_CLASS(GenericTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
