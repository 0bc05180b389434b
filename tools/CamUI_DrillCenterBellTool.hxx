// The tool dialog of a centre drill with bell: the drill's items, its
// picture, the bell angle and the bell diameter.
#pragma once

#include "CamUI_DrillCenterBellTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillCenterBellTool : public DrillTool {
    CAMUI_CLASS(DrillCenterBellTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

private:
    std::vector<ItemPlacement> OwnItems() const;
};

} // namespace Velkor::CamUI
