/*
 * Forwards the virtual colour call to the inherited set_color without changing the value.
 */
#include "geometry/CamUI_AutoBlockPlane.hxx"

namespace Velkor::CamUI {

void AutoBlockPlane::SetColor(int colour) { set_color(colour); }

} // namespace Velkor::CamUI
