/*
 * Models one graphics window with a single view, the active selection and a few switches, all in
 * one static object that the frameset setters change and the other functions read. The view, vseq
 * and selection pointers handed out point into that object, so they keep their addresses and show
 * later changes. A transform record is different: it copies the scale when made and follows the
 * view only when it is updated.
 */
#include "frameset/Graphics.hxx"

#include "numera/Matrix.hxx"
#include "standin/Standin.hxx"

struct UIPOS_view_s {
    DSS_vseq_s* vseq;
};

struct DSS_vseq_s {
    double matrix[9];
    double scale;
    double height;
};

struct SEL_selection_s {
    double cursor[2];
    double drag[2];
    bool dragging;
};

namespace {

struct Graphics {
    // Starts with identity axes, a scale of 1 and a height of 100.
    DSS_vseq_s work{{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1.0, 100.0};
    // Left null because `work` has its lasting address only in the static object; graphics() fills
    // this in.
    UIPOS_view_s view{nullptr};
    SEL_selection_s selection{{0, 0}, {0, 0}, false};
    double device[4] = {0.0, 0.0, 1000.0, 800.0};
    bool cgpv2 = false;
    bool interpartSensitive = true;
    bool interpartToggle = true;
};

Graphics& graphics()
{
    static Graphics state;
    // Set on each call, not just once, because a reset assigns a fresh Graphics whose view has a
    // null vseq. The next call of graphics() restores the link; a view pointer held across a reset
    // shows null until then.
    state.view.vseq = &state.work;
    return state;
}

const bool graphicsResetHook = [] {
    standin::on_reset([] { graphics() = Graphics{}; });
    return true;
}();

} // namespace

UIPOS_view_s* UIPOS_ask_view(const double screen[2])
{
    standin::record("UIPOS_ask_view", standin::args(screen[0], screen[1]));
    // The screen position is only logged, as one view covers the whole window.
    return &graphics().view;
}

DSS_vseq_s* DSS_VIEW_ask_active_vseq(UIPOS_view_s* view) { return view ? view->vseq : nullptr; }

void DSS_VIEW_ask_3x3(const DSS_vseq_s* vseq, double matrix[9])
{
    standin::record("DSS_VIEW_ask_3x3", standin::args(vseq));
    // Without a vseq the identity is written: i % 4 is 0 at 0, 4 and 8, the diagonal of a 3x3
    // matrix stored row by row.
    for (int i = 0; i < 9; ++i)
        matrix[i] = vseq ? vseq->matrix[i] : (i % 4 == 0 ? 1.0 : 0.0);
}

DSS_vseq_s* DSS_VIEW_ask_work_vseq() { return &graphics().work; }

double DSS_ask_length_in_view(const DSS_vseq_s* vseq, double fraction)
{
    // At the initial height of 100, a fraction of 0.25 gives 25. A null vseq gives 0.
    const double length = vseq ? vseq->height * fraction : 0.0;
    standin::record("DSS_ask_length_in_view", standin::args(vseq, fraction), standin::args(length));
    return length;
}

bool DSS_DVC_is_cgpv2() { return graphics().cgpv2; }

void DSS_DVC_ask_device_coordinates(double rectangle[4])
{
    standin::record("DSS_DVC_ask_device_coordinates");
    for (int i = 0; i < 4; ++i)
        rectangle[i] = graphics().device[i];
}

void dssSpace_make_xform(UIPOS_view_s* view, int from, int to, dssSpace_xform_s* record)
{
    // Overwrites the whole record, so it may come in uninitialised. `from` and `to` are stored but
    // play no part in dssSpace_xform, and the scale is 1 when there is no view.
    standin::record("dssSpace_make_xform", standin::args(view, from, to));
    *record = dssSpace_xform_s{view, from, to, 0, view && view->vseq ? view->vseq->scale : 1.0};
}

void dssSpace_update_xform(dssSpace_xform_s* record)
{
    standin::record("dssSpace_update_xform", standin::args(record));
    // The record must have been made first, since its count and view are read here. After set_view
    // changes the scale from 1 to 2, dssSpace_xform goes on multiplying by 1 until this has run.
    ++record->updates;
    record->scale = record->view && record->view->vseq ? record->view->vseq->scale : 1.0;
}

void dssSpace_xform(const dssSpace_xform_s* record, const double screen[2], double out[3])
{
    // A pure scaling, with no offset or rotation: at a scale of 0.5 the position (200, 100)
    // becomes (100, 50, 0).
    out[0] = screen[0] * record->scale;
    out[1] = screen[1] * record->scale;
    out[2] = 0.0;
}

SEL_selection_s* SEL_ask_active_selection() { return &graphics().selection; }
bool SEL_is_dragging(const SEL_selection_s* selection) { return selection && selection->dragging; }

void SEL_ask_drag_position(const SEL_selection_s* selection, double screen[2])
{
    // Needs a selection that is not null, unlike SEL_is_dragging, and gives the stored position
    // whether or not a drag is on.
    screen[0] = selection->drag[0];
    screen[1] = selection->drag[1];
}

void SEL_ask_current_position(const SEL_selection_s* selection, double screen[2])
{
    screen[0] = selection->cursor[0];
    screen[1] = selection->cursor[1];
}

void SEL__set_associative_interpart_sensitivity(bool sensitive)
{
    standin::record("SEL__set_associative_interpart_sensitivity", standin::args(sensitive));
    graphics().interpartSensitive = sensitive;
}

void SEL__set_associative_interpart_toggle(bool on)
{
    standin::record("SEL__set_associative_interpart_toggle", standin::args(on));
    graphics().interpartToggle = on;
}

namespace frameset {

void set_view(const double matrix[9], double scale)
{
    // The view's height is left as it was; set_view_height changes it separately.
    for (int i = 0; i < 9; ++i)
        graphics().work.matrix[i] = matrix[i];
    graphics().work.scale = scale;
}

void set_cgpv2(bool cgpv2) { graphics().cgpv2 = cgpv2; }

void set_device_rectangle(double xMin, double yMin, double xMax, double yMax)
{
    double* device = graphics().device;
    device[0] = xMin;
    device[1] = yMin;
    device[2] = xMax;
    device[3] = yMax;
}

void set_view_height(double height) { graphics().work.height = height; }

void set_cursor(double x, double y)
{
    graphics().selection.cursor[0] = x;
    graphics().selection.cursor[1] = y;
}

void set_drag(bool dragging, double x, double y)
{
    // The position is stored even when `dragging` is false, and the cursor does not move with it.
    graphics().selection.dragging = dragging;
    graphics().selection.drag[0] = x;
    graphics().selection.drag[1] = y;
}

bool associative_interpart_sensitivity() { return graphics().interpartSensitive; }
bool associative_interpart_toggle() { return graphics().interpartToggle; }

} // namespace frameset
