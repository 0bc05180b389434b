// What the turning tool display asks of a turning tool: the corners of its
// insert, its holder angle, whether a tracking point is a left one, the
// corner of a groove or form tool in use, its default tool axis, the record
// the host's tool displays are drawn from, and the turning transform built
// from that record.
#pragma once

#include <array>
#include <optional>

#include "kernos/OM.hxx"

namespace Velkor {
class CUTTER;
class TURN_TRACKPOINT;
} // namespace Velkor

// Corners are numbered from 1; the host fills at most this many.
constexpr int CUTTER_TURN_MAX_CORNERS = 30;

// The record the host draws a tool from. The host fills it
// (CUTTER_init_display_param); the caller then gives it what it knows.
struct CUTTER_display_param_t {
    bool hasOrientation = false;
    double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}; // rows
    int drawTool = 0;
    int drawHolder = 0;
    int turning = 0;
    // Which of the insert's corner sets the display draws.
    int cornerSet = 0;
    double direction[3] = {0.0, 0.0, 0.0};
    // The half turns the tool is drawn with: a flip flag, a flip code and a side code.
    int flip = 0;
    int flipCode = 0;
    int sideCode = 0;
};

void CUTTER_init_display_param(const Velkor::CUTTER* tool, CUTTER_display_param_t* record);
// The corners of a corner set of the tool's insert: radius and centre of
// corner k (1 to the answer) in radii[k] and centres[k]; slots past the
// answer are left as they were. Answers the number of corners (at most
// CUTTER_TURN_MAX_CORNERS).
int CUTTER__turn_compute_corner_radii(const Velkor::CUTTER* tool, int cornerSet,
                                      double radii[CUTTER_TURN_MAX_CORNERS + 1],
                                      double centres[CUTTER_TURN_MAX_CORNERS + 1][2]);
// The holder angle in radians; 0 when the tool has one, else non-zero and
// `angle` is left alone.
int CUTTER__get_turn_holder_angle_parameter_value(const Velkor::CUTTER* tool, double* angle);
bool CUTTER_turn_is_left_tracking_point(const Velkor::CUTTER* tool, const Velkor::TURN_TRACKPOINT* point);
// The corner of a groove or form tool in use (-1: none).
int CUTTER_ask_current_corner_index(const Velkor::CUTTER* tool);
// The tool's default axis, which the tool keeps in its workspace (rows of `workspace`).
void CUTTER_ask_default_tool_axis(const Velkor::CUTTER* tool, const double workspace[9], double axis[3]);
// The tool's transform (rows X, Y, Z, then the origin) for the record: X
// along `direction`, Z toward the Z axis of `orientation` (or of the
// workspace without one).
void TURN_build_transform(const double workspace[9], const double* orientation, double transform[16],
                          const CUTTER_display_param_t* record, const double direction[3], int flag);

namespace machina {

// Stand-in state of turning tools until the next reset.
struct TurnCorner {
    double radius = 0.0;
    double centre[2] = {0.0, 0.0};
};
#ifdef TESSARO_STANDIN
void add_turn_corner(const Velkor::CUTTER* tool, int cornerSet, const TurnCorner& corner);
void set_turn_holder_angle(const Velkor::CUTTER* tool, std::optional<double> radians);
void set_left_tracking_point(const Velkor::TURN_TRACKPOINT* point, bool left);
void set_current_corner_index(const Velkor::CUTTER* tool, int index);
// In the tool's workspace; (1, 0, 0) until set.
void set_default_tool_axis(const Velkor::CUTTER* tool, const std::array<double, 3>& axis);
#endif
// What CUTTER_init_display_param fills in besides its plain defaults.
struct DisplayRecordSettings {
    int cornerSet = 0;
    int flip = 0;
    int flipCode = 0;
    int sideCode = 0;
};
#ifdef TESSARO_STANDIN
void set_display_record(const Velkor::CUTTER* tool, const DisplayRecordSettings& settings);
#endif

} // namespace machina
