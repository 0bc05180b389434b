// The follow-geometry move pages: the tool placed at a selected chain's ends
// and oriented by the chain there, the start tool dragged and typed, the
// part page's direction handle, and pages whose builder the host refused.
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "artisan/FollowMoveBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Section.hxx"
#include "blocks/SectionLoops.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/CommandStep.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Manip.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "machina/Geometry.hxx"
#include "navis/DisplayRefresh.hxx"
#include "pathedit/CamUI_FollowCurveMove.hxx"
#include "pathedit/CamUI_FollowPartMove.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// Each test names the page class it opens through one of these two strings. The curve page takes a
// picked chain, while the part page takes its geometry from an offset of the part and has a
// direction handle.
constexpr const char* FollowCurvePage = "Velkor::CamUI::FollowCurveMove";
constexpr const char* FollowPartPage = "Velkor::CamUI::FollowPartMove";

// Gives the coordinates as a vector so that one EXPECT_EQ compares all three and prints them on
// failure. It is meant for points that have been set; tests that expect an unset point compare the
// tag with 0 instead of reading it here.
std::vector<double> FollowTestPointOf(Velkor::OM::tag_t point)
{
    double at[3] = {0.0, 0.0, 0.0};
    POINT_ask_coordinates(point, at);
    return {at[0], at[1], at[2]};
}

std::vector<double> FollowTestOrigin(ToolDisplayDynamic* display)
{
    double origin[3];
    display->GetManipulatorOrigin(origin);
    return {origin[0], origin[1], origin[2]};
}

// Straight curves named `names`, each from one point to the next.
std::vector<Velkor::OM::tag_t> FollowTestLines(std::vector<const char*> names,
                                               std::vector<std::array<double, 3>> points)
{
    std::vector<Velkor::OM::tag_t> curves;
    // n names need n + 1 points, since neighbouring curves share a point: two names and three
    // points give two lines that meet at the middle point. The bound is written as i + 1 < size
    // because size() - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i < names.size() && i + 1 < points.size(); ++i) {
        curves.push_back(machina::geometry_item(names[i]));
        blocks::set_curve_line(curves.back(), points[i].data(), points[i + 1].data());
    }
    return curves;
}

// The manipulator's X axis: the reference direction it was oriented by.
std::vector<double> FollowTestReference(ToolDisplayDynamic* display)
{
    // The nine numbers hold the axes row by row, so the first three are X. Callers check a single
    // component against 1 within 1e-9, which for a unit vector leaves practically nothing for the
    // other two.
    double rows[9];
    display->GetManipulator()->ask_orientation(rows);
    return {rows[0], rows[1], rows[2]};
}

} // namespace

// Common ground for both follow pages. It adds typed access to the open dialog and its tool
// displays, plus a chain whose two ends run in different directions.
class FollowMoveTest : public MovePageWithToolTestBase {
protected:
    // The cast is unchecked, so it holds only while the open dialog is one of the follow pages. It
    // stops at their shared base class; FollowPartMoveTest::part() goes on to the part page
    // itself.
    FollowGeometryMove* page() const { return static_cast<FollowGeometryMove*>(m_session->dialog()); }
    ToolDisplayDynamic* display(const char* member) const { return widget<ToolDisplayDynamic>(member); }

    // A chain of two straight curves: along X from the origin, then along Y.
    std::vector<Velkor::OM::tag_t> chain() const
    {
        // The chain starts at (0,0,0) heading along X and ends at (10,5,0) heading along Y. As
        // both place and direction differ, a tool set by the wrong end of the chain shows up in
        // either check.
        return FollowTestLines({"C1", "C2"}, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
    }
};

TEST_F(FollowMoveTest, SelectingAChainPutsTheStartAndEndToolAtItsEndsOrientedByTheChain)
{
    open_page(FollowCurvePage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowCurveMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(page()->ask_title(), std::string("Follow Curve/Edge"));
    auto* section = widget<Velkor::UICOMP_section>("m_geometry");
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->AskSection()->inter_part());

    // Picking fills the block and delivering it makes the page react, so both steps are needed
    // before the builder or the tools can be checked.
    section->user_picks(chain());
    m_session->deliver(section);

    // One selection makes this journalled call once, although two points, two axes and two tools
    // follow from it. It is the same call number that ARefusedSectionLeavesTheToolWhereItWas has
    // refused.
    EXPECT_EQ(journal_log::journal("CAM.FollowCurveMoveBuilder 2").size(), 1u);
    EXPECT_EQ(FollowTestPointOf(builder->GetStartPoint()), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(FollowTestPointOf(builder->GetEndPoint()), (std::vector<double>{10, 5, 0}));
    double origin[3];
    double axis[3];
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetStartToolAxis(), origin, axis));
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1})) << "the tool axis where it stood";
    // No end axis was given, so the end takes the start's direction (0,0,1). It still gets its own
    // origin: the direction is anchored at the end point (10,5,0), not at the start's (0,0,0).
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetEndToolAxis(), origin, axis));
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1})) << "no end axis: the start's";
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{10, 5, 0}));

    ToolDisplayDynamic* start = display("m_startToolDisplayDynamic");
    ToolDisplayDynamic* end = display("m_endToolDisplayDynamic");
    EXPECT_EQ(FollowTestOrigin(start), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(FollowTestOrigin(end), (std::vector<double>{10, 5, 0}));
    const std::vector<double> startReference = FollowTestReference(start);
    const std::vector<double> endReference = FollowTestReference(end);
    // The first line runs from (0,0,0) to (10,0,0), which gives the reference (1,0,0), so
    // component 0 is checked. The last runs from (10,0,0) to (10,5,0), which gives (0,1,0), so
    // component 1 is checked.
    EXPECT_NEAR(startReference[0], 1.0, 1e-9) << "the chain leaves its start along X";
    EXPECT_NEAR(endReference[1], 1.0, 1e-9) << "and reaches its end along Y";

    // The end point typed elsewhere: the end tool follows, still oriented by the chain's end.
    std::string problem;
    auto* endPoint = widget<Velkor::UICOMP_point>("m_endPoint");
    ASSERT_TRUE(blocks::user_sets_point(endPoint, "10 4 0", problem)) << problem;
    m_session->deliver(endPoint);
    // Only the origin may change, from (10,5,0) to (10,4,0). The reference stays along Y, and the
    // builder's end point has to agree with what the tool shows.
    EXPECT_EQ(FollowTestOrigin(end), (std::vector<double>{10, 4, 0}));
    EXPECT_NEAR(FollowTestReference(end)[1], 1.0, 1e-9);
    EXPECT_EQ(FollowTestPointOf(builder->GetEndPoint()), (std::vector<double>{10, 4, 0}));
}

TEST_F(FollowMoveTest, AnEndWidgetTakingTheFocusBringsTheEndToolBackToItsPoint)
{
    open_page(FollowCurvePage);
    auto* section = widget<Velkor::UICOMP_section>("m_geometry");
    section->user_picks(chain());
    m_session->deliver(section);
    ToolDisplayDynamic* end = display("m_endToolDisplayDynamic");
    const double elsewhere[3] = {7, 7, 7};
    // The origin is set directly on the display, past the page and its widgets, so the end point
    // still holds (10,5,0). A later return to that place therefore shows that the page placed the
    // tool again from the point.
    end->SetManipulatorOrigin(elsewhere);
    // The two notifications that must change nothing come first. Once the end tool has gone back
    // to (10,5,0), an unwanted move to the same place could no longer be told apart.
    page()->focus_notify(widget<Velkor::UICOMP_point>("m_startPoint"), true);
    EXPECT_EQ(FollowTestOrigin(end), (std::vector<double>{7, 7, 7})) << "the start's focus leaves the end tool";
    page()->focus_notify(widget<Velkor::UICOMP_vector>("m_endToolAxis"), false);
    EXPECT_EQ(FollowTestOrigin(end), (std::vector<double>{7, 7, 7})) << "losing the focus does nothing";
    page()->focus_notify(widget<Velkor::UICOMP_vector>("m_endToolAxis"), true);
    EXPECT_EQ(FollowTestOrigin(end), (std::vector<double>{10, 5, 0}));
    EXPECT_NEAR(FollowTestReference(end)[1], 1.0, 1e-9);
}

TEST_F(FollowMoveTest, TheBasesBuilderIsLeftToItsPages)
{
    // Made directly, without a session or a page around it, so the test owns the object and
    // deletes it itself at the end.
    auto* base = host_create<FollowGeometryMove>("Velkor::CamUI::FollowGeometryMove");
    try {
        base->CreateBuilder(nullptr);
        // ADD_FAILURE records the failure and carries on, whereas FAIL would return from the test
        // and skip the deletion below.
        ADD_FAILURE() << "returned";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 580203);
        // rfind with position 0 looks for the text at the very beginning and gives 0 when it is
        // there, so this is a starts-with check. Whatever follows the method's name in the message
        // is left open.
        EXPECT_EQ(
            std::string(error.what()).rfind("Attempt to invoke abstract method FollowGeometryMove::CreateBuilder", 0),
            0u)
            << error.what();
    }
    OM_delete_object(base);
}

TEST_F(FollowMoveTest, ARefusedSectionLeavesTheToolWhereItWas)
{
    open_page(FollowCurvePage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowCurveMoveBuilder>();
    auto* section = widget<Velkor::UICOMP_section>("m_geometry");
    // Set up after the page has opened and before the chain is delivered, so that the refusal
    // meets the call made for the selection.
    scribe::refuse("CAM.FollowCurveMoveBuilder", 2, 7, 1);
    section->user_picks(chain());
    m_session->deliver(section);
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    // 0 is the tag of a point that was not set. Both ends derive from the section, so once it is
    // refused neither may be written, and the user sees one error rather than one for each end.
    EXPECT_EQ(builder->GetStartPoint(), 0u);
    EXPECT_EQ(builder->GetEndPoint(), 0u);
}

TEST_F(FollowMoveTest, DraggingTheStartToolMovesTheStartWidgetsOnlyOnceTheDragStepEnds)
{
    open_page(FollowCurvePage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowCurveMoveBuilder>();
    ToolDisplayDynamic* start = display("m_startToolDisplayDynamic");
    Velkor::UICOMP_manip* manipulator = start->GetManipulator();
    const double dragged[3] = {3, 4, 5};

    // Stands for a drag still under way. The manipulator reports its position during the step too,
    // but the builder must stay as it was until the step is over.
    frameset::set_command_step(true);
    manipulator->set_origin(dragged);
    m_session->deliver(manipulator);
    EXPECT_EQ(builder->GetStartPoint(), 0u) << "nothing while the drag step runs";
    EXPECT_EQ(builder->GetStartToolAxis(), 0u);

    frameset::set_command_step(false);
    // The same manipulator is delivered again without a new origin, so the page has to read
    // (3,4,5) from the manipulator at this moment. Nothing was stored from the delivery during the
    // drag.
    m_session->deliver(manipulator);
    EXPECT_EQ(FollowTestPointOf(builder->GetStartPoint()), (std::vector<double>{3, 4, 5}));
    // The widget must show the dragged point as well as the builder holding it, otherwise the page
    // and the move would disagree about the start.
    EXPECT_EQ(FollowTestPointOf(widget<Velkor::UICOMP_point>("m_startPoint")->ask_point_tag()),
              (std::vector<double>{3, 4, 5}));
    double origin[3];
    double axis[3];
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetStartToolAxis(), origin, axis));
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{3, 4, 5}));
    // The drag moved the origin alone, so the axis keeps the direction it had and is merely
    // anchored at the new point.
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
}

// The opposite way to dragging: here the widgets change and the tool follows. It runs on the part
// page, so the start widgets are covered on both pages.
TEST_F(FollowMoveTest, ATypedStartPointAndAxisPlaceTheStartTool)
{
    open_page(FollowPartPage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowPartMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    ToolDisplayDynamic* start = display("m_startToolDisplayDynamic");
    std::string problem;
    auto* point = widget<Velkor::UICOMP_point>("m_startPoint");
    ASSERT_TRUE(blocks::user_sets_point(point, "1 2 3", problem)) << problem;
    m_session->deliver(point);
    EXPECT_EQ(FollowTestOrigin(start), (std::vector<double>{1, 2, 3}));
    double origin[3];
    double axis[3];
    // Typing just the point also gives the builder an axis, taken from the tool as displayed and
    // anchored at (1,2,3), so the start does not have a point without a direction.
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetStartToolAxis(), origin, axis)) << "the axis shown at the point";
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{1, 2, 3}));

    auto* toolAxis = widget<Velkor::UICOMP_vector>("m_startToolAxis");
    ASSERT_TRUE(blocks::user_sets_vector(toolAxis, "1 0 0", problem)) << problem;
    m_session->deliver(toolAxis);
    start->GetToolAxis(axis);
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{1, 0, 0}));
}

TEST_F(FollowMoveTest, ThePartPagesDirectionHandleStartsInsensitiveInTheBuildersDirection)
{
    for (int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        // The function works on the builder before the page is made from it, so the handle has to
        // take its first state from the builder. The number is captured by value and differs in
        // each pass.
        open_page(FollowPartPage,
                  [direction](Velkor::CamBuilder::MoveBuilder* b) { b->SetProperty("direction", direction); });
        EXPECT_EQ(page()->ask_title(), std::string("Follow Part Offset"));
        auto* handle = widget<Velkor::UICOMP_direction>("m_moveDirection");
        // The builder counts directions from 1: 1 is forward and 2 is reversed. The handle knows
        // just a yes or no, so 1 gives false and 2 gives true.
        EXPECT_EQ(handle->ask_reversed(), direction == 2);
        EXPECT_EQ(handle->reverse_label(), std::string("Reverse Path"));
        // No start point has been given yet, so there is no place on an offset to show a direction
        // at. The handle becomes sensitive once a start point finds an offset.
        EXPECT_FALSE(handle->is_sensitive());
        std::vector<std::string> labels;
        for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_members())
            labels.push_back(member->ask_label());
        // The whole list is compared because order counts. Start and End lead here, while on the
        // curve page they stand at positions 1 and 2.
        EXPECT_EQ(labels, (std::vector<std::string>{"Start", "End", ""}));
        m_session.reset();
    }
}

// Part page tests with a known offset in place of a computed one. It has to be set before a start
// point is typed, as that is when the page looks for the offset. Its two lines meet at (10,10,0),
// the place the tests expect the tool to reach.
class FollowPartMoveTest : public FollowMoveTest {
protected:
    // An offset of the part: along X at Y 10, then along Y.
    void SetUp() override
    {
        FollowMoveTest::SetUp();
        m_offset = FollowTestLines({"O1", "O2"}, {{0, 10, 0}, {10, 10, 0}, {10, 20, 0}});
        artisan::set_follow_offset(m_offset);
    }

    FollowPartMove* part() const { return static_cast<FollowPartMove*>(m_session->dialog()); }
    Velkor::UICOMP_direction* handle() const { return widget<Velkor::UICOMP_direction>("m_moveDirection"); }
    ToolDisplayDynamic* start() const { return display("m_startToolDisplayDynamic"); }

    void types_start_point(const char* text)
    {
        std::string problem;
        auto* point = widget<Velkor::UICOMP_point>("m_startPoint");
        // ASSERT_TRUE returns from this helper alone. Text that is not accepted is reported and
        // not delivered, and the calling test goes on.
        ASSERT_TRUE(blocks::user_sets_point(point, text, problem)) << problem;
        m_session->deliver(point);
    }

    std::vector<double> handle_origin() const
    {
        double origin[3];
        handle()->ask_origin(origin);
        return {origin[0], origin[1], origin[2]};
    }

    std::vector<double> handle_direction() const
    {
        double along[3];
        handle()->ask_direction(along);
        return {along[0], along[1], along[2]};
    }

    // Kept beyond SetUp so that a test which replaces the offset can put the same curves back for
    // its next case.
    std::vector<Velkor::OM::tag_t> m_offset;
};

TEST_F(FollowPartMoveTest, AStartPointFindsWhereTheToolMeetsTheOffset)
{
    open_page(FollowPartPage);
    // The typed point lies one unit from either line, at (9,10,0) and (10,11,0). Handle and tool
    // go to the corner (10,10,0) and take the direction of the second line, (0,1,0).
    types_start_point("9 11 0");
    ASSERT_NE(part()->GetOffsetSection(), nullptr);
    EXPECT_TRUE(handle()->is_sensitive());
    EXPECT_EQ(handle_origin(), (std::vector<double>{10, 10, 0}));
    EXPECT_EQ(handle_direction(), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(FollowTestOrigin(start()), (std::vector<double>{10, 10, 0}));
    EXPECT_NEAR(FollowTestReference(start())[1], 1.0, 1e-9) << "oriented along the offset";

    // The offset is drawn at every refresh while the page lives, and no longer after.
    const std::size_t drawn = standin::count("CHAIN_display_all_chains");
    // Placing the tool may already have drawn the offset, so the count is compared with the one
    // taken just before. One refresh must add exactly one drawing.
    navis::run_refresh_callbacks();
    EXPECT_EQ(standin::count("CHAIN_display_all_chains"), drawn + 1);
    EXPECT_EQ(standin::count("CHAIN_display_point"), 0u) << "no debug drawing unless asked";
    // Read before the page closes, because closing has to delete the one ring the page still
    // holds. The refresh callback must go as well, or the next refresh would reach a page that no
    // longer exists.
    const std::size_t deleted = standin::count("RING_delete");
    m_session.reset();
    EXPECT_EQ(navis::refresh_callbacks(), 0);
    EXPECT_EQ(standin::count("RING_delete"), deleted + 1);
}

TEST_F(FollowPartMoveTest, WithoutAnOffsetOrAStartPointOnItTheHandleAndToolStay)
{
    // setUp changes what the offset lookup gives after a first successful placement. The handle is
    // insensitive when there is no offset to follow, yet stays sensitive when the offset exists
    // and just the position on it cannot be evaluated.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool sensitive;
    };
    const Case cases[] = {
        {"empty ring", [] { artisan::set_follow_offset({}); }, false},
        {"no ring", [] { artisan::set_follow_offset_missing(); }, false},
        {"no evaluator", [] { artisan::set_follow_evaluator(false, true); }, true},
        {"no points", [] { artisan::set_follow_evaluator(true, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset and the evaluator's state outlast a case, so both are put back before the
        // next page opens.
        artisan::set_follow_offset(m_offset);
        artisan::set_follow_evaluator(true, true);
        open_page(FollowPartPage);
        types_start_point("9 11 0");
        ASSERT_TRUE(handle()->is_sensitive());
        c.setUp();
        // The second start point differs from the first, so the results separate. The tool stands
        // at (1,2,3) as typed, and the handle still shows (10,10,0) from the first point.
        types_start_point("1 2 3");
        EXPECT_EQ(handle()->is_sensitive(), c.sensitive);
        EXPECT_EQ(handle_origin(), (std::vector<double>{10, 10, 0})) << "the handle keeps its place";
        EXPECT_EQ(handle_direction(), (std::vector<double>{0, 1, 0}));
        EXPECT_EQ(FollowTestOrigin(start()), (std::vector<double>{1, 2, 3})) << "where the start point put it";
        m_session.reset();
    }
}

TEST_F(FollowPartMoveTest, ReversingTheHandleWritesTheBuildersDirectionOnlyWhenItDiffers)
{
    open_page(FollowPartPage);
    auto* builder = page_builder<Velkor::CamBuilder::FollowPartMoveBuilder>();
    types_start_point("9 11 0");
    handle()->user_reverse();
    m_session->deliver(handle());
    EXPECT_EQ(journal_log::journal("CAM.FollowPartMoveBuilder 4").size(), 1u);
    // Reversing turns the builder's direction from 1 to 2, and the handle's arrow from (0,1,0) to
    // (0,-1,0). The meeting point stays at the corner, and the offset still has its two curves.
    EXPECT_EQ(builder->GetDirection(), 2);
    EXPECT_EQ(handle_direction(), (std::vector<double>{0, -1, 0})) << "the offset recomputed reversed";
    EXPECT_EQ(handle_origin(), (std::vector<double>{10, 10, 0}));
    EXPECT_EQ(RING_ask_count(part()->GetOffsetSection()), 2);

    // The state the builder already holds writes nothing.
    m_session->deliver(handle());
    // The count covers the whole test, so staying at 1 means the second delivery wrote nothing:
    // handle and builder both said reversed already.
    EXPECT_EQ(journal_log::journal("CAM.FollowPartMoveBuilder 4").size(), 1u);

    // Refused: the handle turns back, the builder keeps its direction.
    scribe::refuse("CAM.FollowPartMoveBuilder", 4, 9, 1);
    handle()->user_reverse();
    m_session->deliver(handle());
    // The builder held 2 and the handle asked for 1. After the refusal the handle must show
    // reversed again, or it would point against the direction the move really has.
    EXPECT_EQ(builder->GetDirection(), 2);
    EXPECT_TRUE(handle()->ask_reversed());
    EXPECT_EQ(handle_direction(), (std::vector<double>{0, -1, 0}));
}

TEST_F(FollowPartMoveTest, HidingThePageTakesItsOffsetAwayAndShowingDrawsItAgain)
{
    open_page(FollowPartPage);
    types_start_point("9 11 0");
    part()->set_visibility(false);
    EXPECT_EQ(part()->GetOffsetSection(), nullptr);
    part()->set_visibility(true);
    // No start point is typed again, so showing the page has to rebuild the offset from what the
    // page and its builder still hold.
    EXPECT_NE(part()->GetOffsetSection(), nullptr);
    EXPECT_TRUE(start()->is_visible());
}

TEST_F(FollowPartMoveTest, TheStartPointTakingTheFocusDrawsTheOffsetAgainWhenItWasTakenAway)
{
    open_page(FollowPartPage);
    types_start_point("9 11 0");
    part()->set_visibility(false);
    ASSERT_EQ(part()->GetOffsetSection(), nullptr);
    // The end point is tried first, while the offset is still gone. Had the start point come
    // first, the offset would be back and this check could show nothing.
    part()->focus_notify(widget<Velkor::UICOMP_point>("m_endPoint"), true);
    EXPECT_EQ(part()->GetOffsetSection(), nullptr) << "the end point has nothing to do with the start";
    part()->focus_notify(widget<Velkor::UICOMP_point>("m_startPoint"), true);
    EXPECT_NE(part()->GetOffsetSection(), nullptr);
    EXPECT_EQ(FollowTestOrigin(start()), (std::vector<double>{10, 10, 0}));
}

TEST_F(FollowPartMoveTest, ANewMoveAfterARotaryPointMoveStartsAtItsPointAndVector)
{
    const double point[3] = {4, 5, 6};
    const double vector[3] = {0, 1, 0};
    // starts is the expected result. It needs all of three things: the previous move is a rotary
    // point move, it has position data, and the page makes a new move instead of editing one.
    struct Case {
        const char* name;
        bool rotaryPoint;
        bool positioned;
        bool editing;
        bool starts;
    };
    const Case cases[] = {
        {"rotary point", true, true, false, true},
        {"without position data", true, false, false, false},
        {"another manual move", false, false, false, false},
        {"editing a move", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        artisan::set_manual_move(m_moves[1], c.rotaryPoint, c.positioned, point, vector);
        // A new move goes after the rotary point move: the command's current sub-operation either way.
        if (c.editing)
            use_command(m_moves[1]);
        else
            use_command_after(m_moves[1]);
        // The counts grow over the cases, so each case compares with its own starting values,
        // taken before the page opens.
        const std::size_t made = standin::count("MoveBuilderFactory::MakeManualMoveBuilder");
        const std::size_t destroyed = journal_log::journal_answers("Builder", 2).size();
        const std::size_t returned = standin::calls("JAM(unjournalled):Builder 2").size();
        open_page(FollowPartPage);
        auto* builder = page_builder<Velkor::CamBuilder::FollowPartMoveBuilder>();
        if (c.starts) {
            EXPECT_EQ(FollowTestPointOf(builder->GetStartPoint()), (std::vector<double>{4, 5, 6}));
            double origin[3];
            double axis[3];
            ASSERT_TRUE(DIRECTION_ask_data(builder->GetStartToolAxis(), origin, axis));
            EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 1, 0}));
        } else {
            EXPECT_EQ(builder->GetStartPoint(), 0u);
        }
        // Editing does not look at the earlier move at all. A new move asks for its builder once
        // even when the answer turns out to be of no use, and that builder has to be given back
        // every time, outside the journal.
        const std::size_t asked = c.editing ? 0u : 1u;
        EXPECT_EQ(standin::count("MoveBuilderFactory::MakeManualMoveBuilder"), made + asked);
        EXPECT_EQ(standin::calls("JAM(unjournalled):Builder 2").size(), returned + asked)
            << "the manual builder goes back";
        EXPECT_EQ(journal_log::journal_answers("Builder", 2).size(), destroyed) << "unjournalled";
        m_session.reset();
    }
}

TEST_F(FollowPartMoveTest, WithTheDebugFlagAndCheckingTheCandidatesAreDrawnOnTheOffset)
{
    kernos::set_debug_flag("cam_gmc_tool_position", true);
    // The level is global, so it is put back as soon as the point is typed. Doing so before the
    // assertions means a failing one cannot leave checking on for later tests.
    const int saved = MACH__checking_level;
    MACH__checking_level = 1;
    open_page(FollowPartPage);
    types_start_point("9 11 0");
    MACH__checking_level = saved;
    const auto drawn = standin::calls("CHAIN_display_point");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn.back().args.find("148"), std::string::npos);
}

TEST_F(FollowMoveTest, APageWhoseBuilderIsRefusedMakesNoWidgets)
{
    for (const char* className : {FollowCurvePage, FollowPartPage}) {
        SCOPED_TRACE(className);
        // Set in each pass just before the page opens, since the page asks for its builder while
        // it is being made.
        standin::script_answer("move collection", 1);
        open_page(className);
        EXPECT_EQ(page()->GetBuilder(), nullptr);
        EXPECT_EQ(widget<Velkor::UICOMP_point>("m_startPoint"), nullptr);
        EXPECT_EQ(widget<ToolDisplayDynamic>("m_startToolDisplayDynamic"), nullptr);
        EXPECT_EQ(widget<Velkor::UICOMP>("m_endPoint"), nullptr);
        // The page itself still opens, but with the motion group as its one item; definition and
        // settings stay empty. With a builder the curve page has three items.
        EXPECT_EQ(page()->ask_num_dialog_items(), 1);
        EXPECT_TRUE(move_page_components(page(), CustomizedMove::DefinitionGroupItem).empty());
        EXPECT_TRUE(move_page_components(page(), CustomizedMove::SettingsGroupItem).empty());
        EXPECT_EQ(move_page_components(page(), CustomizedMove::MotionGroupItem), std::vector<std::string>{"Motion"});
        m_session.reset();
    }
}

TEST_F(FollowMoveTest, ThePagesShowTheirDefinitionAndExtensions)
{
    open_page(FollowCurvePage);
    EXPECT_EQ(page()->ask_num_dialog_items(), 3);
    EXPECT_EQ(move_page_components(page(), CustomizedMove::DefinitionGroupItem),
              std::vector<std::string>{"Move Definition"});
    auto* extensions = widget<Velkor::UICOMP_group>("m_extensionsGroup");
    EXPECT_FALSE(extensions->ask_expanded());
    EXPECT_EQ(extensions->ask_members().size(), 2u);
    // Each extension block asks for its builder once while the page is made, although the group
    // starts collapsed.
    EXPECT_EQ(standin::count("FollowGeometryMoveBuilder::GetStartExtensionBuilder"), 1u);
    EXPECT_EQ(standin::count("FollowGeometryMoveBuilder::GetEndExtensionBuilder"), 1u);
    std::vector<std::string> labels;
    for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_members())
        labels.push_back(member->ask_label());
    EXPECT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1], "Start");
    EXPECT_EQ(labels[2], "End");
}

} // namespace Velkor::CamUI
