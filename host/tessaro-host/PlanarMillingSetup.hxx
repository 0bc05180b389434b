// The host state of the planar, plunge, cavity, Z-level and engraving
// dialogs that a scenario declares: planar milling's drive points, single
// profile and cut level type, the operation's profile kind, the cut methods
// with multiple finish passes, the blank-overhang switch and the overlap
// query. PlanarMillingSetup.cxx registers the settings, the dialog families
// and the step that applies them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hostprogram {

// What the planar milling settings declare (Scenario::part).
struct PlanarMillingScenario {
    std::optional<std::vector<std::string>> drivePoints;
    std::optional<int> singleProfile;
    std::optional<int> cutLevelType;
    std::optional<int> profileKind; // 0 none, 1 profile drive point, 2 2D single profile, 3 3D curve profile
    std::optional<std::vector<int>> finishPassMethods;
    std::optional<bool> blankOverhang;
    std::optional<bool> overlapAllowed;
};

} // namespace hostprogram
