/*
 * Readies the counterbore dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillCounterboreTool.hxx"

namespace Velkor::CamUI {

void DrillCounterboreTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
