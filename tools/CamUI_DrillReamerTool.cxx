/*
 * Readies the reamer dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillReamerTool.hxx"

namespace Velkor::CamUI {

void DrillReamerTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
