// The host state of the small milling panels of the planar milling dialogs
// that a scenario declares: which panel builders the milling cut parameters
// hold, and cut parameters with top and bottom offsets. MillingPanelsSetup.cxx
// registers the settings, the step that applies them, and the script action
// that presses a button by its icon.
#pragma once

#include <optional>
#include <string>

namespace hostprogram {

// What the milling panel settings declare (Scenario::part).
struct MillingPanelsScenario {
    bool finishPasses = false;
    bool smallArea = false;
    bool zAxisSmoothing = false;
    std::optional<std::string> offsetCutParameters; // its class
};

} // namespace hostprogram
