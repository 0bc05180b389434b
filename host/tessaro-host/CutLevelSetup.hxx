// The host state of the Cut Levels dialog that a scenario declares: the
// faces and datum planes of the work part, and the cut-level builder's
// ranges, types, common depth per cut, distance below and the flags of its
// queries. CutLevelSetup.cxx registers the settings, the dialog's family,
// the step that applies them and the script actions on the level handles
// and the manipulator.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hostprogram {

// What the cut-level settings declare (Scenario::part).
struct CutLevelScenario {
    struct Entity {
        std::string name;
        bool datumPlane = false;
        double zc = 0.0;
        double normal[3] = {0.0, 0.0, 1.0};
    };
    struct Range {
        double depth = 0.0;
        double depthPerCut = 0.0;
        std::string object; // an entity's name, or empty
        int line = 0;
    };
    std::vector<Entity> entities;
    std::vector<Range> ranges;
    std::optional<double> topZc;
    std::optional<int> rangeType;
    std::optional<int> cutLevelType;
    std::optional<std::pair<double, int>> depthPerCut; // distance, unit
    std::optional<double> toolDiameter;
    std::optional<double> distanceBelow;
    std::optional<bool> restricted;
    std::optional<bool> optimizedAllowed;
    std::optional<bool> edited;
    std::optional<bool> topShown;
};

} // namespace hostprogram
