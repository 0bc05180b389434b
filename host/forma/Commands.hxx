// Commands of the host UI framework that open a registered dialog by class
// name on a builder and run it modally.
#pragma once

#include <functional>

namespace frameset {
class Session;
}

namespace Velkor {
class JAX_BUILDER;
}

// Each opens the dialog on a builder data object of `builder` and returns -2
// after OK, -3 after Cancel; the answer comes from the script ("edit command",
// "create command"), OK by default. For a class that is not registered the
// answer comes from the script without a dialog.
int UIFW_edit_command(const char* className, Velkor::JAX_BUILDER* builder, void* reserved);
int UIFW_create_command(const char* className, Velkor::JAX_BUILDER* builder, void* reserved);

namespace forma {
// Stand-in: what the user does in the next dialog a command opens, before
// the scripted answer closes it; queued, cleared by a reset.
void drive_next_command(std::function<void(frameset::Session&)> user);
} // namespace forma
