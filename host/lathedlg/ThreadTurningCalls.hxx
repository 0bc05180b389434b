// What the thread turning dialog asks of the host's legacy turning code: the
// pitch conversion, the end points and angle of a line, which end of a line
// a pick lies at, whether two lines intersect, the pick position, the
// thread's start and end drawn, a line highlighted, and the end offset
// computed from the tool.
#pragma once

#include "kernos/OM.hxx"

struct UI_PARAM_s;
// The legacy UI object of a thread-turning operation.
using UI_TTDOPR_t = UI_PARAM_s;

// The offsets record of the end-offset computation; the host reads every member.
struct UI_TTDOPR_offsets_data_t {
    double crest_offset;
    double root_offset;
    double start_offset;
    double end_offset;
    double clearance;
};

// Converts `value` given as pitch (0), lead (1) or threads per unit (2) into
// `to`, for `starts` starts; 0, or 1 when it cannot (the value is then 0).
int TTDOPR__convert_pitch_lead_tpu(int from, int to, double value, double* converted, int starts);
// The end points of a line (false for a tag that is no line: both at 0).
void TURN_ask_coordinates_of_line(Velkor::OM::tag_t line, const double* csys, double start[3], double end[3]);
// Maps a point into the host's picking space.
void map02(double point[3]);
// Which end of the line (first, second) the pick lies at: 2 the first, 1 the second.
int h203(const double first[3], const double second[3], const double pick[3]);
// Whether two lines (by their end points) intersect: 4 when they do, 0 otherwise.
int h630(const double first0[3], const double first1[3], const double second0[3], const double second1[3]);
// The angle of the line from `from` to `to` in radians; 0, or 1 for no line.
int TURN_ask_angle_of_line(const double to[3], const double from[3], double* angle);
// An angle in degrees of the spindle system seen in the work system.
double TURN_map_angle_s_w(const double matrix[9], double angle);
// Where the last pick lay, in model space: seen in a view, or in the current view.
void UIPOS_in_view(Velkor::OM::tag_t view, double position[3]);
void UIPOS_in_current_view(double position[3]);
void UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line(Velkor::OM::tag_t line, bool direction, bool show,
                                                                UI_TTDOPR_t* ui);
void UI_TOPR__set_line(Velkor::OM::tag_t line);
void UI_TOPR__unset_line(Velkor::OM::tag_t line);
int UI_TTDOPR_calculate_end_offset_from_tool(UI_TTDOPR_t* ui, const UI_TTDOPR_offsets_data_t* offsets, double* value);

namespace lathedlg {
#ifdef TESSARO_STANDIN
// Stand-in state until the next reset: a line's end points, where the next
// pick lies, the tool length the end offset is computed from.
void set_thread_line(Velkor::OM::tag_t line, const double start[3], const double end[3]);
// The end points of a declared line, unlogged; false for one not declared.
bool thread_line_ends(Velkor::OM::tag_t line, double start[3], double end[3]);
void set_thread_pick_position(const double position[3]);
void set_thread_tool_length(double length);
#endif
} // namespace lathedlg
