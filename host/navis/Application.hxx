// The CAM application's switches that the session's dialogs ask about.
#pragma once

namespace Velkor::Cam {
class Application {
public:
    // Whether the user may choose the machining environment's configuration files.
    static bool IsMachiningEnvironmentConfigurable();
    // Whether palettes of template setups may be added.
    static bool AllowTemplatePalette();
    // (simulo/MachineLibrary.cxx) Whether a machine is replaced in place (else
    // through a machine environment).
    static bool IsMachineReplacable();
    // (simulo/MachineLibrary.cxx) Whether the session runs in its machine-environment mode.
    static bool IsSME();
};
} // namespace Velkor::Cam
