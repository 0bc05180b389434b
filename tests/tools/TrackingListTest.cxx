// The tracking points of a turning tool as the turning tool dialogs show
// them: one row a point of the tool's tracking builder, opened here in the
// test dialog that holds the list on the builder of a standard turning tool.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ToolListFixture.hxx"
#include "TurnPointValues.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "frameset/Session.hxx"
#include "machina/ParamValues.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "scribe/Journal.hxx"
#include "testsupport/CamUI_TrackingTestDialog.hxx"
#include "tools/CamUI_Tracking.hxx"
#include "tools/CamUI_TrackingList.hxx"

namespace Velkor::CamUI {

namespace {

using HeldPoint = TurnTrackpointValues;

} // namespace

class TrackingListTest : public ToolListTest {
protected:
    void SetUp() override
    {
        ToolListTest::SetUp();
        m_tool->SetType(3);
        m_points = make<CamBuilder::TrackingBuilder>("Velkor::CamBuilder::TrackingBuilder");
        m_points->SetParamObject(m_tool);
    }

    TrackingList* open(const std::vector<HeldPoint>& points)
    {
        for (const HeldPoint& values : points)
            m_points->MakeTrackpoint(values);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TrackingTestDialog", m_points);
        m_list = static_cast<TrackingTestDialog*>(m_session->dialog())->GetTrackingList();
        m_mark = mark();
        return m_list;
    }

    // Closes the list and lets the builder drop its points, for the next case.
    void closeAndClear()
    {
        m_session.reset();
        for (OM::tag_t tag : m_points->GetTrackpoints())
            ASSERT_TRUE(m_points->Delete(tag));
    }

    UICOMP_list* rows() const { return m_list->GetCamList(); }
    Tracking* row(int index) const { return static_cast<Tracking*>(m_list->GetItem(index)); }

    // What the builder holds, point by point.
    std::vector<HeldPoint> held() const
    {
        std::vector<HeldPoint> values;
        for (OM::tag_t tag : m_points->GetTrackpoints())
            values.push_back(static_cast<TURN_TRACKPOINT*>(OM_ask_object_of_tag(tag))->values());
        return values;
    }
    std::vector<std::string> heldNames() const
    {
        std::vector<std::string> names;
        for (const HeldPoint& values : held())
            names.push_back(values.name);
        return names;
    }
    OM::tag_t pointTag(int index) const { return m_points->GetTrackpoints()[static_cast<std::size_t>(index)]; }

    // The journalled calls of the tracking builder since the list opened.
    std::vector<std::string> journalSinceOpen() const
    {
        std::vector<std::string> calls;
        const auto& log = standin::log();
        for (std::size_t i = m_mark; i < log.size(); ++i)
            if (log[i].call.rfind("JAM:CAM.TrackingBuilder ", 0) == 0)
                calls.push_back(log[i].call.substr(4) + " (" + log[i].args + ") -> " + log[i].result);
        return calls;
    }
    std::string builderTag() const { return journal_log::tag(m_points); }

    std::size_t questionsSinceOpen() const { return countSince(m_mark, "mtWarningDialog"); }

    CamBuilder::TrackingBuilder* m_points = nullptr;
    TrackingList* m_list = nullptr;
    std::size_t m_mark = 0;
};

TEST_F(TrackingListTest, TheListShowsTheToolsPointsAndSelectsItsCurrentOne)
{
    HeldPoint p9 = turn_point("TIP", 1, 9, 1.5, -2.0, 4);
    p9.toolAngle = std::atan(1.0); // 45 degrees
    p9.radius = 0.4;
    p9.cutcomRegister = 7;
    m_points->MakeTrackpoint(turn_point("R1_P3_0", 0, 3));
    CUTTER_set_current_tracking_point(m_tool, OM_ask_object_tag(m_points->MakeTrackpoint(p9)));
    open({});
    EXPECT_EQ(rows()->column_titles(),
              (std::vector<std::string>{"Name", "Radius ID", "P Number", "Tool Angle", "Radius", "X Offset", "Y Offset",
                                        "Adjust Register", "Cutcom Register"}));
    EXPECT_EQ(rows()->row_texts(0),
              (std::vector<std::string>{"R1_P3_0", "1", "P3", "", "", "0.000000", "0.000000", "0", "0"}));
    EXPECT_EQ(rows()->row_texts(1),
              (std::vector<std::string>{"TIP", "2", "P9", "45.000000", "0.400000", "1.500000", "-2.000000", "4", "7"}));
    EXPECT_EQ(rows()->application_id(), "TrackingList::trackingList");
    EXPECT_TRUE(rows()->value_only_layout());
    EXPECT_EQ(rows()->width(), 210);
    EXPECT_FALSE(rows()->shows_move_buttons());
    EXPECT_TRUE(rows()->has_create_callback());
    EXPECT_EQ(rows()->selected_index(), 1) << "the tool's current point, found by its tag";
    EXPECT_EQ(m_points->selected_index(), 1);
    EXPECT_FALSE(rows()->row_is_deletable(0)) << "the first point cannot be deleted";
    EXPECT_TRUE(rows()->row_is_deletable(1));
    EXPECT_EQ(static_cast<Tracking*>(rows()->ask_seed())->GetTrackingValues().name, "R1_P3_0")
        << "Add into an empty list starts from R1, P3";
}

// A builder whose tool is no cutter is told; one without a tool lists nothing.
TEST_F(TrackingListTest, AToolThatIsNoCutterGivesNoList)
{
    struct Case {
        bool withParam;
        std::vector<std::string> errors;
    };
    const Case cases[] = {{true, {"-1, \"Invalid object type for Trackpoints.\", 0"}}, {false, {}}};
    for (const Case& c : cases) {
        standin::reset();
        m_points->SetParamObject(c.withParam ? make<PARAM>("Velkor::PARAM") : nullptr);
        TrackingList* list = TrackingListFactory::Create(m_points);
        EXPECT_EQ(reportedErrors(), c.errors);
        EXPECT_EQ(list->GetCamList(), nullptr);
        OM_delete_object(list);
    }
}

// The automatic name of radius ID, P number and adjust register, and the
// names that count as automatic for them.
TEST_F(TrackingListTest, AutomaticNames)
{
    struct Case {
        int radiusIndex, pOption, adjust;
        const char* automatic;
    };
    const Case names[] = {{0, 6, 0, "R1_P3_0"}, {1, 6, 0, "R2_P3_0"}, {29, 4, 12, "R30_P9_12"}, {2, 2, 1, "R3_P1_1"}};
    for (const Case& c : names)
        EXPECT_EQ(AutomaticTrackingName(c.radiusIndex, c.pOption, c.adjust), c.automatic);

    open({turn_point("A", 0, 3)});
    struct Counted {
        const char* name;
        bool automatic;
    };
    const Counted counted[] = {{"R1_P3_0", true},     {"R1_P3_0_2", true},  {"R1_P3_0_", true}, {"R1_P3_0_x", false},
                               {"R1_P3_0_2a", false}, {"R1_P3_1", false},   {"R2_P3_0", false}, {"Tip", false},
                               {"R1_P3", false},      {"xR1_P3_0_1", false}};
    for (const Counted& c : counted)
        EXPECT_EQ(row(0)->IsAutomaticFormatName(c.name, 0, 6, 0), c.automatic) << c.name;
}

TEST_F(TrackingListTest, PNumberOptionsAndTheWorkspace)
{
    const int pNumbers[] = {2, 6, 1, 7, 9, 5, 3, 8, 4};
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int option = 0; option < 9; ++option) {
        EXPECT_EQ(UI_TOOL__TP_map_UIF2PNumber(option), pNumbers[option]);
        EXPECT_EQ(m_points->MapPNumberToOption(pNumbers[option], identity), option);
    }
    EXPECT_EQ(UI_TOOL__TP_map_UIF2PNumber(9), 9) << "beyond the table: P9";
    // A workspace that mirrors X shows P3 (lower left) as P4 (lower right) and the X offset negated.
    const double mirrored[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    CUTTER_set_tool_workspace(m_tool, mirrored);
    open({turn_point("A", 0, 3, 2.0, 1.0)});
    EXPECT_EQ(rows()->row_texts(0)[2], "P4");
    EXPECT_EQ(rows()->row_texts(0)[5], "-2.000000");
    edit(rows(), 0, "Y Offset", "3");
    EXPECT_EQ(held()[0].pNumber, 3) << "the builder keeps the tool's P number";
    EXPECT_EQ(held()[0].xOffset, 2.0);
    EXPECT_EQ(held()[0].yOffset, 3.0);
}

TEST_F(TrackingListTest, AnEditGoesToTheBuilderAndAnAutomaticNameFollowsTheValues)
{
    open(
        {turn_point("R1_P3_0", 0, 3), turn_point("R1_P3_0_2", 0, 3), turn_point("R2_P3_0", 1, 3), turn_point("Tip", 0, 3)});
    m_points->SetMaximumRadiusIDNumber(4);
    // A choice of the radius menu is its index: "1" is radius ID 2.
    edit(rows(), 1, "Radius ID", "1");
    EXPECT_EQ(heldNames()[1], "R2_P3_0_1") << "R2_P3_0 is taken";
    EXPECT_EQ(held()[1].radiusIndex, 1);
    edit(rows(), 1, "Radius ID", "2");
    EXPECT_EQ(heldNames()[1], "R3_P3_0");
    edit(rows(), 3, "Radius ID", "1");
    EXPECT_EQ(heldNames()[3], "Tip") << "a name of the user's stays";
    edit(rows(), 3, "Name", "");
    EXPECT_EQ(heldNames()[3], "R2_P3_0_1") << "a cleared name becomes the automatic one";
    EXPECT_EQ(rows()->row_texts(placeOf(rows(), 3))[0], "R2_P3_0_1");
    edit(rows(), 0, "P Number", "P4");
    edit(rows(), 0, "Adjust Register", "2");
    EXPECT_EQ(heldNames()[0], "R1_P4_2");
    const std::vector<std::string> calls = journalSinceOpen();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "CAM.TrackingBuilder 2 (" + builderTag() + ", " + std::to_string(pointTag(1)) +
                                 ", \"R2_P3_0_1\", 1, 6, 0, 0, 0, 0, 0, 0) -> 0");
    EXPECT_EQ(questionsSinceOpen(), 0u) << "no offsets to carry along";
}

TEST_F(TrackingListTest, ChoosingP9ShowsToolAngleAndRadius)
{
    open({turn_point("A", 0, 3)});
    std::string problem;
    EXPECT_FALSE(rows()->user_edit(0, "Tool Angle", "10", problem)) << "hidden for P3";
    edit(rows(), 0, "P Number", "P9");
    EXPECT_EQ(held()[0].pNumber, 9);
    EXPECT_EQ(rows()->row_texts(0)[3], "0.000000");
    edit(rows(), 0, "Tool Angle", "30");
    EXPECT_NEAR(held()[0].toolAngle, std::atan(1.0) * 4.0 / 6.0, 1e-12) << "degrees shown, radians held";
    edit(rows(), 0, "P Number", "P2");
    EXPECT_EQ(rows()->row_texts(0)[3], "");
    EXPECT_FALSE(rows()->user_edit(0, "Tool Angle", "10", problem)) << "hidden for P2";
}

// A point moved to another radius ID keeps its place on the insert when the user says so.
TEST_F(TrackingListTest, ARadiusChangeOffersToCarryTheOffsetsAlong)
{
    struct Case {
        int answer;
        double x, y;
    };
    // The stand-in's corners lie one apart along X.
    const Case cases[] = {{-2, 2.5, 1.0}, {-3, 1.5, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        closeAndClear();
        open({turn_point("FIRST", 0, 3, 1.0, 0.0), turn_point("SIDE", 0, 3, 1.5, 1.0)});
        standin::script_answer("message box", c.answer);
        edit(rows(), 1, "Radius ID", "1");
        EXPECT_EQ(questionsSinceOpen(), 1u);
        EXPECT_EQ(held()[1].xOffset, c.x);
        EXPECT_EQ(held()[1].yOffset, c.y);
        EXPECT_EQ(held()[1].radiusIndex, 1);
    }
    // The first point of a standard turning tool moves without the question.
    edit(rows(), 0, "Radius ID", "1");
    EXPECT_EQ(questionsSinceOpen(), 1u);
    EXPECT_EQ(held()[0].xOffset, 1.0);
}

TEST_F(TrackingListTest, APNumberChangeOffersToCarryTheOffsetsAroundTheCorner)
{
    PARAM_set_double(m_tool, 1037, 0.8);
    open({turn_point("ZERO", 0, 3), turn_point("SIDE", 0, 3, 1.0, 1.0)});
    edit(rows(), 0, "P Number", "P4");
    EXPECT_EQ(questionsSinceOpen(), 0u) << "zero offsets: nothing to carry";
    standin::script_answer("message box", -3);
    edit(rows(), 1, "P Number", "P4");
    EXPECT_EQ(questionsSinceOpen(), 1u);
    EXPECT_EQ(held()[1].xOffset, 1.0) << "No keeps the offsets";
    edit(rows(), 1, "P Number", "P3");
    EXPECT_EQ(questionsSinceOpen(), 2u);
    // From P4 (lower right) to P3 (lower left) on a corner of 0.8.
    EXPECT_NEAR(held()[1].xOffset, 1.0 - 1.6 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(held()[1].yOffset, 1.0, 1e-9);
}

// The P numbers lie on the insert's corner radius, which each kind of tool gives its own way.
TEST_F(TrackingListTest, TheCornerRadiusOfEachKindOfInsert)
{
    struct Case {
        int type, shape;
        double nose, button, groove;
        double corner;
    };
    const Case cases[] = {{3, 0, 0.8, 2.0, 0.3, 0.8}, {3, 12, 0.8, 2.0, 0.3, 1.0}, {5, 0, 0.8, 2.0, 0.3, 0.8},
                          {5, 1, 0.8, 2.0, 0.3, 0.0}, {4, 0, 0.8, 2.0, 0.3, 0.3},  {9, 0, 0.8, 2.0, 0.3, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", shape " << c.shape);
        closeAndClear();
        m_tool->SetType(c.type);
        PARAM_set_int(m_tool, 1110, c.shape);
        PARAM_set_double(m_tool, 1037, c.nose);
        PARAM_set_double(m_tool, 1111, c.button);
        PARAM_set_double(m_tool, 1130, c.groove);
        open({turn_point("A", 0, 3, 1.0, 1.0)});
        edit(rows(), 0, "P Number", "P4");
        EXPECT_EQ(questionsSinceOpen(), c.corner > 0.0 ? 1u : 0u);
        // From P3 (lower left) to P4 (lower right): across the corner.
        EXPECT_NEAR(held()[0].xOffset, 1.0 + c.corner * std::sqrt(2.0), 1e-9);
    }
}

TEST_F(TrackingListTest, AddCopiesTheSelectedRowAsTheLastPointUnderAFreeName)
{
    open({turn_point("R1_P3_0", 0, 3, 1.0), turn_point("B", 0, 3, 2.0), turn_point("C", 0, 3, 3.0)});
    select(rows(), 0);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(heldNames(), (std::vector<std::string>{"R1_P3_0", "B", "C", "R1_P3_0_1"}));
    EXPECT_EQ(column(rows(), 0), heldNames()) << "the new row goes last, as its point";
    EXPECT_EQ(m_points->selected_index(), 3);
    EXPECT_EQ(rows()->ask_selected_comp(), m_list->GetItem(3));
    edit(rows(), 3, "X Offset", "9");
    EXPECT_EQ(held()[3].xOffset, 9.0);
    EXPECT_EQ(held()[0].xOffset, 1.0);
}

TEST_F(TrackingListTest, ARefusedAddIsReportedAndMakesNoRow)
{
    open({turn_point("A", 0, 3), turn_point("B", 0, 3)});
    select(rows(), 1);
    scribe::refuse("CAM.TrackingBuilder", 1, 43, 1);
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(reportedErrors(), std::vector<std::string>{"43, \"\", 0"});
    EXPECT_EQ(heldNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(column(rows(), 0), heldNames());
    EXPECT_EQ(m_points->selected_index(), 1);
}

TEST_F(TrackingListTest, DeletingDownToOnePointOffersNoMoreDeleting)
{
    open({turn_point("A", 0, 3), turn_point("B", 0, 3)});
    const OM::tag_t second = pointTag(1);
    CUTTER_set_current_tracking_point(m_tool, second);
    ASSERT_TRUE(rows()->user_delete(1));
    EXPECT_EQ(heldNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), pointTag(0)) << "the deleted current point hands over";
    EXPECT_FALSE(rows()->row_is_deletable(0));
    EXPECT_EQ(journalSinceOpen(), std::vector<std::string>{"CAM.TrackingBuilder 3 (" + builderTag() + ", " +
                                                           std::to_string(second) + ") -> 0"});
}

// The builder's selected point stays the list's selected row when a row before it goes.
TEST_F(TrackingListTest, ADeletionKeepsTheBuildersSelectionOnTheSelectedRow)
{
    open({turn_point("A", 0, 3), turn_point("B", 0, 3), turn_point("C", 0, 3, 4.0)});
    select(rows(), 2);
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 1)));
    EXPECT_EQ(heldNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(m_points->selected_index(), 1);
    EXPECT_EQ(rows()->ask_selected_comp(), m_list->GetItem(1));
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 1)));
    EXPECT_EQ(m_points->selected_index(), -1) << "no row is selected";
}

// An empty list's first row becomes the builder's first point once edited.
TEST_F(TrackingListTest, TheFirstRowOfAnEmptyListAddsThePoint)
{
    struct Case {
        int refusal;
        std::vector<std::string> names;
        bool addSensitive;
    };
    const Case cases[] = {{7, {}, false}, {0, {"R1_P3_0"}, true}};
    open({});
    m_list->focus(true);
    ASSERT_EQ(m_list->GetItemCount(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        if (c.refusal)
            scribe::refuse("CAM.TrackingBuilder", 1, c.refusal, 1);
        edit(rows(), 0, "X Offset", "2");
        EXPECT_EQ(heldNames(), c.names);
        EXPECT_EQ(rows()->ask_add_button_sensitivity(), c.addSensitive);
    }
    EXPECT_EQ(reportedErrors(), std::vector<std::string>{"7, \"\", 0"});
    EXPECT_EQ(held()[0].xOffset, 2.0);
    EXPECT_EQ(rows()->row_texts(0)[0], "R1_P3_0");
}

// A point whose deletion the builder refuses keeps its row; the walk goes on.
TEST_F(TrackingListTest, ARefusedRemovalOfAHighPointKeepsItsRow)
{
    open({turn_point("A", 0, 3), turn_point("B", 2, 3), turn_point("C", 2, 3)});
    scribe::refuse("CAM.TrackingBuilder", 3, 8, 1);
    m_points->SetMaximumRadiusIDNumber(1);
    m_list->DeleteTooHighRadiusID();
    EXPECT_EQ(heldNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(column(rows(), 0), heldNames());
    EXPECT_EQ(reportedErrors(), std::vector<std::string>{"8, \"\", 0"});
}

// Lowering the highest radius ID removes the points above it; a removed
// selected point hands the current point to the first row that stays.
TEST_F(TrackingListTest, PointsAboveTheHighestRadiusIdGo)
{
    open({turn_point("A", 0, 3), turn_point("B", 1, 3), turn_point("C", 3, 3), turn_point("D", 0, 3, 1.0)});
    select(rows(), 2);
    m_points->SetMaximumRadiusIDNumber(1);
    m_list->DeleteTooHighRadiusID();
    EXPECT_EQ(heldNames(), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(column(rows(), 0), heldNames());
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), pointTag(0));
    EXPECT_EQ(m_points->selected_index(), 0);
    EXPECT_EQ(rows()->ask_selected_comp(), m_list->GetItem(0));
}

TEST_F(TrackingListTest, TheListDropsPointsAboveTheHighestRadiusIdWhenItOpens)
{
    m_points->SetMaximumRadiusIDNumber(1);
    open({turn_point("A", 0, 3), turn_point("B", 1, 3)});
    EXPECT_EQ(heldNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(column(rows(), 0), heldNames());
    std::string problem;
    EXPECT_FALSE(rows()->user_edit(0, "Radius ID", "1", problem)) << "R2 is not offered";
}

// A selected point that goes while no row stays hands nothing over: the
// tool is left without a current point rather than with a deleted one.
TEST_F(TrackingListTest, AHighPointWithoutAnHeirIsRemovedSafely)
{
    open({turn_point("A", 2, 3), turn_point("B", 1, 3)});
    select(rows(), 1);
    m_points->SetMaximumRadiusIDNumber(1);
    m_list->DeleteTooHighRadiusID();
    EXPECT_TRUE(heldNames().empty());
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_EQ(CUTTER_ask_current_tracking_point(m_tool), 0u);
}

TEST_F(TrackingListTest, AFormToolKeepsItsPointsWhileTheParentHandlesTheLimit)
{
    m_tool->SetType(9);
    open({turn_point("A", 0, 3), turn_point("B", 2, 3)});
    m_list->set_m_notHandleParentUpdateEvent(true);
    m_points->SetMaximumRadiusIDNumber(1);
    m_list->DeleteTooHighRadiusID();
    EXPECT_EQ(heldNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(TrackingListTest, ShiftingMovesEveryPointWithTheFirst)
{
    open({turn_point("A", 0, 3), turn_point("B", 1, 3), turn_point("C", 0, 4)});
    m_list->ShiftTrackingPoints(5.0, -1.0);
    ASSERT_EQ(held().size(), 3u);
    // R2 lies one to the right of R1; P4 is the mirror of P3 across the corner's centre line.
    EXPECT_EQ(held()[0].xOffset, 5.0);
    EXPECT_EQ(held()[1].xOffset, 6.0);
    EXPECT_NEAR(held()[2].xOffset, 5.0 + std::sqrt(2.0), 1e-9);
    EXPECT_EQ(held()[2].yOffset, -1.0);
    EXPECT_EQ(rows()->row_texts(1)[5], "6.000000");
}

// A shift the host refuses or raises on for a point leaves that point's row
// showing what the builder holds.
TEST_F(TrackingListTest, AShiftNotTakenLeavesTheRowAsThePoint)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        open({turn_point("A", 0, 3)});
        const std::size_t reported = standin::count("UIFW::error");
        scribe::refuse("CAM.TrackingBuilder", 2, 43, 1, how);
        if (how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(m_list->ShiftTrackingPoints(5.0, -1.0));
        else
            m_list->ShiftTrackingPoints(5.0, -1.0);
        EXPECT_EQ(standin::count("UIFW::error"), reported + (how == scribe::Refusal::Raise ? 0u : 1u));
        EXPECT_EQ(held()[0].xOffset, 0.0);
        EXPECT_EQ(row(0)->GetTrackingValues().xOffset, 0.0);
        EXPECT_EQ(row(0)->GetTrackingValues().yOffset, 0.0);
        closeAndClear();
    }
}

// Rows the builder has no point for any more are left alone; the rows
// that pair up with points are shifted.
TEST_F(TrackingListTest, ShiftingWithMoreRowsThanPointsShiftsWhatPairsUp)
{
    open({turn_point("A", 0, 3), turn_point("B", 1, 3), turn_point("C", 0, 3)});
    ASSERT_TRUE(m_points->Delete(pointTag(2)));
    m_list->ShiftTrackingPoints(2.0, 0.0);
    EXPECT_EQ(held()[0].xOffset, 2.0);
    EXPECT_EQ(held()[1].xOffset, 3.0);
    EXPECT_EQ(journalSinceOpen().size(), 2u);
    EXPECT_EQ(standin::count("ERROR_internal"), 0u);
    EXPECT_EQ(row(2)->GetTrackingValues().xOffset, 0.0);
}

} // namespace Velkor::CamUI
