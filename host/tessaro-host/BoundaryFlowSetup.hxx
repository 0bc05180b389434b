// The host state of the surface-contour dialog's boundary drive and flow cut
// that a scenario declares: the boundary builder's values, tolerances and a
// refusal of their write; the operation's part, the loops the host builds of
// it, the drive-method object's containment, start points and scripted
// errors; the flow builder's type, each containment's cut pattern and
// sequencing, the steep cut direction and a refusal of its write, and the
// host's reference-tool answer. BoundaryFlowSetup.cxx registers the settings
// and the step that applies them after the surface-contour one.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hostprogram {

struct BoundaryFlowScenario {
    struct Value {
        std::string property;
        int value = 0;
        bool flag = false;
    };
    std::optional<int> boundaryCutPattern;
    std::optional<std::pair<double, double>> tolerances;
    std::vector<Value> boundaryValues;
    std::optional<int> toleranceRefusal;
    std::optional<int> part;                       // contora::PartKind
    std::optional<std::pair<int, bool>> partLoops; // count, first without data
    std::optional<int> entirePart;
    std::optional<int> containmentLoops;
    std::vector<std::vector<double>> startPoints;
    std::optional<std::vector<double>> fixedAxis;
    std::vector<std::pair<std::string, int>> errors; // the host call, the code
    std::optional<int> flowType;
    std::optional<int> cutPattern[2]; // non-steep, steep
    std::optional<int> sequencing[2];
    std::optional<int> steepCutDirection;
    std::optional<int> steepCutDirectionRefusal;
    std::optional<bool> trueReferenceTool;
};

} // namespace hostprogram
