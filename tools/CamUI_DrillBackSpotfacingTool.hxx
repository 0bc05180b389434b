// The tool dialog of a back spot facing tool: the drill's items and its picture.
#pragma once

#include "CamUI_DrillBackSpotfacingTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillBackSpotfacingTool : public DrillTool {
    CAMUI_CLASS(DrillBackSpotfacingTool)
};

} // namespace Velkor::CamUI
