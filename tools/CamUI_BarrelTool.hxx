// The barrel cutter: the milling tool's items, its barrel radius and the Y
// center of the barrel.
#pragma once

#include "CamUI_BarrelTool_SchemaRegistrant.hxx"
#include "tools/CamUI_MillingTool.hxx"

namespace Velkor::CamUI {

class BarrelTool : public MillingTool {
    CAMUI_CLASS(BarrelTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;

private:
    std::vector<ItemPlacement> OwnPlacements() const;
};

} // namespace Velkor::CamUI
