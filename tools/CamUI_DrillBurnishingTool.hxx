// The tool dialog of a burnishing tool: the drill's items and its picture.
#pragma once

#include "CamUI_DrillBurnishingTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillBurnishingTool : public DrillTool {
    CAMUI_CLASS(DrillBurnishingTool)
};

} // namespace Velkor::CamUI
