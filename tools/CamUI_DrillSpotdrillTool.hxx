// The tool dialog of a spot drill: the drill's items and its picture.
#pragma once

#include "CamUI_DrillSpotdrillTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillSpotdrillTool : public DrillTool {
    CAMUI_CLASS(DrillSpotdrillTool)
};

} // namespace Velkor::CamUI
