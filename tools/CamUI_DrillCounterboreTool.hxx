// The tool dialog of a counterbore: the drill's items and its picture.
#pragma once

#include "CamUI_DrillCounterboreTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillCounterboreTool : public DrillTool {
    CAMUI_CLASS(DrillCounterboreTool)
};

} // namespace Velkor::CamUI
