/*
 * Runs a point field that draws an operation's tool at its point. InitCreate stores the start
 * values and ends in CreateToolDisplay, which allocates the matrices, the origin and the display
 * record and builds the cutter; ShowTool and HideTool then follow the focus. point_dialog runs the
 * host's point constructor through ConstructPoint, and cursor moves reach TrackCursor, through the
 * motion callback or gesture, to place the shown tool anew. These steps share the cutter and the
 * allocated blocks, which the field owns until implement_destroy gives them back.
 */
#include "framework/CamUI_PointVisual.hxx"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "blocks/PointConstruct.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/Uifw.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "framework/SchemaSupport.hxx"
#include "kernos/Memory.hxx"
#include "machina/ToolDisplay.hxx"
#include "machina/Turning.hxx"
#include "numera/Matrix.hxx"
#include "numera/Vector.hxx"
#include "tools/CamUI_ToolParameters.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* BlockName = "Point Visual";
constexpr const char* DefaultCue = "Select Point";
constexpr int FollowUpdateOption = 2;
constexpr int CursorMovedGesture = 12;
constexpr int ValueChangedReason = 2;
constexpr int ChosenWithOk = -2;
constexpr int PartPointState = 3;
constexpr int ExtractMode = 2;
constexpr int HolderListParam = 1060;
constexpr int UsedHolderParam = 1061;
constexpr int MissingHolderMessage = 47;
constexpr double DirectionTolerance = 1e-10;
constexpr double WindowMargin = 1e-10;

// The constructor's filter: an occurrence under the shown tool's occurrence, or
// that occurrence itself, is part of the tool and may not be picked.
int OccurrenceFilter(Velkor::OM::tag_t candidate, void* data)
{
    // The data pointer carries the tag's value itself, not an address, as ConstructPoint packs it;
    // nothing has to outlive the call.
    const auto toolOccurrence = static_cast<Velkor::OM::tag_t>(reinterpret_cast<std::uintptr_t>(data));
    if (!OCC_is_occurrence(candidate))
        return 1;
    // The walk starts at the candidate, so the tool's own occurrence is refused as well as what
    // lies below it at any depth.
    for (Velkor::OM::tag_t occurrence = candidate; occurrence; occurrence = OCC_ask_part_occurrence(occurrence))
        if (occurrence == toolOccurrence)
            return 0;
    return 1;
}

// The client data is the field that ConstructPoint stored in the options; without it the move is
// reported as not handled.
bool TrackCursorCallback(const double screen[2], void* clientData)
{
    return clientData && static_cast<PointVisual*>(clientData)->TrackCursor(screen);
}

// Made once, as the host's transforms are costly, and updated for each move.
struct CursorTransform {
    dssSpace_xform_s transform{};
    bool made = false;
};
// Shared by the whole process, not held per field, so TrackCursor must set the view again before
// each use after the first.
ProcessWide<CursorTransform> cursorTransform{CursorTransform{}};

} // namespace

PointVisual* PointVisualFactory::Create(Velkor::PARAM* owner, int lockMask, Velkor::OM::tag_t point,
                                        const double* origin, const char* cue, UI_POINT_options_s* options)
{
    auto* object =
        static_cast<PointVisual*>(Velkor::OM::ObjectFactory::CreateObject(PointVisualClassId, 1, nullptr));
    if (!object)
        return nullptr;
    RunCreationBody(object, [&] { object->InitCreate(owner, lockMask, point, origin, cue, options); });
    return object;
}

// The owner, tool flag and origin must be stored before the last call, because CreateToolDisplay
// reads all three. Without an operation that has a tool, the field works as a plain point block.
void PointVisual::InitCreate(Velkor::PARAM* owner, int lockMask, Velkor::OM::tag_t point, const double* origin,
                             const char* cue, UI_POINT_options_s* options)
{
    if (owner) {
        set_m_paramObject(owner);
        if (IsA(owner, Velkor::OPRClassId) && OPR_ask_tool(static_cast<Velkor::OPR*>(owner)))
            set_m_hasTool(true);
    }
    if (origin) {
        set_m_origin({origin[0], origin[1], origin[2]});
        set_m_hasOrigin(true);
    }
    set_m_lockMask(lockMask);
    set_m_oldPoint(point);
    if (options) {
        // The caller keeps ownership of options it passes in; implement_destroy frees the record
        // only while the owner flag is set.
        set_m_pointOptionsIsOwner(false);
    } else {
        // The field holds its own options from the start: its destroy frees
        // them also when the host raises before they are filled.
        options = static_cast<UI_POINT_options_s*>(SM_alloc(sizeof(UI_POINT_options_s)));
        SetPointOptions(options);
        UI_POINT_init_options(options);
        options->allocated = 1;
        options->mode = 0;
    }
    options->inferPoint = 1;
    options->showTriad = 1;
    const char* text = cue ? cue : DefaultCue;
    set_m_cueLine(text);
    set_cue(text);
    CopyFittedText(options->cue, text);
    SetPointOptions(options);
    UICOMP_point::InitCreate(this, BlockName, point, FollowUpdateOption, false);
    CreateToolDisplay();
}

UI_POINT_options_s* PointVisual::GetPointOptions() { return m_pointOptions; }
void PointVisual::SetPointOptions(UI_POINT_options_s* options) { set_m_pointOptions(options); }
UI_CUTTER_s* PointVisual::GetUiCutter() { return m_uiCutter; }
void PointVisual::SetUiCutter(UI_CUTTER_s* cutter) { set_m_uiCutter(cutter); }
double* PointVisual::GetScsMatrix() { return m_scsMatrix; }
void PointVisual::SetScsMatrix(double* matrix) { set_m_scsMatrix(matrix); }
double* PointVisual::GetScsOrigin() { return m_scsOrigin; }
void PointVisual::SetScsOrigin(double* origin) { set_m_scsOrigin(origin); }
double* PointVisual::GetDisplayMatrix() { return m_displayMatrix; }
void PointVisual::SetDisplayMatrix(double* matrix) { set_m_displayMatrix(matrix); }
UI_CUTTER_display_s* PointVisual::GetDisplayParam() { return m_displayParam; }
void PointVisual::SetDisplayParam(UI_CUTTER_display_s* record) { set_m_displayParam(record); }

Velkor::OPR* PointVisual::Operation() const
{
    return IsA(m_paramObject, Velkor::OPRClassId) ? static_cast<Velkor::OPR*>(m_paramObject) : nullptr;
}

bool PointVisual::IsToolMounted(Velkor::CUTTER* tool)
{
    return SIM_KIM_find_mounted_k_comp_of_vq_tool(NCMCT_ask_initial_kim_of_setup(), tool) != 0;
}

// Returns null when no cutter could be made, and then no pool is left behind. Otherwise the pool
// lives as long as the cutter, and DeleteToolDisplay finds it again through the cutter.
UI_CUTTER_s* PointVisual::CreateUiCutter(Velkor::OPR* operation, const double* spindle, double* displayMatrix)
{
    // One pool per display object; it goes with the object (or at once when
    // none is made, or a host call raises before it is).
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "UI Cutter in Point Visual", __LINE__, __FILE__);
    UI_CUTTER_s* cutter = nullptr;
    DiscardIfRaised([&] { cutter = MakeUiCutter(pool, operation, spindle, displayMatrix); },
                    [pool] { CMEM_private_delete_pool(pool); });
    if (!cutter)
        CMEM_private_delete_pool(pool);
    return cutter;
}

// Fills displayMatrix as well as returning the cutter. With no tool or no holder the matrix keeps
// what the caller put there, which is why CreateToolDisplay sets it to identity first.
UI_CUTTER_s* PointVisual::MakeUiCutter(CMEM_pool_s* pool, Velkor::OPR* operation, const double* spindle,
                                       double* displayMatrix)
{
    Velkor::CUTTER* tool = operation ? OPR_ask_tool(operation) : nullptr;
    UI_CUTTER_s* cutter = nullptr;
    if (tool) {
        CUTTER_turn_eval_toolTracking(tool, operation);
        bool carried = true;
        // A turning tool in a turning operation needs a holder as display carrier. The holder
        // recorded in the operation comes first; failing that, the first one in the tool's list is
        // taken and written to the operation, so building a display can change the operation's
        // parameters.
        if (IsOneOf(CUTTER_ask_type(tool), ToolParameters::TurningToolTypes) &&
            IsA(operation, Velkor::TOPRClassId)) {
            Velkor::OM::tag_t holder = PARAM_ask_tag_vla_nth(operation, UsedHolderParam, 0);
            Velkor::OM::Object* carrier = holder ? OM_ask_object_of_tag(holder) : nullptr;
            if (!carrier) {
                holder = PARAM_ask_tag_vla_nth(tool, HolderListParam, 0);
                carrier = holder ? OM_ask_object_of_tag(holder) : nullptr;
                if (carrier)
                    PARAM_set_tag_list(operation, UsedHolderParam, 1, &holder);
            }
            if (carrier)
                tool->SetDisplayCarrier(carrier);
            else
                carried = false;
        }
        if (carried) {
            CUTTER_ask_tool_transformation(tool, operation, displayMatrix);
            // The transformation is transposed in place before the spindle matrix is applied;
            // swapping these two steps would give another orientation.
            MTX3_transpose(displayMatrix, displayMatrix);
            MTX3_multiply(spindle, displayMatrix, displayMatrix);
            cutter = UI_CUTTER_create(pool, tool);
        } else {
            CUTTER_turn_error_message(MissingHolderMessage);
        }
    }
    return cutter;
}

// Sets the placement and the common fields but not showSolid, showTracking or componentRemoved,
// which are left to the caller. It also clears the part load and tracking offset, so a caller that
// needs them must fill them afterwards.
void PointVisual::FillDisplayRecord(UI_CUTTER_display_s* record, const double position[3])
{
    double placement[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            placement[row * 4 + column] = m_displayMatrix ? m_displayMatrix[row * 3 + column] : placement[row * 4 + column];
        placement[row * 4 + 3] = position[row];
    }
    std::memcpy(record->placement, placement, sizeof(placement));
    Velkor::OPR* operation = Operation();
    const int kind = operation ? OPR_ask_kind(operation) : 0;
    record->withoutHolder = (kind == 2 || kind == 5) ? 0 : 1;
    record->operation = operation;
    record->partLoad = 0;
    record->mode = 3;
    for (double& offset : record->trackingOffset)
        offset = 0.0;
}

// Changes only the first two coordinates, and only for a tool of offset kind 1. It adds to what is
// there, so it must run once for each position.
void PointVisual::AddToolOffsets(double position[3])
{
    Velkor::OPR* operation = Operation();
    Velkor::CUTTER* tool = operation ? OPR_ask_tool(operation) : nullptr;
    if (!tool || tool->AskOffsetKind() != 1)
        return;
    double offsets[2];
    tool->AskOffsets(offsets);
    position[0] += offsets[0];
    position[1] += offsets[1];
}

// Does nothing without a tool and an operation, and then an earlier display stays as it is.
// Otherwise the old cutter and blocks go first, and the new record gets its position, part load
// and offsets in that order.
void PointVisual::CreateToolDisplay()
{
    Velkor::OPR* operation = Operation();
    if (!m_hasTool || !operation)
        return;
    // A rebuild replaces what an earlier build allocated.
    DeleteToolDisplay();
    FreeToolDisplayMemory();
    // Each block is the field's as soon as it is made: its destroy frees
    // them also when a host call below raises.
    auto* displayMatrix = static_cast<double*>(SM_alloc(9 * sizeof(double)));
    SetDisplayMatrix(displayMatrix);
    auto* spindle = static_cast<double*>(SM_alloc(9 * sizeof(double)));
    SetScsMatrix(spindle);
    auto* spindleOrigin = static_cast<double*>(SM_alloc(3 * sizeof(double)));
    SetScsOrigin(spindleOrigin);
    auto* record = static_cast<UI_CUTTER_display_s*>(SM_alloc(sizeof(UI_CUTTER_display_s)));
    SetDisplayParam(record);
    MTX3_identity(displayMatrix);
    TURN_ask_spindleCS_matrix(operation, spindle);
    TURN_ask_spindleCS_origin(operation, spindleOrigin);
    double start[3];
    // The tool starts at the spindle origin, or at m_origin turned from spindle axes into absolute
    // ones and added to it.
    VEC3_copy(spindleOrigin, start);
    if (m_hasOrigin) {
        double turned[3];
        MTX3_vec_multiply_t(m_origin, spindle, turned);
        VEC3_add(spindleOrigin, turned, start);
    }
    // This must come before FillDisplayRecord, since it writes the display matrix that the
    // record's placement is copied from.
    SetUiCutter(CreateUiCutter(operation, spindle, displayMatrix));
    FillDisplayRecord(record, start);
    record->showSolid = 1;
    // HideTool removes a component only while this is 0, so a new record starts with nothing to
    // remove.
    record->componentRemoved = 1;
    record->showTracking = 1;
    if (Velkor::CUTTER* tool = OPR_ask_tool(operation)) {
        record->partLoad = CUTTER_Assm_PartLoad(tool);
        // The offset of the tracking point is worked out in the tool's axes and turned by the tool
        // transformation before it is stored.
        if (record->partLoad != 0) {
            double delta[3];
            double transformation[9];
            CUTTER__turn_compute_current_tracking_points_delta(tool, operation, delta);
            CUTTER_ask_tool_transformation(tool, operation, transformation);
            MTX3_vec_multiply_t(delta, transformation, record->trackingOffset);
        }
        double position[3] = {record->placement[3], record->placement[7], record->placement[11]};
        AddToolOffsets(position);
        record->placement[3] = position[0];
        record->placement[7] = position[1];
    }
    // Taken from start, without the tool offsets, because TrackCursor adds those itself after
    // applying the locks; otherwise they would count twice. With a rotation as spindle matrix, an
    // origin of (10, 0, 5) comes back as (10, 0, 5) up to rounding, and a field without an origin
    // gets zeros.
    double relative[3];
    VEC3_sub(start, spindleOrigin, relative);
    MTX3_vec_multiply(relative, spindle, relative);
    set_m_initialPosition({relative[0], relative[1], relative[2]});
}

// Deletes the display even when CreateToolDisplay then returns early, so unlike RebuildToolDisplay
// it cannot leave an old tool in place.
void PointVisual::UpdateDisplay()
{
    DeleteToolDisplay();
    RebuildToolDisplay();
}

void PointVisual::RebuildToolDisplay()
{
    CreateToolDisplay();
    if (m_hasFocus)
        ShowTool();
}

// Placed before shown, so that the tool appears at the record's position. Without a cutter or
// record there is nothing to draw and the call returns.
void PointVisual::ShowTool()
{
    if (!m_uiCutter || !m_displayParam)
        return;
    UI_CUTTER_place(m_uiCutter, m_displayParam);
    UI_CUTTER_show(m_uiCutter, m_displayParam);
}

// Undisplays the cutter but keeps it and its record, so ShowTool can bring it back without a
// rebuild.
void PointVisual::HideTool()
{
    UI_CUTTER_model_s* model = UI_CUTTER_ask_model(m_uiCutter);
    if (!model)
        return;
    UI_CUTTER_undisplay(m_uiCutter);
    // The component is taken out of the assembly once: its tag and the tool's model instance are
    // cleared and the flag is set, so a second call finds nothing to remove.
    if (model->component != 0 && m_displayParam && m_displayParam->componentRemoved == 0) {
        ASSY_remove_component(model->component);
        model->component = 0;
        CUTTER_solid_set_model_instance(m_uiCutter->tool, 0);
        m_displayParam->componentRemoved = 1;
    }
}

// Hidden first, so that no component of a deleted display stays in the assembly.
// The tool itself stays loaded: a rebuilt display shows it again.
void PointVisual::DeleteToolDisplay()
{
    if (!m_uiCutter)
        return;
    HideTool();
    UI_CUTTER_s* cutter = m_uiCutter;
    // The pool is read before the cutter is deleted, since the cutter must not be touched after
    // that.
    CMEM_pool_s* pool = cutter->pool;
    UI_CUTTER_delete(cutter);
    CMEM_private_delete_pool(pool);
    SetUiCutter(nullptr);
}

void PointVisual::FreeToolDisplayMemory()
{
    SM_free(m_scsMatrix);
    SM_free(m_scsOrigin);
    SM_free(m_displayMatrix);
    SM_free(m_displayParam);
    // Cleared pointers tell ShowTool and TrackCursor that there is no display to work on.
    SetScsMatrix(nullptr);
    SetScsOrigin(nullptr);
    SetDisplayMatrix(nullptr);
    SetDisplayParam(nullptr);
}

void PointVisual::implement_focus_notify(Velkor::OM::Object*, bool gained)
{
    // Stored before the tool is shown or hidden; RebuildToolDisplay, reactivate and set_point_tag
    // rely on it later.
    m_hasFocus = gained;
    if (gained)
        ShowTool();
    else
        HideTool();
}

void PointVisual::reactivate()
{
    UICOMP_point::reactivate();
    if (m_hasFocus)
        ShowTool();
}

void PointVisual::deactivate()
{
    UICOMP_point::deactivate();
    // ConstructPoint clears this flag while the point constructor runs, so that a deactivation
    // during that time leaves the tool on screen.
    if (m_undisplayCutterOnDeactivate)
        HideTool();
}

// Returns 0 without options, the constructor's point as it is, or an extracted copy of it. Callers
// compare the result with the current point to see whether anything changed.
Velkor::OM::tag_t PointVisual::ConstructPoint()
{
    UI_POINT_options_s* options = m_pointOptions;
    if (!options)
        return 0;
    if (m_hasTool) {
        options->motion = &TrackCursorCallback;
        options->motionData = this;
    }
    if (m_uiCutter) {
        // The pick filter needs the model's occurrence, so a tool that has no model yet is shown
        // first.
        if (!UI_CUTTER_ask_model(m_uiCutter) && m_displayParam)
            ShowTool();
        if (UI_CUTTER_model_s* model = UI_CUTTER_ask_model(m_uiCutter)) {
            options->filter = &OccurrenceFilter;
            options->filterData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(model->occurrence));
        }
    }
    // The constructor starts from the current point, else from the given origin, else from zero.
    const Velkor::OM::tag_t current = ask_point_tag();
    if (current)
        ask_point(options->initialPoint);
    else if (m_hasOrigin)
        VEC3_copy(m_origin, options->initialPoint);
    else
        options->initialPoint[0] = options->initialPoint[1] = options->initialPoint[2] = 0.0;
    int response = 0;
    set_m_undisplayCutterOnDeactivate(false);
    const Velkor::OM::tag_t point = UI_POINT_construct(true, options, &response);
    set_m_undisplayCutterOnDeactivate(true);
    // A plain point of the part is copied, so that the field does not hold the user's own point.
    if (point && point != current && response == ChosenWithOk && RM_ask_entity_state(point) == PartPointState &&
        !SO_is_so(point))
        return POINT_create_extract(point, ExtractMode, point, 0);
    return point;
}

// Takes the cursor from screen to view, absolute and spindle coordinates, applies the locked
// coordinates there, and goes back to absolute for the placement. Returns false when there is no
// spindle system or no model with a component to move.
bool PointVisual::TrackCursor(const double screen[2])
{
    UIPOS_view_s* view = UIPOS_ask_view(screen);
    // The transform is made on the first move and afterwards only pointed at the view under the
    // cursor.
    if (!cursorTransform->made) {
        dssSpace_make_xform(view, DSS_DVC_is_cgpv2() ? 6 : 230, 4, &cursorTransform->transform);
        cursorTransform->made = true;
    } else {
        cursorTransform->transform.view = view;
        dssSpace_update_xform(&cursorTransform->transform);
    }
    double viewPoint[3];
    dssSpace_xform(&cursorTransform->transform, screen, viewPoint);
    double viewMatrix[9];
    DSS_VIEW_ask_3x3(DSS_VIEW_ask_active_vseq(view), viewMatrix);
    double absolute[3];
    MTX3_vec_multiply_t(viewPoint, viewMatrix, absolute);
    if (!m_scsMatrix || !m_scsOrigin)
        return false;
    double inScs[3];
    double viewNormal[3];
    VEC3_sub(absolute, m_scsOrigin, inScs);
    MTX3_vec_multiply(inScs, m_scsMatrix, inScs);
    // The third row of the view matrix is the viewing direction; in spindle axes it is the line
    // along which a cursor point may slide without moving on the screen.
    MTX3_vec_multiply(&viewMatrix[6], m_scsMatrix, viewNormal);
    static constexpr int bits[3] = {4, 2, 1};
    static constexpr int coordinates[3] = {2, 1, 0};
    bool solved = false;
    // Locks are tried from the third coordinate to the first, and only the first lock met may
    // slide the point along the view; later ones just overwrite their coordinate. With mask 4, a
    // locked value of 5, a point (1, 2, 9) and a direction (0, 0.6, 0.8), along is (5 - 9) / 0.8 =
    // -5 and the point becomes (1, -1, 5).
    for (int i = 0; i < 3; ++i) {
        if (!(m_lockMask & bits[i]))
            continue;
        const int axis = coordinates[i];
        // With the direction nearly parallel to the locked plane the division would blow up, so
        // the coordinate is then only overwritten.
        if (!solved && std::fabs(viewNormal[axis]) > DirectionTolerance) {
            const double along = (m_initialPosition[axis] - inScs[axis]) / viewNormal[axis];
            for (int j = 0; j < 3; ++j)
                inScs[j] += along * viewNormal[j];
        }
        inScs[axis] = m_initialPosition[axis];
        solved = true;
    }
    double position[3];
    MTX3_vec_multiply_t(inScs, m_scsMatrix, position);
    VEC3_add(m_scsOrigin, position, position);
    AddToolOffsets(position);
    // A record of its own: the shown tool's part load and tracking offset stay with the shown one.
    UI_CUTTER_display_s record{};
    FillDisplayRecord(&record, position);
    record.showSolid = 1;
    record.showTracking = 1;
    UI_CUTTER_model_s* model = UI_CUTTER_ask_model(m_uiCutter);
    return model && model->component != 0 && UI_CUTTER_place(m_uiCutter, &record);
}

// Follows the cursor for a field with a tool, then passes every gesture on to the base class.
void PointVisual::gesture(int code)
{
    if (m_hasTool && code == CursorMovedGesture) {
        SEL_selection_s* selection = SEL_ask_active_selection();
        double screen[2];
        if (SEL_is_dragging(selection))
            SEL_ask_drag_position(selection, screen);
        else
            SEL_ask_current_position(selection, screen);
        double window[4];
        DSS_DVC_ask_device_coordinates(window);
        // Positions on or outside the window's border are skipped: in a window from 0 to 800, both
        // 0 and 800 are out.
        if (screen[0] > window[0] + WindowMargin && screen[0] < window[2] - WindowMargin &&
            screen[1] > window[1] + WindowMargin && screen[1] < window[3] - WindowMargin)
            TrackCursor(screen);
    }
    UICOMP_point::gesture(code);
}

// Keeps the user from picking the shown tool in the field's own selection, as OccurrenceFilter
// does inside the point constructor. The comparison comes before the occurrence test, so the
// entity that ends the walk is compared too.
bool PointVisual::filter(Velkor::OM::tag_t candidate)
{
    if (m_hasTool) {
        if (UI_CUTTER_model_s* model = UI_CUTTER_ask_model(m_uiCutter)) {
            for (Velkor::OM::tag_t entity = candidate; entity; entity = OCC_ask_part_occurrence(entity)) {
                if (entity == model->occurrence)
                    return false;
                if (!OCC_is_occurrence(entity))
                    break;
            }
        }
    }
    return UICOMP_point::filter(candidate);
}

void PointVisual::point_dialog()
{
    Velkor::UIFW* uifw = UIFW_ask_uifw();
    Velkor::UIFW_framework* framework = ask_framework();
    Velkor::UICOMP* previous = framework ? framework->GetCurrentComponent() : nullptr;
    uifw->SetFocus(this);
    const Velkor::OM::tag_t oldPoint = ask_point_tag();
    const bool hadFocus = m_hasFocus;
    // Two point fields must not both show their tools. When the focus notice has not reached this
    // field yet, the swap is made by hand.
    if (previous && previous != this && IsA(previous, PointVisualClassId) && !hadFocus) {
        static_cast<PointVisual*>(previous)->HideTool();
        ShowTool();
    }
    SEL__set_associative_interpart_sensitivity(false);
    SEL__set_associative_interpart_toggle(false);
    // The block is registered only while the constructor runs and cleared right after it.
    UIFW_set_point_construct_block(this);
    const Velkor::OM::tag_t point = ConstructPoint();
    UIFW_set_point_construct_block(nullptr);
    set_interpart_selection(ask_interpart_selection());
    if (point && point != oldPoint) {
        // The point is stored before the notification, so listeners that ask the field read the
        // new one.
        set_point_tag(point);
        Velkor::UIFW_events::Notify(this, ValueChangedReason);
        // After a new point the focus stays here if the field already had it, else it returns to
        // the component that had it before. With no new point the focus stays on this field.
        if (hadFocus)
            GetOptions()->SetFocusBlock(this);
        else
            uifw->SetFocus(previous);
        return;
    }
    uifw->SetFocus(this);
}

void PointVisual::set_point_tag(Velkor::OM::tag_t point)
{
    // Read before the base class stores the new point, since the handle is notified only when the
    // field goes from no point to one.
    const bool hadPoint = ask_point_tag() != 0;
    UICOMP_point::set_point_tag(point);
    if (!hadPoint && point && m_hasFocus && has_handle() && !handle_suppressed())
        notify_handle(true);
}

void PointVisual::on_hijack()
{
    UICOMP_point::on_hijack();
    // Set after the base class has run, so that the default label is the one that remains.
    set_label(ask_default_label());
}

void PointVisual::implement_destroy()
{
    HideTool();
    // A tool the machine does not carry is released with the field.
    if (m_uiCutter && !IsToolMounted(m_uiCutter->tool))
        m_uiCutter->tool->Release();
    DeleteToolDisplay();
    FreeToolDisplayMemory();
    if (m_pointOptionsIsOwner && m_pointOptions) {
        SM_free(m_pointOptions);
        SetPointOptions(nullptr);
    }
    // With the flag off, a late gesture, filter or rebuild call skips its tool work.
    set_m_hasTool(false);
}

} // namespace Velkor::CamUI
