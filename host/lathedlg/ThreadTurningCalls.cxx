/*
 * Keeps line ends, a pick position and a tool length for thread turning, and answers the dialog's
 * geometry calls. The lathedlg setters fill the one shared state, the line, position and end
 * offset functions read it, and a reset clears it. Pitch conversion and the nearness, crossing and
 * angle tests work from their arguments alone. The conversion, angle and offset functions return 0
 * for success, while h203 and h630 answer with codes of their own.
 */
#include "lathedlg/ThreadTurningCalls.hxx"

#include <array>
#include <cmath>
#include <map>

#include "standin/Standin.hxx"

namespace {

struct ThreadTurningState {
    // Six numbers a line: the start's three coordinates, then the end's, so readers find the end
    // at 3 + i.
    std::map<Velkor::OM::tag_t, std::array<double, 6>> lines;
    std::array<double, 3> pick{0.0, 0.0, 0.0};
    double toolLength = 0.0;
};

ThreadTurningState& threadTurningState()
{
    static ThreadTurningState state;
    return state;
}

// Registers the reset at start-up; it drops the lines and sets the pick and the tool length back
// to zero.
const int threadTurningResetHook = [] {
    standin::on_reset([] { threadTurningState() = ThreadTurningState{}; });
    return 0;
}();

// The signed area of (a, b, c) in the XC-YC plane.
double threadTurningSide(const double a[3], const double b[3], const double c[3])
{
    // Positive when c lies left of the way from a to b, negative on the right, 0 on the line. For
    // a (0,0), b (2,0), c (1,1) it is 2 * 1 - 0 * 1 = 2, twice the triangle's area.
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

bool threadTurningWithin(const double a[3], const double b[3], const double c[3])
{
    // Tests only the box around a and b, so it tells whether c is on the segment just when c is
    // already known to lie on the line. The margin of 1e-9 keeps end points in despite rounding.
    return std::fmin(a[0], b[0]) - 1e-9 <= c[0] && c[0] <= std::fmax(a[0], b[0]) + 1e-9 &&
           std::fmin(a[1], b[1]) - 1e-9 <= c[1] && c[1] <= std::fmax(a[1], b[1]) + 1e-9;
}

} // namespace

namespace lathedlg {
void set_thread_line(Velkor::OM::tag_t line, const double start[3], const double end[3])
{
    threadTurningState().lines[line] = {start[0], start[1], start[2], end[0], end[1], end[2]};
}
bool thread_line_ends(Velkor::OM::tag_t line, double start[3], double end[3])
{
    const auto& lines = threadTurningState().lines;
    const auto found = lines.find(line);
    // An unknown line leaves `start` and `end` as they were, whereas TURN_ask_coordinates_of_line
    // sets them to zero.
    if (found == lines.end())
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        start[i] = found->second[i];
        end[i] = found->second[3 + i];
    }
    return true;
}
void set_thread_pick_position(const double position[3])
{
    threadTurningState().pick = {position[0], position[1], position[2]};
}
void set_thread_tool_length(double length) { threadTurningState().toolLength = length; }
} // namespace lathedlg

int TTDOPR__convert_pitch_lead_tpu(int from, int to, double value, double* converted, int starts)
{
    // Fewer than one start counts as one, which also keeps the division by `m` from meeting zero.
    const int m = starts < 1 ? 1 : starts;
    double pitch = 0.0;
    bool ok = true;
    // Each input is first brought to a pitch and then to the wanted kind. Lead 6 (kind 1) with 3
    // starts gives pitch 2, which as kind 2 is 1 / 2 = 0.5.
    if (from == 0)
        pitch = value;
    else if (from == 1)
        pitch = value / m;
    else if (from == 2 && value != 0.0)
        pitch = 1.0 / value;
    else
        ok = false;
    double result = 0.0;
    // After a failed first step no branch applies and the last else keeps `ok` false. A zero pitch
    // has no reciprocal and fails as well.
    if (ok && to == 0)
        result = pitch;
    else if (ok && to == 1)
        result = pitch * m;
    else if (ok && to == 2 && pitch != 0.0)
        result = 1.0 / pitch;
    else
        ok = false;
    // A failure writes 0.0 over the old value, so callers must look at the status.
    if (converted)
        *converted = ok ? result : 0.0;
    standin::record("TTDOPR__convert_pitch_lead_tpu", standin::args(from, to, value, starts),
                    std::to_string(ok ? result : 0.0));
    return ok ? 0 : 1;
}

void TURN_ask_coordinates_of_line(Velkor::OM::tag_t line, const double*, double start[3], double end[3])
{
    const auto& lines = threadTurningState().lines;
    const auto found = lines.find(line);
    for (int i = 0; i < 3; ++i) {
        // A line that was not set gives zeros, with no sign of it in a return value.
        start[i] = found == lines.end() ? 0.0 : found->second[i];
        end[i] = found == lines.end() ? 0.0 : found->second[3 + i];
    }
    standin::record("TURN_ask_coordinates_of_line", standin::args(line));
}

void map02(double*) {}

int h203(const double first[3], const double second[3], const double pick[3])
{
    double toFirst = 0.0;
    double toSecond = 0.0;
    for (int i = 0; i < 3; ++i) {
        toFirst += (pick[i] - first[i]) * (pick[i] - first[i]);
        toSecond += (pick[i] - second[i]) * (pick[i] - second[i]);
    }
    // Squared distances are enough for comparing. The answer is the number of the end farther from
    // the pick: with ends at 0 and 10 on one axis and a pick at 2, 4 <= 64 gives 2. A tie gives 2
    // too.
    const int answer = toFirst <= toSecond ? 2 : 1;
    standin::record("h203", standin::args(), std::to_string(answer));
    return answer;
}

int h630(const double a0[3], const double a1[3], const double b0[3], const double b1[3])
{
    const double d1 = threadTurningSide(b0, b1, a0);
    const double d2 = threadTurningSide(b0, b1, a1);
    const double d3 = threadTurningSide(a0, a1, b0);
    const double d4 = threadTurningSide(a0, a1, b1);
    // Each segment's ends must lie on opposite sides of the other; one half alone would accept a
    // crossing with the other's extension. (0,0)-(2,2) and (0,2)-(2,0) give -4, 4, 4, -4, so they
    // meet.
    bool meet = ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
    // Segments that touch or overlap have a side value near 0 and can fail the strict test, so
    // each end is also checked for lying on the other segment.
    meet = meet || (std::fabs(d1) < 1e-12 && threadTurningWithin(b0, b1, a0)) ||
           (std::fabs(d2) < 1e-12 && threadTurningWithin(b0, b1, a1)) ||
           (std::fabs(d3) < 1e-12 && threadTurningWithin(a0, a1, b0)) ||
           (std::fabs(d4) < 1e-12 && threadTurningWithin(a0, a1, b1));
    const int answer = meet ? 4 : 0;
    standin::record("h630", standin::args(), std::to_string(answer));
    return answer;
}

int TURN_ask_angle_of_line(const double to[3], const double from[3], double* angle)
{
    const double dx = to[0] - from[0];
    const double dy = to[1] - from[1];
    // Points that agree in the first two coordinates have no direction: the answer is 1 and
    // `*angle` keeps its old value. The third coordinate plays no part.
    const int answer = dx == 0.0 && dy == 0.0 ? 1 : 0;
    // atan2 keeps the quadrant and answers in radians: from (0,0) to (-1,1) gives three quarters
    // of pi.
    if (angle && answer == 0)
        *angle = std::atan2(dy, dx);
    standin::record("TURN_ask_angle_of_line", standin::args(), std::to_string(answer));
    return answer;
}

double TURN_map_angle_s_w(const double*, double angle) { return angle; }

void UIPOS_in_view(Velkor::OM::tag_t view, double position[3])
{
    // The position set beforehand is given whatever the view.
    for (int i = 0; i < 3; ++i)
        position[i] = threadTurningState().pick[static_cast<std::size_t>(i)];
    standin::record("UIPOS_in_view", standin::args(view));
}

void UIPOS_in_current_view(double position[3])
{
    for (int i = 0; i < 3; ++i)
        position[i] = threadTurningState().pick[static_cast<std::size_t>(i)];
    standin::record("UIPOS_in_current_view");
}

void UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line(Velkor::OM::tag_t line, bool direction, bool show,
                                                                UI_PARAM_s* ui)
{
    standin::record("UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line",
                    standin::args(line, direction, show, ui != nullptr));
}

void UI_TOPR__set_line(Velkor::OM::tag_t line) { standin::record("UI_TOPR__set_line", standin::args(line)); }
void UI_TOPR__unset_line(Velkor::OM::tag_t line) { standin::record("UI_TOPR__unset_line", standin::args(line)); }

int UI_TTDOPR_calculate_end_offset_from_tool(UI_PARAM_s* ui, const UI_TTDOPR_offsets_data_t* offsets, double* value)
{
    // Returns before anything is logged or written. A null `ui` is accepted, as only its presence
    // is recorded.
    if (!offsets || !value)
        return 1;
    // Every member counts, so a record left partly unset shows in the answer.
    *value = threadTurningState().toolLength + offsets->crest_offset + offsets->root_offset + offsets->start_offset +
             offsets->end_offset + offsets->clearance;
    standin::record("UI_TTDOPR_calculate_end_offset_from_tool",
                    standin::args(ui != nullptr, offsets->crest_offset, offsets->root_offset), std::to_string(*value));
    return 0;
}
