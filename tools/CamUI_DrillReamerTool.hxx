// The tool dialog of a reamer: the drill's items and its picture.
#pragma once

#include "CamUI_DrillReamerTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillReamerTool : public DrillTool {
    CAMUI_CLASS(DrillReamerTool)
};

} // namespace Velkor::CamUI
