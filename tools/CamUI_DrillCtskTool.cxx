/*
 * Readies the countersink dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillCtskTool.hxx"

namespace Velkor::CamUI {

void DrillCtskTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
