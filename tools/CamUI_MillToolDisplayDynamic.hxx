// The dynamic tool display of milling and drilling tools: a tracking point
// lies on the tool axis at its distance, half its diameter off the axis.
#pragma once

#include "CamUI_MillToolDisplayDynamic_SchemaRegistrant.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

class MillToolDisplayDynamic : public ToolDisplayDynamic {
    CAMUI_CLASS(MillToolDisplayDynamic)
public:
    void DisplayTrackpoints(const double origin[3]) override;
    void UpdateTrackpointData() override;
};

} // namespace Velkor::CamUI
