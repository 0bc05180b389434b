// The graphics window: views, the device rectangle, screen-to-model
// transforms and the cursor of the active selection.
#pragma once

struct UIPOS_view_s;
struct DSS_vseq_s;
struct SEL_selection_s;

// A screen-to-model transform, made once in the caller's record and updated later.
struct dssSpace_xform_s {
    UIPOS_view_s* view;
    int from;
    int to;
    int updates;
    double scale;
};

// The view under a screen position (device coordinates).
UIPOS_view_s* UIPOS_ask_view(const double screen[2]);
DSS_vseq_s* DSS_VIEW_ask_active_vseq(UIPOS_view_s* view);
// The view's orientation: its x, y and z axes in absolute coordinates, as rows.
void DSS_VIEW_ask_3x3(const DSS_vseq_s* vseq, double matrix[9]);
DSS_vseq_s* DSS_VIEW_ask_work_vseq();
// The model length of `fraction` of the view's height.
double DSS_ask_length_in_view(const DSS_vseq_s* vseq, double fraction);
bool DSS_DVC_is_cgpv2();
// The current graphics window: x min, y min, x max, y max.
void DSS_DVC_ask_device_coordinates(double rectangle[4]);
void dssSpace_make_xform(UIPOS_view_s* view, int from, int to, dssSpace_xform_s* record);
void dssSpace_update_xform(dssSpace_xform_s* record);
// A screen position into view coordinates (the view plane through its centre).
void dssSpace_xform(const dssSpace_xform_s* record, const double screen[2], double out[3]);

SEL_selection_s* SEL_ask_active_selection();
bool SEL_is_dragging(const SEL_selection_s* selection);
void SEL_ask_drag_position(const SEL_selection_s* selection, double screen[2]);
void SEL_ask_current_position(const SEL_selection_s* selection, double screen[2]);
void SEL__set_associative_interpart_sensitivity(bool sensitive);
void SEL__set_associative_interpart_toggle(bool on);

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the work view (rows of its axes) and model length per device unit.
void set_view(const double matrix[9], double scale);
void set_cgpv2(bool cgpv2);
void set_device_rectangle(double xMin, double yMin, double xMax, double yMax);
// What DSS_ask_length_in_view answers for a fraction of 1.
void set_view_height(double height);
void set_cursor(double x, double y);
void set_drag(bool dragging, double x, double y);
bool associative_interpart_sensitivity();
bool associative_interpart_toggle();
#endif
} // namespace frameset
