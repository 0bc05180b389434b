/*
 * Edits one distance through a field, a drag handle and an in-window box, and draws the plane it
 * gives together with the wireframe of a bounding box. Each of these inputs ends in set_value,
 * which shows the number in all three, writes it to the builder or, without one, to the parameter
 * object, and redraws. The box lives in one block of doubles, client_data, which implement_init
 * allocates, get_box_data fills and cascade_destroy frees. A flag in that block records that the
 * box was measured, and apply_value then does not measure it again.
 */
#include "cutting/CamUI_UICOMP_auto_floor.hxx"

#include <cmath>
#include <cstring>

#include "artisan/SurfaceContourBuilder.hxx"
#include "blocks/Selection.hxx"
#include "forma/DialogItem.hxx"
#include "framecalc/FloorBox.hxx"
#include "frameset/DisplayPlane.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Handles.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "framework/SchemaSupport.hxx"
#include "kernos/Memory.hxx"
#include "lathedlg/AvoidanceDisplay.hxx"
#include "machina/ParamValues.hxx"
#include "numera/Tolerance.hxx"
#include "operations/CamUI_SurfaceContourJournal.hxx"
#include "register/Undo.hxx"
#include "vellum/Entities.hxx"
#include "vellum/Part.hxx"

namespace Velkor {

namespace {

constexpr const char* FloorDistanceTitle = "Distance";
// Parameters of the operation that hold the floor without a builder.
constexpr int FloorDistanceParam = 3023;
constexpr int FloorDirectionParam = 3025;
constexpr int FloorDirectionModeParam = 3026;
constexpr int FloorReferenceParam = 59;
// Places in the box record, in doubles.
constexpr int FloorFlagAt = 24;
// The record holds eight corners in 0 to 23, the flag in 24, the top outline in 25 to 39, the
// bottom one in 40 to 54 and the four edges in 55 to 78, which makes BoxRecordSize 79. Enlarging
// one part moves the places after it.
constexpr int FloorTopAt = 25;
constexpr int FloorBottomAt = 40;
constexpr int FloorEdgesAt = 55;
constexpr int FloorWireFont = 4;
constexpr int FloorWireColour = 78;
constexpr double FloorUnitTolerance = 1e-10;

const double* FloorCorner(const double* box, int i) { return box + 3 * i; }

void CopyPoint(double* to, const double* from) { std::memcpy(to, from, 3 * sizeof(double)); }

double FloorDot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void FloorCross(const double* a, const double* b, double* out)
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// out = p + s x v
void FloorAlong(double* out, const double* p, double s, const double* v)
{
    for (int i = 0; i < 3; ++i)
        out[i] = p[i] + s * v[i];
}

} // namespace

void UICOMP_auto_floor::InitCreate(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    if (!builder || !builder->GetParamObject())
        return;
    // StoredDirection and StoredDistance pick their source by this member, so it is set before
    // init.
    set_m_surfaceContourBuilder(builder);
    init(builder->GetParamObject());
    post_init();
}

PARAM* UICOMP_auto_floor::ParamObject() const { return m_floorParam; }

// Reads the direction as stored. AskFloorDirection is the one that refreshes it from the reference
// object and writes it back.
void UICOMP_auto_floor::StoredDirection(double direction[3]) const
{
    if (m_surfaceContourBuilder)
        m_surfaceContourBuilder->GetAutoAuxFloorDirection(direction);
    else
        PARAM_ask_doubles(ParamObject(), FloorDirectionParam, 3, direction);
}

double UICOMP_auto_floor::StoredDistance() const
{
    return m_surfaceContourBuilder ? m_surfaceContourBuilder->GetAutoAuxFloorDistance()
                                   : PARAM_ask_double(ParamObject(), FloorDistanceParam);
}

// Only the first byte of the flag's double is used. The record starts zeroed, so the answer is
// false until a caller of get_box_data sets that byte.
bool UICOMP_auto_floor::BoxComputed() const
{
    return client_data && reinterpret_cast<const unsigned char*>(client_data + FloorFlagAt)[0] == 1;
}

namespace {

// A stored direction wins unless its mode takes the reference object's
// axis (0, or 1 reversed) or it has no length; false when it stays as read.
bool ReferenceAxisTaken(PARAM* param, int mode, double direction[3])
{
    // The dot product is the squared length, so the limit means a length of 1e-10.
    if (FloorDot(direction, direction) > 1e-20 && mode != 0 && mode != 1)
        return false;
    const OM::tag_t reference = PARAM_ask_tag(param, FloorReferenceParam);
    if (!reference)
        return false;
    double matrix[9];
    double origin[3];
    v6062(reference, matrix, origin);
    // Numbers 6 to 8 are the matrix's third axis. An axis of (0, 0, 1) becomes (0, 0, -1) in mode
    // 1 and is taken unreversed otherwise.
    for (int i = 0; i < 3; ++i)
        direction[i] = mode == 1 ? -matrix[6 + i] : matrix[6 + i];
    return true;
}

// The direction is written back only when the reference axis replaced it, so later StoredDirection
// calls read the same direction as this caller got.
void ask_floor_direction(PARAM* param, double direction[3])
{
    PARAM_ask_doubles(param, FloorDirectionParam, 3, direction);
    if (ReferenceAxisTaken(param, PARAM_ask_int(param, FloorDirectionModeParam), direction))
        PARAM_set_doubles(param, FloorDirectionParam, 3, direction);
}

void ask_builder_floor_direction(CamBuilder::SurfaceContourBuilder* builder, double direction[3])
{
    builder->GetAutoAuxFloorDirection(direction);
    if (ReferenceAxisTaken(builder->GetParamObject(), builder->GetAutoAuxFloorDirectionMode(), direction))
        builder->SetAutoAuxFloorDirection(direction);
}

} // namespace

void UICOMP_auto_floor::AskFloorDirection(double direction[3])
{
    if (m_surfaceContourBuilder)
        ask_builder_floor_direction(m_surfaceContourBuilder, direction);
    else
        ask_floor_direction(ParamObject(), direction);
}

// Measures the box in a system built on the stored floor direction as its z axis, then lays out
// the lines to draw. It does not refresh that direction itself. Setting the computed flag is left
// to the callers, and on false the outlines and edges are not rebuilt.
bool UICOMP_auto_floor::get_box_data(bool commitFirst)
{
    PARAM* param = ParamObject();
    if (!param || !client_data)
        return false;
    double direction[3];
    StoredDirection(direction);
    double frame[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (const OM::tag_t reference = PARAM_ask_tag(param, FloorReferenceParam))
        v6062(reference, frame + 3, frame);
    double csys[12];
    CSYS_get_csys_given_z_dir(frame, direction, csys);
    // A refused commit leaves the geometry the box is measured from as it
    // was, and nothing shown depends on the commit itself.
    if (m_surfaceContourBuilder && commitFirst)
        static_cast<void>(Velkor::CamUI::CommitWithoutValidation(m_surfaceContourBuilder));
    double* box = client_data;
    if (NCGEOM_compute_bounding_box_of_geomlist(param, csys, box) != 0)
        return false;
    // Corners 0 to 3 are the bottom and 4 to 7 the top, with corner 4 opposite corner 0. The first
    // corner is repeated to close each outline.
    const int top[5] = {4, 5, 6, 7, 4};
    const int bottom[5] = {0, 1, 2, 3, 0};
    for (int i = 0; i < 5; ++i) {
        CopyPoint(box + FloorTopAt + 3 * i, FloorCorner(box, top[i]));
        CopyPoint(box + FloorBottomAt + 3 * i, FloorCorner(box, bottom[i]));
    }
    for (int edge = 0; edge < 4; ++edge) {
        // Edge 2, for example, fills places 67 to 72 with corners 2 and 6.
        CopyPoint(box + FloorEdgesAt + 6 * edge, FloorCorner(box, edge));
        CopyPoint(box + FloorEdgesAt + 6 * edge + 3, FloorCorner(box, edge + 4));
    }
    return true;
}

void UICOMP_auto_floor::implement_init(OM::MethodicObject* data)
{
    m_floorParam = Velkor::CamUI::ObjectAs<PARAM>(data, Velkor::PARAMClassId);
    set_title("Automatic Auxiliary Floor");
    Point3 position{0.0, 0.0, 0.0};
    Vector3 direction{0.0, 0.0, 1.0};
    double distance = 0.0;
    auto* box = static_cast<double*>(SM_calloc(BoxRecordSize, sizeof(double)));
    set_client_data(box);
    if (m_floorParam) {
        double floor[3];
        // This comes before get_box_data, which reads the stored direction, so the box, the handle
        // and the plane share one direction.
        AskFloorDirection(floor);
        direction = Vector3{floor[0], floor[1], floor[2]};
        // Creating the widgets commits nothing, so the geometry is measured as it stands. If that
        // fails, the floor starts at the origin with distance 0, and apply_value tries to measure
        // again.
        if (get_box_data(false)) {
            reinterpret_cast<unsigned char*>(box + FloorFlagAt)[0] = 1;
            distance = StoredDistance();
            position = Point3{box[0], box[1], box[2]};
        }
    }
    set_m_distanceObserver(UIFW_double_observerFactory::Create(FloorDistanceTitle, distance));
    // The box keeps its value in its own item: one value a floor.
    MT_item_s item;
    MT_initialize_item(&item);
    item.type = MT_ITEM_DOUBLE;
    item.text = FloorDistanceTitle;
    item.number = distance;
    item.callback = &UICOMP_auto_floor::DistanceEntered;
    item.clientData = this;
    mtVaAddExtendedAttributes(-2, 1, &item, 9, 1, 0);
    set_m_gwif(UIFW_gwif_dialogFactory::Create(0, &item, nullptr, 1));
    m_gwif->SetPosition(&position);
    m_gwif->SetDoubleValue(0.0);
    set_m_distanceHandle(UIFW_linear_handleFactory::Create(nullptr, m_distanceObserver, distance, &position, &direction));
    m_distanceHandle->set_description(FloorDistanceTitle);
    set_m_distance(UICOMP_doubleFactory::Create(FloorDistanceTitle, distance, 0));
    PLANE* plane = PLANEFactory::from_point_and_direction(CONTEXT_ask_work_part(), &position, &direction);
    set_m_tempPlane(plane);
    set_m_planeDisplay(UICOMP_display_planeFactory::Create(OM_ask_object_tag(plane)));
    const double origin[3] = {position.x, position.y, position.z};
    m_planeDisplay->SetHandleOrigin(origin);
    m_planeDisplay->set_display_data(origin, box);
}

// The value typed into the box in the graphics window.
void UICOMP_auto_floor::DistanceEntered(void* floor)
{
    auto* self = static_cast<UICOMP_auto_floor*>(floor);
    if (self && self->m_gwif)
        self->set_value(self->m_gwif->AskDoubleValue());
}

double UICOMP_auto_floor::ask_value() { return m_distance ? m_distance->ask_value() : 0.0; }

void UICOMP_auto_floor::set_value(double distance)
{
    // The order matters: apply_value takes the distance from the field, which ShowDistance has
    // just set.
    ShowDistance(distance);
    apply_value();
}

void UICOMP_auto_floor::ShowDistance(double distance)
{
    if (m_distance)
        m_distance->set_value(distance);
    if (m_gwif)
        m_gwif->SetDoubleValue(distance);
    if (m_distanceHandle)
        m_distanceHandle->SetValue(distance);
}

void UICOMP_auto_floor::apply_value()
{
    if (!ParamObject())
        return;
    double distance = ask_value();
    Vector3 handle{0.0, 0.0, 1.0};
    if (m_distanceHandle)
        m_distanceHandle->AskDirection(&handle);
    double floor[3];
    StoredDirection(floor);
    const double along[3] = {handle.x, handle.y, handle.z};
    // For unit vectors a dot product of -1 means the handle points opposite to the stored
    // direction. With a handle along (0, 0, -1) and a stored (0, 0, 1), an entered 5 is written as
    // -5, which is the same place.
    const bool against = std::fabs(FloorDot(along, floor) + 1.0) <= 1e-10;
    if (against)
        distance = -distance;
    if (!m_surfaceContourBuilder) {
        PARAM_set_double(ParamObject(), FloorDistanceParam, distance);
    } else {
        // Refused or raised, the builder kept its distance: the field, the
        // box and the handle go back to it, as the plane drawn from it below does.
        Velkor::CamUI::WrittenOrShowingHeld(
            this,
            [&] {
                return Velkor::CamUI::Journalled(Velkor::CamUI::SurfaceContourInterface)
                    ->Call(Velkor::CamUI::SetAutoAuxFloorDistanceOperation,
                           {OM_ask_object_tag(m_surfaceContourBuilder), distance});
            },
            [&] {
                // The builder's distance runs along the stored direction, so for an opposite
                // handle the sign is turned back: a held -5 is shown as 5.
                const double held = m_surfaceContourBuilder->GetAutoAuxFloorDistance();
                ShowDistance(against ? -held : held);
            });
    }
    // The flag is set only after a successful measurement, so a failed one is tried again at the
    // next change.
    if (!BoxComputed() && get_box_data(true))
        reinterpret_cast<unsigned char*>(client_data + FloorFlagAt)[0] = 1;
    display_auto_aux_floor();
}

void UICOMP_auto_floor::DeleteWireframe()
{
    // A label of 0 stands for no wireframe, so a second call deletes nothing.
    if (m_tempDisplayLabel > 0)
        DSS_TEMP_delete_by_label(nullptr, m_tempDisplayLabel, 0);
    set_m_tempDisplayLabel(0);
}

void UICOMP_auto_floor::display_auto_aux_floor()
{
    double* box = client_data;
    if (!box)
        return;
    DSS_TEMP_enable_show_through(true);
    // The old wireframe has to go before the new label is stored, or its label would be lost and
    // nothing here could delete it.
    DeleteWireframe();
    set_m_tempDisplayLabel(DSS_TEMP_new_label());
    const int colour = COLOR_ask_closest_color_in_displayed_part(FloorWireColour);
    DSS_TEMP_display_polyline(nullptr, 0, 5, box + FloorBottomAt, FloorWireFont, colour, 1);
    DSS_TEMP_display_polyline(nullptr, 0, 5, box + FloorTopAt, FloorWireFont, colour, 1);
    for (int edge = 0; edge < 4; ++edge)
        DSS_TEMP_display_polyline(nullptr, 0, 2, box + FloorEdgesAt + 6 * edge, FloorWireFont, colour, 1);
    DSS_TEMP_end_label();

    double uRaw[3];
    double vRaw[3];
    for (int i = 0; i < 3; ++i) {
        // u runs from corner 3 to corner 0 and v from corner 0 to corner 1, along two sides of the
        // bottom.
        uRaw[i] = FloorCorner(box, 0)[i] - FloorCorner(box, 3)[i];
        vRaw[i] = FloorCorner(box, 1)[i] - FloorCorner(box, 0)[i];
    }
    double u[3];
    double v[3];
    double lu = 0.0;
    double lv = 0.0;
    VEC3_unitize(uRaw, FloorUnitTolerance, u, &lu);
    VEC3_unitize(vRaw, FloorUnitTolerance, v, &lv);
    double d[3];
    StoredDirection(d);
    const double h = StoredDistance();
    double q[4][3];
    FloorAlong(q[0], FloorCorner(box, 0), h, d);
    const double tolerance = EQ_ask_length_tolerance();
    const bool longU = lu > tolerance;
    const bool longV = lv > tolerance;
    // If both sides are within the tolerance, no plane can be spanned and the plane display is
    // left as it was.
    if (longU || longV) {
        if (longU && longV) {
            // With corner 0 at (10, 0, 0), u = (1, 0, 0), v = (0, 1, 0), sides of 10 and 5, and h
            // = 2 along (0, 0, 1), the corners are (10, 0, 2), (0, 0, 2), (0, 5, 2) and (10, 5,
            // 2).
            FloorAlong(q[1], q[0], -lu, u);
            FloorAlong(q[2], q[1], lv, v);
            FloorAlong(q[3], q[0], lv, v);
        } else if (longU) {
            // v is too short to give a usable direction. d x u replaces it, at right angles to
            // both, and the long side is used twice, which makes a square.
            double n[3];
            FloorCross(d, u, n);
            FloorAlong(q[1], q[0], -lu, u);
            FloorAlong(q[3], q[0], lu, n);
            FloorAlong(q[2], q[1], lu, n);
        } else {
            // Here u is the short one: v x d stands in for it, with lv for both sides.
            double w[3];
            FloorCross(v, d, w);
            FloorAlong(q[1], q[0], -lv, w);
            FloorAlong(q[3], q[0], lv, v);
            FloorAlong(q[2], q[1], lv, v);
        }
        if (m_planeDisplay) {
            m_planeDisplay->set_display_data(q[0], &q[0][0]);
            m_planeDisplay->SetHandleOrigin(q[0]);
            m_planeDisplay->set_visibility(true);
            m_planeDisplay->Preview();
        }
    }
    cg009(nullptr);
    DSS_TEMP_enable_show_through(false);
}

void UICOMP_auto_floor::set_auto_aux_floor_visibility(bool visible)
{
    if (visible) {
        if (m_distance)
            m_distance->set_visibility(true);
        if (m_distanceHandle)
            m_distanceHandle->set_visibility(true);
        if (m_gwif)
            m_gwif->set_visibility(true);
        focus(true);
        // The plane display is not shown with the widgets above, because this call makes it
        // visible once it has its corners.
        display_auto_aux_floor();
        return;
    }
    DeleteWireframe();
    if (m_planeDisplay)
        m_planeDisplay->set_visibility(false);
    if (m_distance)
        m_distance->set_visibility(false);
    if (m_distanceHandle)
        m_distanceHandle->set_visibility(false);
    if (m_gwif)
        m_gwif->set_visibility(false);
}

// A drag moves the floor and leaves the event to the dialog; the field's
// own change is this component's.
OM::UpdateResult UICOMP_auto_floor::update()
{
    if (m_distanceObserver && m_distanceObserver->ask_event()) {
        set_value(m_distanceHandle ? m_distanceHandle->AskValue() : m_distanceObserver->ask_value());
        return OM::UpdateNotHandled;
    }
    if (m_distance && m_distance->ask_event()) {
        set_value(m_distance->ask_value());
        return OM::UpdateHandled;
    }
    return OM::UpdateNotHandled;
}

void UICOMP_auto_floor::deactivate()
{
    UICOMP::deactivate();
    // The box record is kept, so the wireframe can be drawn again without measuring.
    DeleteWireframe();
}

void UICOMP_auto_floor::cascade_destroy()
{
    if (client_data)
        SM_free(client_data);
    // BoxComputed, get_box_data and display_auto_aux_floor test this pointer, so clearing it keeps
    // them off the freed record.
    set_client_data(nullptr);
    // The wireframe and the widgets go also when the host raises while it updates the part.
    CamUI::DestroyThenBase(
        [this] {
            if (!m_tempPlane)
                return;
            // The member is cleared before the host update, so a raise there does not leave the
            // plane to be logged for deletion a second time.
            UPDATE_log_object_to_delete(m_tempPlane);
            set_m_tempPlane(nullptr);
            CamUI::UpdateHostModel(this);
        },
        [this] {
            DeleteWireframe();
            UICOMP::cascade_destroy();
        });
}

} // namespace Velkor
