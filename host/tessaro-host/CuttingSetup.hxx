// The host state of the cutting panels that a scenario declares: the
// curve-offset switch, and the sub-builders of a planar operation builder
// (its cut pattern, its boundary stepover with both lists, its cut angle).
// CuttingSetup.cxx registers the settings, the test dialog's family and the
// step that applies them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace hostprogram {

// What the cutting settings declare (Scenario::part).
struct CuttingScenario {
    std::optional<bool> curveOffset;
    std::optional<int> pattern;
    std::optional<std::vector<int>> acceptedPatterns;
    std::optional<int> stepoverMethod;
    struct Row {
        int passes = 0;
        double distance = 0.0;
        int units = 0;
    };
    std::vector<Row> stepoverRows;
    std::optional<int> stepoverRowLimit;
    std::optional<bool> stepoverUnits;
    std::vector<std::pair<int, int>> stepoverRefusals; // operation, code
    std::vector<double> stocks;
    std::optional<int> stockRefusal;
    std::optional<std::pair<int, double>> cutAngle;    // method, angle
    std::optional<std::vector<double>> cutAngleDirection;
    std::optional<std::vector<double>> latheNormal;
};

} // namespace hostprogram
