/*
 * Builds and runs the common part of a turning tool's dialog: the insert, limit, mount, holder and
 * spindle group widgets, the tracking point list and the placing of the tool at the tool part's
 * junction. Widgets are made once from the tool's builder, and update() then turns their events
 * into journalled calls, a moved manipulator and a moved work coordinate system. Item codes are
 * resolved in layers, the dialog's own components first, then those of the turning base, then
 * Tool's. Subtype and workspace go into the cutter at once, so their former values are held until
 * on_apply() drops them or on_cancel() writes them back.
 */
#include "tools/CamUI_TurningTool.hxx"

#include <cmath>
#include <cstdio>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "framecalc/Csys.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/NameString.hxx"
#include "machina/CamSession.hxx"
#include "machina/SetupViews.hxx"
#include "machina/Cutter.hxx"
#include "machina/SpindleGroups.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "machina/TurningTools.hxx"
#include "numera/Tolerance.hxx"
#include "register/Undo.hxx"
#include "toolbelt/Messages.hxx"
#include "tools/CamUI_ManageToolPart.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"
#include "tools/CamUI_Tracking.hxx"
#include "tools/CamUI_TrackingList.hxx"

namespace Velkor::CamUI {

namespace {

// The item ids of the turning tool base.
namespace TurningItems {
constexpr int OrientAngle = 8057;
constexpr int MaxDepth = 8063;
constexpr int MaxToolReach = 8064;
constexpr int MinBoringDiameter = 8065;
constexpr int InsertPosition = 8072;
// Three item codes share one tracking list; TurningComponents answers each of them with the same
// widget.
constexpr int TrackingFirst = 8086;
constexpr int TrackingSecond = 8087;
constexpr int TrackingThird = 8088;
constexpr int HolderAngle = 8095;
constexpr int XMount = 8106;
constexpr int YMount = 8107;
constexpr int SpindleGroup = 8123;
} // namespace TurningItems

// The holder items of the turn and groove tools.
namespace HolderItems {
constexpr int UseHolder = 8096;
constexpr int Picture = 8097;
constexpr int ShankType = 8098;
constexpr int Hand = 8099;
constexpr int Length = 8101;
constexpr int Width = 8102;
constexpr int ShankWidth = 8103;
constexpr int ShankLine = 8104;
constexpr int Lock = 8121;
} // namespace HolderItems

constexpr const char* TurningToolInterface = "CAM.TurningToolBuilder";
// These operation numbers select the call on the journalled interface, and the argument list must
// fit the number: the builder's tag and a tag to fill for loading, the builder's and the group's
// tags for assigning.
constexpr int LoadTrackingOperation = 37;
constexpr int AssignGroupOperation = 42;
// Radius IDs offered until the kind says how many its insert has.
constexpr int DefaultRadiusIds = 4;
// A spindle group's name as the menu shows it: at most 31 characters.
constexpr std::size_t GroupNameSize = 32;
// What the warning box answers for its first button, "&Yes".
constexpr int YesAnswer = -2;

using TurningBuilder = Velkor::CamBuilder::TurningToolBuilder;
using TurningDoubleBuilder = Velkor::CamBuilder::InheritableDoubleBuilder;

// A reach limit: its toggle, bound to the builder's flag, and its distance.
struct TurningLimit {
    // The setters are held as member pointers so that one loop can create and store each pair of
    // widgets. The label, flag, property and builder of a row must all belong to the same limit.
    void (TurningTool::*storeToggle)(Velkor::UICOMP_toggle*);
    void (TurningTool::*storeField)(InheritableDouble*);
    const char* label;
    // Read once for the toggle's starting value; the property name is what ties the toggle to the
    // builder afterwards.
    bool (TurningBuilder::*flag)() const;
    const char* property;
    TurningDoubleBuilder* (TurningBuilder::*builder)();
};

// A labelled field of the base on its builder.
struct TurningField {
    void (TurningTool::*store)(InheritableDouble*);
    const char* label;
    TurningDoubleBuilder* (TurningBuilder::*builder)();
};

// The value shown at first is passed in separately from the property, so callers must read it from
// the same builder flag that the property names.
Velkor::UICOMP_toggle* MakeTurningToggle(const char* label, bool value, Velkor::JAX_BASE_BUILDER* builder,
                                         const char* property)
{
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(label, value);
    toggle->set_parent_builder(builder, property);
    return toggle;
}

} // namespace

// The builder is fetched and checked against the turning class at each call rather than stored,
// and callers treat null as nothing to do.
Velkor::CamBuilder::TurningToolBuilder* TurningTool::GetTurningToolBuilder() const
{
    return ObjectAs<TurningBuilder>(GetBuilder(), Velkor::CamBuilder::TurningToolBuilderClassId);
}

InheritableDouble* TurningTool::MakeField(const char* label, TurningDoubleBuilder* builder)
{
    // The cast only satisfies the factory's parameter type. Labels here are string literals, so
    // their text must never be written to.
    return InheritableDoubleFactory::Create(const_cast<char*>(label), builder);
}

// The count applies to the choices and, when given, to the bitmaps as well, so both arrays need
// that many entries. Null bitmaps leave a text menu.
Velkor::UICOMP_enum* TurningTool::MakeBoundEnum(const char* label, int count, const char* const* choices,
                                                const char* const* bitmaps, Velkor::JAX_BASE_BUILDER* builder,
                                                const char* property)
{
    Velkor::UICOMP_enum* menu = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    if (bitmaps)
        menu->set_bitmaps(count, bitmaps);
    BindShowingHeld(menu, builder, property);
    return menu;
}

// The menu's value is used directly as an index into the collected groups. Any value outside the
// list gives null, which is also how the lone "None" entry, value 0 over an empty list, comes to
// mean no group.
Velkor::TURN_orient* TurningTool::GetOrientGroup(int index) const
{
    return index >= 0 && index < m_turnOrientObjects.length ? m_turnOrientObjects.data[index] : nullptr;
}

// ---- init -----------------------------------------------------------------------

void TurningTool::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a builder or a cutter no widget is made and the dialog is not marked initialized,
    // which is why later methods test their widgets before using them.
    TurningBuilder* builder = GetTurningToolBuilder();
    if (!builder || !GetCutter())
        return;
    // The limit is set before the tracking list is created on the same tracking builder;
    // LimitRadiusIds replaces it later.
    builder->GetTrackingBuilder()->SetMaximumRadiusIDNumber(DefaultRadiusIds);
    CreateInsertWidgets(builder);
    CreateLimitWidgets(builder);
    set_m_xMount(MakeField("X Mount", builder->GetXMountBuilder()));
    set_m_yMount(MakeField("Y Mount", builder->GetYMountBuilder()));
    set_m_tracking(TrackingListFactory::Create(builder->GetTrackingBuilder()));
    Velkor::OM::tag_t loaded = 0;
    // Loading comes after the list exists on the tracking builder. A failure is reported but does
    // not stop the remaining widgets from being created.
    AcceptedOrReported(
        this, Journalled(TurningToolInterface)->Call(LoadTrackingOperation, {OM_ask_object_tag(builder), &loaded}));
    CreateHolderWidgets(builder);
    CreateSpindleGroupMenu();
    SetInitialized(true);
}

void TurningTool::CreateInsertWidgets(TurningBuilder* builder)
{
    static constexpr const char* positions[] = {"Topside", "Underside"};
    static constexpr const char* positionBitmaps[] = {"clw", "cclw"};
    set_m_insertPosition(MakeBoundEnum("Insert Position", 2, positions, positionBitmaps, builder, "insert_position"));
    set_m_orientAngle(MakeField("(OA) Orient angle", builder->GetOrientAngleBuilder()));
}

void TurningTool::CreateLimitWidgets(TurningBuilder* builder)
{
    // Each row yields a toggle and a distance field. A new limit needs its row here, its item code
    // in TurningComponents and its pair in SetVisibilities if the toggle is to show and hide the
    // distance.
    static constexpr TurningLimit limits[] = {
        {&TurningTool::set_m_minFacingDiameterToggle, &TurningTool::set_m_minFacingDiameter, "Minimum Facing Diameter",
         &TurningBuilder::GetMinFacingDiameterToggle, "min_facing_diameter_toggle",
         &TurningBuilder::GetMinFacingDiameterBuilder},
        {&TurningTool::set_m_maxFacingDiameterToggle, &TurningTool::set_m_maxFacingDiameter, "Maximum Facing Diameter",
         &TurningBuilder::GetMaxFacingDiameterToggle, "max_facing_diameter_toggle",
         &TurningBuilder::GetMaxFacingDiameterBuilder},
        {&TurningTool::set_m_maxDepthToggle, &TurningTool::set_m_maxDepth, "Maximum Depth",
         &TurningBuilder::GetMaxDepthToggle, "max_depth_toggle", &TurningBuilder::GetMaxDepthBuilder},
        {&TurningTool::set_m_maxToolReachToggle, &TurningTool::set_m_maxToolReach, "Maximum Tool Reach",
         &TurningBuilder::GetMaxToolReachToggle, "max_tool_reach_toggle", &TurningBuilder::GetMaxToolReachBuilder},
        {&TurningTool::set_m_minBoringDiameterToggle, &TurningTool::set_m_minBoringDiameter, "Minimum Boring Diameter",
         &TurningBuilder::GetMinBoringDiameterToggle, "min_boring_diameter_toggle",
         &TurningBuilder::GetMinBoringDiameterBuilder},
    };
    for (const TurningLimit& limit : limits) {
        (this->*limit.storeToggle)(MakeTurningToggle(limit.label, (builder->*limit.flag)(), builder, limit.property));
        (this->*limit.storeField)(MakeField("Distance", (builder->*limit.builder)()));
    }
}

void TurningTool::CreateHolderWidgets(TurningBuilder* builder)
{
    set_m_holderAngle(MakeField("(HA) Holder Angle", builder->GetHolderAngleBuilder()));
    set_m_useHolder(MakeTurningToggle("Use Turn Holder", builder->GetHolderUse(), builder, "holder_use"));
    // The picture is a label without text, so the bitmap name alone decides what it shows.
    set_m_holderPixmap(Velkor::UICOMP_labelFactory::Create("", "turn_std_holder_a_rnd"));
    m_holderPixmap->ask_dialog_layout().center();
    static constexpr const char* shanks[] = {"Square Shank", "Round Shank"};
    static constexpr const char* shankBitmaps[] = {"turn_holder_square", "turn_holder_round"};
    set_m_holderShankType(MakeBoundEnum("Shank Type", 2, shanks, shankBitmaps, builder, "holder_shank_type"));
    set_m_lockHolder(
        MakeTurningToggle("Lock Insert and Holder Orientation", builder->GetHolderLock(), builder, "holder_lock"));
    static constexpr TurningField holderFields[] = {
        {&TurningTool::set_m_holderLength, "(L) Length", &TurningBuilder::GetHolderLengthBuilder},
        {&TurningTool::set_m_holderWidth, "(W) Width", &TurningBuilder::GetHolderWidthBuilder},
        {&TurningTool::set_m_holderShankWidth, "(SW) Shank Width", &TurningBuilder::GetHolderShankWidthBuilder},
        {&TurningTool::set_m_holderShankLine, "(SL) Shank Line", &TurningBuilder::GetHolderShankLineBuilder},
    };
    for (const TurningField& field : holderFields)
        (this->*field.store)(MakeField(field.label, (builder->*field.builder)()));
}

void TurningTool::CreateSpindleGroupMenu()
{
    // The menu starts with a single entry and keeps it when no spindle group is found, so it is
    // never without a choice.
    static constexpr const char* none[] = {"##241None"};
    set_m_turnOrient(Velkor::UICOMP_enumFactory::Create("MCS Spindle Group", 1, none));
    FillSpindleGroupMenu();
}

// ---- spindle groups ---------------------------------------------------------------

// Depth first: a group found inside another follows its parent.
void TurningTool::CollectSpindleGroupsUnder(Velkor::SETUP* setup, Velkor::OM::Object* parent)
{
    // Every member is searched, whether or not it is a spindle group itself, so groups nested
    // below other geometry objects are found too.
    for (Velkor::OM::Object* member : SETUP_ask_view_children(setup, Velkor::SETUP_geometry_view, parent)) {
        if (member && OM_IsSubClass(member->GetClassId(), Velkor::TURN_orientClassId))
            set_m_turnOrientObjects(m_turnOrientObjects.length, static_cast<Velkor::TURN_orient*>(member));
        CollectSpindleGroupsUnder(setup, member);
    }
}

// Rebuilds the list from the geometry view of the current session's setup. The length is reset
// first, so a missing session, setup or root leaves an empty list and not the previous groups.
void TurningTool::CollectSpindleGroups()
{
    set_m_turnOrientObjects_length(0);
    CAM_session_s* session = CAM_session_ask_current();
    Velkor::SETUP* setup = session ? CAM_session_ask_setup(session) : nullptr;
    Velkor::OM::Object* root = setup ? SETUP_ask_view_root(setup, Velkor::SETUP_geometry_view) : nullptr;
    if (root)
        CollectSpindleGroupsUnder(setup, root);
}

void TurningTool::FillSpindleGroupMenu()
{
    CollectSpindleGroups();
    const int count = m_turnOrientObjects.length;
    if (count == 0)
        return;
    // The strings are all stored before any pointer to them is taken. Growing the vector can move
    // its strings, and a short string's characters move with it, so pointers collected in the
    // first loop could dangle.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const Velkor::TemporaryNameString name(m_turnOrientObjects.data[i]->AskName());
        char shown[GroupNameSize];
        // A longer name is cut, so one of 40 characters shows its first 31. Two groups may then
        // look alike in the menu, but the choice still works because it goes by index and not by
        // name.
        std::snprintf(shown, sizeof(shown), "%s", name.GetText());
        names.emplace_back(shown);
    }
    std::vector<const char*> choices;
    for (const std::string& name : names)
        choices.push_back(name.c_str());
    m_turnOrient->set_choices(count, choices.data());
    // The entries are now names of objects and no longer fixed dialog texts, so they must appear
    // exactly as they are.
    m_turnOrient->SetTranslated(false);
    ShowBuilderSpindleGroup();
}

// A tool outside the groups offered keeps the choice shown before.
void TurningTool::ShowBuilderSpindleGroup()
{
    // Finds the builder's group by identity in the collected list and makes its index the shown
    // one. If the builder holds the group at index 2, the menu moves to 2; with no match the
    // earlier index stays.
    TurningBuilder* builder = GetTurningToolBuilder();
    Velkor::TURN_orient* current = builder ? builder->GetTurnOrientGroup() : nullptr;
    for (int i = 0; current && i < m_turnOrientObjects.length; ++i)
        if (m_turnOrientObjects.data[i] == current)
            m_shownSpindleGroup = i;
    if (m_turnOrient->ask_value() != m_shownSpindleGroup)
        m_turnOrient->set_value(m_shownSpindleGroup);
}

// The menu offers groups only when there are some: its "None" stands for no group.
void TurningTool::ApplySpindleGroup()
{
    // Both the chosen group and the builder are needed; if either is null the tool's assignment is
    // left as it is.
    Velkor::TURN_orient* group = GetOrientGroup(m_turnOrient->ask_value());
    TurningBuilder* builder = group ? GetTurningToolBuilder() : nullptr;
    if (!builder)
        return;
    if (RefusedAndReported(this,
                           Journalled(TurningToolInterface)
                               ->Call(AssignGroupOperation, {OM_ask_object_tag(builder), OM_ask_object_tag(group)}))) {
        // The menu already shows the refused choice, so it is set back to the group the builder
        // still holds. The coordinate system and the manipulator have not been touched at this
        // point.
        ShowBuilderSpindleGroup();
        return;
    }
    m_shownSpindleGroup = m_turnOrient->ask_value();
    // The work coordinate system is mapped to the group's MCS first, because the matrix read next
    // is what turns the manipulator. Reading it earlier would give the previous orientation.
    MCS_map_wcs_to_mcs(group->AskMcs());
    double orientation[9];
    WCS_ask_matrix(orientation);
    if (ToolDisplayDynamic* display = GetToolDisplay())
        display->SetManipulatorMatrix(orientation);
}

// ---- tracking points and the tool part ------------------------------------------------

bool TurningTool::GetSelectedTrackingPoint(int* radiusIndex, int* pNumber)
{
    // With no row selected the outputs are left untouched, so callers set their defaults
    // beforehand.
    Tracking* row = m_tracking ? m_tracking->GetSelectedTracking() : nullptr;
    if (!row)
        return false;
    const TrackingValues values = row->GetTrackingValues();
    *radiusIndex = values.radiusIndex;
    *pNumber = UI_TOOL__TP_map_UIF2PNumber(values.pOption);
    return true;
}

void TurningTool::SetJunctionTrackingPoint()
{
    ManageToolPart* part = GetManageToolPart();
    int radiusIndex = 0;
    int pNumber = 0;
    // Only radius index 0 is handed to the part as its P number. A point on another corner is
    // reached by the delta that PlaceToolAtJunction computes. The index is tested last because the
    // call before it fills it in.
    if (part && GetSelectedTrackingPoint(&radiusIndex, &pNumber) && radiusIndex == 0)
        part->ForwardToBuilder(pNumber);
}

// Moves the manipulator, the work coordinate system and the tool's workspace to the selected
// tracking point, starting from the part's tool tip junction. Nothing moves unless the display,
// the junction and the cutter all exist.
void TurningTool::PlaceToolAtJunction()
{
    ToolDisplayDynamic* display = GetToolDisplay();
    ManageToolPart* part = GetManageToolPart();
    const Velkor::OM::tag_t junction = part ? part->GetToolTipJunction() : 0;
    Velkor::CUTTER* tool = GetCutter();
    if (!display || !junction || !tool)
        return;
    const int junctionPNumber = part->GetBuilderJunctionTag();
    int radiusIndex = 0;
    int pNumber = junctionPNumber;
    double delta[2] = {0.0, 0.0};
    // For radius index 0, or with no selection, the delta stays zero and the junction's own origin
    // is used.
    if (GetSelectedTrackingPoint(&radiusIndex, &pNumber) && radiusIndex > 0) {
        // Logged for deletion as soon as made, so that a raising host call leaves none behind.
        Velkor::TURN_TRACKPOINT* from = Velkor::TURN_TRACKPOINTFactory::object(tool, 0, junctionPNumber);
        UPDATE_log_object_to_delete(from);
        Velkor::TURN_TRACKPOINT* to = Velkor::TURN_TRACKPOINTFactory::object(tool, radiusIndex, pNumber);
        UPDATE_log_object_to_delete(to);
        // The delta runs from the junction's point, radius index 0 with the part's P number, to
        // the selected point. Both temporary points must still exist here, so the update that
        // deletes them comes afterwards.
        CUTTER__turn_compute_tracking_points_delta(tool, from, to, delta);
        AcceptedOrReported(this, UPDATE_do_update());
    }
    double origin[3];
    ES_ask_csys_origin(junction, origin);
    double axes[9];
    ES_ask_mtx3_of_matrix(ES_ask_matrix_tag_of_entity(junction), axes);
    double placed[3];
    // The delta is given along the junction's X and Y axes, held in axes[0..2] and axes[3..5].
    // With X = (0, 1, 0), Y = (-1, 0, 0) and a delta of (2, 1), the origin shifts by (-1, 2, 0).
    for (int i = 0; i < 3; ++i)
        placed[i] = origin[i] + delta[0] * axes[i] + delta[1] * axes[3 + i];
    display->SetManipulatorOrigin(placed);
    display->SetManipulatorMatrix(axes);
    // The work coordinate system takes the same origin and axes as the manipulator, and the
    // cutter's workspace the same axes, so the three must be changed together.
    WCS_set_origin_and_orientation(placed, axes);
    SetToolWorkspace(axes);
    base_WCS_Origin();
}

// A declined question keeps the old offsets, so that it comes again at the next change.
void TurningTool::AdjustOffsetsFromJunctions()
{
    ManageToolPart* part = GetManageToolPart();
    double x = 0.0;
    double y = 0.0;
    if (!part || !part->ComputeTrackPointOffsetsFromJunctions(&x, &y))
        return;
    // Offsets within the tolerance of those last accepted count as unchanged in both directions,
    // so rounding noise does not raise the question.
    const double tolerance = EQ_ask_number_tolerance();
    if (std::fabs(x - m_offsets[0]) <= tolerance && std::fabs(y - m_offsets[1]) <= tolerance)
        return;
    const char* lines[] = {"Do you want to adjust X and Y offsets?"};
    if (mtWarningDialog("Tracking Point", lines, 1, 0, "&Yes\n&No") != YesAnswer)
        return;
    if (m_tracking)
        m_tracking->ShiftTrackingPoints(x, y);
    // Remembered only after a Yes. With accepted offsets (0, 0) and computed (5, 0) the question
    // appears; once accepted, (5, 0) compares equal and it is not asked again.
    const double accepted[2] = {x, y};
    set_m_offsets(accepted);
}

// ---- items ------------------------------------------------------------------------

LayerComponents TurningTool::TurningComponents(int code)
{
    using namespace TurningItems;
    switch (code) {
    case OrientAngle:
        return LayerComponents::Of({m_orientAngle});
    case MaxDepth:
        // The order fixes the places that ComponentOf uses: place 0 is the toggle and place 1 its
        // distance.
        return LayerComponents::Of({m_maxDepthToggle, m_maxDepth});
    case MaxToolReach:
        return LayerComponents::Of({m_maxToolReachToggle, m_maxToolReach});
    case MinBoringDiameter:
        return LayerComponents::Of({m_minBoringDiameterToggle, m_minBoringDiameter});
    case InsertPosition:
        return LayerComponents::Of({m_insertPosition});
    case TrackingFirst:
    case TrackingSecond:
    case TrackingThird:
        return LayerComponents::Of({m_tracking});
    case HolderAngle:
        return LayerComponents::Of({m_holderAngle});
    case XMount:
        return LayerComponents::Of({m_xMount});
    case YMount:
        return LayerComponents::Of({m_yMount});
    case SpindleGroup:
        return LayerComponents::Of({m_turnOrient});
    default:
        // An empty answer means this layer does not own the code, which lets the callers go on to
        // Tool.
        return {};
    }
}

// TurningComponents does not consult these codes, so a dialog with a holder has to answer them
// through its own DialogComponents.
LayerComponents TurningTool::HolderComponents(int code)
{
    switch (code) {
    case HolderItems::UseHolder:
        return LayerComponents::Of({m_useHolder});
    case HolderItems::Picture:
        return LayerComponents::Of({m_holderPixmap});
    case HolderItems::ShankType:
        return LayerComponents::Of({m_holderShankType});
    case HolderItems::Hand:
        return LayerComponents::Of({m_holderHand});
    case HolderItems::Length:
        return LayerComponents::Of({m_holderLength});
    case HolderItems::Width:
        return LayerComponents::Of({m_holderWidth});
    case HolderItems::ShankWidth:
        return LayerComponents::Of({m_holderShankWidth});
    case HolderItems::ShankLine:
        return LayerComponents::Of({m_holderShankLine});
    case HolderItems::Lock:
        return LayerComponents::Of({m_lockHolder});
    default:
        return {};
    }
}

// A place outside the array gives null instead of reading past it.
Velkor::UICOMP* TurningTool::PlacedAt(const LayerComponents& layer, int place)
{
    return place >= 0 && place < LayerComponents::Max ? layer.found[place] : nullptr;
}

// The base claims no code for itself. A dialog that overrides this is asked first and can replace
// the turning components of a code.
LayerComponents TurningTool::DialogComponents(int) { return {}; }

Velkor::UICOMP* TurningTool::ComponentOf(int code, int place)
{
    // Whether a layer owns the code decides, not how many components it holds. Unlike the two
    // queries below, this one ends at the turning layer and does not ask Tool.
    const LayerComponents layer = DialogComponents(code);
    return PlacedAt(layer.own ? layer : TurningComponents(code), place);
}

int TurningTool::GetComponentCount(int code)
{
    if (const LayerComponents layer = DialogComponents(code); layer.own)
        return layer.Count();
    const LayerComponents layer = TurningComponents(code);
    return layer.own ? layer.Count() : Tool::GetComponentCount(code);
}

void TurningTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // The first layer that answers fills both outputs and stops the search; Tool is asked only
    // when neither does.
    if (!AnswerLayer(DialogComponents(code), components, count) &&
        !AnswerLayer(TurningComponents(code), components, count))
        Tool::GetComponents(code, itemIndex, components, count);
}

// ---- visibility and events ----------------------------------------------------------

void TurningTool::SetVisibilities()
{
    const struct {
        Velkor::UICOMP_toggle* toggle;
        InheritableDouble* distance;
    } limits[] = {{m_maxDepthToggle, m_maxDepth},
                  {m_maxToolReachToggle, m_maxToolReach},
                  {m_minBoringDiameterToggle, m_minBoringDiameter}};
    // A distance is shown only while its toggle is on. Either widget may be null, since
    // initialization can end before they are made.
    for (const auto& limit : limits)
        if (limit.toggle && limit.distance)
            limit.distance->set_visibility(limit.toggle->ask_value());
}

void TurningTool::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Tool::dialog_post_constructor(shown);
    // Set after the base has finished, so that the first display already matches the toggles and
    // does not wait for an event.
    SetVisibilities();
}

// Handles tracking events before part events, since the former regenerate the junction that
// placing reads. Visibilities are refreshed on every update, whichever widget raised it, and the
// base runs last.
Velkor::OM::UpdateResult TurningTool::update()
{
    ManageToolPart* part = GetManageToolPart();
    if (part && m_tracking && m_tracking->ask_event()) {
        // The part must learn the P number before it regenerates its junction, and the junction
        // must be regenerated before the tool is placed on it. Any other order would place the
        // tool by the previous point.
        SetJunctionTrackingPoint();
        part->RegenerateToolTipJunction();
        PlaceToolAtJunction();
    }
    if (part && part->ask_event()) {
        PlaceToolAtJunction();
        // The offsets are compared only when the part itself has changed; selecting another
        // tracking point does not raise the question.
        AdjustOffsetsFromJunctions();
    }
    if (m_turnOrient && m_turnOrient->ask_event())
        ApplySpindleGroup();
    SetVisibilities();
    return Tool::update();
}

// ---- what goes into the tool at once --------------------------------------------------------

void TurningTool::SetToolSubtype(int subtype)
{
    Velkor::CUTTER* tool = GetCutter();
    if (!tool)
        return;
    // Only the first change records the old value. Going from subtype 1 to 2 and then 3 keeps 1,
    // so cancelling returns to 1 and not to 2.
    if (!m_subtypeBeforeEdit)
        m_subtypeBeforeEdit = CUTTER_ask_subtype(tool);
    CUTTER_set_subtype(tool, subtype);
}

void TurningTool::SetToolWorkspace(const double axes[9])
{
    Velkor::CUTTER* tool = GetCutter();
    if (!tool)
        return;
    if (!m_workspaceBeforeEdit) {
        // The nine values are copied out before the cutter is overwritten, and as with the subtype
        // only the first change since the last apply or cancel is recorded.
        std::array<double, 9> held{};
        CUTTER_ask_tool_workspace(tool, held.data());
        m_workspaceBeforeEdit = held;
    }
    CUTTER_set_tool_workspace(tool, axes);
}

void TurningTool::LimitRadiusIds(int maximum)
{
    // The builder's maximum is set before the list is cleaned up, because the list is given no
    // number of its own.
    if (Velkor::CamBuilder::TurningToolBuilder* builder = GetTurningToolBuilder())
        builder->GetTrackingBuilder()->SetMaximumRadiusIDNumber(maximum);
    if (m_tracking)
        m_tracking->DeleteTooHighRadiusID();
}

// Writes an angle worked out from the other one into the orient angle or the holder angle, as
// toOrient says. The holder angle field must exist in either case, so a dialog without it converts
// nothing.
void TurningTool::ShowConvertedAngle(bool toOrient, double angle)
{
    Velkor::CamBuilder::TurningToolBuilder* builder = GetTurningToolBuilder();
    InheritableDouble* shown = toOrient ? m_orientAngle : m_holderAngle;
    if (!builder || !m_holderAngle || !shown)
        return;
    const double normalised = TURN_g2d_normalize_angle(angle, 360.0, 0.001);
    WriteComputedValue(toOrient ? builder->GetOrientAngleBuilder() : builder->GetHolderAngleBuilder(), shown,
                       normalised);
}

void TurningTool::WriteComputedValue(TurningDoubleBuilder* builder, InheritableDouble* field, double value)
{
    if (!builder)
        return;
    // The result is not needed here, because the field is then refreshed from the builder. After a
    // refused write it shows the value the builder still holds, not the one asked for.
    AcceptedOrReported(this, Journalled(InheritableDoubleInterface)
                                 ->Call(WriteInheritableValueOperation, {OM_ask_object_tag(builder), value}));
    if (field)
        field->SetValue(builder->GetValue());
}

int TurningTool::on_apply()
{
    const int result = Tool::on_apply();
    // A failed apply keeps the recorded values, so a later cancel can still restore the cutter.
    if (result != 0)
        return result;
    // The applied state becomes the new starting point: the next edit records afresh, and a cancel
    // after that returns to what was applied here.
    m_subtypeBeforeEdit.reset();
    m_workspaceBeforeEdit.reset();
    if (m_tracking)
        m_tracking->KeepToolCurrentPoint();
    return result;
}

void TurningTool::on_cancel()
{
    Velkor::CUTTER* tool = GetCutter();
    // Written back only if this dialog changed it; an empty record means the cutter's subtype was
    // left alone. Clearing the record afterwards keeps a second cancel from writing it again.
    if (tool && m_subtypeBeforeEdit)
        CUTTER_set_subtype(tool, *m_subtypeBeforeEdit);
    m_subtypeBeforeEdit.reset();
    if (tool && m_workspaceBeforeEdit)
        CUTTER_set_tool_workspace(tool, m_workspaceBeforeEdit->data());
    m_workspaceBeforeEdit.reset();
    if (m_tracking)
        m_tracking->RestoreToolCurrentPoint();
    // The base cancels last, after the cutter and the current tracking point have been restored.
    Tool::on_cancel();
}

} // namespace Velkor::CamUI
