/*
 * Readies the boring tool dialog when the common drill setup succeeds.
 */
#include "tools/CamUI_DrillBoreTool.hxx"

namespace Velkor::CamUI {

void DrillBoreTool::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(InitDrillKind()); }

} // namespace Velkor::CamUI
