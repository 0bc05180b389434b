// The turning avoidance panels in the turning operation dialog that places
// them at its items: the path-point list round trip through its
// builder (with refusals), following the builder, the columns, and each
// panel's fields and pictures over its choices.
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/PointConstruct.hxx"
#include "framecalc/Csys.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/StatusLine.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Operation.hxx"
#include "machina/Turning.hxx"
#include "noncutting/CamUI_TurnAvoidanceApproach.hxx"
#include "noncutting/CamUI_TurnAvoidanceClearance.hxx"
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"
#include "noncutting/CamUI_TurnAvoidanceFrom.hxx"
#include "noncutting/CamUI_TurnAvoidanceGohome.hxx"
#include "noncutting/CamUI_TurnAvoidanceReturn.hxx"
#include "noncutting/CamUI_TurnAvoidanceStart.hxx"
#include "noncutting/CamUI_TurnAvoidanceStartOfEngage.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPoints.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPointsList.hxx"
#include "turning/CamUI_TurningOperation.hxx"

namespace Velkor::CamUI {

namespace TAB = Velkor::CamBuilder;

// Drives the turn avoidance panels as a user would and compares the widgets with the builder
// behind them. SetUp makes one turning operation builder that lasts for the whole test; openPanels
// then opens the dialog over it with just the wanted items, as often as a test needs. A list test
// seeds the builder through approachPoints(), opens the list, edits it with userPicks or userSets,
// and reads the outcome back from both sides: builderXs() for the builder, column() for the rows.
// Panel and row pointers belong to the dialog they came from and must not be used after the next
// openPanels.
class TurnAvoidanceTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Made once per test and kept while dialogs are closed and reopened, so a mode or a point
        // set here before an open is what the next dialog starts from.
        m_operation = useParameterObject<TAB::TurningNcmOperationBuilder>(
            "Velkor::CamBuilder::TurningNcmOperationBuilder", "ROUGH_TURN_1", "ROUGH_TURN", "Rough Turn",
            "Velkor::TROPR");
    }

    void TearDown() override
    {
        // The session holds the dialog, so it is dropped first and no dialog is left open when the
        // base class takes down its own part.
        m_session.reset();
        DialogTest::TearDown();
    }

    TurningOperation* openPanels(std::initializer_list<int> codes)
    {
        // The previous dialog was opened on the list in m_items, so it is closed before the next
        // line frees that list.
        m_session.reset();
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::TurningOperation");
        // The cast is unchecked and holds only because the class name opened above is that of
        // TurningOperation.
        return static_cast<TurningOperation*>(m_session->dialog());
    }

    TAB::NcmTurningBuilder* ncm() const { return m_operation->GetNcmTurningBuilder(); }
    TAB::TurnAvoidancePathPointsBuilder* approachPoints() const
    {
        return ncm()->GetAvoidanceApproachBuilder()->GetApproachPathPointsBuilder();
    }

    // The approach list of the dialog, its points in the builder first.
    TurnAvoidancePathPointsList* openApproachList(const std::vector<std::vector<double>>& points = {})
    {
        // Only the point tag is filled in below; the other members keep their defaults, which the
        // column test sees as "Direct", "##06Rapid" and "Active".
        std::vector<TAB::TurnAvoidancePathPoint> values;
        for (const std::vector<double>& at : points) {
            TAB::TurnAvoidancePathPoint point;
            // data() passes a bare pointer without a length, so each entry must hold all of x, y
            // and z.
            point.point = blocks::make_point(at.data(), 3, true);
            values.push_back(point);
        }
        // SetPoints replaces the whole content, so a call without points empties the builder
        // whatever an earlier block of the same test left in it. It comes before the open because
        // the rows are built from what the builder holds then.
        approachPoints()->SetPoints(values);
        return openPanels({TurningOperation::AvoidanceApproachItem})->GetAvoidanceApproach()->GetPathPointsList();
    }

    // The list widget inside the panel's list: user actions and column texts go through it, while
    // the panel's list object gives the count and the sync.
    static Velkor::UICOMP_list* rows(TurnAvoidancePathPointsList* list) { return list->GetCamList(); }
    static TurnAvoidancePathPoints* row(TurnAvoidancePathPointsList* list, int place)
    {
        return TurnAvoidancePathPointsList::RowOf(rows(list)->ask_row(place));
    }

    // The user picks a point at `at` into the row's point field.
    Velkor::OM::tag_t userPicks(TurnAvoidancePathPoints* pathPoint, double x, double y, double z)
    {
        const double at[3] = {x, y, z};
        const Velkor::OM::tag_t point = blocks::make_point(at, 3, true);
        // This only fills the field, as if picked on screen; the dialog reacts in the deliver that
        // follows, and that is when the builder gets the point.
        pathPoint->GetPoint()->user_set_point(at, point);
        m_session->deliver(pathPoint->GetPoint());
        return point;
    }

    // The text may be an option's label ("MCS"), an option's number ("4") or a typed value
    // ("2.5"). As with a pick, the widget changes first and the dialog reacts on deliver.
    void userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // A fatal assertion leaves only this helper: the value is then not delivered, but the
        // calling test runs on and may report further failures.
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The X of every builder point, in order.
    std::vector<double> builderXs() const
    {
        // Read through the builder's point tags and not from the rows, so the values are the
        // points' own coordinates whichever coordinate system the list shows. Tests give their
        // points different X values, which makes this an order check as well.
        std::vector<double> xs;
        for (const TAB::TurnAvoidancePathPoint& point : approachPoints()->GetAllPoints()) {
            double at[3];
            POINT_ask_coordinates(point.point, at);
            xs.push_back(at[0]);
        }
        return xs;
    }

    // Column `column` of every place of the list.
    static std::vector<std::string> column(TurnAvoidancePathPointsList* list, int column)
    {
        // Columns count from 0 in the order of the titles: 0 is the number, 1 to 3 are X, Y and Z,
        // 4 the motion type, 5 the feed rate. The index is not checked.
        std::vector<std::string> texts;
        for (int place = 0; place < rows(list)->place_count(); ++place)
            texts.push_back(rows(list)->row_texts(place)[static_cast<std::size_t>(column)]);
        return texts;
    }

    // Not owned here; set in SetUp, and ncm() dereferences it without a check.
    TAB::TurningNcmOperationBuilder* m_operation = nullptr;
    // A member and not a local of openPanels, so that the list lives as long as the dialog opened
    // on it.
    std::unique_ptr<ItemList> m_items;
};

TEST_F(TurnAvoidanceTest, EmptyBuilderShowsOneNewRowAndWaitsForItsPoint)
{
    TurnAvoidancePathPointsList* list = openApproachList();
    ASSERT_NE(list, nullptr);
    // The whole text counts, prefix included: the row shown for an empty builder reads "##30New",
    // while one added by the user reads "##31New".
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"##30New"}));
    EXPECT_FALSE(rows(list)->ask_add_button_sensitivity());
    EXPECT_EQ(rows(list)->column_titles(),
              (std::vector<std::string>{"No.", "X", "Y", "Z", "Motion Type", "Feed Rate", "Unit", "Move To Point"}));
    // A change without a point reaches no builder.
    userSets(row(list, 0)->GetMotionType(), "Radial->Axial");
    EXPECT_EQ(approachPoints()->GetNumberOfPoints(), 0);
    EXPECT_TRUE(row(list, 0)->IsNewItem());
}

TEST_F(TurnAvoidanceTest, AddPickEditAndDeleteRoundTripThroughTheBuilder)
{
    TurnAvoidancePathPointsList* list = openApproachList();
    // The pick turns the waiting row into a builder point: it stops being new, and Add is enabled
    // again because no row lacks its point.
    userPicks(row(list, 0), 10, 5, 0);
    EXPECT_EQ(builderXs(), (std::vector<double>{10}));
    EXPECT_FALSE(row(list, 0)->IsNewItem());
    EXPECT_TRUE(rows(list)->ask_add_button_sensitivity());

    ASSERT_TRUE(rows(list)->user_add());
    // Only one row at a time may wait for a point, so Add stays off from here until the pick
    // below.
    EXPECT_FALSE(rows(list)->ask_add_button_sensitivity());
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"1", "##31New"}));
    userPicks(row(list, 1), 20, 6, 0);
    EXPECT_EQ(builderXs(), (std::vector<double>{10, 20}));
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"1", "2"}));
    // Numbers have four decimals and are padded to seven characters: 10 gives "10.0000", while 2.5
    // further down gives " 2.5000" with a leading space.
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{"10.0000", "20.0000"}));

    // An edit of the first row changes its builder point.
    ASSERT_TRUE(rows(list)->user_select(0));
    userSets(row(list, 0)->GetFeedrateMode(), "4");
    userSets(row(list, 0)->GetCustomFeedrateValue(), "2.5");
    // The builder is checked before the row texts, so a failure tells whether the edit was lost on
    // its way to the builder or only in the display.
    EXPECT_EQ(approachPoints()->GetAllPoints()[0].feedrateMode, 4);
    EXPECT_DOUBLE_EQ(approachPoints()->GetAllPoints()[0].customFeedrate, 2.5);
    EXPECT_EQ(rows(list)->row_texts(0)[5], " 2.5000");
    EXPECT_EQ(rows(list)->row_texts(0)[6], "##237None");

    ASSERT_TRUE(rows(list)->user_delete(0));
    EXPECT_EQ(builderXs(), (std::vector<double>{20}));
    // The surviving point now has index 0 in the builder, yet its row is asked for as 1, the place
    // it had before the delete.
    EXPECT_EQ(row(list, 1)->GetPoint()->ask_point_tag(), approachPoints()->GetPoint(0));
}

// Each refusal is shown in the status line and leaves rows and builder in step.
TEST_F(TurnAvoidanceTest, RefusedEditsLeaveRowsAndBuilderInStep)
{
    {
        TurnAvoidancePathPointsList* list = openApproachList();
        // Armed after the list is open and right before the pick, so that the pick is what meets
        // it. The second argument is the code that must turn up in the status line.
        approachPoints()->RefuseNext(7, 4101);
        userPicks(row(list, 0), 10, 0, 0);
        EXPECT_EQ(approachPoints()->GetNumberOfPoints(), 0);
        EXPECT_TRUE(row(list, 0)->IsNewItem());
        EXPECT_EQ(frameset::status_code(), 4101);
        EXPECT_FALSE(rows(list)->ask_add_button_sensitivity());
    }
    {
        // Each block opens its own dialog and keeps its list pointer in its own scope, since the
        // reopening ends the one before.
        TurnAvoidancePathPointsList* list = openApproachList({{1, 0, 0}});
        approachPoints()->RefuseNext(9, 4102);
        ASSERT_TRUE(rows(list)->user_select(0));
        userSets(row(list, 0)->GetMotionType(), "Axial->Radial");
        EXPECT_EQ(approachPoints()->GetAllPoints()[0].motionType, 1);
        // The widget had already taken "Axial->Radial" when the builder refused, so it has to be
        // set back: builder, field and column text must all agree on 1, "Direct".
        EXPECT_EQ(row(list, 0)->GetMotionType()->ask_value(), 1);
        EXPECT_EQ(rows(list)->row_texts(0)[4], "Direct");
        EXPECT_EQ(frameset::status_code(), 4102);
    }
    {
        TurnAvoidancePathPointsList* list = openApproachList({{1, 0, 0}, {2, 0, 0}});
        approachPoints()->RefuseNext(10, 4103);
        // True although the builder refuses: the list widget carries out the user's delete, and
        // the refusal comes afterwards. The row must then return with its old number.
        EXPECT_TRUE(rows(list)->user_delete(1));
        EXPECT_EQ(builderXs(), (std::vector<double>{1, 2}));
        EXPECT_EQ(column(list, 0), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(frameset::status_code(), 4103);
    }
}

// Whatever the code, a refused move puts the rows back.
TEST_F(TurnAvoidanceTest, RefusedMovePutsTheRowsBackForEveryCode)
{
    // RefusedMoveCode is the code the list class has a name for, 4104 an arbitrary other one; both
    // must lead to the same result. Each pass reseeds the builder with 1, 2, 3.
    for (int code : {TurnAvoidancePathPointsList::RefusedMoveCode, 4104}) {
        SCOPED_TRACE(code);
        TurnAvoidancePathPointsList* list = openApproachList({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
        approachPoints()->RefuseNext(11, code);
        // The widget accepts the move, so without a step back the rows would read 2, 1, 3 while
        // the builder still holds 1, 2, 3.
        ASSERT_TRUE(rows(list)->user_move(0, 1));
        EXPECT_EQ(builderXs(), (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(column(list, 1), (std::vector<std::string>{" 1.0000", " 2.0000", " 3.0000"}));
        EXPECT_EQ(frameset::status_code(), code);
    }
}

TEST_F(TurnAvoidanceTest, MovesFollowTheBuilderEitherWay)
{
    TurnAvoidancePathPointsList* list = openApproachList({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // The second argument is the target place. Moving place 0 to 1 turns 1, 2, 3 into 2, 1, 3;
    // moving place 2 to 1 then lifts the 3 and gives 2, 3, 1. The numbers in column 0 belong to
    // the places and stay 1, 2, 3.
    ASSERT_TRUE(rows(list)->user_move(0, 1));
    EXPECT_EQ(builderXs(), (std::vector<double>{2, 1, 3}));
    ASSERT_TRUE(rows(list)->user_move(2, 1));
    EXPECT_EQ(builderXs(), (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{" 2.0000", " 3.0000", " 1.0000"}));
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"1", "2", "3"}));
}

// Three builder points, five rows, the fourth selected.
TEST_F(TurnAvoidanceTest, SyncWithBuilderKeepsTheSelectedRow)
{
    TurnAvoidancePathPointsList* list = openApproachList({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    ASSERT_TRUE(rows(list)->user_select(3));
    // Kept to show that the sync reuses row objects instead of making new ones.
    TurnAvoidancePathPoints* selected = row(list, 3);
    TurnAvoidancePathPoints* first = row(list, 0);
    // Drops the first two points, leaving 3, 4 and 5. Setting them straight on the builder
    // bypasses the dialog, so the five rows are out of date until SyncWithBuilder runs.
    std::vector<TAB::TurnAvoidancePathPoint> kept(approachPoints()->GetAllPoints().begin() + 2,
                                                  approachPoints()->GetAllPoints().end());
    approachPoints()->SetPoints(kept);
    list->SyncWithBuilder();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(row(list, 0), first);
    EXPECT_EQ(rows(list)->ask_selected_comp(), selected);
    // Rows take points by place and not by their former point: the selected row showed 4 before,
    // is now the last of three and shows 5. Selection is kept on the row object, not on the point.
    EXPECT_EQ(row(list, 2), selected);
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{" 3.0000", " 4.0000", " 5.0000"}));
    EXPECT_TRUE(rows(list)->ask_add_button_sensitivity());

    // No builder point left: the selected row stays, as a new row.
    approachPoints()->SetPoints({});
    list->SyncWithBuilder();
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(row(list, 0), selected);
    EXPECT_TRUE(selected->IsNewItem());
    // Tag 0 means no point: the row must let go of the one it had, or it would count as filled
    // while the builder is empty.
    EXPECT_EQ(selected->GetPoint()->ask_point_tag(), 0u);
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"##31New"}));
    EXPECT_FALSE(rows(list)->ask_add_button_sensitivity());

    // Points the rows cannot take get rows of their own.
    approachPoints()->SetPoints(kept);
    list->SyncWithBuilder();
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(TurnAvoidanceTest, ColumnsListByWorkOrMachineCoordinates)
{
    const double origin[3] = {100, 0, 0};
    // The axes are X = (0, 1, 0), Y = (-1, 0, 0) and Z = (0, 0, 1). The point (10, 20, 30) lies at
    // (-90, 20, 30) from the origin (100, 0, 0), which gives 20, 90, 30 in this system.
    const double axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    approachPoints()->SetMcs(framecalc::make_csys(origin, axes));
    struct Case {
        int listBy;
        bool planeSwitch;
        // Expected X, Y and Z texts. One of Y and Z is blanked to a single space: Z with the plane
        // switch off, Y with it on.
        std::vector<std::string> xyz;
    } cases[] = {
        {0, false, {"10.0000", "20.0000", " "}},
        {1, false, {"20.0000", "90.0000", " "}},
        {1, true, {"20.0000", " ", "30.0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listBy * 2 + c.planeSwitch);
        // Mode and switch are set before the list is opened, so the rows are written with them the
        // first time; seeding the points in openApproachList must leave both alone.
        ASSERT_EQ(approachPoints()->SetListByMode(c.listBy), 0);
        approachPoints()->SetPlaneSwitch(c.planeSwitch);
        TurnAvoidancePathPointsList* list = openApproachList({{10, 20, 30}});
        const std::vector<std::string>& texts = rows(list)->row_texts(0);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 4), c.xyz);
        EXPECT_EQ(texts[4], "Direct");
        EXPECT_EQ(texts[5], "##06Rapid");
        EXPECT_EQ(texts[7], "Active");
    }
}

TEST_F(TurnAvoidanceTest, ChangingListByRewritesEveryRow)
{
    const double origin[3] = {1, 0, 0};
    const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    approachPoints()->SetMcs(framecalc::make_csys(origin, axes));
    TurnAvoidancePathPointsList* list = openApproachList({{10, 0, 0}, {20, 0, 0}});
    ASSERT_TRUE(rows(list)->user_select(1));
    // The mode belongs to the whole list, so a change made in row 1 must also rewrite row 0 and
    // its mode field. With the origin at X = 1, the points 10 and 20 read 9 and 19.
    userSets(row(list, 1)->GetCsMode(), "MCS");
    EXPECT_EQ(approachPoints()->GetListByMode(), 1);
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{" 9.0000", "19.0000"}));
    EXPECT_EQ(row(list, 0)->GetCsMode()->ask_value(), 1);
}

TEST_F(TurnAvoidanceTest, ARefusedOrRaisedListByShowsTheBuildersMode)
{
    TurnAvoidancePathPointsList* list = openApproachList({{10, 0, 0}, {20, 0, 0}});
    ASSERT_TRUE(rows(list)->user_select(1));
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        // Armed anew in each pass. Both passes use the same dialog, so the second relies on the
        // first having put the mode back to 0.
        scribe::refuse("CAM.TurnAvoidancePathPointsBuilder", 2, 9, 1, how);
        UICOMP_enum* mode = row(list, 1)->GetCsMode();
        std::string problem;
        // userSets is not used here because its deliver would let the exception out; setting and
        // delivering apart lets EXPECT_THROW wrap the deliver alone.
        ASSERT_TRUE(frameset::user_sets(mode, "MCS", problem)) << problem;
        if (how == scribe::Refusal::Raise) {
            EXPECT_THROW(m_session->deliver(mode), Velkor::Error::Exception);
        } else {
            m_session->deliver(mode);
        }
        EXPECT_EQ(approachPoints()->GetListByMode(), 0);
        EXPECT_EQ(mode->ask_value(), 0);
    }
}

// A coordinate too long for its column is cut, not written past it.
TEST_F(TurnAvoidanceTest, LongCoordinatesAreCutToTheColumn)
{
    TurnAvoidancePathPointsList* list = openApproachList({{1e30, -1e30, 0}});
    const std::vector<std::string>& texts = rows(list)->row_texts(0);
    // With four decimals 1e30 takes 36 characters, so a text of ColumnTextSize - 1 shows that it
    // was cut. Only the leading digits are compared, as a double does not hold 1e30 exactly and
    // later digits are not all zero.
    EXPECT_EQ(texts[1].size(), TurnAvoidancePathPointsList::ColumnTextSize - 1);
    EXPECT_EQ(texts[1].substr(0, 4), "1000");
    EXPECT_EQ(texts[2].substr(0, 5), "-1000");
}

TEST_F(TurnAvoidanceTest, PathPointsAreLabelledInTheGraphicsWindow)
{
    TurnAvoidancePathPointsList* list = openApproachList({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    std::vector<TAB::TurnAvoidancePathPoint> points = approachPoints()->GetAllPoints();
    // The middle point is switched off in the builder without a sync, so the display must pick up
    // the new status by itself.
    points[1].status = 0;
    approachPoints()->SetPoints(points);
    list->DisplayPathPoints(true);
    std::vector<std::string> labels;
    for (const standin::LogEntry& call : standin::calls("UI_TOPR__display_smart_point"))
        labels.push_back(call.args.substr(call.args.find(", ") + 2));
    // Each point is numbered from both ends: of three points, the first is AP1 and, counted from
    // the back, DP3. A point with status 0 is put in brackets but still counts.
    EXPECT_EQ(labels, (std::vector<std::string>{"\" AP1=DP3\"", "\" (AP2=DP2)\"", "\" AP3=DP1\""}));
}

// The list shows for the options that use the panel's own points; the
// group starts collapsed; each option names its picture.
TEST_F(TurnAvoidanceTest, PathPanelsShowTheirListForTheirOwnPoints)
{
    TurningOperation* dialog =
        openPanels({TurningOperation::AvoidanceApproachItem, TurningOperation::AvoidanceDepartureItem});
    TurnAvoidanceApproach* approach = dialog->GetAvoidanceApproach();
    TurnAvoidanceDeparture* departure = dialog->GetAvoidanceDeparture();
    EXPECT_FALSE(approach->GetPathGroup()->ask_group_expanded_state());
    // Indexed by option number, like the pictures: only option 0, without a path, hides the
    // approach list.
    const bool approachShows[] = {false, true, true};
    const char* approachPictures[] = {"turn_avoidance_approach_none", "turn_avoidance_approach_points",
                                      "turn_avoidance_approach_points_after_tool_change"};
    for (int option = 0; option < 3; ++option) {
        SCOPED_TRACE(option);
        userSets(approach->GetPathMode(), std::to_string(option));
        EXPECT_EQ(approach->GetPathGroup()->ask_visibility(), approachShows[option]);
        EXPECT_STREQ(approach->GetActiveImage(), approachPictures[option]);
        EXPECT_EQ(ncm()->GetAvoidanceApproachBuilder()->GetProperty("approach_path_mode"),
                  Velkor::JAX_BASE_BUILDER::PropertyValue(option));
    }
    // Options 2 and 4 take over the approach path, so the departure's own list is hidden for them
    // as it is for option 0.
    const bool departureShows[] = {false, true, false, true, false};
    const char* departurePictures[] = {"turn_avoidance_departure_none", "turn_avoidance_departure_points",
                                       "turn_avoidance_departure_same_as_approach",
                                       "turn_avoidance_departure_points_before_tool_change",
                                       "turn_avoidance_departure_same_as_approach_before_tool_change"};
    for (int option = 0; option < 5; ++option) {
        SCOPED_TRACE(option);
        userSets(departure->GetPathMode(), std::to_string(option));
        EXPECT_EQ(departure->GetPathGroup()->ask_visibility(), departureShows[option]);
        EXPECT_STREQ(departure->GetActiveImage(), departurePictures[option]);
    }
    // A departure list of rough turning offers "Automatic" and starts there.
    TurnAvoidancePathPoints* departureRow = row(departure->GetPathPointsList(), 0);
    EXPECT_TRUE(departureRow->GetMotionType()->ask_option_visibility(0));
    EXPECT_EQ(departureRow->GetMotionType()->ask_value(), 0);
    EXPECT_STREQ(departureRow->GetMotionType()->ask_label(), "Motion to Departure Point");
    TurnAvoidancePathPoints* approachRow = row(approach->GetPathPointsList(), 0);
    // The same row class hides option 0 in an approach list, so a new row there starts at 1,
    // "Direct".
    EXPECT_FALSE(approachRow->GetMotionType()->ask_option_visibility(0));
    EXPECT_EQ(approachRow->GetMotionType()->ask_value(), 1);
}

TEST_F(TurnAvoidanceTest, PointPanelsShowTheFieldsOfTheirChoices)
{
    TurningOperation* dialog = openPanels(
        {TurningOperation::AvoidanceFromItem, TurningOperation::AvoidanceStartItem, TurningOperation::AvoidanceReturnItem,
         TurningOperation::AvoidanceGohomeItem, TurningOperation::AvoidanceStartOfEngageItem});
    TurnAvoidanceFrom* from = dialog->GetAvoidanceFrom();
    EXPECT_FALSE(from->GetPoint()->ask_visibility());
    userSets(from->GetPointMode(), "Specify");
    EXPECT_TRUE(from->GetPoint()->ask_visibility());
    // Choosing "Specify" shows the point field and also moves the focus to it, ready for the pick.
    EXPECT_EQ(UIFW_ask_uifw()->focused(), from->GetPoint());
    EXPECT_STREQ(from->GetActiveImage(), "turn_avoidance_from_point_point");

    // Start and return: which of point, angle, distance, vector, XC, YC shows.
    struct Case {
        const char* motion;
        int option;
        // One mark per field in the order P, A, D, V, X, Y, with a dash for a hidden one: "--DV--"
        // means that only distance and vector show.
        const char* shown;
    } startCases[] = {
        {"##240None", 0, "------"}, {"Direct", 0, "P-----"}, {"Direct", 1, "-AD---"},
        {"Direct", 2, "--DV--"},    {"Direct", 3, "----XY"},
    };
    TurnAvoidanceStart* start = dialog->GetAvoidanceStart();
    // Taking the array by reference with its size makes a list of other than six fields fail to
    // compile.
    const auto shown = [](Velkor::UICOMP* const (&fields)[6]) {
        std::string text;
        const char marks[] = "PADVXY";
        for (int i = 0; i < 6; ++i)
            text += fields[i]->ask_visibility() ? marks[i] : '-';
        return text;
    };
    for (const Case& c : startCases) {
        SCOPED_TRACE(std::string(c.motion) + " " + std::to_string(c.option));
        userSets(start->GetMotionType(), c.motion);
        // Set for "##240None" too, where the mode field is hidden: the choice is accepted, but no
        // field may appear.
        userSets(start->GetPointMode(), std::to_string(c.option));
        Velkor::UICOMP* const fields[6] = {start->GetPoint(),       start->GetDeltaAngle(), start->GetDeltaDistance(),
                                           start->GetDeltaVector(), start->GetDeltaX(),     start->GetDeltaY()};
        EXPECT_EQ(shown(fields), c.shown);
        EXPECT_EQ(start->GetPointMode()->ask_visibility(), std::string(c.motion) != "##240None");
    }
    userSets(start->GetMotionType(), "##240None");
    EXPECT_STREQ(start->GetActiveImage(), "turn_start_point_none");

    TurnAvoidanceReturn* back = dialog->GetAvoidanceReturn();
    Case returnCases[] = {
        {"Clear Radial", 0, "------"}, {"Clear Axial", 0, "------"}, {"Direct", 4, "------"},
        {"Direct", 2, "--DV--"},       {"Automatic", 0, "P-----"},
    };
    for (const Case& c : returnCases) {
        SCOPED_TRACE(std::string(c.motion) + " " + std::to_string(c.option));
        userSets(back->GetMotionType(), c.motion);
        // The clear motions hide the point mode, so their option number goes unused; the field is
        // only set where a user could reach it.
        if (back->GetPointMode()->ask_visibility())
            userSets(back->GetPointMode(), std::to_string(c.option));
        Velkor::UICOMP* const fields[6] = {back->GetPoint(),       back->GetDeltaAngle(), back->GetDeltaDistance(),
                                           back->GetDeltaVector(), back->GetDeltaX(),     back->GetDeltaY()};
        EXPECT_EQ(shown(fields), c.shown);
    }
    userSets(back->GetMotionType(), "Clear Radial");
    EXPECT_FALSE(back->GetPointMode()->ask_visibility());
    EXPECT_STREQ(back->GetActiveImage(), "turn_avoidance_return_point_clear_radial");
    // Focus on a return delta field leaves the picture; on a start one it does not.
    back->keyboard_focus_notify(back->GetDeltaDistance(), true);
    EXPECT_STREQ(back->GetActiveImage(), "turn_avoidance_return_point_clear_radial");
    // The start panel is still on "##240None" here, so the focus alone is enough to change its
    // picture.
    start->keyboard_focus_notify(start->GetDeltaX(), true);
    EXPECT_STREQ(start->GetActiveImage(), "turn_avoidance_start_delta_move");

    TurnAvoidanceGohome* gohome = dialog->GetAvoidanceGohome();
    userSets(gohome->GetMotionType(), "Direct");
    EXPECT_TRUE(gohome->GetPoint()->ask_visibility());
    // The point field goes away although the motion is still "Direct", because the position is now
    // taken from the From panel.
    userSets(gohome->GetPointMode(), "Same as From");
    EXPECT_FALSE(gohome->GetPoint()->ask_visibility());
    EXPECT_STREQ(gohome->GetActiveImage(), "turn_avoidance_gohome_point_same_as_from");
    EXPECT_EQ(ncm()->GetAvoidanceGohomeBuilder()->GetProperty("gohome_point_mode"),
              Velkor::JAX_BASE_BUILDER::PropertyValue(1));

    TurnAvoidanceStartOfEngage* engage = dialog->GetAvoidanceStartOfEngage();
    userSets(engage->GetMotionType(), "Clear Axial -> Direct");
    EXPECT_STREQ(engage->GetActiveImage(), "turn_avoidance_start_of_engage_clear_axial_then_direct");
}

TEST_F(TurnAvoidanceTest, ClearanceShowsAndDrawsEachLimit)
{
    // The first triple, global Z, is the direction in which the radial line is expected to run;
    // the second, global X, is that of the axial line.
    const double spindle[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    const double origin[3] = {0, 0, 0};
    machina::set_spindle(m_param, spindle, origin);
    TurnAvoidanceClearance* clearance = openPanels({TurningOperation::AvoidanceClearanceItem})->GetAvoidanceClearance();
    userSets(clearance->GetRadialMode(), "Distance");
    EXPECT_TRUE(clearance->GetRadialValue()->ask_visibility());
    EXPECT_FALSE(clearance->GetRadialPoint()->ask_visibility());
    EXPECT_STREQ(clearance->GetActiveImage(), "turn_avoidance_radial_plane_distance");
    userSets(clearance->GetAxialMode(), "##48Point");
    EXPECT_TRUE(clearance->GetAxialPoint()->ask_visibility());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), clearance->GetAxialPoint());

    // Distance 0: the radial line runs through the spindle axis; the axial
    // point is not picked, so no axial line.
    userSets(clearance->GetRadialValue(), "0");
    clearance->DisplayClearancePlanes();
    std::vector<standin::LogEntry> lines = standin::calls("DSS_TEMP_display_polyline");
    // The axial mode is already set to a point, but a limit without a picked point must be skipped
    // and not drawn at some default place.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].args.find("\"0 0 -10000 0 0 10000\""), std::string::npos) << lines[0].args;
    ASSERT_EQ(standin::count("DisplayTemporaryStandardText"), 1u);
    EXPECT_NE(standin::calls("DisplayTemporaryStandardText")[0].args.find("\" Radial Clear\""), std::string::npos);

    // A picked axial point is marked and limits along the axis at its axial coordinate.
    const double at[3] = {7, 0, 4};
    clearance->GetAxialPoint()->user_set_point(at, blocks::make_point(at, 3, true));
    m_session->deliver(clearance->GetAxialPoint());
    clearance->DisplayClearancePlanes();
    lines = standin::calls("DSS_TEMP_display_polyline");
    // The log keeps earlier calls: one line from the first display plus two from this one, so the
    // new axial line is at index 2. It crosses the axis at Z = 4, and the point's X of 7 plays no
    // part.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].args.find("\"-10000 0 4 10000 0 4\""), std::string::npos) << lines[2].args;
    EXPECT_EQ(standin::count("DSS_TEMP_display_markers"), 1u);
}

} // namespace Velkor::CamUI
