#include "pathedit/CamUI_TrimToolPath.hxx"

#include <cmath>
#include <exception>

#include "blocks/Directions.hxx"
#include "blocks/Lines.hxx"
#include "blocks/Plane.hxx"
#include "blocks/Selection.hxx"
#include "forma/Commands.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "navis/GeometryUi.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "pathedit/CamUI_EditorApply.hxx"
#include "pathedit/CamUI_TpeGougeCheck.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* TrimEditorInterface = "CAM.ToolPathEditorBuilder";
constexpr int TrimTypeOperation = 45;
constexpr int PermanentBoundaryOperation = 47;
constexpr int TrimPlaneOperation = 51;
constexpr int TrimLineOperation = 53;
constexpr int TrimAxisOperation = 55;
constexpr int UseOperationClearanceOperation = 59;
constexpr int ClearancePlaneOperation = 61;
constexpr int TrimOperation = 62;
// Unjournalled "IPlane" (plane tag, out method): the method the plane was made by.
constexpr int TrimPlaneMethodQuery = 2;
constexpr const char* TrimPointInterface = "PointCollection";
constexpr int TrimNewPointOperation = 1;
constexpr const char* TrimAxesInterface = "AxisCollection";
constexpr int TrimNewAxisOperation = 1;
constexpr int TrimAxisKind = 2;
constexpr const char* TrimAxisInterface = "Axis";
constexpr int TrimRedirectAxisOperation = 9;
constexpr const char* LineDialogClass = "Velkor::ModlCurveUI::AssociativeLine";
constexpr int TrimDialogOk = -2;
constexpr int TrimDialogBack = -3;
// The host's boundary type of trim boundaries, and the kind of a boundary list.
constexpr int TrimBoundaryType = 14;
constexpr int TrimBoundaryListKind = 4;
constexpr int TrimBoundaryDisplayMode = 2;
// A line shorter than this has no direction.
constexpr double TrimLineTolerance = 1e-10;

const char* const TrimTypeChoices[] = {"Plane", "Line in View", "Boundary", "Permanent Boundary"};
const char* const TrimSideChoices[] = {"Outside", "Inside"};
const char* const TrimTransferChoices[] = {"Clearance Plane", "Direct"};
const char* const TrimClearanceChoices[] = {"Specify", "Use Operation"};

double TrimDot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void TrimCross(const double a[3], const double b[3], double out[3])
{
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int i = 0; i < 3; ++i)
        out[i] = c[i];
}

int CallTrimEditor(Velkor::CamBuilder::ToolPathEditorBuilder* builder, int operation, JAM::Argument value)
{
    return Journalled(TrimEditorInterface)->Call(operation, {OM_ask_object_tag(builder), value});
}

// The normal of the work view: the third row of its matrix.
void WorkViewNormal(double normal[3])
{
    double matrix[9];
    VIEW_ask_matrix(DSS_VIEW_ask_work_view(), matrix);
    for (int i = 0; i < 3; ++i)
        normal[i] = matrix[6 + i];
}

// The plane block of `data`'s plane, made as the plane was made.
Velkor::UICOMP_plane* CreateTrimPlaneBlock(Velkor::PlaneUI::InitData* data, Velkor::OM::tag_t plane)
{
    data->SetPlane(plane);
    int method = 1;
    if (plane != 0)
        // A plane the host cannot describe opens with the default method.
        static_cast<void>(
            JAM::ClassInitializer::GetUnjournalledInterface("IPlane")->Call(TrimPlaneMethodQuery, {plane, &method}));
    Velkor::UICOMP_plane* block = Velkor::UICOMP_planeFactory::Create("Specify Plane", data, method, 2);
    block->SetStepStatus(1);
    if (MACH__checking_level > 0 && RDEBUG_ask_flag("SO", 1) == 1)
        ERROR_lprintf("SO plane tag of UICOMP_plane (CamUI_TrimToolPath) is %d\n",
                      static_cast<int>(block->GetPlaneTag()));
    return block;
}

} // namespace

void TrimToolPath::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(data);
    SetBuilder(builder);
    set_title("Trim Tool Paths");
    set_cue(nat110("Specify a plane"));
    CreateWidgets(builder);
    set_delete_builder_on_destroy(false);
    if (!builder)
        return;
    // Shown before bound: opening writes nothing into the builder.
    m_trimType->set_value(builder->GetTrimType());
    m_keep->set_value(builder->GetTrimSide());
    m_connMethod->set_value(builder->GetTrimConnectionMethod());
    m_clearance->set_value(builder->GetTrimClearanceMethod());
    m_keep->set_parent_builder(builder, "TrimSide");
    m_connMethod->set_parent_builder(builder, "TrimConnectionMethod");
    m_clearance->set_parent_builder(builder, "TrimClearanceMethod");
    builder->PrepareToolPathEdit();
    if (builder->HasOperationClearancePlane())
        CallTrimEditor(builder, UseOperationClearanceOperation, 1);
}

void TrimToolPath::CreateWidgets(Velkor::CamBuilder::ToolPathEditorBuilder* builder)
{
    set_m_trimType(Velkor::UICOMP_enumFactory::Create("Geometry", 4, TrimTypeChoices));
    set_m_permBnd(Velkor::UICOMP_selectionFactory::Create(false, "mill_bnd", "Select a boundary"));
    m_permBnd->set_title("Select Boundary");
    m_permBnd->set_label("Select Boundary");
    const int boundaryTypes[] = {TrimBoundaryType};
    SEL_enable_rm_types(m_permBnd->ask_filter(), 1, boundaryTypes);
    m_permBnd->set_scope(3);
    set_m_tempBndLabel(Velkor::UICOMP_labelFactory::Create("Specify Trim Boundary", nullptr));
    set_m_tempBnd(Velkor::UICOMP_buttonFactory::ActionIcon("Specify Trim Boundary", "boundary_trim"));
    set_m_tempBndDisp(Velkor::UICOMP_buttonFactory::ActionIcon("Display Trim Boundary", "flashlight"));
    // One row: the label, then the two buttons at the right.
    Velkor::UIFW_dialog_layout& label = m_tempBndLabel->ask_dialog_layout();
    label.set_top_attachment_offset(nullptr, 8);
    label.set_left_attachment(nullptr);
    label.set_right_attachment(m_tempBnd);
    Velkor::UIFW_dialog_layout& specify = m_tempBnd->ask_dialog_layout();
    specify.set_top_attachment(nullptr);
    specify.set_right_attachment(m_tempBndDisp);
    Velkor::UIFW_dialog_layout& display = m_tempBndDisp->ask_dialog_layout();
    display.set_top_attachment(nullptr);
    display.set_right_attachment(nullptr);
    Velkor::UICOMP* row[] = {m_tempBndLabel, m_tempBnd, m_tempBndDisp};
    set_m_tempBndGroup(Velkor::UICOMP_groupFactory::Create("", 3, row));
    set_m_keep(Velkor::UICOMP_enumFactory::Create("Trim Side", 2, TrimSideChoices));
    set_m_trimPlaneInitData(Velkor::PlaneUI::InitDataFactory::Create(0));
    set_m_trimPlane(CreateTrimPlaneBlock(m_trimPlaneInitData, builder ? builder->GetTrimPlane() : 0));
    set_m_line(Velkor::UICOMP_buttonFactory::ActionIcon("Specify Line", "line_point_point"));
    set_m_rvsDir(Velkor::UICOMP_directionFactory::Create("Reverse Direction", false));
    m_rvsDir->set_title("Reverse Direction");
    Velkor::UICOMP* geometry[] = {m_trimType, m_permBnd, m_keep, m_tempBndGroup, m_trimPlane, m_line, m_rvsDir};
    set_m_dataGroup(Velkor::UICOMP_groupFactory::Create("Trim Geometry", 7, geometry));
    set_m_connMethod(Velkor::UICOMP_enumFactory::Create("Transfer Type", 2, TrimTransferChoices));
    set_m_clearance(Velkor::UICOMP_enumFactory::Create("Clearance Plane", 2, TrimClearanceChoices));
    set_m_clrPlaneInitData(Velkor::PlaneUI::InitDataFactory::Create(0));
    set_m_clrPlane(CreateTrimPlaneBlock(m_clrPlaneInitData, builder ? builder->GetClearancePlane() : 0));
    set_m_oprPlaneDisp(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    m_oprPlaneDisp->SetTooltipText("Display Clearance Plane");
    Velkor::UICOMP* transfer[] = {m_connMethod, m_clearance, m_clrPlane, m_oprPlaneDisp};
    set_m_connGroup(Velkor::UICOMP_groupFactory::Create("Transfer/Rapid", 4, transfer));
}

Velkor::CamBuilder::ToolPathEditorBuilder* TrimToolPath::EditorBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(GetBuilder());
}

void TrimToolPath::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    SetVisibilities();
}

void TrimToolPath::SetVisibilities()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    const int type = m_trimType->ask_value();
    const bool planar = type == Plane || type == LineInView;
    m_rvsDir->set_visibility(planar);
    m_trimPlane->set_visibility(type == Plane);
    m_line->set_visibility(type == LineInView);
    m_permBnd->set_visibility(type == PermanentBoundary);
    m_keep->set_visibility(type == PermanentBoundary);
    m_tempBndGroup->set_visibility(type == Boundary);
    if (type == Plane)
        set_cue(nat110("Specify a plane"));
    else if (type == LineInView)
        set_cue(nat110("Specify a trim line"));
    else if (type == Boundary)
        m_tempBndDisp->set_sensitivity(builder && builder->GetTempBnd());
    const bool viaPlane = m_connMethod->ask_value() == ClearancePlane;
    const bool specify = m_clearance->ask_value() == Specify;
    m_clearance->set_visibility(viaPlane && builder && builder->HasOperationClearancePlane());
    m_clrPlane->set_visibility(viaPlane && specify);
    m_oprPlaneDisp->set_visibility(viaPlane && !specify);
}

void TrimToolPath::ShowTrimLine(bool shown)
{
    const Velkor::OM::tag_t line = EditorBuilder()->GetTrimLine();
    if (line) {
        if (shown) {
            DISP_unblank_object(line);
            DISP_highlight_object(line, true);
        } else {
            DISP_highlight_object(line, false);
            DISP_blank_object(line);
        }
    }
    m_rvsDir->SetWithHandle(shown);
    m_rvsDir->set_handle_visibility(shown, shown);
}

bool TrimToolPath::ChangeTrimType(int type)
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    const int before = builder->GetTrimType();
    // Refused or raised, the choice and the trim line stay as the builder holds them.
    if (!WrittenOrShowingHeld(
            this, [&] { return CallTrimEditor(builder, TrimTypeOperation, type); },
            [&] { m_trimType->set_value(builder->GetTrimType()); }))
        return false;
    if (before == LineInView && type != LineInView)
        ShowTrimLine(false);
    else if (before != LineInView && type == LineInView)
        ShowTrimLine(true);
    return true;
}

RING_header_s* TrimToolPath::SelectTrimBoundaries()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    RING_header_s* list = GM_create_list(builder->GetToolPathEdit()->GetMemoryPool(), TrimBoundaryListKind);
    UI_GM_select_bnd_gm_items(static_cast<UI_PARAM_s*>(builder->GetUiParam()), list, TrimBoundaryType);
    const int colour = CP_ask_trim_geom_color();
    for (;;) {
        const int answer = UI_GM_select_dialog(nullptr, 0, TrimBoundaryListKind, list, colour, nullptr, nullptr, 0,
                                               "Trim Boundaries", nullptr, nullptr);
        if (answer == TrimDialogBack)
            return nullptr;
        if (answer != TrimDialogOk)
            continue;
        if (RING_ask_count(list) > 0)
            return list;
        const char* warning = nat110("No Boundary has been selected.");
        mtWarningBox("Trim Boundaries", &warning, 1);
    }
}

void TrimToolPath::PlaceArrow(const double origin[3], const double direction[3])
{
    m_rvsDir->set_origin(origin);
    m_rvsDir->set_direction(direction);
    m_rvsDir->SetWithHandle(true);
    m_rvsDir->set_handle_visibility(true, true);
}

void TrimToolPath::SetTrimAxis(const double point[3], const double direction[3])
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    Velkor::OM::tag_t at = 0;
    int refused = Journalled(TrimPointInterface)
                      ->Call(TrimNewPointOperation, {CONTEXT_ask_work_part(), point[0], point[1], point[2], &at});
    Velkor::OM::tag_t axis = 0;
    if (!refused) {
        const Velkor::OM::tag_t along = DIRECTION_create(point, direction);
        refused = Journalled(TrimAxesInterface)
                      ->Call(TrimNewAxisOperation, {CONTEXT_ask_work_part(), at, along, TrimAxisKind, &axis});
    }
    // Without a new axis the editor keeps the one it has.
    if (refused) {
        ReportOnDialog(this, refused);
        return;
    }
    CallTrimEditor(builder, TrimAxisOperation, axis);
}

void TrimToolPath::TrimPlaneChanged()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    const Velkor::OM::tag_t plane = m_trimPlane->ask_plane_tag();
    CallTrimEditor(builder, TrimPlaneOperation, plane);
    if (!plane)
        return;
    double point[3];
    double normal[3];
    CAM_GEOMETRY_TYPE_ask_point(plane, point);
    CAM_GEOMETRY_TYPE_ask_direction(plane, normal);
    builder->SetTrimPlaneOrigin(point);
    PlaceArrow(point, normal);
    SetTrimAxis(point, normal);
}

void TrimToolPath::SpecifyLine()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    const Velkor::OM::tag_t old = builder->GetTrimLine();
    if (old) {
        DISP_highlight_object(old, false);
        DISP_blank_object(old);
    }
    Velkor::ModlCurve::LineData* data = Velkor::ModlCurve::LineDataFactory::Create();
    // The trim line is plain geometry: no associativity while it is drawn.
    const int associative = UI_ABC_set_associative_option(0);
    int answer = 0;
    try {
        answer = UIFW_create_command(LineDialogClass, data, nullptr);
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        UI_ABC_set_associative_option(associative);
        OM_delete_object(data);
        throw error;
    }
    UI_ABC_set_associative_option(associative);
    const Velkor::OM::tag_t line = answer == TrimDialogOk ? data->GetLine() : 0;
    OM_delete_object(data);
    double start[3];
    double end[3];
    if (!line || !LINE_ask_ends(line, start, end)) {
        if (old) {
            DISP_unblank_object(old);
            DISP_highlight_object(old, true);
        }
        return;
    }
    if (old)
        UPDATE_log_entity_to_delete(old);
    CallTrimEditor(builder, TrimLineOperation, line);
    double direction[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    const double length = std::sqrt(TrimDot(direction, direction));
    if (length > TrimLineTolerance)
        for (double& component : direction)
            component /= length;
    const double middle[3] = {(start[0] + end[0]) / 2, (start[1] + end[1]) / 2, (start[2] + end[2]) / 2};
    double normal[3];
    WorkViewNormal(normal);
    // The line as the view shows it: without its part along the view direction.
    const double along = TrimDot(direction, normal);
    double inView[3];
    for (int i = 0; i < 3; ++i)
        inView[i] = direction[i] - along * normal[i];
    builder->SetTrimPlaneOrigin(middle);
    builder->SetDirOfTrimLine(inView);
    double across[3];
    TrimCross(inView, normal, across);
    PlaceArrow(middle, across);
    SetTrimAxis(middle, across);
    DISP_highlight_object(line, true);
}

void TrimToolPath::FocusAfterTrimType(int type)
{
    if (type == Plane)
        UIFW_ask_uifw()->SetFocus(m_trimPlane);
    else if (type == PermanentBoundary)
        UIFW_ask_uifw()->SetFocus(m_permBnd);
    else if (m_connMethod->ask_value() == ClearancePlane && m_clearance->ask_value() == Specify)
        UIFW_ask_uifw()->SetFocus(m_clrPlane);
}

void TrimToolPath::FocusAfterTransfer()
{
    if (m_connMethod->ask_value() == ClearancePlane) {
        if (m_clearance->ask_value() == Specify)
            UIFW_ask_uifw()->SetFocus(m_clrPlane);
        return;
    }
    if (m_trimType->ask_value() == Plane)
        UIFW_ask_uifw()->SetFocus(m_trimPlane);
    else if (m_trimType->ask_value() == PermanentBoundary)
        UIFW_ask_uifw()->SetFocus(m_permBnd);
}

Velkor::OM::UpdateResult TrimToolPath::update()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    if (!builder)
        return Velkor::OM::UpdateHandled;
    bool typeChanged = false;
    bool transferChanged = false;
    if (m_trimType->ask_event()) {
        typeChanged = ChangeTrimType(m_trimType->ask_value());
    } else if (m_permBnd->ask_event()) {
        CallTrimEditor(builder, PermanentBoundaryOperation, m_permBnd->ask_count() > 0 ? m_permBnd->ask_object(0) : 0);
    } else if (m_tempBnd->ask_event()) {
        RING_header_s* boundaries = SelectTrimBoundaries();
        builder->SetTempBnd(boundaries);
        if (boundaries)
            GM_display_list(boundaries, CP_ask_trim_geom_color(), TrimBoundaryDisplayMode);
    } else if (m_tempBndDisp->ask_event()) {
        if (RING_header_s* boundaries = builder->GetTempBnd())
            GM_display_list(boundaries, CP_ask_trim_geom_color(), TrimBoundaryDisplayMode);
    } else if (m_trimPlane->ask_event()) {
        TrimPlaneChanged();
    } else if (m_line->ask_event()) {
        SpecifyLine();
    } else if (m_rvsDir->ask_event()) {
        if (const Velkor::OM::tag_t axis = builder->GetTrimAxis()) {
            double origin[3];
            double direction[3];
            m_rvsDir->ask_origin(origin);
            m_rvsDir->ask_direction(direction);
            if (int refused = Journalled(TrimAxisInterface)
                                  ->Call(TrimRedirectAxisOperation, {axis, DIRECTION_create(origin, direction)}))
                ReportOnDialog(this, refused);
        }
    } else if (m_connMethod->ask_event() || m_clearance->ask_event()) {
        transferChanged = true;
    } else if (m_clrPlane->ask_event()) {
        CallTrimEditor(builder, ClearancePlaneOperation, m_clrPlane->ask_plane_tag());
    } else if (m_oprPlaneDisp->ask_event()) {
        double origin[3];
        double normal[3];
        builder->AskOprClrPlane(origin, normal);
        DisplayOperationClearancePlane(origin, normal);
    }
    SetVisibilities();
    if (typeChanged)
        FocusAfterTrimType(m_trimType->ask_value());
    if (transferChanged)
        FocusAfterTransfer();
    return Velkor::OM::UpdateHandled;
}

bool TrimToolPath::okay()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    if (!builder)
        return true;
    bool geometry = false;
    switch (m_trimType->ask_value()) {
    case Plane: geometry = builder->GetTrimPlane() != 0; break;
    case LineInView: geometry = builder->GetTrimLine() != 0; break;
    case Boundary: geometry = builder->GetTempBnd() && RING_ask_count(builder->GetTempBnd()) > 0; break;
    case PermanentBoundary: geometry = builder->GetPermanentBoundary() != 0; break;
    default: geometry = false;
    }
    if (!geometry)
        return false;
    if (m_connMethod->ask_value() == ClearancePlane && m_clearance->ask_value() == Specify)
        return builder->GetClearancePlane() != 0;
    return true;
}

int TrimToolPath::on_apply()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    if (!builder)
        return 0;
    if (const Velkor::OM::tag_t line = builder->GetTrimLine())
        DISP_highlight_object(line, false);
    double normal[3];
    WorkViewNormal(normal);
    builder->SetViewNormal(normal);
    return ApplyEditorOperation(builder, TrimOperation, "Trim Tool Paths", __FILE__, __LINE__);
}

const char* TrimToolPath::ask_help_context() { return "UI_CAM_EDITPATHTRIM"; }

} // namespace Velkor::CamUI
