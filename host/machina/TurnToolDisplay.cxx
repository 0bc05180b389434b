/*
 * Keeps what the turning tool display asks about a tool in maps keyed by object tag, and builds
 * the turning transform from plain vectors. The setters in machina create a tool's entry on first
 * write, while the queries work on a copy and fall back to defaults for a tool without one. Left
 * tracking points are kept apart from the tools, by the tag of the point. Both maps are emptied on
 * reset. The transform function reads none of this state: its result depends only on its
 * arguments.
 */
#include "machina/TurnToolDisplay.hxx"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "machina/Turning.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "standin/Standin.hxx"

namespace {

using Velkor::CUTTER;
using Velkor::OM::tag_t;

// The initial values here are also what a tool without an entry answers: no corners, no holder
// angle, corner index 0 and the X axis.
struct TurnToolState {
    std::map<int, std::vector<machina::TurnCorner>> corners;
    std::optional<double> holderAngle;
    int cornerIndex = 0;
    std::array<double, 3> toolAxis{1.0, 0.0, 0.0};
    machina::DisplayRecordSettings record;
};

struct TurnDisplayState {
    // By tag, so that a deleted tool or point is not answered.
    std::map<tag_t, TurnToolState> tools;
    std::map<tag_t, bool> leftPoints;
};

TurnDisplayState& state()
{
    static TurnDisplayState instance;
    return instance;
}

const int turnDisplayResetHook = [] {
    standin::on_reset([] { state() = TurnDisplayState{}; });
    return 0;
}();

// Returns a copy and looks up with find, so a query never adds an entry. A null tool is looked up
// under tag 0.
TurnToolState tool_state(const CUTTER* tool)
{
    auto found = state().tools.find(tool ? OM_ask_object_tag(tool) : 0);
    return found == state().tools.end() ? TurnToolState{} : found->second;
}

// Unlike tool_state, this adds a default entry when the tool has none and returns a reference into
// the map, so a setter changes the stored state itself.
TurnToolState& tool_state_for_change(const CUTTER* tool) { return state().tools[OM_ask_object_tag(tool)]; }

std::string vector_text(const double* v, int count)
{
    std::string text = "(";
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + standin::arg_text(v[i]);
    return text + ")";
}

void cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// Scales v to length 1; false for a vector of no length.
bool normalise(double v[3])
{
    // The vector is scaled in place, but one shorter than 1e-12 is left untouched, which lets the
    // caller choose a fallback instead of dividing by almost nothing.
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length < 1e-12)
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= length;
    return true;
}

} // namespace

void CUTTER_init_display_param(const CUTTER* tool, CUTTER_display_param_t* record)
{
    const machina::DisplayRecordSettings settings = tool_state(tool).record;
    standin::record("CUTTER_init_display_param", standin::args(tool),
                    standin::args(settings.cornerSet, settings.flip, settings.flipCode, settings.sideCode));
    // The call is recorded before this test, so it shows up even when there is no record to fill.
    // Past it the whole record goes back to its defaults, so a caller must set its own fields,
    // such as the orientation and direction, after this call.
    if (!record)
        return;
    *record = CUTTER_display_param_t{};
    record->cornerSet = settings.cornerSet;
    record->flip = settings.flip;
    record->flipCode = settings.flipCode;
    record->sideCode = settings.sideCode;
}

int CUTTER__turn_compute_corner_radii(const CUTTER* tool, int cornerSet, double radii[CUTTER_TURN_MAX_CORNERS + 1],
                                      double centres[CUTTER_TURN_MAX_CORNERS + 1][2])
{
    const TurnToolState tool_corners = tool_state(tool);
    auto found = tool_corners.corners.find(cornerSet);
    const std::vector<machina::TurnCorner> corners =
        found == tool_corners.corners.end() ? std::vector<machina::TurnCorner>{} : found->second;
    // A set with 32 corners answers 30, which is why the caller's arrays need 31 slots: numbering
    // starts at 1 and slot 0 is not written. An unknown set answers 0 and leaves both arrays
    // alone.
    const int count = std::min(static_cast<int>(corners.size()), CUTTER_TURN_MAX_CORNERS);
    for (int k = 1; k <= count; ++k) {
        const machina::TurnCorner& corner = corners[static_cast<std::size_t>(k - 1)];
        radii[k] = corner.radius;
        centres[k][0] = corner.centre[0];
        centres[k][1] = corner.centre[1];
    }
    standin::record("CUTTER__turn_compute_corner_radii", standin::args(tool, cornerSet), standin::args(count));
    return count;
}

int CUTTER__get_turn_holder_angle_parameter_value(const CUTTER* tool, double* angle)
{
    // The return value depends only on whether an angle is set. A null `angle` therefore still
    // gets 0 for a tool that has one, and nothing is written.
    const std::optional<double> holderAngle = tool_state(tool).holderAngle;
    if (holderAngle && angle)
        *angle = *holderAngle;
    standin::record("CUTTER__get_turn_holder_angle_parameter_value", standin::args(tool),
                    holderAngle ? standin::arg_text(*holderAngle) : std::string("unset"));
    return holderAngle ? 0 : 1;
}

bool CUTTER_turn_is_left_tracking_point(const CUTTER* tool, const Velkor::TURN_TRACKPOINT* point)
{
    // The answer hangs on the point alone; the tool is only recorded. A point that was never
    // marked, or was marked false, is not a left one.
    auto found = state().leftPoints.find(point ? OM_ask_object_tag(point) : 0);
    const bool left = found != state().leftPoints.end() && found->second;
    standin::record("CUTTER_turn_is_left_tracking_point", standin::args(tool, point), standin::arg_text(left));
    return left;
}

int CUTTER_ask_current_corner_index(const CUTTER* tool)
{
    // A tool with nothing set answers 0, so -1 for no corner has to be set explicitly.
    const int index = tool_state(tool).cornerIndex;
    standin::record("CUTTER_ask_current_corner_index", standin::args(tool), standin::args(index));
    return index;
}

void CUTTER_ask_default_tool_axis(const CUTTER* tool, const double workspace[9], double axis[3])
{
    const std::array<double, 3> toolAxis = tool_state(tool).toolAxis;
    // Sums the workspace rows weighted by the axis components, which takes the axis out of the
    // tool's workspace. The default axis (1, 0, 0) simply yields the first row.
    for (int i = 0; i < 3; ++i)
        axis[i] = toolAxis[0] * workspace[i] + toolAxis[1] * workspace[3 + i] + toolAxis[2] * workspace[6 + i];
    standin::record("CUTTER_ask_default_tool_axis", standin::args(tool), vector_text(axis, 3));
}

void TURN_build_transform(const double workspace[9], const double* orientation, double transform[16],
                          const CUTTER_display_param_t* record, const double direction[3], int flag)
{
    // The orientation takes the place of the workspace entirely when given. The record and the
    // flag do not influence the transform; they only appear in the recorded call.
    const double* frame = orientation ? orientation : workspace;
    double x[3] = {direction[0], direction[1], direction[2]};
    double y[3];
    double z[3];
    cross(frame + 6, x, y);
    // X or Y has no length when the direction is zero or parallel to the frame's Z axis. Both rows
    // are then taken from the frame, unscaled, so the frame's rows must be unit vectors at right
    // angles.
    if (!normalise(x) || !normalise(y)) {
        std::copy(frame, frame + 3, x);
        std::copy(frame + 3, frame + 6, y);
    }
    // Taking Z from X and Y makes the three rows right-handed in either case. With an identity
    // frame and direction (0, 2, 0), X is (0, 1, 0), Y is (-1, 0, 0) and Z is (0, 0, 1).
    cross(x, y, z);
    // Clearing all 16 values first leaves the origin at (0, 0, 0) and the last column zero apart
    // from the final 1.
    std::fill(transform, transform + 16, 0.0);
    std::copy(x, x + 3, transform);
    std::copy(y, y + 3, transform + 4);
    std::copy(z, z + 3, transform + 8);
    transform[15] = 1.0;
    standin::record("TURN_build_transform",
                    vector_text(workspace, 9) + ", " + (orientation ? vector_text(orientation, 9) : "null") + ", " +
                        standin::arg_text(record != nullptr) + ", " + vector_text(direction, 3) + ", " +
                        std::to_string(flag),
                    vector_text(transform, 12));
}

namespace machina {

void add_turn_corner(const CUTTER* tool, int cornerSet, const TurnCorner& corner)
{
    // Corners are numbered in the order they are added: the first one in a set becomes corner 1.
    tool_state_for_change(tool).corners[cornerSet].push_back(corner);
}

void set_turn_holder_angle(const CUTTER* tool, std::optional<double> radians)
{
    tool_state_for_change(tool).holderAngle = radians;
}

void set_left_tracking_point(const Velkor::TURN_TRACKPOINT* point, bool left)
{
    state().leftPoints[OM_ask_object_tag(point)] = left;
}

void set_current_corner_index(const CUTTER* tool, int index) { tool_state_for_change(tool).cornerIndex = index; }

void set_default_tool_axis(const CUTTER* tool, const std::array<double, 3>& axis)
{
    tool_state_for_change(tool).toolAxis = axis;
}

void set_display_record(const CUTTER* tool, const DisplayRecordSettings& settings)
{
    tool_state_for_change(tool).record = settings;
}

} // namespace machina
