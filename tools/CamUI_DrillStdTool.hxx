// The tool dialog of a standard drill: the drill's items and its picture.
#pragma once

#include "CamUI_DrillStdTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillStdTool : public DrillTool {
    CAMUI_CLASS(DrillStdTool)
};

} // namespace Velkor::CamUI
