// Commands of the host UI framework that open a registered dialog by class
// name on a builder and run it modally.
#pragma once

namespace Velkor::OM {
class Object;
}

// Each opens the dialog of a registered class, hands `data` (a builder or a
// data object, as the caller gives it) to its init, runs it modally and
// returns -2 after OK, -3 after Cancel. The user's answer is the next modal
// answer of the script ("edit command", "create command"), OK by default; OK
// that the dialog refuses or that fails to apply ends in Cancel. A class the
// host cannot open as a dialog (one not registered) shows nothing and answers
// UIFW_no_dialog_class, neither OK nor Cancel; no scripted answer is taken.
constexpr int UIFW_no_dialog_class = 580008;

[[nodiscard]] int UIFW_edit_command(const char* className, Velkor::OM::Object* data, void* reserved);
[[nodiscard]] int UIFW_create_command(const char* className, Velkor::OM::Object* data, void* reserved);
// Opens the dialog of a registered class on `data` as the commands do; the
// scripted answer is taken under "invoke dialog".
[[nodiscard]] int InvokeDialog(const char* className, Velkor::OM::Object* data, int mode);
