// The host state of the surface-contour dialog that a scenario declares: the
// operation's drive method and drive-method object, the area-milling
// builder's values, the start points and part list of the drive method, what
// the user picks in point prompts, and errors the host's legacy services
// raise. SurfaceContourSetup.cxx registers the settings, the dialog's family
// and the step that applies them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hostprogram {

// What the surface-contour settings declare (Scenario::part).
struct SurfaceContourScenario {
    struct Value {
        std::string property;
        int value = 0;
        bool flag = false; // a toggle's property, held as a logical
    };
    std::optional<int> driveMethod;
    std::optional<bool> driveObject;
    std::optional<int> areaCutPattern;
    std::vector<Value> areaValues;
    std::vector<std::pair<int, int>> driveParameters;
    std::optional<bool> driveTool;
    std::optional<int> partItems;
    std::vector<std::vector<double>> startPoints;
    std::vector<std::vector<double>> picks;
    std::optional<int> legacyError;
    std::vector<std::pair<std::string, int>> driveErrors; // the operation called, the code
    std::optional<std::pair<bool, bool>> passesLink;
    std::optional<bool> cornerControl;
};

} // namespace hostprogram
