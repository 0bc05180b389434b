// The host state of the surface-contour dialog's drive geometry, projection
// vector, drive chain and multi-blade panels, and of the streamline drive
// dialog, that a scenario declares. DrivePanelsSetup.cxx registers the
// settings, the streamline dialog's family and the step that applies them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "artisan/StreamlineBuilder.hxx"

namespace hostprogram {

// What the drive-panel settings declare (Scenario::part).
struct DrivePanelsScenario {
    // The projection vector and the operation's processor.
    std::optional<int> projectionType;
    std::optional<bool> projectionKeepAll;
    std::optional<bool> projectionAutoChange;
    std::optional<int> projectionAxisCode;
    std::optional<int> toolAxisData;
    std::optional<bool> fixedToolAxis;
    std::optional<bool> driveGeometry;
    std::optional<bool> driveGeometryBuilder;
    std::optional<std::string> userExitVariable;
    std::optional<int> userExitError;
    std::optional<int> driveMethodIndex;
    // The multi-blade builder of the operation's drive method.
    std::vector<std::string> blades;
    std::vector<std::string> hubs;
    std::optional<int> bladeToolkit;
    std::optional<int> bladePick;
    std::optional<int> bladeStart;
    std::optional<int> bladeCutPattern;
    std::optional<int> bladeCutDirection;
    std::optional<int> bladeSides;
    std::optional<int> bladeSplitters;
    std::optional<int> leadingEdgePoint;
    std::optional<int> trailingEdgePoint;
    std::optional<int> edgeDefinition;
    std::optional<int> blendDriveMode;
    std::optional<int> cutBand;
    std::optional<bool> angleTrimming;
    // The streamline builder "CAM.OperationCollection" makes.
    bool streamline = false;
    artisan::StreamlineSetup streamlineSetup;
    std::optional<std::pair<int, int>> streamlinePick;
};

} // namespace hostprogram
