// Temporary display of a plane in the graphics window, and the display
// refresh that clears what was drawn before.
#pragma once

struct DSS_TEMP_view_spec_s {
    int option;
    int kind;
};

void base_Display_Refresh();
// Draws a plane through `point` with the orientation `orientation` (rows X,
// Y, Z; the plane is normal to Z), `size` of the view, until the next refresh.
void DSS_TEMP_display_plane(const DSS_TEMP_view_spec_s* view, const double point[3], const double orientation[9],
                            double size, int flag);
