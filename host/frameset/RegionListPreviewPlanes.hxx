// Temporary display of planes under a label, as the cut-region preview
// draws the levels of its regions, and the closest displayable colour.
#pragma once

#include <vector>

struct DSS_TEMP_view_spec_s;

// 0 when temporary display may begin.
int DSS_TEMP_begin();
void DSS_TEMP_end();
// A new label under which the displays until DSS_TEMP_end_label go.
int DSS_TEMP_new_label();
void DSS_TEMP_end_label();
DSS_TEMP_view_spec_s* DSS_TEMP_get_view_spec_from_opt(int option);
// A square plane of `size` at `origin` with the orientation's rows as axes.
void DSS_TEMP_display_plane(DSS_TEMP_view_spec_s* view, int style, const double origin[3],
                            const double orientation[9], double size, int colour);
void DSS_TEMP_delete_by_label(DSS_TEMP_view_spec_s* view, int label, int option);

// The colour of the displayed part's palette closest to `colour`.
int COLOR_ask_closest_color_in_displayed_part(int colour);

namespace frameset {

struct TemporaryPlane {
    int label;
    double origin[3];
    double normal[3];
    double size;
    int colour;
};
// Stand-in: the planes shown now, in the order they were drawn.
std::vector<TemporaryPlane> temporary_planes();
// The next DSS_TEMP_begin fails.
void fail_next_temporary_display();
// What COLOR_ask_closest_color_in_displayed_part answers (its argument by default).
void set_closest_colour(int colour);

} // namespace frameset
