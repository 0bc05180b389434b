/*
 * Readies the spot facing dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillSpotfaceTool.hxx"

namespace Velkor::CamUI {

void DrillSpotfaceTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
