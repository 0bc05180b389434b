// The host state of a non-cutting move dialog: its builder's parameter object
// and validation, and of a planar operation the common clearance, the types
// of the engage, retract and transfer moves, what the operation offers, its
// start and pre-drill points and its avoidance points, as a scenario
// declares them.
// NcmSetup.cxx registers the settings, the dialogs' family and the step that
// applies them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hostprogram {

// What the non-cutting settings declare (Scenario::part): the builder's
// validation, and of a planar operation the common clearance (kind code;
// restricted to the first kinds; planar pictures; computed geometry and
// extents that can be had; safe distance, radius and clearance distance) and
// the types of the engage and retract moves (by context: 0 open area, 1
// closed area, 2 initial open, 3 initial closed, 4 retract, 5 final; type code).
struct NoncuttingScenario {
    std::optional<int> ncmValidationCode;
    std::optional<int> clearanceKind;
    std::optional<bool> clearanceRestricted;
    std::optional<bool> clearancePlanarPictures;
    std::optional<bool> clearanceComputable;
    std::vector<double> clearanceValues;
    std::vector<std::pair<int, int>> engageTypes;
    // And its transfers (by kind: 0 between regions, 1 within levels, 2
    // initial, 3 final, 4 within levels' "Transfer Using", 5 between levels;
    // code), what the operation offers (0 containment, 1 cut-plane
    // transfers, 2 tracking data output, 3 switching the tracking data), the
    // region start (0) and pre-drill (1) points, the avoidance points that
    // allow a tool axis (0 from, 1 start, 2 return, 3 go home), the point
    // options the avoidance points hold and the tracking data choices.
    std::vector<std::pair<int, int>> transferTypes;
    std::vector<std::pair<int, bool>> planarOffers;
    std::vector<std::pair<int, std::array<double, 3>>> startPoints;
    std::vector<std::pair<int, bool>> avoidanceToolAxes;
    std::vector<std::pair<int, int>> avoidancePointStatuses;
    std::optional<std::vector<std::string>> trackingData;
};

} // namespace hostprogram
