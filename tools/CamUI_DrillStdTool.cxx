/*
 * Readies the standard drill dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillStdTool.hxx"

namespace Velkor::CamUI {

void DrillStdTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
