// The tool dialog of a countersink: the drill's items and its picture.
#pragma once

#include "CamUI_DrillCtskTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillCtskTool : public DrillTool {
    CAMUI_CLASS(DrillCtskTool)
};

} // namespace Velkor::CamUI
