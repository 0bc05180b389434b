// The dynamic tool display of tools defined by a solid: a tracking point is
// a point picked on the solid, taken into the manipulator's frame as it
// stands when the tracking points are updated.
#pragma once

#include "CamUI_SolidToolDisplayDynamic_SchemaRegistrant.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

class SolidToolDisplayDynamic : public ToolDisplayDynamic {
    CAMUI_CLASS(SolidToolDisplayDynamic)
public:
    void DisplayTrackpoints(const double origin[3]) override;
    void UpdateTrackpointData() override;
};

} // namespace Velkor::CamUI
