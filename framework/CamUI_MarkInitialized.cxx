#include "framework/CamUI_MarkInitialized.hxx"

#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamUI {

namespace {
// An object with this object-model flag is not logged for undo.
constexpr unsigned MarkInitializedNoUndoLogFlag = 0x4;
} // namespace

void MarkInitialized(Cstd& dialog)
{
    if ((dialog.GetOmFlags() & MarkInitializedNoUndoLogFlag) == 0)
        OM__log(&dialog);
    dialog.SetInitialized(true);
}

} // namespace Velkor::CamUI
