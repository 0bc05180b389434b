/*
 * Lets the user define a drill surface by an option and the widget that goes with it, and stores
 * each choice in a DrillSurfaceBuilder. init takes the builder from the data object or creates
 * one, and m_builderCreatedInParent records which: the Store methods then write through the
 * journal or call the builder directly. update handles one event per call and wraps each write in
 * StoreOrShowHeld, so that a refused value does not stay in the widget. UpdateOptionWidgets
 * follows the option widget, not the builder, so it runs after the store. on_apply commits the
 * builder.
 */
#include "geometry/CamUI_DrillSurface.hxx"

#include "artisan/DrillBuilders.hxx"
#include "blocks/EntityQueries.hxx"
#include "blocks/FaceSelect.hxx"
#include "blocks/Plane.hxx"
#include "framecalc/Csys.hxx"
#include "framecalc/WcsOrigin.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ListingWindow.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "machina/LegacyGlobals.hxx"
#include "machina/ParamDump.hxx"
#include "navis/DrillSurfaceData.hxx"
#include "navis/TempPlaneDisplay.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.DrillSurfaceBuilder" operations.
constexpr int StoreOptionOperation = 2;
// Used for both the face and the plane: the builder holds one entity, whose kind depends on the
// option.
constexpr int StoreEntityOperation = 4;
constexpr int StoreZcOperation = 6;
// The ZC plane: drawn in the temporary view of option -3, style 3, at 0.3 of the view.
constexpr int DrillSurfaceZcPlaneView = -3;
constexpr int DrillSurfaceZcPlaneStyle = 3;
constexpr double DrillSurfaceZcPlaneSize = 0.3;

// What each option shows: the face selection, the plane block, and the ZC
// constant with its two buttons.
struct OptionWidgets {
    bool face;
    bool plane;
    bool zcConstant;
};

// Indexed by option value: FaceOption 0, PlaneOption 1, ZcConstantOption 2, NoneOption 3. A
// changed constant needs its row moved too.
constexpr OptionWidgets OptionWidgetTable[4] = {
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {false, false, false},
};

} // namespace

Velkor::CamBuilder::DrillSurfaceBuilder* DrillSurface::GetSurfaceBuilder() const
{
    // Depends on m_compBuilder, which init() sets only when its data is a drill surface data
    // object; before that there is no builder to answer.
    return ObjectAs<Velkor::CamBuilder::DrillSurfaceBuilder>(m_compBuilder,
                                                             Velkor::CamBuilder::DrillSurfaceBuilderClassId);
}

bool DrillSurface::IsTop() const
{
    Velkor::CamBuilder::DrillSurfaceBuilder* builder = GetSurfaceBuilder();
    // Without a builder the surface counts as the top one.
    return !builder || builder->GetSurfaceType() == Velkor::CamBuilder::DrillSurfaceBuilder::TopSurface;
}

// ---- init ------------------------------------------------------------------------------

void DrillSurface::init(Velkor::OM::MethodicObject* data)
{
    UICOMP::init(data);
    // Other data leaves the block without a builder; update() then does nothing and on_apply()
    // falls back to the base class.
    if (!IsA(data, Velkor::CamUI::DrillSurfaceDataObjectClassId))
        return;
    auto* surfaceData = static_cast<DrillSurfaceDataObject*>(data);
    Velkor::CamBuilder::DrillSurfaceBuilder* builder = surfaceData->GetDrillSurfaceBuilder();
    set_m_builderCreatedInParent(builder != nullptr);
    if (!builder)
        builder = Velkor::CamBuilder::DrillSurfaceBuilderFactory::Create(surfaceData->GetParamObject(),
                                                                         surfaceData->GetSurfaceType());
    // The block deletes only a builder it made itself.
    SetBuilder(builder);
    set_delete_builder_on_destroy(!m_builderCreatedInParent);
    set_m_compBuilder(builder);
    // The plane block needs the builder's plane builder, so it can only be made once the builder
    // is known. It starts hidden, and UpdateOptionWidgets shows it for PlaneOption.
    set_m_plane(CamPlaneFactory::Create(builder->GetPlaneBuilder()));
    m_plane->set_title("Specify Plane");
    m_plane->SetStepStatus(1);
    m_plane->set_visibility(false);
    create_tree(builder, true);
    post_init();
}

void DrillSurface::set_default_configuration()
{
    UICOMP::set_default_configuration();
    Velkor::CamBuilder::DrillSurfaceBuilder* builder = GetSurfaceBuilder();
    if (!builder || !m_surfaceGroup)
        return;
    Velkor::UICOMP* members[6] = {m_surfaceOption, m_face, m_plane, m_zcConstant, m_display, m_information};
    m_surfaceGroup->set_members(6, members);
    const char* title = IsTop() ? "Top Surface" : "Bottom Surface";
    set_title(title);
    m_surfaceGroup->set_label(title);
    m_surfaceGroup->set_title(title);

    // Both arrays follow the option constants, since the chosen index is stored as the surface
    // option: "Plane" at index 1 is PlaneOption.
    const char* const options[] = {"Face", "Plane", "ZC Constant", "##123None"};
    const char* const icons[] = {"select_face", "datumplane", "plane_zc_constant", "none"};
    m_surfaceOption->set_label(IsTop() ? "Top Surface Option" : "Bottom Surface Option");
    m_surfaceOption->set_choices(4, options);
    m_surfaceOption->set_bitmaps(4, icons);
    m_surfaceOption->set_value(builder->GetSurfaceOption());

    Velkor::SEL_filter_s filter;
    SEL_enable_all_faces(&filter, 0);
    m_face->SetSelectionOptions(3, &filter, 4, 0, 0, 1, 16);
    m_face->SetStepStatus(0);
    m_face->set_label("Select Face");
    m_face->set_cue("Select Face");

    m_zcConstant->set_label("ZC Constant");
    m_zcConstant->set_value(builder->GetZcConstant());
    m_display->set_label("Display");
    m_display->set_icon("flashlight");
    m_information->set_label("Information");
    m_information->set_icon("information");

    // Under another option the entity can be a plane, which has no place in a face selection.
    if (builder->GetSurfaceOption() == FaceOption && builder->GetSurfaceEntity() != 0)
        ShowSurfaceFace();
}

// The face selection holds the builder's face, or nothing.
void DrillSurface::ShowSurfaceFace()
{
    m_face->remove_all();
    if (const Velkor::OM::tag_t face = GetSurfaceBuilder()->GetSurfaceEntity())
        m_face->insert(face);
}

void DrillSurface::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UpdateOptionWidgets();
    UICOMP::dialog_post_constructor(shown);
}

const char* DrillSurface::AskBlockName()
{
    // A derived class is not exactly this class and gets the base class's answer unless it
    // overrides the method.
    return IsExactly(this, Velkor::CamUI::DrillSurfaceClassId) ? "DrillSurface" : UICOMP::AskBlockName();
}

// ---- options ---------------------------------------------------------------------------

void DrillSurface::UpdateOptionWidgets()
{
    if (!m_surfaceOption)
        return;
    const int option = m_surfaceOption->ask_value();
    // A value outside 0 to 3, such as -1, is treated as NoneOption and hides all five widgets.
    const OptionWidgets shown = option >= 0 && option < 4 ? OptionWidgetTable[option] : OptionWidgetTable[NoneOption];
    m_face->set_visibility(shown.face);
    m_plane->set_visibility(shown.plane);
    for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_zcConstant), static_cast<Velkor::UICOMP*>(m_display),
                                   static_cast<Velkor::UICOMP*>(m_information)})
        widget->set_visibility(shown.zcConstant);
    // For the ZC constant and for no surface, this method leaves the focus where it is.
    if (shown.face)
        UIFW_ask_uifw()->SetFocus(m_face);
    else if (shown.plane)
        UIFW_ask_uifw()->SetFocus(m_plane);
}

// A value the builder refuses, answered or raised, goes back to what it holds.
void DrillSurface::StoreOrShowHeld(const std::function<bool()>& store, const std::function<void()>& showHeld)
{
    bool stored = false;
    try {
        stored = store();
    } catch (...) {
        // The widget is put back before the exception goes on, so the caller still learns of the
        // failure and the dialog shows the held value.
        showHeld();
        throw;
    }
    if (!stored)
        showHeld();
}

// Which path writes the builder follows who made it, for the block's whole life.
bool DrillSurface::Stored(int refused)
{
    // Zero is success; any other answer is reported on the dialog and turned into false, which
    // makes StoreOrShowHeld restore the widget.
    if (refused)
        ReportOnDialog(this, refused);
    return refused == 0;
}

bool DrillSurface::StoreOption(int option)
{
    if (m_builderCreatedInParent)
        return Stored(Journalled("CAM.DrillSurfaceBuilder")
                          ->Call(StoreOptionOperation, {OM_ask_object_tag(m_compBuilder), option}));
    // A builder made by this block is set directly, with no answer to check; only an exception can
    // count as a refusal here.
    GetSurfaceBuilder()->SetSurfaceOption(option);
    return true;
}

bool DrillSurface::StoreEntity(Velkor::OM::tag_t entity)
{
    if (m_builderCreatedInParent)
        return Stored(Journalled("CAM.DrillSurfaceBuilder")
                          ->Call(StoreEntityOperation, {OM_ask_object_tag(m_compBuilder), entity}));
    GetSurfaceBuilder()->SetSurfaceEntity(entity);
    return true;
}

bool DrillSurface::StoreZcConstant(double zc)
{
    if (m_builderCreatedInParent)
        return Stored(
            Journalled("CAM.DrillSurfaceBuilder")->Call(StoreZcOperation, {OM_ask_object_tag(m_compBuilder), zc}));
    GetSurfaceBuilder()->SetZcConstant(zc);
    return true;
}

// ---- events ----------------------------------------------------------------------------

Velkor::OM::UpdateResult DrillSurface::update()
{
    if (!GetSurfaceBuilder() || !m_surfaceOption)
        return Velkor::OM::UpdateNotHandled;
    Velkor::CamBuilder::DrillSurfaceBuilder* builder = GetSurfaceBuilder();
    if (m_surfaceOption->ask_event()) {
        StoreOrShowHeld([this] { return StoreOption(m_surfaceOption->ask_value()); },
                        [this, builder] { m_surfaceOption->set_value(builder->GetSurfaceOption()); });
        // Runs after the store: if Plane is refused while Face is held, the option widget reads
        // Face again and the face selection stays shown.
        UpdateOptionWidgets();
        return Velkor::OM::UpdateHandled;
    }
    if (m_plane->ask_event()) {
        StoreOrShowHeld([this] { return StoreEntity(m_plane->AskPlaneTag()); },
                        [this, builder] { m_plane->GetPlaneBlock()->set_plane_tag(builder->GetSurfaceEntity()); });
        return Velkor::OM::UpdateHandled;
    }
    if (m_zcConstant->ask_event()) {
        StoreOrShowHeld([this] { return StoreZcConstant(m_zcConstant->ask_value()); },
                        [this, builder] { m_zcConstant->set_value(builder->GetZcConstant()); });
        // Draws from the widget, which by now shows the held constant if the new one was refused.
        DisplayZcPlane();
        return Velkor::OM::UpdateHandled;
    }
    if (m_face->ask_event()) {
        const std::vector<Velkor::SEL_object_s>& selected = m_face->ask_selection_list();
        // The last face in the selection counts; an empty selection stores 0, so clearing it also
        // clears the builder's entity.
        const Velkor::OM::tag_t face = selected.empty() ? 0 : selected.back().tag;
        StoreOrShowHeld([this, face] { return StoreEntity(face); }, [this] { ShowSurfaceFace(); });
        return Velkor::OM::UpdateHandled;
    }
    // The two buttons only display or list, without a write to the builder; their events are
    // answered as not handled.
    if (m_display->ask_event())
        DisplayZcPlane();
    else if (m_information->ask_event())
        ListPlane();
    return Velkor::OM::UpdateNotHandled;
}

// The plane ZC = constant of the work coordinate system, in absolute coordinates.
void DrillSurface::DisplayZcPlane()
{
    base_Display_Refresh();
    double origin[3];
    double axes[9];
    WCS_ask_origin(origin);
    WCS_ask_matrix(axes);
    const double zc = m_zcConstant->ask_value();
    // axes[6] to axes[8] hold the ZC direction. With origin (10, 0, 5), direction (0, 0, 1) and
    // constant 2 the point is (10, 0, 7).
    const double point[3] = {origin[0] + zc * axes[6], origin[1] + zc * axes[7], origin[2] + zc * axes[8]};
    DSS_view_spec_s view;
    DSS_TEMP_get_view_spec_from_opt(DrillSurfaceZcPlaneView, &view);
    DSS_TEMP_display_plane(&view, DrillSurfaceZcPlaneStyle, point, acom.workOrientation, DrillSurfaceZcPlaneSize, 0);
}

void DrillSurface::ListPlane()
{
    Velkor::CamBuilder::DrillSurfaceBuilder* builder = GetSurfaceBuilder();
    // Lists the plane held by the plane builder, whatever the widgets show. The surface builder is
    // not tested, as update() calls this only when there is one.
    const Velkor::OM::tag_t plane = builder->GetPlaneBuilder()->GetPlane();
    double point[3];
    double normal[3];
    PLANE_ask_point(plane, point);
    PLANE_ask_direction(plane, normal);
    // Nothing is printed or closed when the window does not open.
    if (!OpenListingWindow())
        return;
    base_ListWin_OutputPrintf("%s\n", IsTop() ? "Top Surface Plane" : "Bottom Surface Plane");
    BASE_LISTWIN_separator(1);
    PARAM_dump_point(builder->GetParamObject(), "##21Point", point);
    BASE_LISTWIN_separator(0);
    PARAM_dump_vector(builder->GetParamObject(), "##15Normal", normal);
    CloseListingWindow();
}

int DrillSurface::on_apply()
{
    Velkor::CamBuilder::DrillSurfaceBuilder* builder = GetSurfaceBuilder();
    if (!builder)
        return UICOMP::on_apply();
    // Commit() runs inside the helper, whose return value becomes the answer to the apply.
    return ApplyReportingInputValidation(__FILE__, __LINE__, [builder] { builder->Commit(); });
}

} // namespace Velkor::CamUI
