/*
 * Readies the back spot facing dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillBackSpotfacingTool.hxx"

namespace Velkor::CamUI {

void DrillBackSpotfacingTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
