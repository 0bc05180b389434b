/*
 * Creates tracking points, works out the offsets between them and maps offsets into and out of a
 * tool's workspace. One table of nine P numbers, laid out as a 3 by 3 grid, drives the geometry: a
 * P number is turned into a grid direction, scaled to length 1 and placed around a corner centre.
 * Workspaces are kept by tool tag until a reset and are the identity for a tool without one. The
 * mapping functions take the workspace as an argument, so a caller must ask for it first.
 */
#include "machina/TurnTrackpoint.hxx"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "kernos/Registry.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

int TURN_TRACKPOINTClassId =
    OM::registry::add_host_class_of<TURN_TRACKPOINT>("Velkor::TURN_TRACKPOINT", "Velkor::OM::TaggedObject");

TURN_TRACKPOINT* TURN_TRACKPOINTFactory::object(CUTTER* tool, int radiusIndex, int pNumber)
{
    standin::record("TURN_TRACKPOINTFactory::object", standin::args(tool, radiusIndex, pNumber));
    auto* point = host_create<TURN_TRACKPOINT>("Velkor::TURN_TRACKPOINT");
    // Starts from default values and sets just these two, so the name is empty and offsets and
    // registers are 0. The P number is stored without a range check.
    TurnTrackpointValues values;
    values.radiusIndex = radiusIndex;
    values.pNumber = pNumber;
    point->SetValues(values);
    point->SetTool(tool);
    return point;
}

namespace {

using Matrix = std::array<double, 9>;

std::map<OM::tag_t, Matrix>& workspaces()
{
    static std::map<OM::tag_t, Matrix> byTool;
    // A static initialised by a lambda, so the reset hook is registered once, on the first call,
    // however often the map is asked for.
    static const bool cleared [[maybe_unused]] = [] {
        standin::on_reset([] { byTool.clear(); });
        return true;
    }();
    return byTool;
}

} // namespace

} // namespace Velkor

void CUTTER_ask_tool_workspace(const Velkor::CUTTER* tool, double matrix[9])
{
    standin::record("CUTTER_ask_tool_workspace", standin::args(tool));
    Velkor::Matrix workspace = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    // Uses find instead of indexing, so asking for a workspace does not store one.
    const auto found = Velkor::workspaces().find(OM_ask_object_tag(tool));
    if (found != Velkor::workspaces().end())
        workspace = found->second;
    std::copy(workspace.begin(), workspace.end(), matrix);
}

void CUTTER_set_tool_workspace(Velkor::CUTTER* tool, const double matrix[9])
{
    standin::record("CUTTER_set_tool_workspace", standin::args(tool));
    Velkor::Matrix workspace;
    std::copy(matrix, matrix + 9, workspace.begin());
    Velkor::workspaces()[OM_ask_object_tag(tool)] = workspace;
}

int UI_TOOL__TP_map_UIF2PNumber(int option)
{
    // Read as rows of three from the upper left: 2 6 1, then 7 9 5, then 3 8 4. A negative option
    // answers 9, just like one above 8.
    static constexpr std::array<int, 9> pNumbers = {2, 6, 1, 7, 9, 5, 3, 8, 4};
    return option >= 0 && option < 9 ? pNumbers[static_cast<std::size_t>(option)] : 9;
}

namespace machina {

namespace {

constexpr int PNumberOptions = 9;

// The option's place on the grid: x right, y up, from the centre.
void grid_direction(int option, double direction[2])
{
    // Option 0 gives (-1, 1), the upper left; option 4 gives (0, 0), the centre; option 8 gives
    // (1, -1), the lower right.
    direction[0] = option % 3 - 1;
    direction[1] = 1 - option / 3;
}

} // namespace

void turn_p_number_direction(int pNumber, double direction[2])
{
    direction[0] = 0.0;
    direction[1] = 0.0;
    // Searches the table backwards for the option holding the P number. Each number occurs once,
    // so at most one option matches; a number outside 1 to 9 keeps (0, 0), the same as P9.
    for (int option = 0; option < PNumberOptions; ++option)
        if (UI_TOOL__TP_map_UIF2PNumber(option) == pNumber)
            grid_direction(option, direction);
}

int turn_p_number_at(const double direction[2])
{
    auto step = [](double value) { return value > 0.5 ? 1 : value < -0.5 ? -1 : 0; };
    // Reverses grid_direction. For (0.7, 0.7) both steps are 1, so the option is 0 * 3 + 1 + 1 = 2
    // and the answer P1. A component of exactly 0.5 counts as 0.
    const int option = (1 - step(direction[1])) * 3 + step(direction[0]) + 1;
    return UI_TOOL__TP_map_UIF2PNumber(option);
}

} // namespace machina

namespace {

// Where the stand-in's insert has the point (see the header).
void trackpoint_position(const Velkor::TurnTrackpointValues& point, double position[2])
{
    double direction[2];
    machina::turn_p_number_direction(point.pNumber, direction);
    const double length = std::hypot(direction[0], direction[1]);
    // P9 has no grid direction, so its place comes from its own radius and angle. The others are
    // scaled to length 1 so that diagonals lie on the circle too: P2 at radius index 1 lands at
    // about (0.293, 0.707). The point's X and Y offsets take no part.
    if (point.pNumber == 9) {
        direction[0] = point.radius * std::cos(point.toolAngle);
        direction[1] = point.radius * std::sin(point.toolAngle);
    } else if (length > 0.0) {
        direction[0] /= length;
        direction[1] /= length;
    }
    position[0] = point.radiusIndex + direction[0];
    position[1] = direction[1];
}

} // namespace

void CUTTER__turn_compute_tracking_points_delta(const Velkor::CUTTER* tool, const Velkor::TURN_TRACKPOINT* from,
                                                const Velkor::TURN_TRACKPOINT* to, double delta[2])
{
    delta[0] = 0.0;
    delta[1] = 0.0;
    // With either point null the delta stays (0, 0). Otherwise it is end minus start: from P5 to
    // P6 at the same radius index gives (-1, 1).
    if (from && to) {
        double start[2], end[2];
        trackpoint_position(from->values(), start);
        trackpoint_position(to->values(), end);
        delta[0] = end[0] - start[0];
        delta[1] = end[1] - start[1];
    }
    standin::record("CUTTER__turn_compute_tracking_points_delta", standin::args(tool, from, to),
                    standin::args(delta[0], delta[1]));
}

void CUTTER__turn_compute_tp_delta_at_circles(double radius, int from, int to, double delta[2])
{
    double start[2], end[2];
    machina::turn_p_number_direction(from, start);
    machina::turn_p_number_direction(to, end);
    // Scales both directions in place and skips a zero one, so P9 stays at the centre and there is
    // no division by zero. With radius 2, P5 to P6 gives (-2, 2).
    for (double* direction : {start, end})
        if (const double length = std::hypot(direction[0], direction[1]); length > 0.0) {
            direction[0] /= length;
            direction[1] /= length;
        }
    delta[0] = radius * (end[0] - start[0]);
    delta[1] = radius * (end[1] - start[1]);
    standin::record("CUTTER__turn_compute_tp_delta_at_circles", standin::args(radius, from, to),
                    standin::args(delta[0], delta[1]));
}

void TURN_map_toolOffset_s_w(const double workspace[9], const double toolOffset[2], double workspaceOffset[2])
{
    // Both values are copied before anything is written, so input and output may be the same
    // array. With rows (0, 1, 0) and (-1, 0, 0), the offset (2, 3) becomes (3, -2).
    const double x = toolOffset[0], y = toolOffset[1];
    workspaceOffset[0] = workspace[0] * x + workspace[1] * y;
    workspaceOffset[1] = workspace[3] * x + workspace[4] * y;
    standin::record("TURN_map_toolOffset_s_w", standin::args(x, y),
                    standin::args(workspaceOffset[0], workspaceOffset[1]));
}

void TURN_map_workspaceOffset_w_s(const double workspace[9], const double workspaceOffset[2], double toolOffset[2])
{
    const double x = workspaceOffset[0], y = workspaceOffset[1];
    // Multiplies by the transpose, taking columns where the forward mapping takes rows: (3, -2)
    // goes back to (2, 3) in that example. This is an exact inverse only while the workspace keeps
    // the X-Y plane in itself.
    toolOffset[0] = workspace[0] * x + workspace[3] * y;
    toolOffset[1] = workspace[1] * x + workspace[4] * y;
    standin::record("TURN_map_workspaceOffset_w_s", standin::args(x, y), standin::args(toolOffset[0], toolOffset[1]));
}
