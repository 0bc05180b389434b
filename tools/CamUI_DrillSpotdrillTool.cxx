/*
 * Readies the spot drill dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillSpotdrillTool.hxx"

namespace Velkor::CamUI {

void DrillSpotdrillTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
