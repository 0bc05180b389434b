// The host state of a non-cutting move dialog: its builder's parameter object
// and validation, and of a planar operation the common clearance and the
// types of the engage and retract moves, as a scenario declares them.
// NcmSetup.cxx registers the settings, the dialogs' family and the step that
// applies them.
#pragma once

#include <optional>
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
};

} // namespace hostprogram
