// The tool dialog of a boring tool: the drill's items and its picture.
#pragma once

#include "CamUI_DrillBoreTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillBoreTool : public DrillTool {
    CAMUI_CLASS(DrillBoreTool)
};

} // namespace Velkor::CamUI
