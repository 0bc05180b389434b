// The tool dialog of a step drill: the drill's items, its picture, the
// shoulder distance and the "Drill Steps" list.
#pragma once

#include "CamUI_DrillStepTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillStepTool : public DrillTool {
    CAMUI_CLASS(DrillStepTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    StepParamsList* GetStepParamsList() const { return m_stepParamsList; }
    InheritableDouble* GetShoulderDistance() const { return m_tlShoulderDist; }

private:
    std::vector<ItemPlacement> OwnItems() const;
};

} // namespace Velkor::CamUI
