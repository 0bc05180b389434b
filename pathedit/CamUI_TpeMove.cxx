/*
 * Previews and applies a move of the selected motions, given as deltas, as a target point or by
 * dragging a handle. The fields are bound to the builder, and update keeps the target point and
 * the handle at the same place. With the preview on, each change runs through AskMoveVector into a
 * matrix set on every preview object. DisplayPreview creates those objects once, with their data
 * in one memory pool and under one display owner, and DeletePreview releases all three. Apply
 * hands the builder to the editor operation and does not depend on the preview.
 */
#include "pathedit/CamUI_TpeMove.hxx"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framecalc/Csys.hxx"
#include "frameset/TempObjects.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "machina/ToolPath.hxx"
#include "blocks/PointConstruct.hxx"
#include "numera/Rotation.hxx"
#include "pathedit/CamUI_EditorApply.hxx"
#include "simulo/Simulation.hxx"
#include "toolbelt/Lists.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int ApplyMoveOperation = 17;
// Points and vectors closer than this are the same; a shorter vector is none.
constexpr double MoveTolerance = 1e-10;

// Texts and icons pair up by position, and both are passed with a count of 3. A further method
// needs an entry in each array, new counts and a case in ShowForMethod.
const char* const MoveMethodChoices[] = {"Delta", "To a Point", "Dynamic"};
const char* const MoveMethodIcons[] = {"delta_move", "point_to", "csys_dynamics"};
constexpr int MoveSnapMask = 8188;
constexpr int MoveToolbarToggleMask = 664;

// The attribute record of a new preview object.
constexpr int RecordPartWord = 2;
constexpr int RecordKindWord = 3;
constexpr int RecordSeventhWord = 6;
constexpr int RecordSeventhValue = 7;
// This offset and the next count bytes, while the word constants above are indexes of ints. With
// four-byte ints the seven words fill bytes 0 to 27 and so stay clear of both.
constexpr int RecordSetByte = 49;
constexpr int RecordGeometryByte = 224;

double MoveDot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The result is built in a local array first, so out may be the same array as a or b.
void MoveCross(const double a[3], const double b[3], double out[3])
{
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::copy(c, c + 3, out);
}

// Makes `v` a unit vector; false (and `v` untouched) for one too short.
bool MoveUnitize(double v[3])
{
    const double size = std::sqrt(MoveDot(v, v));
    if (size <= MoveTolerance)
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= size;
    return true;
}

// Both vectors must be unit vectors. Rounding can make the dot product of two equal ones slightly
// larger than 1, for which acos would give NaN, hence the clamp. The angle lies between 0 and pi
// and carries no sign.
double ClampedAngle(const double a[3], const double b[3]) { return std::acos(std::clamp(MoveDot(a, b), -1.0, 1.0)); }

void IdentityMatrix(double m[16])
{
    std::fill(m, m + 16, 0.0);
    m[0] = m[5] = m[10] = m[15] = 1.0;
}

// Matrices are stored row by row with the translation in the last column, at 3, 7 and 11. The
// vector (1, 2, 3) takes the point (5, 0, 0) to (6, 2, 3).
void TranslationMatrix(const double v[3], double m[16])
{
    IdentityMatrix(m);
    m[3] = v[0];
    m[7] = v[1];
    m[11] = v[2];
}

// The matrix that keeps `start` and takes `end` to `end` + `vector`: translate
// by minus the start, scale, rotate from the old to the new direction, translate back.
void StretchMatrix(const double start[3], const double end[3], const double vector[3], double m[16])
{
    double before[3];
    double after[3];
    for (int i = 0; i < 3; ++i) {
        before[i] = end[i] - start[i];
        after[i] = before[i] + vector[i];
    }
    const double oldLength = std::sqrt(MoveDot(before, before));
    const double newLength = std::sqrt(MoveDot(after, after));
    IdentityMatrix(m);
    // A line without length has no direction to turn and would be a zero divisor for the scale, so
    // it keeps the identity.
    if (oldLength <= MoveTolerance)
        return;
    double axis[3];
    MoveCross(before, after, axis);
    double oldUnit[3] = {before[0], before[1], before[2]};
    double newUnit[3] = {after[0], after[1], after[2]};
    MoveUnitize(oldUnit);
    double rotation[9];
    // If the vector takes the end back onto the start, there is no new direction. The angle is
    // then 0 and the scale practically 0, which shrinks the line onto its start.
    MTX3_rot_about_axis(axis, MoveUnitize(newUnit) ? ClampedAngle(oldUnit, newUnit) : 0.0, rotation);
    // Example: start (1, 0, 0), end (3, 0, 0) and vector (-2, 4, 0) give lengths 2 and 4, so scale
    // 2, and a quarter turn about Z. The end goes to (1, 4, 0), which is the old end plus the
    // vector.
    const double scale = newLength / oldLength;
    for (int row = 0; row < 3; ++row) {
        double moved = 0.0;
        for (int column = 0; column < 3; ++column) {
            m[4 * row + column] = scale * rotation[3 * row + column];
            moved += m[4 * row + column] * start[column];
        }
        // Taking the turned and scaled start away from the start itself is what keeps that point
        // fixed. In the example above the translation is (1, 0, 0) - (0, 2, 0) = (1, -2, 0).
        m[4 * row + 3] = start[row] - moved;
    }
}

} // namespace

void TpeMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(data);
    SetBuilder(builder);
    // The preview fields are emptied before anything else is built, so that DeletePreview finds
    // nothing to release if the dialog goes away before a preview was made.
    set_m_previewObjs(nullptr);
    set_m_previewObjData(nullptr);
    set_m_dispObjOwner(0);
    set_m_numPreviewObjs(0);
    set_m_previewBlock(PreviewBlockFactory::Create());
    create_tree(nullptr, true);
    // The builder belongs to the caller, so the dialog must not delete it when it closes.
    set_delete_builder_on_destroy(false);
    set_title("Move");
    set_cue("Move Events");
    m_previewBlock->set_visibility(true);
    if (!builder)
        return;
    // The builder's point is put into the field before the field is bound to "ToPoint" further
    // down, so the dialog opens with the point already held.
    m_toPoint->set_point_tag(builder->GetToPoint());
    BindShowingHeld(m_motionMethod, builder, "MotionMethod");
    BindShowingHeld(m_deltaXC, builder, "DeltaXC");
    BindShowingHeld(m_deltaYC, builder, "DeltaYC");
    BindShowingHeld(m_deltaZC, builder, "DeltaZC");
    m_toPoint->set_parent_builder(builder, "ToPoint");
    BindShowingHeld(m_moveStartPoint, builder, "MoveStartPoint");
    BindShowingHeld(m_transformCircles, builder, "TransformCircles");
    // The handle starts on the reference point, the same point from which AskMoveVector measures
    // the move. Without a reference point it stays where it is.
    if (Velkor::OM::tag_t reference = builder->GetRefPoint()) {
        double origin[3];
        POINT_ask_coordinates(reference, origin);
        m_manip->set_origin(origin);
    }
    // Has to follow the binding of the method, because the fields shown depend on the value held
    // by the builder. The preview comes last since it reads all the fields.
    ShowForMethod(m_motionMethod->ask_value());
    if (PreviewOn())
        DisplayPreview();
}

void TpeMove::set_default_configuration()
{
    UICOMP::set_default_configuration();
    m_parameterGroup->set_label("Move Parameters");
    Velkor::UICOMP* parameters[] = {m_motionMethod, m_deltaXC, m_deltaYC, m_deltaZC, m_toPoint};
    m_parameterGroup->set_members(5, parameters);
    m_motionMethod->set_label("Motion");
    m_motionMethod->set_choices(3, MoveMethodChoices);
    m_motionMethod->set_bitmaps(3, MoveMethodIcons);
    m_deltaXC->set_label("Delta XC");
    m_deltaYC->set_label("Delta YC");
    m_deltaZC->set_label("Delta ZC");
    m_toPoint->set_title("To Point");
    m_toPoint->set_label("Specify To Point");
    Velkor::UI::FW::SetIntegerProperty(m_toPoint, "SnapMask", MoveSnapMask);
    m_toPoint->SetAllowApparentIntersection(true);
    const bool handles[10] = {true, true, true, true, false, false, false, true, true, true};
    m_manip->SetVisibilityOfIndividualHandles(handles);
    m_settingsGroup->set_label("Settings");
    Velkor::UICOMP* settings[] = {m_moveStartPoint, m_transformCircles};
    m_settingsGroup->set_members(2, settings);
    m_moveStartPoint->set_label("Move Start Point");
    m_transformCircles->set_label("Transform adjacent Circles");
}

void TpeMove::set_data_from_customer_default()
{
    UICOMP::set_data_from_customer_default();
    Velkor::UI::FW::SetIntegerProperty(m_toPoint, "ToolbarToggleMask", MoveToolbarToggleMask);
}

// Display objects, pool and owner are held as plain handles that nothing else here releases, so
// they must be given back when the dialog is destroyed, also when the preview is still on.
void TpeMove::implement_destroy() { DeletePreview(); }

// Null when no builder is set or it is of another type. Each caller tests for it, so the dialog
// can be open without a builder.
Velkor::CamBuilder::ToolPathEditorBuilder* TpeMove::EditorBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(GetBuilder());
}

// Also false as long as the preview block has not been created.
bool TpeMove::PreviewOn() const { return m_previewBlock && m_previewBlock->AskDynamicValue(); }

// Only the inputs of the given method stay visible. The hidden ones keep their values, and for
// "Dynamic" the hidden point field still carries the target.
void TpeMove::ShowForMethod(int method)
{
    m_deltaXC->set_visibility(method == Delta);
    m_deltaYC->set_visibility(method == Delta);
    m_deltaZC->set_visibility(method == Delta);
    m_toPoint->set_visibility(method == ToPoint);
    m_manip->set_visibility(method == Dynamic);
}

// Gives the move in absolute coordinates. "To a Point" and "Dynamic" share the second half, since
// update copies the handle's origin into the point field. If the target or the reference point is
// missing, the vector stays zero and the preview does not move.
void TpeMove::AskMoveVector(double vector[3]) const
{
    std::fill(vector, vector + 3, 0.0);
    if (m_motionMethod->ask_value() == Delta) {
        double axes[9];
        WCS_ask_matrix(axes);
        const double deltas[3] = {m_deltaXC->ask_value(), m_deltaYC->ask_value(), m_deltaZC->ask_value()};
        // Each row of the matrix is one WCS axis, scaled by its delta. With the WCS turned a
        // quarter about Z, the rows start (0, 1, 0) and (-1, 0, 0), so deltas 5, 2, 0 give (-2, 5,
        // 0).
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 0; i < 3; ++i)
                vector[i] += deltas[axis] * axes[3 * axis + i];
        return;
    }
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    const Velkor::OM::tag_t to = m_toPoint->ask_point_tag();
    const Velkor::OM::tag_t from = builder ? builder->GetRefPoint() : 0;
    if (!to || !from)
        return;
    double target[3];
    double reference[3];
    POINT_ask_coordinates(to, target);
    POINT_ask_coordinates(from, reference);
    for (int i = 0; i < 3; ++i)
        vector[i] = target[i] - reference[i];
}

Velkor::OM::UpdateResult TpeMove::update()
{
    if (m_motionMethod->ask_event()) {
        const int method = m_motionMethod->ask_value();
        ShowForMethod(method);
        if (method == Delta) {
            UIFW_ask_uifw()->SetFocus(m_deltaXC);
        } else if (method == ToPoint) {
            UIFW_ask_uifw()->SetFocus(m_toPoint);
            // The handle is set to the point now, though still hidden, so that a later change to
            // "Dynamic" starts from the same place.
            double at[3];
            m_toPoint->ask_point(at);
            m_manip->set_origin(at);
        } else if (method == Dynamic) {
            UIFW_ask_uifw()->SetFocus(m_manip);
        }
        if (PreviewOn())
            ApplyPreviewTransform();
        return Velkor::OM::UpdateHandled;
    }
    if (m_previewBlock->ask_event()) {
        // Switching the preview off releases its objects completely; switching it on builds them
        // anew from the motions selected at that time.
        if (PreviewOn())
            DisplayPreview();
        else
            DeletePreview();
        return Velkor::OM::UpdateHandled;
    }
    // These fields feed AskMoveVector or choose the kind of transformation, so the preview is set
    // again. The event is still reported as not handled.
    if (m_deltaXC->ask_event() || m_deltaYC->ask_event() || m_deltaZC->ask_event() || m_moveStartPoint->ask_event()) {
        if (PreviewOn())
            ApplyPreviewTransform();
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_toPoint->ask_event()) {
        double at[3];
        m_toPoint->ask_point(at);
        m_manip->set_origin(at);
        if (PreviewOn())
            ApplyPreviewTransform();
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_manip->ask_event()) {
        double at[3];
        // The dragged origin must reach the point field before the preview is set, because
        // AskMoveVector reads the point field and never the handle.
        m_manip->ask_origin(at);
        m_toPoint->set_point(at);
        if (PreviewOn())
            ApplyPreviewTransform();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// ---- preview --------------------------------------------------------------------------

int TpeMove::PreviewObjectOf(Velkor::PATH_entity* path, Velkor::PATH_event* motion)
{
    // The motion's data give its end but not its start, so the start is the tool position after
    // the event before it. A motion with no event before it, or whose data cannot be read, gives
    // 0, which DisplayPreview leaves out.
    Velkor::PATH_event* before = PATH_ask_adjacent_event(path, motion, -1);
    if (!before)
        return 0;
    double start[3];
    double axis[3];
    if (!PATH_ask_tool_after_event(path, before, start, axis))
        return 0;
    Velkor::CEVENT_motion_s data{};
    if (!CEVENT_ask_data(PATH_entity_event_to_cevent(path, motion), Velkor::PATH_MOTION_EVENT, &data))
        return 0;
    const int kind = PATH_ask_motion_kind(path, motion);
    auto* pool = static_cast<CMEM_pool_s*>(m_previewObjData);
    void* geometry = nullptr;
    int objectKind = 0;
    if (kind == Velkor::PATH_LINEAR_MOTION) {
        // Geometry and record both come from the preview's pool. They are not freed one by one but
        // go with the pool in DeletePreview.
        auto* line = static_cast<DISP_OBJ_line_s*>(CMEM_private_alloc_in_pool(pool, sizeof(DISP_OBJ_line_s)));
        std::copy(start, start + 3, line->start);
        std::copy(data.endPoint, data.endPoint + 3, line->end);
        geometry = line;
        objectKind = DISP_OBJ_LINE;
    } else if (kind == Velkor::PATH_CIRCULAR_MOTION || kind == Velkor::PATH_CIRCULAR_MOTION_2) {
        double toStart[3];
        double toEnd[3];
        for (int i = 0; i < 3; ++i) {
            toStart[i] = start[i] - data.center[i];
            toEnd[i] = data.endPoint[i] - data.center[i];
        }
        // Both directions must have unit length for ClampedAngle, and one of them becomes the
        // arc's X axis.
        MoveUnitize(toStart);
        MoveUnitize(toEnd);
        auto* arc = static_cast<DISP_OBJ_arc_s*>(CMEM_private_alloc_in_pool(pool, sizeof(DISP_OBJ_arc_s)));
        std::memset(arc, 0, sizeof(DISP_OBJ_arc_s));
        // acos gives at most a half turn.
        arc->endAngle = ClampedAngle(toStart, toEnd);
        // The X axis points to the end for one circular kind and to the start for the other.
        // Around the origin, from (1, 0, 0) to (0, 1, 0), the end angle is pi/2 in both cases, but
        // the X axis is (0, 1, 0) for the first and (1, 0, 0) for the second.
        std::copy(kind == Velkor::PATH_CIRCULAR_MOTION ? toEnd : toStart,
                  (kind == Velkor::PATH_CIRCULAR_MOTION ? toEnd : toStart) + 3, arc->xAxis);
        std::copy(data.arcAxis, data.arcAxis + 3, arc->zAxis);
        MoveUnitize(arc->zAxis);
        MoveCross(arc->zAxis, arc->xAxis, arc->yAxis);
        // The centre is stored in the arc's own axes, not in absolute coordinates, so all three
        // axes must be ready by now. With X axis (0, 1, 0) and Z axis (0, 0, 1), the Y axis is
        // (-1, 0, 0) and a centre at (5, 2, 0) becomes (2, -5, 0).
        arc->center[0] = MoveDot(data.center, arc->xAxis);
        arc->center[1] = MoveDot(data.center, arc->yAxis);
        arc->center[2] = MoveDot(data.center, arc->zAxis);
        arc->radius = data.radius;
        geometry = arc;
        objectKind = DISP_OBJ_ARC;
    } else {
        // Motions that are neither linear nor circular have no preview object.
        return 0;
    }
    auto* record = static_cast<unsigned char*>(CMEM_private_alloc_in_pool(pool, DISP_OBJ_RECORD_SIZE));
    std::memset(record, 0, DISP_OBJ_RECORD_SIZE);
    const Velkor::OM::tag_t part = CONTEXT_ask_work_part();
    const int words[7] = {DISP_OBJ_RECORD_MARK, 0, static_cast<int>(part), objectKind, 0, 0, RecordSeventhValue};
    // Ties the positions in the array above to the named word indexes; changing one without the
    // other stops the build.
    static_assert(RecordPartWord == 2 && RecordKindWord == 3 && RecordSeventhWord == 6);
    std::memcpy(record, words, sizeof(words));
    record[RecordSetByte] = 1;
    // What is copied is the address of the geometry, not its contents, so the geometry has to live
    // as long as the record is in use.
    std::memcpy(record + RecordGeometryByte, &geometry, sizeof(geometry));
    return DISP_OBJ_create_object(m_dispObjOwner, part, objectKind, 0, record);
}

void TpeMove::DisplayPreview()
{
    // Objects that already exist are only transformed again; a second set would lose the handles
    // of the first.
    if (m_numPreviewObjs > 0) {
        ApplyPreviewTransform();
        return;
    }
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    if (!builder)
        return;
    // The list has to be freed here, so every way out from this line on, early or not, frees it.
    RING_list_s* motions = builder->GetSelectedMotions();
    const int count = RING_ask_count(motions);
    if (count == 0) {
        RING_free(motions);
        return;
    }
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "TPE Move Preview Pool", __LINE__, __FILE__);
    set_m_previewObjData(pool);
    // The owner is taken only for identifiers that have a place: a preview
    // that cannot be shown holds no display owner.
    auto* ids = static_cast<int*>(CMEM_private_alloc_in_pool(pool, sizeof(int) * static_cast<std::size_t>(count)));
    if (!ids) {
        CMEM_private_delete_pool(pool);
        set_m_previewObjData(nullptr);
        RING_free(motions);
        return;
    }
    set_m_dispObjOwner(DISP_OBJ_allocate_owner_function());
    set_m_previewObjs(ids);
    Velkor::PATH_entity* path = builder->GetToolPath();
    int made = 0;
    // Motions without an object are skipped and the identifiers close up, so made never exceeds
    // count and the order of the motions is kept. ApplyPreviewTransform relies on that order when
    // it compares neighbours.
    for (int i = 0; i < count; ++i)
        if (int object = PreviewObjectOf(path, static_cast<Velkor::PATH_event*>(RING_ask_nth(motions, i))))
            ids[made++] = object;
    // Must be set before the transformation is applied, which returns at once while the number is
    // 0.
    set_m_numPreviewObjs(made);
    ApplyPreviewTransform();
    RING_free(motions);
}

// The matrix is worked out each time from the whole move and the geometry stored with the objects,
// not from the previous matrix, so repeated changes do not add up.
void TpeMove::ApplyPreviewTransform()
{
    auto* ids = static_cast<int*>(m_previewObjs);
    if (!ids || m_numPreviewObjs <= 0)
        return;
    double vector[3];
    AskMoveVector(vector);
    double matrix[16];
    // When the start point moves too, the selection shifts as one rigid piece and a single matrix
    // serves all objects, arcs included.
    if (m_moveStartPoint->ask_value()) {
        TranslationMatrix(vector, matrix);
        for (int i = 0; i < m_numPreviewObjs; ++i)
            DISP_OBJ_set_transformation(ids[i], matrix);
        DSS_update_ws_if_needed();
        return;
    }
    const bool moves = std::sqrt(MoveDot(vector, vector)) > MoveTolerance;
    // Example with the vector (0, 1, 0): a line from (0, 0, 0) to (1, 0, 0) is stretched to end at
    // (1, 1, 0), and the next one, from (1, 0, 0) to (2, 0, 0), is shifted to start there, so the
    // chain stays joined. Arcs keep the identity in this mode.
    for (int i = 0; i < m_numPreviewObjs; ++i) {
        IdentityMatrix(matrix);
        if (DISP_OBJ_ask_type(ids[i]) == DISP_OBJ_LINE) {
            const auto* line = static_cast<const DISP_OBJ_line_s*>(DISP_OBJ_ask_object_attr(ids[i]));
            // Only the object directly before counts, and only if it is a line; after an arc, or
            // as the first object, a line has no predecessor and is treated as the start of a
            // chain.
            const auto* previous = i > 0 && DISP_OBJ_ask_type(ids[i - 1]) == DISP_OBJ_LINE
                                       ? static_cast<const DISP_OBJ_line_s*>(DISP_OBJ_ask_object_attr(ids[i - 1]))
                                       : nullptr;
            double gap[3] = {0.0, 0.0, 0.0};
            if (previous)
                for (int k = 0; k < 3; ++k)
                    gap[k] = line->start[k] - previous->end[k];
            // A line that goes on from the one before moves with it; the first of a chain stretches.
            if (previous && std::sqrt(MoveDot(gap, gap)) <= MoveTolerance)
                TranslationMatrix(vector, matrix);
            else if (moves)
                StretchMatrix(line->start, line->end, vector, matrix);
        }
        DISP_OBJ_set_transformation(ids[i], matrix);
    }
    DSS_update_ws_if_needed();
}

void TpeMove::DeletePreview()
{
    // The objects go first, because their identifiers and geometry lie in the pool deleted next;
    // the owner is released last. Every handle is cleared on the way, so a second call finds
    // nothing left to free.
    if (auto* ids = static_cast<int*>(m_previewObjs); ids && m_numPreviewObjs > 0)
        DISP_OBJ_delete_objects(ids, m_numPreviewObjs, 1);
    set_m_numPreviewObjs(0);
    set_m_previewObjs(nullptr);
    if (m_previewObjData) {
        CMEM_private_delete_pool(static_cast<CMEM_pool_s*>(m_previewObjData));
        set_m_previewObjData(nullptr);
    }
    if (m_dispObjOwner) {
        DISP_OBJ_free_owner(m_dispObjOwner);
        set_m_dispObjOwner(0);
    }
    DSS_update_ws_if_needed();
}

// No move values are passed here, only the builder to which the fields are bound. Without a
// builder there is nothing to apply and the result is 0.
int TpeMove::on_apply()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    return builder ? ApplyEditorOperation(builder, ApplyMoveOperation, "Move", __FILE__, __LINE__) : 0;
}

const char* TpeMove::ask_help_context() { return "UI_CAM_EDITPATHMOVE"; }

} // namespace Velkor::CamUI
