// The tool dialog of a spot facing tool: the drill's items and its picture.
#pragma once

#include "CamUI_DrillSpotfaceTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillSpotfaceTool : public DrillTool {
    CAMUI_CLASS(DrillSpotfaceTool)
};

} // namespace Velkor::CamUI
