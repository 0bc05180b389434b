// What the turning avoidance panels draw in the graphics window: labels at
// path points, and the temporary markers, lines and texts of the clearance
// limits.
#pragma once

#include "kernos/OM.hxx"

struct DSS_view_spec_s;
struct UI_PARAM_s;

// A label at a point entity.
void UI_TOPR__display_smart_point(Velkor::OM::tag_t point, const char* label);
// `count` markers at `points` (three numbers each) under `label`, in the host's style.
void DSS_TEMP_display_markers(const DSS_view_spec_s* view, int label, int count, const double* points, int style,
                              int color, int size);
// A polyline of `count` points, in the host's style.
void DSS_TEMP_display_polyline(const DSS_view_spec_s* view, int kind, int count, const double* points, int style,
                               int color, int width);
// Where a temporary text stands: at a model point, moved on the screen by
// an offset (right and up, in inches), so that it keeps its distance from
// the point however the view is turned.
struct DSS_screen_point_s {
    double point[3];
    double offset[2];
};

// A text at a screen point, in the host's style.
void DisplayTemporaryStandardText(int view, int color, int font, const char* text,
                                  const DSS_screen_point_s* screenPoint, int placement);

// The older build's drawing of a turning avoidance group's approach and
// departure path points, from its legacy UI object.
void UI_TURN_avoidance_display_approach_path(UI_PARAM_s* ui);
void UI_TURN_avoidance_display_departure_path(UI_PARAM_s* ui);
