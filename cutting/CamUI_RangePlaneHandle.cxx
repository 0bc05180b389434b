/*
 * Draws a right-angled marker as a closed polyline on a display handle, with its corner at the
 * handle's location and its legs along the first two rows of a stored matrix. Location, matrix and
 * size are the inputs; m_points is a buffer derived from them, refilled in place and handed to the
 * display object again on each refresh. InitCreate must run first, because the refresh paths do
 * nothing without a display object. After that, explicit redraws and view changes both go through
 * UpdateGeometry, and a view change also notifies the owner.
 */
#include "cutting/CamUI_RangePlaneHandle.hxx"

#include "frameset/Graphics.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Handles.hxx"
#include "kernos/Memory.hxx"
#include "machina/Setup.hxx"
#include "numera/Vector.hxx"
#include "vellum/Context.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int TrianglePointCount = 4;
constexpr int TrianglePolyline = 4;
constexpr int TriangleOwnGeometry = 8;
constexpr int TriangleRedrawAttribute = 0x4000;
constexpr int TriangleRedrawOnViewChange = 5;
// The host's reason that the view changed.
constexpr int TriangleViewChangedReason = 23;
constexpr int TriangleWorkPartContext = 4;
constexpr int TriangleDisplayContext = 3;
constexpr int TriangleSolidFont = 1;
constexpr int TriangleDashedFont = 2;
constexpr int TriangleOwnerChanged = 2;

} // namespace

// The order matters: the points are computed from the matrix and size, and ShowGeometry passes on
// the finished points. A null origin means (0, 0, 0).
void RangePlaneHandle::InitCreate(const double* origin, const double* matrix, double size)
{
    const double start[3] = {origin ? origin[0] : 0.0, origin ? origin[1] : 0.0, origin ? origin[2] : 0.0};
    SetLocation(start);
    SetMatrix(matrix);
    set_m_size(size);
    ComputeTrianglePoints(start);
    ShowGeometry(true);
    set_description("");
}

// P0 in display coordinates, then one leg along each of the matrix's first two rows.
void RangePlaneHandle::ComputeTrianglePoints(const double origin[3])
{
    // Allocated once, for 4 points of 3 doubles, and reused until implement_destroy.
    if (!m_points)
        set_m_points(static_cast<double*>(SM_alloc(sizeof(double) * 3 * TrianglePointCount)));
    double corner[3];
    CONTEXT_adjust_point(TriangleWorkPartContext, origin, TriangleDisplayContext, corner);
    // The leg length depends on the work view, which is why a view change calls for new points.
    const double leg = DSS_ask_length_in_view(DSS_VIEW_ask_work_vseq(), m_size);
    for (int i = 0; i < 3; ++i) {
        m_points[i] = corner[i];
        m_points[3 + i] = corner[i] + leg * m_matrix[i];
        m_points[6 + i] = corner[i] + leg * m_matrix[3 + i];
        // The fourth point repeats the first to close the outline. With corner (1, 2, 3), leg 10
        // and an identity matrix the points are (1, 2, 3), (11, 2, 3), (1, 12, 3), (1, 2, 3).
        m_points[9 + i] = corner[i];
    }
}

// The triangle as the handle's geometry: given to a new display object, or
// updated in the one the handle has.
void RangePlaneHandle::ShowGeometry(bool first)
{
    auto* geometry = static_cast<DISP_OBJ_geometry_s*>(SM_alloc_in_area(UIFW_AskContextArea(), sizeof(DISP_OBJ_geometry_s)));
    if (!geometry)
        return;
    geometry->kind = TrianglePolyline;
    geometry->count = TrianglePointCount;
    geometry->points = m_points;
    if (!first) {
        DISP_OBJ_update_object_geometry(ask_handle(), geometry);
        return;
    }
    // The object has to exist before the geometry can be set on it through ask_handle().
    create_handle(TriangleOwnGeometry, 0);
    DISP_OBJ_set_object_attr(ask_handle(), DISP_OBJ_ATTRIBUTE_GEOMETRY, geometry);
}

// A null point keeps the present location, so ShowAt can be called without one.
void RangePlaneHandle::SetLocation(const double* point)
{
    if (!point)
        return;
    const Velkor::Point3 location{point[0], point[1], point[2]};
    set_location(&location);
}

// A null matrix becomes the identity, which puts the legs along X and Y.
void RangePlaneHandle::SetMatrix(const double* matrix)
{
    static constexpr double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double rows[9];
    for (int i = 0; i < 9; ++i)
        rows[i] = matrix ? matrix[i] : identity[i];
    set_m_matrix(rows);
}

void RangePlaneHandle::SetLineFont(bool solid) { SetFont(solid ? TriangleSolidFont : TriangleDashedFont); }

void RangePlaneHandle::Redraw() { update(); }

const char* RangePlaneHandle::AskDescription() { return ask_description(); }

const double* RangePlaneHandle::AskMatrix() { return m_matrix; }

void RangePlaneHandle::RegisterRedraw()
{
    if (!ask_handle())
        return;
    DISP_OBJ_set_object_attr(ask_handle(), TriangleRedrawAttribute, TriangleRedrawOnViewChange);
    const int reason = VQ_REASON_ask_reason_number(TriangleViewChangedReason);
    // Removing first keeps a repeated call from registering the same callback twice.
    CALLBACK_remove_function(reason, &RangePlaneHandle::OnRedrawReason, this);
    CALLBACK_add_function(reason, &RangePlaneHandle::OnRedrawReason, this);
}

int RangePlaneHandle::OnRedrawReason(int, void*, void* handle)
{
    auto* self = static_cast<RangePlaneHandle*>(handle);
    if (!self || !self->ask_handle())
        return 0;
    self->UpdateGeometry();
    // Sent after the points are rebuilt, so the owner reacts to current geometry.
    self->notify_owner(TriangleOwnerChanged);
    return 0;
}

void RangePlaneHandle::UpdateGeometry()
{
    if (!ask_handle())
        return;
    Velkor::Point3 location;
    ask_location(&location);
    const double origin[3] = {location.x, location.y, location.z};
    ComputeTrianglePoints(origin);
    ShowGeometry(false);
}

void RangePlaneHandle::ShowAt(bool show, bool solid, const double* location, bool highlight)
{
    if (!show) {
        // Hiding leaves font, location and highlight as they were.
        if (is_shown())
            set_handle_visibility(1, false);
        return;
    }
    SetLineFont(solid);
    SetLocation(location);
    if (!is_shown())
        set_handle_visibility(1, true);
    Redraw();
    set_highlight(highlight);
}

Velkor::OM::UpdateResult RangePlaneHandle::update()
{
    UpdateGeometry();
    return Velkor::OM::UpdateNotHandled;
}

// The triangle is drawn in the handle's own font.
void RangePlaneHandle::DrawHandle()
{
    DSS_PRIM_set_line_font(font());
    Velkor::UIFW_handle::DrawHandle();
}

// A handle that is gone hears no more view changes.
void RangePlaneHandle::implement_destroy()
{
    CALLBACK_remove_function(VQ_REASON_ask_reason_number(TriangleViewChangedReason), &RangePlaneHandle::OnRedrawReason, this);
    SM_free(m_points);
    // With the pointer null, ComputeTrianglePoints would allocate a new buffer instead of writing
    // to freed memory.
    set_m_points(nullptr);
}

} // namespace Velkor::CamUI
