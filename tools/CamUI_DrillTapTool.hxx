// The tool dialog of a tap: the drill's items, its picture, the thread form
// method and the holder type, each written to the tap's builder when chosen.
#pragma once

#include "CamUI_DrillTapTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillTapTool : public DrillTool {
    CAMUI_CLASS(DrillTapTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetThreadFormMethod() const { return m_tlThreadFormMethod; }
    Velkor::UICOMP_enum* GetHolderType() const { return m_tlTapHolderType; }

private:
    std::vector<ItemPlacement> OwnItems() const;
};

} // namespace Velkor::CamUI
