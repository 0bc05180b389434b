// How a dialog of the library opens another dialog by registered class name.
#pragma once

namespace Velkor {
class UICOMP;
namespace OM {
class Object;
}
} // namespace Velkor

namespace Velkor::CamUI {

// The host UI framework hears of the nested dialog first; the dialog runs
// through the framework's runner, since the caller is usually inside its
// update; then the caller shows what the other dialog changed. `data` goes to
// the other dialog's init as it is (a builder or a data object). Returns the
// command's answer: -2 after OK; one DialogShown refuses when the host could
// not open the dialog, and the caller then shows nothing again.
int EditNamedDialog(UICOMP* caller, const char* className, OM::Object* data);
// The same through the create command, for a dialog that makes what it edits.
int CreateNamedDialog(UICOMP* caller, const char* className, OM::Object* data);

} // namespace Velkor::CamUI
