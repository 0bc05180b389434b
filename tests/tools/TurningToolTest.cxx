/*
 * Tests the turning tool dialogs by opening them in a host session, feeding user input to their
 * widgets, and checking what reaches the builder, the work coordinate system, the manipulator and
 * the recorded calls. A typical test prepares the tool or builder, opens the dialog with openTurn,
 * takes a mark, sends an event and counts the calls made since that mark. Preparation has to come
 * before openTurn, because much of what is checked is read or remembered at opening. Loops over
 * cases destroy m_session first, so each case gets a new dialog, while the tool and builder carry
 * over. The fixtures build on one another: one adds a tool part with a junction, the next adds two
 * tracking points.
 */
#include "tools/TurnToolFixture.hxx"
#include "tools/TurnPointValues.hxx"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "frameset/Manip.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "navis/DataObject.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_ManageToolPart.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"
#include "tools/CamUI_Tracking.hxx"
#include "tools/CamUI_TrackingList.hxx"

namespace Velkor::CamUI {

namespace {

// An InheritableDouble is asked for the label of its inner double field, other components for
// their own. A null component yields "(none)", so a missing widget fails the label comparison
// instead of crashing the test.
std::string first_label(UICOMP* component)
{
    if (auto* field = dynamic_cast<InheritableDouble*>(component))
        return field->GetDoubleValue()->ask_label();
    return component ? component->ask_label() : "(none)";
}

// Returns just the nine axis components, X then Y then Z; the origin is read because ask_wcs
// delivers both, and then dropped. A vector is returned so that tests can compare with ==.
std::vector<double> wcs_axes()
{
    double origin[3];
    double axes[9];
    numera::ask_wcs(origin, axes);
    return std::vector<double>(axes, axes + 9);
}

} // namespace

using TurningToolTest = TurnToolTest;

TEST_F(TurningToolTest, TheBaseItemsPlaceTheirWidgets)
{
    struct Case {
        int item;
        std::vector<std::string> labels;
    };
    // The order of the labels is the order of the places within an item. For 8063, place 0 is the
    // toggle "Maximum Depth" and place 1 its "Distance" field, an order the visibility test relies
    // on.
    const Case cases[] = {
        {8057, {"(OA) Orient angle"}},
        {8063, {"Maximum Depth", "Distance"}},
        {8064, {"Maximum Tool Reach", "Distance"}},
        {8065, {"Minimum Boring Diameter", "Distance"}},
        {8072, {"Insert Position"}},
        {8095, {"(HA) Holder Angle"}},
        {8106, {"X Mount"}},
        {8107, {"Y Mount"}},
        {8123, {"MCS Spindle Group"}},
    };
    TurnTool* dialog = openTurn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Stops the test on a wrong count, so the loop below does not ask for a place the item
        // lacks.
        ASSERT_EQ(dialog->GetComponentCount(c.item), static_cast<int>(c.labels.size()));
        for (std::size_t place = 0; place < c.labels.size(); ++place)
            EXPECT_EQ(first_label(dialog->ComponentOf(c.item, static_cast<int>(place))), c.labels[place]);
    }
    // These three items share one widget, the tracking list, rather than each placing its own.
    for (int item : {8086, 8087, 8088}) {
        EXPECT_EQ(dialog->GetComponentCount(item), 1);
        EXPECT_EQ(dialog->ComponentOf(item), dialog->GetTracking());
    }
    // The comparisons above would also hold if both sides were null, so the list is checked to
    // exist.
    EXPECT_NE(dialog->GetTracking(), nullptr);
    EXPECT_EQ(dialog->GetInsertPosition()->ask_choices(), (std::vector<std::string>{"Topside", "Underside"}));
    EXPECT_EQ(dialog->GetInsertPosition()->ask_bitmaps(), (std::vector<std::string>{"clw", "cclw"}));
    EXPECT_EQ(dialog->GetHolderShankType()->ask_choices(), (std::vector<std::string>{"Square Shank", "Round Shank"}));
    EXPECT_EQ(dialog->GetHolderShankType()->ask_bitmaps(),
              (std::vector<std::string>{"turn_holder_square", "turn_holder_round"}));
    struct Bound {
        UICOMP* widget;
        const char* property;
    };
    const Bound bindings[] = {
        {dialog->GetInsertPosition(), "insert_position"},         {dialog->GetUseHolder(), "holder_use"},
        {dialog->GetHolderShankType(), "holder_shank_type"},      {dialog->GetLockHolder(), "holder_lock"},
        {dialog->ComponentOf(8063), "max_depth_toggle"},          {dialog->ComponentOf(8064), "max_tool_reach_toggle"},
        {dialog->ComponentOf(8065), "min_boring_diameter_toggle"}};
    // Binding needs both halves: the property name and the builder that holds it. ComponentOf
    // without a place gives the toggle here, since the name bound to 8063 is max_depth_toggle and
    // not that of a distance.
    for (const Bound& bound : bindings) {
        EXPECT_EQ(bound.widget->bound_property(), bound.property);
        EXPECT_EQ(bound.widget->bound_builder(), m_turn);
    }
    EXPECT_EQ(label(dialog->GetHolderAngle()), "(HA) Holder Angle");
    // Opening the dialog makes this builder call exactly once. It is the call that is refused in
    // the test of the tracking points' load.
    EXPECT_EQ(journal_log::journal("CAM.TurningToolBuilder 37 ").size(), 1u);
}

TEST_F(TurningToolTest, EachLimitShowsItsDistanceWhileItsToggleIsOnAfterEveryUpdate)
{
    struct Case {
        int item;
        const char* property;
        bool startsOn;
    };
    const Case cases[] = {{8063, "max_depth_toggle", false},
                          {8064, "max_tool_reach_toggle", true},
                          {8065, "min_boring_diameter_toggle", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // The old dialog goes before the property changes, so the starting value is seen by the
        // new dialog at its opening and not by one still bound to the builder.
        m_session.reset();
        m_turn->SetProperty(c.property, c.startsOn);
        TurnTool* dialog = openTurn();
        UICOMP* toggle = dialog->ComponentOf(c.item, 0);
        UICOMP* distance = dialog->ComponentOf(c.item, 1);
        EXPECT_EQ(distance->is_visible(), c.startsOn);
        // The first value always differs from the opening state. Starting off gives on, off, on,
        // off; starting on gives off, on, on, off, which also enters "on" twice in a row and must
        // leave the distance visible.
        for (bool on : {!c.startsOn, c.startsOn, true, false}) {
            enter(toggle, on ? "1" : "0");
            EXPECT_EQ(distance->is_visible(), on);
            EXPECT_EQ(std::get<bool>(m_turn->GetProperty(c.property)), on);
        }
        m_turn->SetProperty(c.property, false);
    }
}

// ---- spindle groups -----------------------------------------------------------------

TEST_F(TurningToolTest, WithoutSpindleGroupsTheMenuOffersNoneAndAChoiceChangesNothing)
{
    TurnTool* dialog = openTurn();
    EXPECT_EQ(dialog->GetOrientGroupCount(), 0);
    EXPECT_EQ(dialog->GetSpindleGroupMenu()->ask_choices(), std::vector<std::string>{"##241None"});
    // The mark is taken after opening, so calls made while the dialog was set up do not count
    // against the choice.
    const std::size_t from = mark();
    // Index 0 is the placeholder entry, with no group behind it. Picking it must neither send a
    // group to the builder nor move a coordinate system, and it is not an error either.
    enter(dialog->GetSpindleGroupMenu(), 0);
    EXPECT_EQ(countSince(from, "JAM:CAM.TurningToolBuilder 42"), 0u);
    EXPECT_EQ(countSince(from, "MCS_map_wcs_to_mcs"), 0u);
    EXPECT_EQ(countSince(from, "UIFW::error"), 0u);
}

TEST_F(TurningToolTest, TheMenuListsTheSpindleGroupsDepthFirstAndSelectsTheToolsGroup)
{
    // A group inside another follows its parent, also through a group of another kind.
    SETUP* setup = SETUP_ask_current_setup();
    TURN_orient* main = spindleGroup("MAIN");
    TURN_orient* inside = spindleGroup("MAIN_SUB", main);
    // The workpiece sits in the same geometry view but is no spindle group. It gets no entry
    // itself, yet the group beneath it does, so the six objects made here give five menu entries.
    PARAM* workpiece = machina::make_object("Velkor::NCGEOM", "WORKPIECE");
    machina::add_to_view(setup, SETUP_geometry_view, SETUP_ask_view_root(setup, SETUP_geometry_view), workpiece);
    TURN_orient* deep = spindleGroup("UNDER_WORKPIECE", workpiece);
    TURN_orient* last = spindleGroup("SECOND");
    const std::string longName = "A_SPINDLE_GROUP_NAME_LONGER_THAN_THIRTY_ONE";
    TURN_orient* named = spindleGroup(longName.c_str());
    struct Case {
        TURN_orient* current;
        int shown;
    };
    // The second number is the index in depth-first order: MAIN is 0, MAIN_SUB 1, UNDER_WORKPIECE
    // 2, SECOND 3. A tool without a group shows index 0, the same as a tool in MAIN would.
    const Case cases[] = {{inside, 1}, {last, 3}, {nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        m_session.reset();
        machina::set_spindle_group_of(m_tool, c.current);
        TurnTool* dialog = openTurn();
        ASSERT_EQ(dialog->GetOrientGroupCount(), 5);
        const std::vector<TURN_orient*> order = {main, inside, deep, last, named};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dialog->GetOrientGroup(i), order[static_cast<std::size_t>(i)]);
        // Menu entries hold at most 31 characters of a name. The 43-character name is cut to
        // "A_SPINDLE_GROUP_NAME_LONGER_THA", while GetOrientGroup still returns the group itself.
        EXPECT_EQ(dialog->GetSpindleGroupMenu()->ask_choices(),
                  (std::vector<std::string>{"MAIN", "MAIN_SUB", "UNDER_WORKPIECE", "SECOND", longName.substr(0, 31)}));
        // Group names are the user's own text and must appear as they are, unlike the "##241None"
        // placeholder.
        EXPECT_FALSE(dialog->GetSpindleGroupMenu()->IsTranslated());
        EXPECT_EQ(dialog->GetSpindleGroupMenu()->ask_value(), c.shown);
    }
}

TEST_F(TurningToolTest, ChoosingASpindleGroupMovesTheToolAndTheWorkCoordinateSystem)
{
    spindleGroup("MAIN", nullptr, 100);
    TURN_orient* sub = spindleGroup("SUB", nullptr, 200);
    TurnTool* dialog = openTurn();
    ASSERT_NE(dialog->GetToolDisplay(), nullptr);
    // Index 1 is SUB, the second group made. The choice has to reach three places: the builder's
    // group, the work coordinate system and the manipulator of the tool display.
    enter(dialog->GetSpindleGroupMenu(), 1);
    // Comparing whole vectors demands exactly one call, carrying this builder and this group.
    EXPECT_EQ(journal_log::journal("CAM.TurningToolBuilder 42 "),
              std::vector<std::string>{"CAM.TurningToolBuilder 42 (" + journal_log::tag(m_turn) + ", " +
                                       journal_log::tag(sub) + ")"});
    EXPECT_EQ(m_turn->GetTurnOrientGroup(), sub);
    // A quarter turn about Z: X points along (0, 1, 0), Y along (-1, 0, 0), and Z stays.
    const std::vector<double> groupAxes = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    EXPECT_EQ(wcs_axes(), groupAxes);
    const double* manipulator = dialog->GetToolDisplay()->GetManipulator()->orientation();
    EXPECT_EQ(std::vector<double>(manipulator, manipulator + 9), groupAxes);
}

TEST_F(TurningToolTest, ARefusedSpindleGroupKeepsTheToolsGroupAndTheCoordinateSystems)
{
    TURN_orient* main = spindleGroup("MAIN", nullptr, 100);
    TURN_orient* sub = spindleGroup("SUB", nullptr, 200);
    struct Case {
        TURN_orient* current;
        int chosen;
        int shown; // the tool's group, or what the menu showed before
    };
    // In the first case the tool is in MAIN (0), the user picks SUB (1), and the menu must return
    // to 0. The second is the reverse. In the third the tool has no group, so the menu falls back
    // to the 0 it showed before the choice.
    const Case cases[] = {{main, 1, 0}, {sub, 0, 1}, {nullptr, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        m_session.reset();
        machina::set_spindle_group_of(m_tool, c.current);
        TurnTool* dialog = openTurn();
        ASSERT_NE(dialog->GetToolDisplay(), nullptr);
        const std::vector<double> before = wcs_axes();
        // The refusal is set after opening, so it meets the user's choice. Its code 17 is the
        // number expected in the reported error below.
        scribe::refuse("CAM.TurningToolBuilder", 42, 17, 1);
        const std::size_t from = mark();
        enter(dialog->GetSpindleGroupMenu(), c.chosen);
        // One recorded call shows that the builder was really asked. The coordinate systems may
        // follow only after it accepts, hence the zero counts further down.
        EXPECT_EQ(countSince(from, "JAM:CAM.TurningToolBuilder 42"), 1u);
        EXPECT_EQ(countSince(from, "UIFW::error"), 1u);
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "17, \"\", 0");
        EXPECT_EQ(m_turn->GetTurnOrientGroup(), c.current);
        EXPECT_EQ(dialog->GetSpindleGroupMenu()->ask_value(), c.shown);
        EXPECT_EQ(countSince(from, "MCS_map_wcs_to_mcs"), 0u);
        EXPECT_EQ(countSince(from, "UICOMP_manip::set_orientation"), 0u);
        EXPECT_EQ(wcs_axes(), before);
    }
}

// ---- builder and journal refusals --------------------------------------------------------

TEST_F(TurningToolTest, ARefusedLoadOfTheTrackingPointsIsReportedAndTheDialogOpens)
{
    // Set before openTurn, because the load happens during opening. The failure is reported once
    // with code 23 and is not fatal: the tracking list exists and initialization completes.
    scribe::refuse("CAM.TurningToolBuilder", 37, 23);
    TurnTool* dialog = openTurn();
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "23, \"\", 0");
    EXPECT_NE(dialog->GetTracking(), nullptr);
    EXPECT_TRUE(dialog->IsInitialized());
}

TEST_F(TurningToolTest, OpenedWithoutABuilderTheTurnToolMakesOneUnlessTheHostRefuses)
{
    struct Case {
        int refusal;
        bool opens;
    };
    for (const Case& c : {Case{0, true}, Case{9, false}}) {
        SCOPED_TRACE(c.refusal);
        // The session and the call records start anew in each round, since the journal check below
        // expects exactly one creation call per round.
        m_session.reset();
        standin::reset();
        if (c.refusal)
            scribe::refuse("CAM.NCGroupCollection", 45, c.refusal);
        m_data->SetBuilder(nullptr);
        // Both outcomes are checked against c.opens: a dialog that opens despite the refusal fails
        // inside the try block, and an unexpected exception fails in the handler.
        try {
            TurnTool* dialog = openTurn();
            EXPECT_TRUE(c.opens);
            EXPECT_TRUE(IsA(dialog->GetBuilder(), Velkor::CamBuilder::TurnToolBuilderClassId));
            EXPECT_NE(dialog->GetSpindleGroupMenu(), nullptr);
        } catch (const Error::Exception& error) {
            EXPECT_FALSE(c.opens);
            EXPECT_EQ(error.askCode(), 3775001);
        }
        const std::vector<std::string> made = journal_log::journal("CAM.NCGroupCollection 45 ");
        ASSERT_EQ(made.size(), 1u);
        // rfind with position 0 returns 0 only if the entry begins with this text. The setup and
        // the tool are thus fixed, while the remaining arguments are left open. The call is
        // recorded in the refused round too.
        EXPECT_EQ(made[0].rfind("CAM.NCGroupCollection 45 (" + journal_log::tag(SETUP_ask_current_setup()) + ", " +
                                    journal_log::tag(m_tool) + ", ",
                                0),
                  0u);
        m_data->SetBuilder(m_turn);
    }
}

// ---- the tool part -----------------------------------------------------------------------

class TurningToolPartTest : public TurnToolTest {
protected:
    // The base SetUp runs first because it provides m_turn. The part then gets two separate
    // coordinate systems at the same place, (10, 20, 0) with a quarter turn about Z; m_junction is
    // the one picked later. The offsets 2 and 3 are those the adjust question is about.
    void SetUp() override
    {
        TurnToolTest::SetUp();
        const double origin[3] = {10.0, 20.0, 0.0};
        const double axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
        m_junction = framecalc::make_csys(origin, axes);
        m_part = m_turn->GetManageToolPartBuilder();
        m_part->SetExportToolPart(true);
        m_part->SetJunctions(framecalc::make_csys(origin, axes), m_junction);
        m_part->SetTrackPointOffsets(2.0, 3.0);
    }

    // The user picks the tool-tip junction again: an event of the tool part.
    void pickToolTip()
    {
        // The junction picked is the one already set in SetUp, so the geometry stays the same and
        // it is the event itself that places the tool.
        UICOMP_coord_system* field = turn()->GetManageToolPart()->GetToolTipJunctionField();
        ASSERT_TRUE(field->user_picks(m_junction));
        m_session->idle();
    }

    OM::tag_t m_junction = 0;
    CamBuilder::ManageToolPartBuilder* m_part = nullptr;
};

TEST_F(TurningToolPartTest, AnEventOfTheToolPartPlacesTheToolAtItsJunction)
{
    TurnTool* dialog = openTurn();
    ASSERT_NE(dialog->GetToolDisplay(), nullptr);
    pickToolTip();
    const std::vector<double> axes = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    UICOMP_manip* manipulator = dialog->GetToolDisplay()->GetManipulator();
    EXPECT_EQ(std::vector<double>(manipulator->origin(), manipulator->origin() + 3), (std::vector<double>{10, 20, 0}));
    EXPECT_EQ(std::vector<double>(manipulator->orientation(), manipulator->orientation() + 9), axes);
    EXPECT_EQ(wcs_axes(), axes);
    // The placement reaches the tool as well as the display: the workspace stored on the tool
    // takes the junction's axes.
    double workspace[9];
    CUTTER_ask_tool_workspace(m_tool, workspace);
    EXPECT_EQ(std::vector<double>(workspace, workspace + 9), axes);
    EXPECT_EQ(standin::count("base_WCS_Origin"), 1u);
    // Without a selected point on another radius no temporary points are made.
    EXPECT_EQ(standin::count("TURN_TRACKPOINTFactory::object"), 0u);
}

// The placement writes the tool's workspace at once; Cancel gives back what
// the tool held when the dialog opened, or at its last Apply.
TEST_F(TurningToolPartTest, CancelGivesTheToolBackItsWorkspaceAndApplyKeepsThePlacedOne)
{
    // The held axes differ from the placed ones, so a Cancel that restored nothing would be
    // noticed.
    const std::vector<double> held = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    const std::vector<double> placed = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    struct Case {
        bool applyFirst;
        std::vector<double> after;
        std::size_t writes; // of the workspace by Cancel
    };
    const Case cases[] = {{false, held, 1u}, {true, placed, 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.applyFirst);
        m_session.reset();
        // Has to precede openTurn, since the dialog remembers the workspace it finds at opening.
        // It also undoes the placement that the previous case left on the tool.
        CUTTER_set_tool_workspace(m_tool, held.data());
        openTurn();
        pickToolTip();
        if (c.applyFirst) {
            ASSERT_EQ(m_session->apply(), 0);
        }
        // Marked after the pick and any Apply, so only writes by Cancel count: one to put the held
        // axes back, none once Apply has made the placed axes the new state.
        const std::size_t from = mark();
        m_session->cancel();
        EXPECT_EQ(countSince(from, "CUTTER_set_tool_workspace"), c.writes);
        double workspace[9];
        CUTTER_ask_tool_workspace(m_tool, workspace);
        EXPECT_EQ(std::vector<double>(workspace, workspace + 9), c.after);
    }
}

TEST_F(TurningToolPartTest, TheOffsetsQuestionKeepsTheNewOffsetsOnlyOnYes)
{
    struct Case {
        int answer;
        double offsets[2];
        std::size_t asked; // after two events of the tool part
    };
    // -2 is Yes and -3 is No. After Yes the dialog's offsets are 2 and 3, equal to the part's, so
    // the second event asks nothing. After No they stay 0 and 0, so the second event asks again.
    const Case cases[] = {{-2, {2.0, 3.0}, 1u}, {-3, {0.0, 0.0}, 2u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        m_session.reset();
        TurnTool* dialog = openTurn();
        const std::size_t from = mark();
        // One answer is scripted for each question expected.
        for (std::size_t i = 0; i < c.asked; ++i)
            standin::script_answer("message box", c.answer);
        pickToolTip();
        pickToolTip();
        EXPECT_EQ(countSince(from, "mtWarningDialog"), c.asked);
        const auto questions = standin::calls("mtWarningDialog");
        ASSERT_FALSE(questions.empty());
        EXPECT_EQ(questions.back().args, "\"Tracking Point\", \"Do you want to adjust X and Y offsets?\", 1, 0");
        EXPECT_EQ(dialog->GetOffset(0), c.offsets[0]);
        EXPECT_EQ(dialog->GetOffset(1), c.offsets[1]);
    }
}

// The turn tool's points: the tip on R1 at P3 and a side point on R2 at P4.
class TurningToolPointsTest : public TurningToolPartTest {
protected:
    void SetUp() override
    {
        // The part must exist before the points are added to the same builder. In turn_point the
        // radius index counts from 0, so 0 is R1 and 1 is R2. The order of creation fixes the
        // rows: the tip is row 0, the side point row 1.
        TurningToolPartTest::SetUp();
        CamBuilder::TrackingBuilder* points = m_turn->GetTrackingBuilder();
        m_tip = points->MakeTrackpoint(turn_point("TIP", 0, 3, 0.0, 0.0));
        m_side = points->MakeTrackpoint(turn_point("SIDE", 1, 4, 1.0, 1.0));
    }

    // The user changes the adjust register of row `row`: an event of the list.
    void touchRow(TurnTool* dialog, int row, const char* adjust)
    {
        // A row is selected before it is edited, and both steps raise an event of the list. One
        // call can therefore place the tool more than once.
        UICOMP_list* rows = dialog->GetTracking()->GetCamList();
        ASSERT_TRUE(rows->user_select(row));
        std::string problem;
        ASSERT_TRUE(rows->user_edit(row, "Adjust Register", adjust, problem)) << problem;
        m_session->idle();
    }

    static std::array<double, 2> offsets(const TURN_TRACKPOINT* held)
    {
        // Reads the offsets stored in the point itself. A row can show other numbers for the same
        // point, because it converts them to the tool's workspace.
        return {held->values().xOffset, held->values().yOffset};
    }

    TURN_TRACKPOINT* m_tip = nullptr;
    TURN_TRACKPOINT* m_side = nullptr;
};

TEST_F(TurningToolPointsTest, AListEventHandsAnR1PointToThePartAndPlacesTheToolOffsetForAnother)
{
    TurnTool* dialog = openTurn();
    UICOMP_manip* manipulator = dialog->GetToolDisplay()->GetManipulator();
    const int junctionDisplay = m_part->junction_display();

    std::size_t from = mark();
    touchRow(dialog, 1, "5");
    // Each event of the list (the selection, the edit) places the tool.
    EXPECT_GE(countSince(from, "TURN_TRACKPOINTFactory::object"), 2u) << "the junction's point and the side point";
    const auto made = standin::calls("TURN_TRACKPOINTFactory::object");
    // Cuts four characters from the first comma on, which isolates the second argument; 1 is the
    // zero-based index of R2.
    EXPECT_EQ(made.back().args.substr(made.back().args.find(','), 4), ", 1,") << "the side point is on R2";
    double delta[2] = {0.0, 0.0};
    // The delta is taken from the recorded result of the dialog's own last computation, so the
    // expected origin follows from the values really used. Both numbers must parse.
    ASSERT_EQ(std::sscanf(standin::calls("CUTTER__turn_compute_tracking_points_delta").back().result.c_str(),
                          "%lf, %lf", &delta[0], &delta[1]),
              2);
    // With a zero delta the shifted origin would equal the junction's, and the two checks below
    // would prove nothing.
    EXPECT_TRUE(delta[0] != 0.0 || delta[1] != 0.0);
    // The junction's X axis is (0, 1, 0), its Y axis (-1, 0, 0).
    EXPECT_NEAR(manipulator->origin()[0], 10.0 - delta[1], 1e-6);
    // The delta is measured along the junction's axes. A delta of (1, 0) would move the origin
    // from (10, 20) to (10, 21), and one of (0, 1) would move it to (9, 20).
    EXPECT_NEAR(manipulator->origin()[1], 20.0 + delta[0], 1e-6);
    EXPECT_EQ(m_part->junction_display(), junctionDisplay) << "a point on R2 is not the junction's";

    // Selecting the R1 point takes the other path: its P number goes to the part, no temporary
    // points are made, and the tool returns from its shifted place to the junction's origin.
    from = mark();
    touchRow(dialog, 0, "6");
    // The row stores its P choice as a menu option, which has to be mapped to a P number before it
    // can be compared with the part's value.
    const TrackingValues tip = static_cast<Tracking*>(dialog->GetTracking()->GetItem(0))->GetTrackingValues();
    EXPECT_EQ(m_part->junction_display(), UI_TOOL__TP_map_UIF2PNumber(tip.pOption))
        << "the P number the tip's row shows goes to the tool part";
    EXPECT_EQ(countSince(from, "TURN_TRACKPOINTFactory::object"), 0u);
    EXPECT_EQ(std::vector<double>(manipulator->origin(), manipulator->origin() + 3), (std::vector<double>{10, 20, 0}));
}

// The rows show the offsets in the tool's workspace; the builder gets each row's values.
TEST_F(TurningToolPointsTest, YesShiftsThePointsSoTheFirstHasTheNewOffsets)
{
    double delta[2];
    // Computed before any dialog opens, from the points as they were made, and used as the
    // distance that the shift must preserve.
    CUTTER__turn_compute_tracking_points_delta(m_tool, m_tip, m_side, delta);
    // No comes first because it leaves the points unchanged, so the Yes round still starts from
    // their original offsets.
    for (int answer : {-3, -2}) {
        SCOPED_TRACE(answer);
        m_session.reset();
        TurnTool* dialog = openTurn();
        const auto before = std::array{offsets(m_tip), offsets(m_side)};
        standin::script_answer("message box", answer);
        pickToolTip();
        const std::size_t written = journal_log::journal("CAM.TrackingBuilder 2 ").size();
        if (answer != -2) {
            EXPECT_EQ(offsets(m_tip), before[0]);
            EXPECT_EQ(offsets(m_side), before[1]);
            EXPECT_EQ(journal_log::journal("CAM.TrackingBuilder 2 ").size(), written) << "No writes nothing";
            continue;
        }
        auto* rows = dialog->GetTracking();
        const TrackingValues tip = static_cast<Tracking*>(rows->GetItem(0))->GetTrackingValues();
        const TrackingValues side = static_cast<Tracking*>(rows->GetItem(1))->GetTrackingValues();
        EXPECT_EQ((std::array{tip.xOffset, tip.yOffset}), (std::array<double, 2>{2.0, 3.0}));
        // The side point keeps its place relative to the tip, in the workspace.
        double workspace[9];
        // Read after the pick, because the placement has just written the workspace in which the
        // rows show their offsets.
        CUTTER_ask_tool_workspace(m_tool, workspace);
        double shown[2];
        // The delta is turned into the workspace before it is added to the tip's offsets. If it
        // mapped to (1, 1), the side point's row would show 3 and 4.
        TURN_map_toolOffset_s_w(workspace, delta, shown);
        EXPECT_DOUBLE_EQ(side.xOffset, 2.0 + shown[0]);
        EXPECT_DOUBLE_EQ(side.yOffset, 3.0 + shown[1]);
        const std::vector<std::string> writes = journal_log::journal("CAM.TrackingBuilder 2 ");
        ASSERT_GE(writes.size(), 2u);
        // The last two writes are the two rows in order, tip then side; the size check above keeps
        // this index in range.
        const std::string& tipWrite = writes[writes.size() - 2];
        EXPECT_NE(tipWrite.find("\"TIP\""), std::string::npos) << tipWrite;
        EXPECT_NE(tipWrite.find(", 2, 3, "), std::string::npos) << "the row's values go to the builder: " << tipWrite;
        EXPECT_NE(writes.back().find("\"SIDE\""), std::string::npos) << writes.back();
        // The stored offsets must have changed, but they are not compared with 2 and 3, since
        // those are the values in the workspace.
        EXPECT_NE(offsets(m_tip), before[0]);
    }
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

// The base of the turning tool dialogs is only derived from: the host makes no dialog of it.
TEST_F(TurningToolTest, TheHostMakesNoDialogOfTheTurningToolBase)
{
    // m_data is given a plain pointer, so m_items has to keep the list alive while the session
    // uses it.
    m_items = allItems();
    m_data->SetItemList(m_items.get());
    try {
        // The constructor is expected to throw, so the failure line is reached only if the session
        // opens. The error code then confirms the reason for the refusal.
        frameset::Session session("Velkor::CamUI::TurningTool", m_data);
        ADD_FAILURE() << "a turning tool base was opened";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 580006);
    }
}

} // namespace Velkor::CamUI
