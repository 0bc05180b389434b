/*
 * Readies the burnishing tool dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillBurnishingTool.hxx"

namespace Velkor::CamUI {

void DrillBurnishingTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
