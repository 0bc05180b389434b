// Temporary display of planes under a label of their own, as the cut-region
// preview draws the levels of its regions, and the closest displayable
// colour. The views and labels are those of the temporary display
// (frameset/GraphicsDisplay.hxx).
#pragma once

#include <vector>

struct DSS_view_spec_s;

// 0 when temporary display may begin.
int DSS_TEMP_begin();
void DSS_TEMP_end();
// A new label, under which what is drawn until DSS_TEMP_end_label goes.
int DSS_TEMP_new_label();
// A square plane of `size` at `origin` with the orientation's rows as axes.
void DSS_TEMP_display_plane(const DSS_view_spec_s* view, int style, const double origin[3],
                            const double orientation[9], double size, int colour);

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
#ifdef TESSARO_STANDIN
// Stand-in: the planes shown now (not erased since), label by label.
std::vector<TemporaryPlane> temporary_planes();
// The next DSS_TEMP_begin fails.
void fail_next_temporary_display();
// What COLOR_ask_closest_color_in_displayed_part answers (its argument by default).
void set_closest_colour(int colour);
#endif

} // namespace frameset
