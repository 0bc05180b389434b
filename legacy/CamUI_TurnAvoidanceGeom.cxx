/*
 * Runs the dialog in which the user sets the from, start, approach, engage, departure, return and
 * go-home parts of a turning avoidance path, and its radial and axial limits. implement_init makes
 * the fields and ties the value fields to builder properties by name, and GetComponents hands them
 * out item by item. The option fields decide which other fields are visible, and SetVisibilities
 * reads them again on each update. The builder holds the values, while m_uiObject is a host object
 * for the same group, made anew before the path subdialogs or the path display use it.
 */
#include "legacy/CamUI_TurnAvoidanceGeom.hxx"

#include <string>

#include "artisan/TurnAvoidanceGeomBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Memory.hxx"
#include "lathedlg/AvoidanceDisplay.hxx"
#include "legacy/CamUI_ScriptApiBuilders.hxx"
#include "machina/Param.hxx"
#include "navis/ItemList.hxx"
#include "navis/Navigation.hxx"
#include "navis/Subdialog.hxx"
#include "navis/Wizard.hxx"
#include "noncutting/CamUI_TurnAvoidanceClearance.hxx"
#include "noncutting/CamUI_TurnAvoidanceDisplay.hxx"
#include "noncutting/CamUI_TurnAvoidancePointFields.hxx"
#include "scriptapi/ScriptApi.hxx"

namespace Velkor::CamUI {

namespace {

// Position of "Points" in the two path option lists, counted from 0.
constexpr int TurnAvoidanceGeomPathPoints = 1;
constexpr int TurnAvoidanceGeomChanged = 2;
constexpr int TurnAvoidanceGeomSubdialogKind = 0;

// The motion icons of the point panels; a "None" choice has no icon here.
const char* const TurnAvoidanceGeomMotionIcons[] = {"",
                                                    "avoidance_direct",
                                                    "avoidance_radial_axial",
                                                    "avoidance_axial_radial",
                                                    "avoidance_clear_radial_direct",
                                                    "avoidance_clear_axial_direct"};

Velkor::UICOMP_point* TurnAvoidanceGeomPointField(Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder,
                                                  const char* property, Velkor::OM::tag_t point)
{
    Velkor::UICOMP_point* field = Velkor::UICOMP_pointFactory::Create("", point, 2, false);
    field->set_parent_builder(builder, property);
    return field;
}

Velkor::UICOMP_button* TurnAvoidanceGeomPathButton()
{
    return Velkor::UICOMP_buttonFactory::ActionIcon("Specify Path by Points", "pointset");
}

// A field that was not made is passed over, so callers need not check.
void TurnAvoidanceGeomShow(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

// A missing option field reads as 0, the same as its first choice.
int TurnAvoidanceGeomValue(Velkor::UICOMP_enum* option) { return option ? option->ask_value() : 0; }

bool TurnAvoidanceGeomChangedEvent(Velkor::UICOMP* widget)
{
    return widget && widget->ask_event() == TurnAvoidanceGeomChanged;
}

} // namespace

Velkor::CamBuilder::TurnAvoidanceGeomBuilder* TurnAvoidanceGeom::GetTurnAvoidanceGeomBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::TurnAvoidanceGeomBuilder>(
        this, GetBuilder(), Velkor::CamBuilder::TurnAvoidanceGeomBuilderClassId);
}

// The class id makes a builder of another kind count as a failure.
bool TurnAvoidanceGeom::CreateBuilder()
{
    return CreateBuilderThroughScriptApi(*this, &JA_CAM_GROUP_create_turn_avoidance_geom_builder,
                                         Velkor::CamBuilder::TurnAvoidanceGeomBuilderClassId);
}

// ---- fields ----------------------------------------------------------------------------

void TurnAvoidanceGeom::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a builder no field is made and the dialog is not marked initialised.
    Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder = GetTurnAvoidanceGeomBuilder();
    if (!builder)
        return;
    set_m_pixmap(Velkor::UICOMP_labelFactory::Create("", "avoidance_main"));
    m_pixmap->SetHQBitmap(false);
    m_pixmap->ask_dialog_layout().center();
    CreateFields(builder);
    // Follows CreateFields, because the visibilities are read from the option fields; the dialog
    // is marked initialised only after both.
    SetVisibilities();
    MarkInitialized(*this);
}

// Makes one set of fields for the start or the return point, with the value fields bound to that
// point's own properties. `word` is the stem of the property and picture names: "start" gives
// "start_point", "start_delta_angle" and "avoidance_delta_start_angle". Any word but "start" takes
// the return lists and the return point.
TurnAvoidanceGeom::DeltaFields
TurnAvoidanceGeom::CreateDeltaFields(Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder, const char* word)
{
    const std::string name = word;
    const bool start = name == "start";
    DeltaFields fields{};
    if (start) {
        const char* const motions[] = {
            "None", "Direct", "Radial -> Axial", "Axial -> Radial", "Clear Radial -> Direct", "Clear Axial -> Direct"};
        // The number before a list is its length, so a choice added to the list needs the count,
        // and the icons where given, changed with it.
        fields.motion = AvoidanceChoiceField(builder, "Motion Type", 6, motions, "start_point_motion_type",
                                             TurnAvoidanceGeomMotionIcons);
        // The order matters: ShowDeltaFields tests the positions, 0 for the point, 1 for angle and
        // distance, 2 for vector and distance, 3 for the delta move.
        const char* const modes[] = {"Point", "Delta - Angle and Distance", "Delta - Vector and Distance",
                                     "Delta Move"};
        fields.mode = AvoidanceChoiceField(builder, "Point Option", 4, modes, "start_point_mode", nullptr);
    } else {
        // "Automatic" sits at 1 and moves the rest on by one against the start list: "Direct" is 1
        // there and 2 here. The shared icon list therefore does not fit.
        const char* const motions[] = {"None",
                                       "Automatic",
                                       "Direct",
                                       "Radial -> Axial",
                                       "Axial -> Radial",
                                       "Clear Radial -> Direct",
                                       "Clear Axial -> Direct",
                                       "Clear Radial",
                                       "Clear Axial"};
        const char* const icons[] = {"",
                                     "avoidance_auto",
                                     "avoidance_direct",
                                     "avoidance_radial_axial",
                                     "avoidance_axial_radial",
                                     "avoidance_clear_radial_direct",
                                     "avoidance_clear_axial_direct",
                                     "avoidance_clear_radial",
                                     "avoidance_clear_axial"};
        fields.motion = AvoidanceChoiceField(builder, "Motion Type", 9, motions, "return_point_motion_type", icons);
        // The first four keep the start order, so ShowDeltaFields serves both; the fifth, 4,
        // matches none of its tests and leaves just the option itself visible.
        const char* const modes[] = {"Point", "Delta - Angle and Distance", "Delta - Vector and Distance", "Delta Move",
                                     "Same as Start"};
        fields.mode = AvoidanceChoiceField(builder, "Point Option", 5, modes, "return_point_mode", nullptr);
    }
    fields.point = TurnAvoidanceGeomPointField(builder, (name + "_point").c_str(),
                                               start ? builder->GetStartPoint() : builder->GetReturnPoint());
    fields.anglePicture = Velkor::UICOMP_labelFactory::Create("", ("avoidance_delta_" + name + "_angle").c_str());
    fields.vectorPicture = Velkor::UICOMP_labelFactory::Create("", ("avoidance_delta_" + name + "_vector").c_str());
    Velkor::UICOMP* pictures[] = {fields.anglePicture, fields.vectorPicture};
    // One legend group holds both pictures; ShowDeltaFields turns on the group and the one picture
    // that fits.
    fields.legend = Velkor::UICOMP_groupFactory::Create("Legend", 2, pictures);
    fields.angle = AvoidanceValueField(builder, "Angle (A)", (name + "_delta_angle").c_str());
    fields.distance = AvoidanceValueField(builder, "Distance (D)", (name + "_delta_distance").c_str());
    fields.vector = AvoidanceVectorField(builder, (name + "_delta_vector").c_str());
    fields.deltaX = AvoidanceValueField(builder, "Distance (XC)", (name + "_delta_x").c_str());
    fields.deltaY = AvoidanceValueField(builder, "Distance (YC)", (name + "_delta_y").c_str());
    return fields;
}

// The positions in these choice lists are the values SetVisibilities compares with, so a choice
// moved or inserted changes what is shown. The builder must not be null, since its points are read
// here.
void TurnAvoidanceGeom::CreateFields(Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder)
{
    const char* const fromModes[] = {"None", "Point"};
    set_m_fromPointMode(AvoidanceChoiceField(builder, "Point Option", 2, fromModes, "from_point_mode", nullptr));
    set_m_fromPoint(TurnAvoidanceGeomPointField(builder, "from_point", builder->GetFromPoint()));

    // The struct just carries the new fields to the members; StartFields gathers them again from
    // there.
    const DeltaFields start = CreateDeltaFields(builder, "start");
    set_m_startPointMotionType(start.motion);
    set_m_startPointMode(start.mode);
    set_m_startPoint(start.point);
    set_m_startDeltaPixmapGroup(start.legend);
    set_m_startDeltaAnglePixmap(start.anglePicture);
    set_m_startDeltaVectorPixmap(start.vectorPicture);
    set_m_startDeltaAngle(start.angle);
    set_m_startDeltaDistance(start.distance);
    set_m_startDeltaVector(start.vector);
    set_m_startDeltaX(start.deltaX);
    set_m_startDeltaY(start.deltaY);

    const char* const approachModes[] = {"None", "Points"};
    set_m_approachPathMode(
        AvoidanceChoiceField(builder, "Path Option", 2, approachModes, "approach_path_mode", nullptr));
    set_m_approachPathButton(TurnAvoidanceGeomPathButton());
    // There is no "None" here, so "Automatic" is 0 and the list needs its own icons.
    const char* const engageMotions[] = {
        "Automatic", "Direct", "Radial -> Axial", "Axial -> Radial", "Clear Radial -> Direct", "Clear Axial -> Direct"};
    const char* const engageIcons[] = {"avoidance_auto",
                                       "avoidance_direct",
                                       "avoidance_radial_axial",
                                       "avoidance_axial_radial",
                                       "avoidance_clear_radial_direct",
                                       "avoidance_clear_axial_direct"};
    set_m_startOfEngageMotionType(
        AvoidanceChoiceField(builder, "Motion Type", 6, engageMotions, "start_of_engage_motion_type", engageIcons));
    // Only choice 1 works with path points: for "None" and "Same as Approach" SetVisibilities
    // hides the button.
    const char* const departureModes[] = {"None", "Points", "Same as Approach"};
    set_m_departurePathMode(
        AvoidanceChoiceField(builder, "Path Option", 3, departureModes, "departure_path_mode", nullptr));
    set_m_departurePathButton(TurnAvoidanceGeomPathButton());

    const DeltaFields ret = CreateDeltaFields(builder, "return");
    set_m_returnPointMotionType(ret.motion);
    set_m_returnPointMode(ret.mode);
    set_m_returnPoint(ret.point);
    set_m_returnDeltaPixmapGroup(ret.legend);
    set_m_returnDeltaAnglePixmap(ret.anglePicture);
    set_m_returnDeltaVectorPixmap(ret.vectorPicture);
    set_m_returnDeltaAngle(ret.angle);
    set_m_returnDeltaDistance(ret.distance);
    set_m_returnDeltaVector(ret.vector);
    set_m_returnDeltaX(ret.deltaX);
    set_m_returnDeltaY(ret.deltaY);

    const char* const gohomeMotions[] = {
        "None", "Direct", "Radial -> Axial", "Axial -> Radial", "Clear Radial -> Direct", "Clear Axial -> Direct"};
    set_m_gohomePointMotionType(AvoidanceChoiceField(builder, "Motion Type", 6, gohomeMotions,
                                                     "gohome_point_motion_type", TurnAvoidanceGeomMotionIcons));
    // With "Same as From" the From point serves and SetVisibilities hides the go-home point field.
    const char* const gohomeModes[] = {"Point", "Same as From"};
    set_m_gohomePointMode(AvoidanceChoiceField(builder, "Point Option", 2, gohomeModes, "gohome_point_mode", nullptr));
    set_m_gohomePoint(TurnAvoidanceGeomPointField(builder, "gohome_point", builder->GetGohomePoint()));

    // Both limits use this list; a point and a value field are made for each, whichever option is
    // set now.
    const char* const limitModes[] = {"None", "Point", "Distance"};
    set_m_radialPlaneMode(
        AvoidanceChoiceField(builder, "Radial Limit Option", 3, limitModes, "radial_plane_mode", nullptr));
    set_m_radialPlanePoint(TurnAvoidanceGeomPointField(builder, "radial_plane_point", builder->GetRadialPlanePoint()));
    set_m_radialPlaneValue(AvoidanceValueField(builder, "Radius", "radial_plane_value"));
    set_m_axialPlaneMode(
        AvoidanceChoiceField(builder, "Axial Limit Option", 3, limitModes, "axial_plane_mode", nullptr));
    set_m_axialPlanePoint(TurnAvoidanceGeomPointField(builder, "axial_plane_point", builder->GetAxialPlanePoint()));
    set_m_axialPlaneValue(AvoidanceValueField(builder, "Axial ZM/XM", "axial_plane_value"));
}

// ---- items -----------------------------------------------------------------------------

TurnAvoidanceGeom::DeltaFields TurnAvoidanceGeom::StartFields() const
{
    // The values fill DeltaFields by position, so this order has to follow its declaration, as in
    // ReturnFields.
    return {m_startPointMotionType,
            m_startPointMode,
            m_startPoint,
            m_startDeltaPixmapGroup,
            m_startDeltaAnglePixmap,
            m_startDeltaVectorPixmap,
            m_startDeltaAngle,
            m_startDeltaDistance,
            m_startDeltaVector,
            m_startDeltaX,
            m_startDeltaY};
}

TurnAvoidanceGeom::DeltaFields TurnAvoidanceGeom::ReturnFields() const
{
    return {m_returnPointMotionType,
            m_returnPointMode,
            m_returnPoint,
            m_returnDeltaPixmapGroup,
            m_returnDeltaAnglePixmap,
            m_returnDeltaVectorPixmap,
            m_returnDeltaAngle,
            m_returnDeltaDistance,
            m_returnDeltaVector,
            m_returnDeltaX,
            m_returnDeltaY};
}

// The two pictures are left out because the legend group already contains them. Hidden fields are
// listed too; their visibility decides what is seen.
LayerComponents TurnAvoidanceGeom::DeltaComponents(const DeltaFields& fields)
{
    return LayerComponents::Of({fields.motion, fields.mode, fields.point, fields.legend, fields.angle, fields.vector,
                                fields.distance, fields.deltaX, fields.deltaY});
}

// Gathers the fields of each item this dialog answers for. GetComponentCount and GetComponents
// both ask here, which keeps the count and the list in step.
LayerComponents TurnAvoidanceGeom::AvoidanceComponents(int code) const
{
    switch (code) {
    case PictureItem:
        return LayerComponents::Of({m_pixmap});
    case FromItem:
        return LayerComponents::Of({m_fromPointMode, m_fromPoint});
    case StartItem:
        return DeltaComponents(StartFields());
    case ApproachItem:
        return LayerComponents::Of({m_approachPathMode, m_approachPathButton});
    case StartOfEngageItem:
        return LayerComponents::Of({m_startOfEngageMotionType});
    case DepartureItem:
        return LayerComponents::Of({m_departurePathMode, m_departurePathButton});
    case ReturnItem:
        return DeltaComponents(ReturnFields());
    case GohomeItem:
        return LayerComponents::Of({m_gohomePointMotionType, m_gohomePointMode, m_gohomePoint});
    case ClearanceItem:
        return LayerComponents::Of({m_radialPlaneMode, m_radialPlaneValue, m_radialPlanePoint, m_axialPlaneMode,
                                    m_axialPlaneValue, m_axialPlanePoint});
    case PreviewItem:
        // The preview item has no fields of this class; GetComponents turns to the preview block
        // instead.
        return LayerComponents::None();
    default:
        return {};
    }
}

int TurnAvoidanceGeom::GetComponentCount(int code)
{
    const LayerComponents layer = AvoidanceComponents(code);
    // `own` decides, not the number: an item this dialog owns is counted here even if it has no
    // fields, and does not fall through to FeatureGeom.
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void TurnAvoidanceGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // The preview block is handled as a side effect of asking for its item; asking for the count
    // does not do it.
    if (code == PreviewItem)
        ShowAvoidancePreviewBlock(GetCamPreviewBlock());
    if (!AnswerLayer(AvoidanceComponents(code), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

// ---- visibilities ----------------------------------------------------------------------

void TurnAvoidanceGeom::ShowDeltaFields(const DeltaFields& fields, bool motionShows)
{
    // With no motion the option becomes -1, which fails each test below, so everything is hidden.
    // Option 2, for example, shows the legend, the vector picture, the distance and the vector;
    // option 3 shares the vector picture but shows the two deltas instead.
    const int option = motionShows ? TurnAvoidanceGeomValue(fields.mode) : -1;
    TurnAvoidanceGeomShow(fields.mode, motionShows);
    TurnAvoidanceGeomShow(fields.point, option == 0);
    TurnAvoidanceGeomShow(fields.legend, option >= 1 && option <= 3);
    TurnAvoidanceGeomShow(fields.anglePicture, option == 1);
    TurnAvoidanceGeomShow(fields.vectorPicture, option == 2 || option == 3);
    TurnAvoidanceGeomShow(fields.angle, option == 1);
    TurnAvoidanceGeomShow(fields.distance, option == 1 || option == 2);
    TurnAvoidanceGeomShow(fields.vector, option == 2);
    TurnAvoidanceGeomShow(fields.deltaX, option == 3);
    TurnAvoidanceGeomShow(fields.deltaY, option == 3);
}

void TurnAvoidanceGeom::SetVisibilities()
{
    // m_fromPointMode is the first field CreateFields stores, so while it is null there are no
    // fields to show or hide.
    if (!GetBuilder() || !m_fromPointMode)
        return;
    const int from = TurnAvoidanceGeomValue(m_fromPointMode);
    TurnAvoidanceGeomShow(m_fromPoint, from != 0);
    const int startMotion = TurnAvoidanceGeomValue(m_startPointMotionType);
    ShowDeltaFields(StartFields(), startMotion != 0);
    // Return motions 7 and 8 only clear, to no point of their own.
    const int returnMotion = TurnAvoidanceGeomValue(m_returnPointMotionType);
    ShowDeltaFields(ReturnFields(), returnMotion != 0 && returnMotion != 7 && returnMotion != 8);
    const int approach = TurnAvoidanceGeomValue(m_approachPathMode);
    TurnAvoidanceGeomShow(m_approachPathButton, approach == TurnAvoidanceGeomPathPoints);
    TurnAvoidanceGeomShow(m_departurePathButton,
                          TurnAvoidanceGeomValue(m_departurePathMode) == TurnAvoidanceGeomPathPoints);
    const bool gohome = TurnAvoidanceGeomValue(m_gohomePointMotionType) != 0;
    TurnAvoidanceGeomShow(m_gohomePointMode, gohome);
    // The point is asked for only when there is a motion and the From point is not reused.
    TurnAvoidanceGeomShow(m_gohomePoint, gohome && TurnAvoidanceGeomValue(m_gohomePointMode) != GohomeSameAsFrom);
    ShowClearanceLimits({m_radialPlaneMode, m_radialPlanePoint, m_radialPlaneValue},
                        {m_axialPlaneMode, m_axialPlanePoint, m_axialPlaneValue});
    // Withdrawn only: a value the builder holds stays until the user chooses another.
    OfferAvoidanceChoice(m_departurePathMode, DepartureSameAsApproach, approach != 0);
    // A "Same as" choice is offered only while its source is in use: with the start motion at 0,
    // the return point cannot newly be set to follow the start.
    OfferAvoidanceChoice(m_returnPointMode, ReturnSameAsStart, startMotion != 0);
    OfferAvoidanceChoice(m_gohomePointMode, GohomeSameAsFrom, from != 0);
    // Whether "Automatic" is offered depends on the group itself, not on another field, and the
    // engage and the return motion follow it alike.
    const bool automatic = OffersAutomaticAvoidance(m_paramObject);
    OfferAvoidanceChoice(m_startOfEngageMotionType, AutomaticStartOfEngage, automatic);
    OfferAvoidanceChoice(m_returnPointMotionType, AutomaticReturn, automatic);
}

// ---- events ----------------------------------------------------------------------------

void TurnAvoidanceGeom::RenewUiObject()
{
    // The new object is stored before the old one is deleted, so m_uiObject does not point at
    // freed memory in between. Without a parameter object it becomes null, which RunPathSubdialog
    // checks.
    UI_PARAM_s* before = m_uiObject;
    set_m_uiObject(m_paramObject ? UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool()) : nullptr);
    if (before)
        CMEM_private_delete_object(before);
}

// Opens the host's older dialog for one path. The two paths differ in the first item, 5010 or
// 5009, and in the texts; the other items are shared.
void TurnAvoidanceGeom::RunPathSubdialog(bool departure)
{
    if (!m_uiObject)
        return;
    CAM_item_id_s items[] = {{departure ? 5010 : 5009, ""},
                             {1000, ""},
                             {5011, ""},
                             {1000, ""},
                             {5017, ""},
                             {5018, ""},
                             {1000, ""},
                             {5012, ""}};
    // The count comes from the array, so an added item is passed on without a further change.
    CAM_items_list_s list{items, static_cast<std::int32_t>(sizeof(items) / sizeof(items[0]))};
    // Accepted or not, the legacy dialog has edited the path points itself.
    static_cast<void>(UI_PARAM__run_subdialog(
        m_uiObject, &list, TurnAvoidanceGeomSubdialogKind, nullptr, departure ? "Departure Path" : "Approach Path",
        departure ? "Define departure path parameters" : "Define approach path parameters"));
}

// The order matters: the UI object is renewed first because the path subdialogs run on it, and the
// preview comes after them so that it is drawn from the edited path. FeatureGeom finishes the
// update.
Velkor::OM::UpdateResult TurnAvoidanceGeom::update()
{
    RenewUiObject();
    SetVisibilities();
    if (TurnAvoidanceGeomChangedEvent(m_approachPathButton))
        RunPathSubdialog(false);
    if (TurnAvoidanceGeomChangedEvent(m_departurePathButton))
        RunPathSubdialog(true);
    // The focus moves to the point field when the option has just changed to a point, not on each
    // update that finds it so.
    if (TurnAvoidanceGeomChangedEvent(m_radialPlaneMode) &&
        m_radialPlaneMode->ask_value() == TurnAvoidanceClearance::PointLimit)
        FocusAvoidanceField(m_radialPlanePoint);
    if (TurnAvoidanceGeomChangedEvent(m_axialPlaneMode) &&
        m_axialPlaneMode->ask_value() == TurnAvoidanceClearance::PointLimit)
        FocusAvoidanceField(m_axialPlanePoint);
    PreviewBlock* preview = GetCamPreviewBlock();
    // With the block's dynamic value set, each update draws the preview anew from the current
    // values.
    if (preview && preview->AskDynamicValue()) {
        DeletePreview();
        DisplayPreview();
    }
    return FeatureGeom::update();
}

// ---- preview ---------------------------------------------------------------------------

void TurnAvoidanceGeom::UpdateAvoidancePathDisplay()
{
    if (!m_approachPathMode || !m_departurePathMode)
        return;
    UI_TURN_avoidance_display_approach_path(m_uiObject);
    UI_TURN_avoidance_display_departure_path(m_uiObject);
}

// Renews the UI object itself instead of relying on update, since the path display works on that
// object. The builder is committed before the labels are drawn from it.
void TurnAvoidanceGeom::DisplayPreview()
{
    RenewUiObject();
    Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder = GetTurnAvoidanceGeomBuilder();
    if (!builder)
        return;
    // A refused commit is reported; the labels still show what the builder holds.
    static_cast<void>(AcceptedOrReported(this, CommitWithoutValidation(builder)));
    DisplayAvoidancePointLabels({builder, builder, builder, builder});
    UpdateAvoidancePathDisplay();
    DisplayClearanceLimits(m_paramObject, {m_radialPlaneMode, m_radialPlanePoint, m_radialPlaneValue},
                           {m_axialPlaneMode, m_axialPlanePoint, m_axialPlaneValue});
}

// This class keeps no record of what the preview drew, so it refreshes the display rather than
// deleting item by item.
void TurnAvoidanceGeom::DeletePreview() { DSS_REFRSH_refresh_display(); }

} // namespace Velkor::CamUI
