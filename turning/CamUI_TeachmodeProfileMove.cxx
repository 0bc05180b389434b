/*
 * Runs the page on which a teach-mode profile move is edited: drive geometry, cutting and feed
 * settings, and the start and stop positions. implement_init adopts the move builder and creates
 * the widgets; plain values are bound to builder properties by name, while the geometry buttons
 * open dialogs on the builder's boundary lists. On an event, update runs the base, then the
 * pressed buttons, then refreshes visibility and sensitivity from the builder, and moves the focus
 * last. The page also has to work without a builder, when it has no widgets of its own, and with a
 * builder that has no profile sub-operation, when the buttons depending on one are greyed.
 */
#include "turning/CamUI_TeachmodeProfileMove.hxx"

#include <memory>

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/MoveBuilder.hxx"
#include "artisan/TeachmodeProfileBuilder.hxx"
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"
#include "forma/Commands.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Geometry.hxx"
#include "navis/DataObject.hxx"
#include "navis/ParamDialogs.hxx"
#include "navis/TeachmodeGeometry.hxx"
#include "turning/CamUI_TeachmodeGeometryDialogs.hxx"
#include "turning/CamUI_TeachmodePageStart.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int TeachmodeProfileCollection = 24;
constexpr const char* TeachmodeProfileInterface = "CAM.TeachmodeProfileMoveBuilder";
constexpr int TeachmodeProfilePointLock = 4;
constexpr int TeachmodeProfileStepStatus = 1;
constexpr int TeachmodeProfilePressed = 2;
// The answer that counts as accepted from the drive geometry editor, the feeds command and the
// cutting dialog alike; other answers leave the page's update result as it was.
constexpr int TeachmodeProfileAccepted = -2;
// Differs from the accepted answer, so update() treats a cutting dialog that could not be run like
// one that was not accepted.
constexpr int TeachmodeProfileNoDialog = -3;
constexpr int TeachmodeProfileItemPoolSizeClass = 8;
constexpr int TeachmodeProfileDisplayMode = 2;
constexpr int ProfilePageDriveBoundaryType = 3003;
constexpr int ProfilePageStartCheckBoundaryType = 3005;
constexpr int ProfilePageStopCheckBoundaryType = 3006;
constexpr int ProfilePageCustomDataKind = 6;

// The enumerators stand in the order of the menu texts below, and the builder's values are
// compared with them. Reorder both together: value 1, for instance, is ProfilePagePreviousDrive
// and the text "Previous Drive Curve".
enum ProfilePageDriveGeometry { ProfilePagePreviousCheck, ProfilePagePreviousDrive, ProfilePageNewDrive };
// One enum serves both the start and the stop menu. Their first entries differ in wording, "Drive
// Curve Start" and "Drive Curve End", but share the value ProfilePageCurveEnd.
enum ProfilePagePositionMethod { ProfilePageCurveEnd, ProfilePagePoint, ProfilePageCheckCurve, ProfilePageLastContour };

const char* const ProfilePageDriveGeometryChoices[] = {"Previous Check Curve", "Previous Drive Curve",
                                                     "New Drive Curve"};
const char* const ProfilePageStartChoices[] = {"Drive Curve Start", "##45Point", "Check Curve",
                                             "Last Contour Position"};
const char* const ProfilePageStopChoices[] = {"Drive Curve End", "##46Point", "Check Curve", "Last Contour Position"};

// A fetched geometry list goes before its pool, also when a host call raises.
class ProfilePageFetchedList {
public:
    // Takes over the list, which may be null. Declare the holder after the pool the list was
    // fetched with: locals are destroyed in reverse order, so the list then goes first.
    explicit ProfilePageFetchedList(RING_header_s* list) : m_list(list) {}
    ~ProfilePageFetchedList()
    {
        if (m_list)
            GM_delete_list(m_list);
    }
    // A copy would delete the same list a second time, so copying is ruled out.
    ProfilePageFetchedList(const ProfilePageFetchedList&) = delete;
    ProfilePageFetchedList& operator=(const ProfilePageFetchedList&) = delete;
    RING_header_s* get() const { return m_list; }

private:
    RING_header_s* m_list;
};

// Answers true for the pressed event alone and false for a null widget. Where other events count
// too, update() asks ReportsAnyEvent instead.
bool ProfilePagePressed(Velkor::UICOMP* widget) { return widget && widget->ask_event() == TeachmodeProfilePressed; }

Velkor::UICOMP_double* ProfilePageBoundDouble(const char* label, Velkor::JAX_BASE_BUILDER* builder,
                                            const char* property)
{
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, 0.0, 0);
    BindShowingHeld(field, builder, property);
    return field;
}

Velkor::UICOMP_toggle* ProfilePageBoundToggle(const char* label, Velkor::JAX_BASE_BUILDER* builder,
                                            const char* property)
{
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(label, false);
    BindShowingHeld(toggle, builder, property);
    return toggle;
}

// The number of choices is taken from the array's type, so a text added to an array reaches the
// menu without a count to maintain: 3 for the drive geometry, 4 for each position menu.
template <std::size_t N>
Velkor::UICOMP_enum* ProfilePageBoundEnum(const char* label, const char* const (&choices)[N],
                                        Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    Velkor::UICOMP_enum* menu = Velkor::UICOMP_enumFactory::Create(label, static_cast<int>(N), choices);
    BindShowingHeld(menu, builder, property);
    return menu;
}

Velkor::UICOMP_button* ProfilePageDisplayButton(bool option)
{
    Velkor::UICOMP_button* button = Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight");
    button->set_option(option);
    return button;
}

// An untitled group of an action button and its Display button on one row.
Velkor::UICOMP_group* ProfilePageButtonRow(Velkor::UICOMP_button* action, Velkor::UICOMP_button* display)
{
    using Velkor::Side;
    Velkor::UICOMP* members[] = {action, display};
    Velkor::UICOMP_group* group = Velkor::UICOMP_groupFactory::Create("", 2, members);
    // Tying the action's right side to the Display button, with the tops of both attached alike,
    // is what puts the two on one row. Without these settings the group's default layout would
    // decide.
    action->ask_dialog_layout().set_left_attachment(nullptr);
    action->ask_dialog_layout().set_top_attachment(nullptr);
    action->ask_dialog_layout().set_right_attachment(display);
    display->ask_dialog_layout().set_right_attachment(nullptr);
    display->ask_dialog_layout().set_top_attachment(nullptr);
    return group;
}

Velkor::UICOMP_group* ProfilePageGroup(const char* label, std::initializer_list<Velkor::UICOMP*> members, bool expanded)
{
    // An initializer_list gives const access to its elements, while the group factory takes a
    // plain array of pointers, so the members are copied into a vector that lives through the
    // call.
    std::vector<Velkor::UICOMP*> shown(members);
    Velkor::UICOMP_group* group =
        Velkor::UICOMP_groupFactory::Create(label, static_cast<int>(shown.size()), shown.data());
    group->set_expanded(expanded);
    return group;
}

// The field starts from the point tag the builder holds and is then tied to the builder's
// property, so the tag and the property name passed in must belong to the same point.
PointVisual* ProfilePagePointField(Velkor::PARAM* operation, Velkor::OM::tag_t point, const char* title, const char* cue,
                            Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    PointVisual* field = PointVisualFactory::Create(operation, TeachmodeProfilePointLock, point, nullptr, cue, nullptr);
    field->set_title(title);
    field->SetStepStatus(TeachmodeProfileStepStatus);
    field->set_parent_builder(builder, property);
    return field;
}

// The start or stop point shows for a point, the check boundary and its
// stock for a check curve.
void ProfilePageShowPosition(int method, Velkor::UICOMP* point, Velkor::UICOMP* checkGroup, Velkor::UICOMP* stockGroup)
{
    // With ProfilePageCheckCurve the point is hidden and both groups are shown; with
    // ProfilePagePoint it is the other way round. The curve end and the last contour position need
    // no further input, so all three are hidden.
    point->set_visibility(method == ProfilePagePoint);
    checkGroup->set_visibility(method == ProfilePageCheckCurve);
    stockGroup->set_visibility(method == ProfilePageCheckCurve);
}

} // namespace

// A wrong data object or builder leaves the page without builder (the
// create-move dialog then refuses OK) rather than stopping the host; the
// page base reported a wrong data object already.
void TeachmodeProfileMove::implement_init(Velkor::OM::MethodicObject* data)
{
    // The false says that this page has no motion of its own, which makes StartTeachmodePage hide
    // the motion type once it has a builder. The file and line give the place for its reports.
    auto* builder = StartTeachmodePage<Velkor::CamBuilder::TeachmodeProfileMove>(
        this, data, TeachmodeProfileCollection, "Profile Move", false, {__FILE__, __LINE__});
    // Leaving here keeps the page's own widgets unset. The other methods recognise that state by
    // testing m_driveGeometryType or m_pathSettingsGroup.
    if (!builder)
        return;
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    // Each call hands in the builder's tag and an output that starts at 0. Neither the output nor
    // the call's result is used here, so a result that reports failure does not keep the page from
    // being built.
    for (int operation : {3, 4, 5, 7, 8, 9}) {
        Velkor::OM::tag_t out = 0;
        static_cast<void>(Journalled(TeachmodeProfileInterface)->Call(operation, {builderTag, &out}));
    }
    // Both widget sets must exist before UpdateVisibility runs: it tests m_driveGeometryType, but
    // then uses the start and stop widgets without a further test.
    MakePathSettings(builder);
    MakeStartStop(builder, MovePageMotion::OperationIfAny(data));
    UpdateVisibility();
}

void TeachmodeProfileMove::implement_destroy() { ReleaseBuilderData(this); }

void TeachmodeProfileMove::MakePathSettings(Velkor::CamBuilder::TeachmodeProfileMove* builder)
{
    // This is the first widget made, and its presence later stands for that of the whole page.
    // Keep it created together with the others.
    set_m_driveGeometryType(
        ProfilePageBoundEnum("Drive Geometry", ProfilePageDriveGeometryChoices, builder, "drive_geometry_type"));
    m_driveGeometryType->SetUpdateAlways(false);
    set_m_displayPreviousCheck(ProfilePageDisplayButton(false));
    set_m_customDriveDataEdit(Velkor::UICOMP_buttonFactory::ActionIcon("Custom Drive Boundary Data", "edit"));
    set_m_customDriveDataDisplay(ProfilePageDisplayButton(true));
    set_m_customDriveDataGroup(ProfilePageButtonRow(m_customDriveDataEdit, m_customDriveDataDisplay));
    set_m_newDriveSelect(Velkor::UICOMP_buttonFactory::ActionIcon("Specify Drive Boundary", "geom_turn_featr"));
    set_m_newDriveDisplay(ProfilePageDisplayButton(true));
    set_m_newDriveGroup(ProfilePageButtonRow(m_newDriveSelect, m_newDriveDisplay));
    set_m_direction(TurnRoughFinishDirectionFactory::Create(builder->GetDirection()));
    set_m_cutting(Velkor::UICOMP_buttonFactory::ActionIcon("Cutting Parameters", "cuttingmoves"));
    set_m_feeds(Velkor::UICOMP_buttonFactory::ActionIcon("Feeds and Speeds", "feedsspeeds"));
    set_m_radialSafeClearance(ProfilePageBoundDouble("Radial Safe Clearance", builder, "radial_safe_clearance"));
    set_m_axialSafeClearance(ProfilePageBoundDouble("Axial Safe Clearance", builder, "axial_safe_clearance"));
    set_m_workpieceClearanceGroup(
        ProfilePageGroup("WorkpieceClearance", {m_radialSafeClearance, m_axialSafeClearance}, false));
    // A group takes its members' pointers at the moment it is made, so each child is created and
    // stored before the group that lists it. The order in the list is the order handed to the
    // group.
    set_m_pathSettingsGroup(ProfilePageGroup("Path Settings",
                                           {m_driveGeometryType, m_displayPreviousCheck, m_customDriveDataGroup,
                                            m_newDriveGroup, m_direction, m_cutting, m_feeds,
                                            m_workpieceClearanceGroup},
                                           true));
}

void TeachmodeProfileMove::MakeStartStop(Velkor::CamBuilder::TeachmodeProfileMove* builder, Velkor::PARAM* operation)
{
    // This toggle belongs to both positions, so it sits beside the Start and Stop groups in the
    // outer group rather than inside either of them.
    set_m_startStopBeforeBoundaryOffset(ProfilePageBoundToggle("Start and Stop before Boundary Offset", builder,
                                                             "start_stop_before_boundary_offset"));

    set_m_startPositionMethod(
        ProfilePageBoundEnum("Start Position", ProfilePageStartChoices, builder, "start_position_method"));
    set_m_startPoint(ProfilePagePointField(operation, builder->GetStartPoint(), "Start Point", "Specify Start Point",
                                    builder, "start_point"));
    set_m_startCheckGeometrySelect(Velkor::UICOMP_buttonFactory::ActionIcon("Start Check Geometry", "select_curve"));
    set_m_startCheckGeometryDisplay(ProfilePageDisplayButton(true));
    set_m_startCheckGeometryGroup(ProfilePageButtonRow(m_startCheckGeometrySelect, m_startCheckGeometryDisplay));
    // The three stock fields write to builder properties with the start_check prefix. The stop
    // fields further down carry the same labels, so the property name is what keeps the two sets
    // apart.
    set_m_startCheckConstantStock(ProfilePageBoundDouble("##30Constant", builder, "start_check_constant_stock"));
    set_m_startCheckFaceStock(ProfilePageBoundDouble("Face", builder, "start_check_face_stock"));
    set_m_startCheckRadialStock(ProfilePageBoundDouble("Radial", builder, "start_check_radial_stock"));
    set_m_startCheckStockGroup(ProfilePageGroup(
        "Start Check Stock", {m_startCheckConstantStock, m_startCheckFaceStock, m_startCheckRadialStock}, false));
    set_m_applyEngageSettings(ProfilePageBoundToggle("Apply Engage Settings", builder, "apply_engage_settings"));
    set_m_startGroup(ProfilePageGroup("##11Start",
                                    {m_startPositionMethod, m_startPoint, m_startCheckGeometryGroup,
                                     m_startCheckStockGroup, m_applyEngageSettings},
                                    true));

    // The stop half repeats the start half with the same helpers and its own properties. A change
    // to one half usually needs its counterpart in the other, since ProfilePageShowPosition and
    // CheckGeometryButton treat both alike.
    set_m_stopPositionMethod(ProfilePageBoundEnum("Stop Position", ProfilePageStopChoices, builder, "stop_position_method"));
    set_m_stopPoint(ProfilePagePointField(operation, builder->GetStopPoint(), "Stop Point", "Specify Stop Point", builder,
                                   "stop_point"));
    set_m_stopCheckGeometrySelect(Velkor::UICOMP_buttonFactory::ActionIcon("Stop Check Geometry", "select_curve"));
    set_m_stopCheckGeometryDisplay(ProfilePageDisplayButton(true));
    set_m_stopCheckGeometryGroup(ProfilePageButtonRow(m_stopCheckGeometrySelect, m_stopCheckGeometryDisplay));
    set_m_stopCheckConstantStock(ProfilePageBoundDouble("##30Constant", builder, "stop_check_constant_stock"));
    set_m_stopCheckFaceStock(ProfilePageBoundDouble("Face", builder, "stop_check_face_stock"));
    set_m_stopCheckRadialStock(ProfilePageBoundDouble("Radial", builder, "stop_check_radial_stock"));
    set_m_stopCheckStockGroup(ProfilePageGroup(
        "Stop Check Stock", {m_stopCheckConstantStock, m_stopCheckFaceStock, m_stopCheckRadialStock}, false));
    set_m_applyRetractSettings(ProfilePageBoundToggle("Apply Retract Settings", builder, "apply_retract_settings"));
    set_m_stopGroup(ProfilePageGroup("Stop",
                                   {m_stopPositionMethod, m_stopPoint, m_stopCheckGeometryGroup, m_stopCheckStockGroup,
                                    m_applyRetractSettings},
                                   true));

    // The outer group starts collapsed while the Start and Stop groups in it start expanded, so
    // opening it shows their fields at once.
    set_m_startStopGroup(
        ProfilePageGroup("Start and Stop", {m_startStopBeforeBoundaryOffset, m_startGroup, m_stopGroup}, false));
}

Velkor::CamBuilder::TeachmodeProfileMove* TeachmodeProfileMove::ProfileBuilder() const
{
    // Null when the page has no builder or has one of another class, so callers test the result
    // before use.
    return dynamic_cast<Velkor::CamBuilder::TeachmodeProfileMove*>(PageBuilder());
}

void TeachmodeProfileMove::UpdateVisibility()
{
    Velkor::CamBuilder::TeachmodeProfileMove* builder = ProfileBuilder();
    // The widget test covers a page whose builder is set but whose widgets are not made; the lines
    // below use them without checking.
    if (!builder || !m_driveGeometryType)
        return;
    const int driveType = builder->GetDriveGeometryType();
    // The builder is asked, not the menu, so the page shows what is really held. The values
    // exclude one another: for 1, the previous drive curve, the custom data row shows, while the
    // previous check button and the new drive row are hidden.
    m_displayPreviousCheck->set_visibility(driveType == ProfilePagePreviousCheck);
    m_customDriveDataGroup->set_visibility(driveType == ProfilePagePreviousDrive);
    m_newDriveGroup->set_visibility(driveType == ProfilePageNewDrive);
    ProfilePageShowPosition(builder->GetStartPositionMethod(), m_startPoint, m_startCheckGeometryGroup,
                          m_startCheckStockGroup);
    ProfilePageShowPosition(builder->GetStopPositionMethod(), m_stopPoint, m_stopCheckGeometryGroup,
                          m_stopCheckStockGroup);
    // Sensitivity is refreshed with every change of visibility, so a row that has just been shown
    // does not keep buttons greyed or active from an earlier state.
    UpdateSensitivity();
}

bool TeachmodeProfileMove::HasPreviousGeometry(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile,
                                               int driveType)
{
    ScopedPool pool(TeachmodeProfileItemPoolSizeClass, "TeachmodeProfileMove_Dialog-");
    // The list is fetched with the pool, so the pool is declared first and outlives it. A null
    // list and an empty one both mean that there is no earlier geometry. Callers pass 0 for the
    // check curve and 1 for the drive curve, the same values as the first two drive geometry
    // choices.
    const ProfilePageFetchedList list(
        TTMOPR_profile__get_prev_geom_list(operation, pool.get(), profile, -1, driveType));
    return list.get() && RING_ask_count(list.get()) > 0;
}

// Without a profile sub-operation nothing can be taken from the
// sub-operations before it, and the geometry and cutting buttons, which
// work on it, are greyed rather than left to do nothing.
void TeachmodeProfileMove::UpdateSensitivity()
{
    Velkor::CamBuilder::TeachmodeProfileMove* builder = ProfileBuilder();
    if (!builder || !m_driveGeometryType)
        return;
    Velkor::TTMOPR_profile* profile = builder->GetProfile();
    // The operation is null whenever the profile is, so the calls below that need it are placed
    // behind a test of the profile.
    Velkor::PARAM* operation = profile ? profile->GetOperation() : nullptr;
    const bool withProfile = profile != nullptr;
    // The short-circuit keeps the host from being asked with a null operation. This answer stands
    // for the new and previous drive types; for the previous check type the last branch sets the
    // button again from the geometry it can fetch.
    m_displayPreviousCheck->set_sensitivity(profile &&
                                            TTMOPR_ask_prev_subop_with_check_geom(operation, profile, 0) != nullptr);
    m_cutting->set_sensitivity(withProfile);
    m_startCheckGeometrySelect->set_sensitivity(withProfile);
    m_stopCheckGeometrySelect->set_sensitivity(withProfile);
    // Display needs something to draw: with a profile but an empty check boundary the select
    // button is active and the display button is greyed. The stop side follows the same rule.
    m_startCheckGeometryDisplay->set_sensitivity(withProfile && RING_ask_count(builder->GetStartCheckBoundary()) > 0);
    m_stopCheckGeometryDisplay->set_sensitivity(withProfile && RING_ask_count(builder->GetStopCheckBoundary()) > 0);
    const int driveType = builder->GetDriveGeometryType();
    // The drive type decides which buttons are judged here. Those of the rows hidden by
    // UpdateVisibility keep their last state until their type is chosen again.
    if (driveType == ProfilePageNewDrive) {
        m_newDriveSelect->set_sensitivity(withProfile);
        m_newDriveDisplay->set_sensitivity(withProfile && RING_ask_count(builder->GetDriveBoundary()) > 0);
    } else if (driveType == ProfilePagePreviousDrive) {
        // This fetches the earlier geometry list, so it is done once and the answer is used for
        // both buttons.
        const bool present = profile && HasPreviousGeometry(operation, profile, 1);
        // Editing is offered while earlier drive geometry exists and the profile has no custom
        // boundary data yet. Once it has such data, Edit is greyed but Display stays active,
        // because that depends on the geometry alone.
        m_customDriveDataEdit->set_sensitivity(
            present && !TTMOPR_profile_has_custom_bnd_data(operation, profile, -1, ProfilePageCustomDataKind));
        m_customDriveDataDisplay->set_sensitivity(present);
    } else {
        m_displayPreviousCheck->set_sensitivity(profile && HasPreviousGeometry(operation, profile, 0));
    }
}

void TeachmodeProfileMove::EditCustomDriveData(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile)
{
    ScopedPool pool(TeachmodeProfileItemPoolSizeClass, "CamUI_TeachmodeProfileMove__drive_subdialog1-");
    // The list holds the earlier drive geometry rather than this profile's own boundary. It stays
    // alive to the end of the method, so the editor and the saving call work on the same list.
    const ProfilePageFetchedList list(TTMOPR_profile__get_prev_geom_list(operation, pool.get(), profile, -1, 1));
    // The machine data are saved and the operation's status set when the editor is accepted. After
    // any other answer this method writes nothing more.
    if (EditDriveGeometry(operation, list.get()) == TeachmodeProfileAccepted) {
        static_cast<void>(
            OPR_CGAP_save_machine_data_if_inherit_bnds(operation, list.get(), ProfilePageDriveBoundaryType, nullptr));
        TTMOPR_set_status(operation, 2);
    }
}

void TeachmodeProfileMove::CheckGeometryButton(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile, bool start)
{
    // One body serves both sides: the flag picks the buttons, the list and later the boundary
    // type. They must be switched together, or a start button would work on the stop boundary.
    Velkor::CamBuilder::TeachmodeProfileMove* builder = ProfileBuilder();
    Velkor::UICOMP_button* select = start ? m_startCheckGeometrySelect : m_stopCheckGeometrySelect;
    Velkor::UICOMP_button* display = start ? m_startCheckGeometryDisplay : m_stopCheckGeometryDisplay;
    RING_header_s* list = start ? builder->GetStartCheckBoundary() : builder->GetStopCheckBoundary();
    if (ProfilePagePressed(select)) {
        // An empty boundary leads to selecting new geometry, one with members to editing what is
        // there. The list is the builder's own, so there is nothing to delete here.
        if (RING_ask_count(list) == 0)
            static_cast<void>(SelectCheckGeometry(profile, list, start));
        else
            static_cast<void>(EditCheckGeometry(operation, list, start));
    }
    if (ProfilePagePressed(display)) {
        // The display call gets the profile and a boundary type but not the list, so the builder's
        // current list is written to the profile first. Without this step a change made on the
        // page could be missing from the picture. The list of the other side is passed as null.
        TTMOPR_profile__write_bnd_geometry(profile, nullptr, start ? list : nullptr, start ? nullptr : list);
        NCGEOM_display_bnds_fr_dbase(profile, start ? ProfilePageStartCheckBoundaryType : ProfilePageStopCheckBoundaryType,
                                     TeachmodeProfileDisplayMode);
    }
}

Velkor::OM::UpdateResult TeachmodeProfileMove::update()
{
    // The base handles its own widgets first, and its result is what the page returns unless a
    // step below turns it into handled.
    Velkor::OM::UpdateResult result = Move::update();
    Velkor::CamBuilder::TeachmodeProfileMove* builder = ProfileBuilder();
    if (!builder || !m_driveGeometryType)
        return result;
    Velkor::TTMOPR_profile* profile = builder->GetProfile();
    Velkor::PARAM* operation = profile ? profile->GetOperation() : nullptr;
    // The geometry buttons work on the profile sub-operation, which may be missing.
    if (profile) {
        // This comes before UpdateVisibility at the end, so the visibility and sensitivity set
        // there reflect what the refresh leaves in the builder.
        if (ProfilePagePressed(m_driveGeometryType))
            builder->RefreshDriveGeometry(operation, profile);
        // The earlier sub-operation that owns check geometry is looked up anew, and its stop check
        // boundary is the one drawn. If there is no such sub-operation, nothing is displayed.
        if (ProfilePagePressed(m_displayPreviousCheck))
            if (Velkor::PARAM* owner = TTMOPR_ask_prev_subop_with_check_geom(operation, profile, 0))
                NCGEOM_display_bnds_fr_dbase(owner, ProfilePageStopCheckBoundaryType, TeachmodeProfileDisplayMode);
        if (ProfilePagePressed(m_customDriveDataEdit))
            EditCustomDriveData(operation, profile);
        if (ProfilePagePressed(m_customDriveDataDisplay)) {
            // When no earlier sub-operation has drive geometry, the drive boundary of the
            // operation itself is displayed instead, so the button still has a source to draw
            // from.
            Velkor::PARAM* owner = TTMOPR_ask_prev_subop_with_drive_geom(operation, profile, 0);
            NCGEOM_display_bnds_fr_dbase(owner ? owner : operation, ProfilePageDriveBoundaryType,
                                         TeachmodeProfileDisplayMode);
        }
        // The list is fetched once and serves both the select and the display button. As with the
        // check geometry, an empty one is selected anew and a filled one is edited.
        RING_header_s* drive = builder->GetDriveBoundary();
        if (ProfilePagePressed(m_newDriveSelect)) {
            if (RING_ask_count(drive) == 0)
                static_cast<void>(SelectDriveGeometry(profile, drive));
            else
                static_cast<void>(EditDriveGeometry(operation, drive));
        }
        if (ProfilePagePressed(m_newDriveDisplay)) {
            // As for the check boundaries, the list has to reach the profile before the display
            // call, which draws by profile and type.
            TTMOPR_profile__write_bnd_geometry(profile, drive, nullptr, nullptr);
            NCGEOM_display_bnds_fr_dbase(profile, ProfilePageDriveBoundaryType, TeachmodeProfileDisplayMode);
        }
    }
    // The dialog runs when the button reports an event, and an accepted one marks the update as
    // handled. Otherwise the result so far is kept. RunCuttingDialog tests for the missing profile
    // itself, so this needs no guard.
    if (ReportsAnyEvent(m_cutting) && RunCuttingDialog() == TeachmodeProfileAccepted)
        result = Velkor::OM::UpdateHandled;
    // The feeds come from the builder and not from the profile sub-operation. That is why this
    // step stands outside the profile test and why UpdateSensitivity does not grey the button.
    if (ReportsAnyEvent(m_feeds) &&
        UIFW_edit_command("Velkor::CamUI::FeedsTurn", builder->GetFeeds(), nullptr) == TeachmodeProfileAccepted)
        result = Velkor::OM::UpdateHandled;
    if (profile) {
        CheckGeometryButton(operation, profile, true);
        CheckGeometryButton(operation, profile, false);
    }
    // Both events are kept in variables because they are needed twice: for the result here and for
    // choosing the focus after the visibility has been refreshed.
    const bool startChanged = ReportsAnyEvent(m_startPositionMethod);
    const bool stopChanged = ReportsAnyEvent(m_stopPositionMethod);
    if (startChanged || stopChanged)
        result = Velkor::OM::UpdateHandled;
    // This must come before the focus is set, so that a point field belonging to a position just
    // chosen is already visible when it takes the input.
    UpdateVisibility();
    // The point of the position just chosen takes the input, else the other one's.
    const bool startPoint = builder->GetStartPositionMethod() == ProfilePagePoint;
    const bool stopPoint = builder->GetStopPositionMethod() == ProfilePagePoint;
    Velkor::UICOMP* focus = nullptr;
    // For example, if the start changes to a check curve while the stop is a point, the stop point
    // gets the focus. If the start becomes a point, the start point gets it, even when the stop
    // changed in the same event. With no point on either side the focus stays where it is.
    if (startChanged)
        focus = startPoint ? m_startPoint : stopPoint ? m_stopPoint : nullptr;
    else if (stopChanged)
        focus = stopPoint ? m_stopPoint : startPoint ? m_startPoint : nullptr;
    if (focus)
        UIFW_ask_uifw()->SetFocus(focus);
    return result;
}

int TeachmodeProfileMove::RunCuttingDialog()
{
    Velkor::CamBuilder::TeachmodeProfileMove* builder = ProfileBuilder();
    // The same condition greys the Cutting Parameters button in UpdateSensitivity; it is tested
    // again here because the dialog edits a builder that must have its profile.
    if (!builder || !builder->GetProfile())
        return TeachmodeProfileNoDialog;
    // The numbers in braces are the item ids of TeachmodeProfileCutting::Item, and that dialog
    // creates widgets just for ids it finds in this list. An id added here needs a matching entry
    // and case there, and one removed here takes its widgets out of the dialog.
    ItemListWriter items;
    items.OpenTab("Strategy");
    items.AddGroup(1017, "Cutter Clearance Angles", {141});
    items.CloseTab();
    items.OpenTab("Stock");
    items.AddGroup(1017, "Finish Stock", {133});
    items.AddGroup(1017, "Tolerances ", {4037});
    items.CloseTab();
    items.OpenTab("Corners");
    items.AddGroup(1017, "Path Shape in Corners", {129, 130});
    items.CloseTab();
    // The list is copied into this pool and used while the dialog runs, so the pool has to last
    // until the method returns. It is declared before the data object, which is therefore deleted
    // first.
    ScopedPool pool(TeachmodeProfileItemPoolSizeClass, "Profile Move Cutting dialog pool");
    CAM_items_list_s* list = items.CopyInto(pool.get());
    if (!list)
        return TeachmodeProfileNoDialog;
    // The data object goes also when the host raises while the dialog runs.
    std::unique_ptr<CstdBuilderDataObject, void (*)(CstdBuilderDataObject*)> data(
        CstdBuilderDataObjectFactory::Create(builder), [](CstdBuilderDataObject* made) { OM_delete_object(made); });
    data->SetItemList(list);
    // The dialog edits the page's own builder, which is still in use on the page when the dialog
    // closes, so applying there is set not to commit it.
    data->SetCommitBuilderOnApply(false);
    data->SetTitle("Cutting Parameters");
    data->SetDialogCue("Specify cutting parameters");
    data->SetHelpContext("UI_CAM_TEACHMODE_PROFILE_CUTTING");
    // The dialog class is given by name, so this text must follow any renaming of
    // TeachmodeProfileCutting. The answer goes back unchanged to update(), which compares it with
    // the accepted value.
    return UI_CAM_run_component_dialog("Velkor::CamUI::TeachmodeProfileCutting", data.get());
}

// Without its own builder the page shows its Motion group alone.
int TeachmodeProfileMove::ask_num_dialog_items() { return m_pathSettingsGroup ? 3 : Move::ask_num_dialog_items(); }

void TeachmodeProfileMove::ask_dialog_items(MT_item_s* items)
{
    // The same test decides the count in ask_num_dialog_items. The two must agree, because the
    // caller's array is filled here with as many items as were announced there.
    if (!m_pathSettingsGroup) {
        Move::ask_dialog_items(items);
        return;
    }
    // The order of this array is the order of the groups on the page. A further group needs the 3
    // below and the one in ask_num_dialog_items raised together.
    Velkor::UICOMP* const shown[] = {m_pathSettingsGroup, m_startStopGroup, m_motionGroup};
    FillChildItems(items, shown, 3);
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    // The feed type falls back to 0 if the page has no builder at this point, so the feed rate
    // display is set in either case.
    ShowFeedRate(builder ? builder->GetFeedType() : 0);
    set_properties_from_memory(true);
}

const char* TeachmodeProfileMove::ask_help_context() { return "UI_CAM_TURN_TM_FCM"; }

} // namespace Velkor::CamUI
