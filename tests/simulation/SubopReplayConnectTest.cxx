// Tool-path replay as a user drives it from the animation block: play, step
// and single steps, forward and backward, with and without a navigator,
// frame by frame through the host's idle work procedures.
#include "ReplayFixture.hxx"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kernos/Error.hxx"
#include "machina/Setup.hxx"
#include "standin/Standin.hxx"

namespace replay_fixture {

using Velkor::CamUI::VCR_FORWARD;
using Velkor::CamUI::VCR_PLAY;
using Velkor::CamUI::VCR_REVERSE_PLAY;
using Velkor::CamUI::VCR_REWIND;
using Velkor::CamUI::VCR_STEP;
using Velkor::CamUI::VCR_STEP_BACKWARD;
using Velkor::CamUI::VCR_STOP;

namespace {

// Compares coordinate by coordinate with an absolute tolerance, so a failure names the axis that
// is off.
void expect_at(const Point& actual, const Point& expected)
{
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << "coordinate " << i;
}

// Where the tool display was drawn, in order, from the host log's entry `from` on.
std::vector<std::string> draws(std::size_t from = 0)
{
    // The first argument of a logged draw is cut off together with its comma, so each string
    // begins with the drawn point, as in "(0, 0, 10)". The tests below match on that beginning.
    // Callers pass the log's size from before an action to see just the draws that follow it.
    std::vector<std::string> shown;
    const auto& log = standin::log();
    for (std::size_t i = from; i < log.size(); ++i)
        if (log[i].call == "ToolDisplay::Display")
            shown.push_back(log[i].args.substr(log[i].args.find(", ") + 2));
    return shown;
}

// These are the buttons that a run switches off and its end switches on again; Stop does the
// opposite and is checked on its own.
constexpr Velkor::CamUI::VCR_dialog_items_e MovingCodes[] = {VCR_REWIND, VCR_STEP_BACKWARD, VCR_REVERSE_PLAY,
                                                             VCR_PLAY,   VCR_STEP,          VCR_FORWARD};

} // namespace

// The fixture's path goes from (0,0,10) down to (0,0,0), along to (10,0,0), round a half circle to
// (10,10,0), and after an event up to (10,10,10). Pressing Play places the tool on the first
// point; the work procedure then moves it by one increment per frame.
TEST_F(ReplayTest, PlayRunsFrameByFrameToThePathsEndAndGivesTheButtonsAndTheNavigatorBack)
{
    make_replay();
    press(VCR_PLAY);
    ASSERT_EQ(forma::pending_work_procedures(), 1u);
    // While it plays only Stop is offered and the navigator is off.
    for (auto code : MovingCodes)
        EXPECT_FALSE(sensitive(code)) << code;
    EXPECT_TRUE(sensitive(VCR_STOP));
    EXPECT_FALSE(m_navigator->IsActive());
    expect_at(position(), {0, 0, 10});

    // This frame is the first of the ten counted below, which is why one is added to what run_out
    // returns. It covers half of the ten units down to (0,0,0).
    forma::run_work_procedures(1);
    expect_at(position(), {0, 0, 5});
    EXPECT_EQ(highlighted(), "APPROACH");
    // Two increments per line, three for the half circle, one to notice the end.
    EXPECT_EQ(run_out() + 1, 10);

    expect_at(position(), {10, 10, 10});
    EXPECT_EQ(highlighted(), "RETRACT");
    for (auto code : MovingCodes)
        EXPECT_TRUE(sensitive(code)) << code;
    EXPECT_FALSE(sensitive(VCR_STOP));
    EXPECT_TRUE(m_navigator->IsActive());
    // The navigator's tool is checked apart from the replay's own position, since the two could
    // drift apart.
    const double* shown = m_navigator->GetDisplayTool()->position();
    expect_at({shown[0], shown[1], shown[2]}, {10, 10, 10});
    EXPECT_FALSE(m_navigator->GetDisplayTool()->animating());
}

TEST_F(ReplayTest, TheHalfCircleIsReplayedOnItsCircle)
{
    make_replay();
    press(VCR_PLAY);
    // Taken after the press, so the draw that places the tool on the first point is left out.
    const std::size_t from = standin::log().size();
    run_out();
    // Between (10,0,0) and (10,10,0) the tool stays 5 from the centre (10,5,0).
    int onCircle = 0;
    for (const std::string& draw : draws(from)) {
        double x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(draw.c_str(), "(%lf, %lf, %lf)", &x, &y, &z), 3) << draw;
        // The lines of this path never go beyond x = 10 and the arc begins and ends there, so this
        // picks out the points inside the arc. Three increments of 60 degrees put two of them
        // there, at about (14.33, 2.5) and (14.33, 7.5).
        if (z == 0.0 && x > 10.0 + 1e-9) {
            EXPECT_NEAR(std::hypot(x - 10.0, y - 5.0), 5.0, 1e-4) << draw;
            ++onCircle;
        }
    }
    EXPECT_EQ(onCircle, 2) << "the two increments inside the half circle";
}

// Fast forward puts the tool on the last point without a work procedure, so the reverse run starts
// from a known place and its draws can be told apart by the log index.
TEST_F(ReplayTest, ReversePlayFromTheEndEndsAtTheStart)
{
    make_replay();
    press(VCR_FORWARD);
    expect_at(position(), {10, 10, 10});
    EXPECT_EQ(forma::pending_work_procedures(), 0u) << "forward places the tool at once";
    const std::size_t from = standin::log().size();
    press(VCR_REVERSE_PLAY);
    run_out();
    expect_at(position(), {0, 0, 10});
    EXPECT_EQ(highlighted(), "APPROACH");
    // Arriving at the end of the first motion is arriving at the start: the tool goes no further.
    const std::vector<std::string> drawn = draws(from);
    auto start = std::find_if(drawn.begin(), drawn.end(), [](const std::string& d) { return d.rfind("(0, 0, 10)", 0) == 0; });
    // Without this stop, a start that was never drawn would give all_of an empty range, which
    // counts as true.
    ASSERT_NE(start, drawn.end());
    EXPECT_TRUE(std::all_of(start, drawn.end(), [](const std::string& d) { return d.rfind("(0, 0, 10)", 0) == 0; }));
    EXPECT_TRUE(sensitive(VCR_PLAY));
}

TEST_F(ReplayTest, StopLeavesTheToolWhereItIsAndPlayGoesOnFromThere)
{
    make_replay();
    press(VCR_PLAY);
    forma::run_work_procedures(3); // down to (0,0,0), then on to (5,0,0)
    // A copy, so the check after Stop compares with where the tool was and not with wherever it is
    // by then.
    const Point stopped = position();
    expect_at(stopped, {5, 0, 0});
    press(VCR_STOP);
    EXPECT_EQ(forma::pending_work_procedures(), 0u);
    EXPECT_FALSE(m_replay->IsRunning());
    expect_at(position(), stopped);
    EXPECT_TRUE(sensitive(VCR_PLAY));

    // Play after Stop carries on inside the interrupted motion: the next frame finishes the line
    // at (10,0,0) instead of placing the tool on (0,0,10) again.
    press(VCR_PLAY);
    forma::run_work_procedures(1);
    expect_at(position(), {10, 0, 0});
    run_out();
    expect_at(position(), {10, 10, 10});
}

TEST_F(ReplayTest, StepsMoveOneSubOperationAtATimeForwardAndBack)
{
    make_replay();
    struct Case {
        Velkor::CamUI::VCR_dialog_items_e press;
        const char* highlighted;
        Point at;
    };
    // Each row starts where the one before it left the tool, so their order matters. Going back
    // from (10,10,10) undoes RETRACT and lands on EVENT at (10,10,0); the next step back undoes
    // the whole cut and lands on the end of APPROACH.
    const Case cases[] = {
        {VCR_STEP, "APPROACH", {0, 0, 0}},
        {VCR_STEP, "CUT", {10, 10, 0}},
        {VCR_STEP, "EVENT", {10, 10, 0}}, // an event moves nothing
        {VCR_STEP, "RETRACT", {10, 10, 10}},
        {VCR_STEP, "RETRACT", {10, 10, 10}}, // nothing follows
        {VCR_STEP_BACKWARD, "EVENT", {10, 10, 0}},
        {VCR_STEP_BACKWARD, "APPROACH", {0, 0, 0}}, // through the cut, back to where it began
        {VCR_STEP_BACKWARD, "APPROACH", {0, 0, 0}}, // nothing before the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.highlighted) + (c.press == VCR_STEP ? " forward" : " backward"));
        press(c.press);
        // A step leaves the buttons and the navigator as they are.
        EXPECT_FALSE(sensitive(VCR_STOP));
        EXPECT_TRUE(m_navigator->IsActive());
        run_out();
        expect_at(position(), c.at);
        EXPECT_EQ(highlighted(), c.highlighted);
    }
}

// With single steps the unit is one motion, not one sub-operation, so CUT takes two presses: the
// line to (10,0,0), then the half circle to (10,10,0).
TEST_F(ReplayTest, SingleStepsMoveOneMotionAtATime)
{
    make_replay()->SetUseSingleStep(true);
    // The first press just places the tool on the path's first point. The sixth finds no further
    // motion and leaves it at (10,10,10).
    const Point forward[] = {{0, 0, 10}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 10}, {10, 10, 10}};
    for (const Point& at : forward) {
        press(VCR_STEP);
        run_out();
        expect_at(position(), at);
    }
    const Point backward[] = {{10, 10, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0, 10}};
    for (const Point& at : backward) {
        press(VCR_STEP_BACKWARD);
        // A press may complete without leaving a work procedure behind, and then there is nothing
        // to stop; the button is demanded only while one is pending.
        EXPECT_TRUE(forma::pending_work_procedures() == 0 || sensitive(VCR_STOP)) << "Stop is offered while it moves";
        run_out();
        expect_at(position(), at);
    }
}

TEST_F(ReplayTest, ASingleStepFromInsideAMotionFinishesThatMotion)
{
    make_replay();
    press(VCR_PLAY);
    // Three frames leave the tool halfway along the line to (10,0,0). The single step must end
    // there and not run on to (10,10,0), the end of the next motion.
    forma::run_work_procedures(3);
    press(VCR_STOP);
    expect_at(position(), {5, 0, 0});
    m_replay->SetUseSingleStep(true);
    press(VCR_STEP);
    run_out();
    expect_at(position(), {10, 0, 0});
}

TEST_F(ReplayTest, PlayStartsFromTheSelectedSubOperationOrWhereTheUnselectedPathBegins)
{
    struct Case {
        const char* name;
        int selected; // 0 none, 1 CUT, 2 EVENT (no motions)
        Velkor::CamUI::VCR_dialog_items_e press;
        const char* firstDrawn;
        Point endsAt;
    };
    // A selected sub-operation starts the run at its last point, not its first: playing from CUT
    // begins at (10,10,0) and has only the retract left, while reverse from the same point runs
    // back through the cut.
    const Case cases[] = {
        {"nothing selected, play", 0, VCR_PLAY, "(0, 0, 10)", {10, 10, 10}},
        {"nothing selected, reverse", 0, VCR_REVERSE_PLAY, "(10, 10, 10)", {0, 0, 10}},
        {"cut selected, play", 1, VCR_PLAY, "(10, 10, 0)", {10, 10, 10}},
        {"cut selected, reverse", 1, VCR_REVERSE_PLAY, "(10, 10, 0)", {0, 0, 10}},
        // A sub-operation without motions plays from where it sits in the path.
        {"event selected, play", 2, VCR_PLAY, "(10, 10, 0)", {10, 10, 10}},
        {"event selected, reverse", 2, VCR_REVERSE_PLAY, "(10, 10, 0)", {0, 0, 10}},
    };
    make_replay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Velkor::Cam::Subop* const subops[] = {nullptr, m_cut, m_event};
        Velkor::EASYTL_app* app = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree")->ask_app();
        // Clears what the previous row selected, so that a row with nothing selected really starts
        // without a selection.
        app->SelectNodes({});
        if (subops[c.selected])
            select(subops[c.selected]);
        // The dialog resets the replay after every event that is not the block's.
        m_replay->DoReset(false);
        // Taken before the press, because the press itself draws the starting point that this test
        // is about.
        const std::size_t from = standin::log().size();
        press(c.press);
        const std::vector<std::string> drawn = draws(from);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front().substr(0, drawn.front().find(')') + 1), c.firstDrawn);
        run_out();
        expect_at(position(), c.endsAt);
    }
}

// The exception must still reach the caller, but by then the run has to be wound up: no work
// procedure left, buttons and navigator back, and the tool no longer animating. Both a play and a
// single step are tried, as each switches the navigator off.
TEST_F(ReplayTest, AFailureWhileItRunsEndsTheRunAndGivesTheButtonsAndTheNavigatorBack)
{
    make_replay();
    for (bool single : {false, true}) {
        SCOPED_TRACE(single ? "single step" : "play");
        m_replay->SetUseSingleStep(single);
        press(single ? VCR_STEP : VCR_PLAY);
        // Shows that the run really took the navigator, so that finding it active later proves it
        // was given back.
        ASSERT_FALSE(m_navigator->IsActive());
        // The error is set up anew in each round and not before the last Play, which therefore has
        // to reach the path's end.
        machina::script_replay_error(3520016, "replay failed");
        EXPECT_THROW(forma::run_work_procedures(1), Velkor::Error::Exception);
        EXPECT_EQ(forma::pending_work_procedures(), 0u);
        for (auto code : MovingCodes)
            EXPECT_TRUE(sensitive(code)) << code;
        EXPECT_FALSE(sensitive(VCR_STOP));
        EXPECT_TRUE(m_navigator->IsActive());
        EXPECT_FALSE(m_navigator->GetDisplayTool()->animating());
    }
    // Play goes on from where the failure left the tool.
    m_replay->SetUseSingleStep(false);
    press(VCR_PLAY);
    run_out();
    expect_at(position(), {10, 10, 10});
}

// START, PAUSE, COOL and END hold just an event, so they stand before, between and after the
// sub-operations that move. A run must cross them without stopping, drawing or highlighting their
// rows.
TEST_F(ReplayTest, PlayAndReversePlayPassOverSubOperationsWithoutMotions)
{
    start_empty_container();
    m_container->SetOperation(m_operation);
    Velkor::Cam::Subop* start = m_container->AddSubop("START");
    m_container->AddEvent(700);
    m_container->AddSubop("APPROACH");
    m_container->AddMotion(line_to({0, 0, 10}));
    m_container->AddMotion(line_to({0, 0, 0}));
    m_container->AddSubop("CUT");
    m_container->AddMotion(line_to({10, 0, 0}));
    m_container->AddSubop("PAUSE");
    m_container->AddEvent(700);
    Velkor::Cam::Subop* cool = m_container->AddSubop("COOL");
    m_container->AddEvent(700);
    m_container->AddSubop("RETRACT");
    m_container->AddMotion(line_to({10, 0, 10}));
    Velkor::Cam::Subop* end = m_container->AddSubop("END");
    m_container->AddEvent(700);
    make_replay();

    // The first point is placed by the press, and each of the three lines of ten units then takes
    // two increments of five. Reverse must pass the same seven points the other way round.
    const std::vector<std::string> forward = {"(0, 0, 10)", "(0, 0, 5)", "(0, 0, 0)", "(5, 0, 0)",
                                              "(10, 0, 0)", "(10, 0, 5)", "(10, 0, 10)"};
    const std::vector<std::string> backward(forward.rbegin(), forward.rend());
    struct Case {
        const char* name;
        Velkor::Cam::Subop* selected;
        Velkor::CamUI::VCR_dialog_items_e press;
        std::vector<std::string> drawn; // the points the tool passes, in order
        const char* highlighted;       // the rows the replay shows, in order
    };
    // COOL has no point of its own, so its runs begin at (10,0,0), the end of CUT, with PAUSE
    // passed over as well. Nothing moves before START or after END, so those rows match the runs
    // without a selection.
    const Case cases[] = {
        {"nothing selected, play", nullptr, VCR_PLAY, forward, "APPROACH CUT RETRACT"},
        {"nothing selected, reverse", nullptr, VCR_REVERSE_PLAY, backward, "RETRACT CUT APPROACH"},
        // The motions before the second of two sub-operations without motions.
        {"cool selected, play", cool, VCR_PLAY, {"(10, 0, 0)", "(10, 0, 5)", "(10, 0, 10)"}, "CUT RETRACT"},
        {"cool selected, reverse", cool, VCR_REVERSE_PLAY,
         {"(10, 0, 0)", "(5, 0, 0)", "(0, 0, 0)", "(0, 0, 5)", "(0, 0, 10)"}, "CUT APPROACH"},
        {"start selected, play", start, VCR_PLAY, forward, "APPROACH CUT RETRACT"},
        {"end selected, reverse", end, VCR_REVERSE_PLAY, backward, "RETRACT CUT APPROACH"},
    };
    Velkor::EASYTL_app* app = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree")->ask_app();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->SelectNodes({});
        if (c.selected)
            select(c.selected);
        m_replay->DoReset(false);
        const std::size_t from = standin::log().size();
        press(c.press);
        // The press already highlights the row it starts from, so the list is begun before the
        // first frame.
        std::string shown = highlighted();
        // The limit of 100 keeps a replay that never finishes from hanging the test; the check
        // after the loop then reports it.
        for (int step = 0; step < 100 && forma::pending_work_procedures() > 0; ++step) {
            forma::run_work_procedures(1);
            const std::string row = highlighted();
            // Compares with the last word of the list. While there is just one word rfind finds no
            // space and gives npos, and adding one wraps to 0, so the whole string is compared.
            if (shown.empty() || shown.substr(shown.rfind(' ') + 1) != row)
                shown += (shown.empty() ? "" : " ") + row;
        }
        EXPECT_EQ(forma::pending_work_procedures(), 0u);
        std::vector<std::string> passed;
        for (const std::string& draw : draws(from)) {
            const std::string point = draw.substr(0, draw.find(')') + 1);
            // The tool may be drawn several times in one place, so repeats in a row count as one
            // point.
            if (passed.empty() || passed.back() != point)
                passed.push_back(point);
        }
        EXPECT_EQ(passed, c.drawn);
        EXPECT_EQ(shown, c.highlighted);
    }
}

// With no selection to ask for, the container's current sub-operation decides the start: CUT puts
// the tool on its end, (10,10,0), just as selecting it would. Positions are still kept, though
// there is no tool to draw.
TEST_F(ReplayTest, WithoutANavigatorTheReplayTakesTheContainersSubOperationAndStillPlays)
{
    m_container->SetCurrentSubop(m_cut);
    make_replay(false);
    EXPECT_EQ(m_replay->GetSubopNavigation(), nullptr);
    EXPECT_EQ(m_replay->GetTool(), nullptr);
    press(VCR_PLAY);
    EXPECT_EQ(m_replay->GetSubop(), static_cast<Velkor::Cam::ISubop*>(m_cut));
    expect_at(position(), {10, 10, 0});
    run_out();
    expect_at(position(), {10, 10, 10});
    // After the run has ended at (10,10,10), the two steps go back and forth and the rewind has
    // the last word, so the tool must finish on the path's first point.
    for (Velkor::CamUI::VCR_dialog_items_e code : {VCR_STEP_BACKWARD, VCR_STEP, VCR_REWIND}) {
        press(code);
        run_out();
    }
    expect_at(position(), {0, 0, 10});
    EXPECT_EQ(standin::count("ToolDisplay::Display"), 0u);
}

TEST_F(ReplayTest, SpeedsOutsideOneToTenAreIgnored)
{
    make_replay();
    struct Case {
        int given;
        int kept;
    };
    // A refused speed keeps the one from the row before, so the order matters: 0 leaves 1, while
    // 11 and -3 leave 10.
    const Case cases[] = {{1, 1}, {0, 1}, {10, 10}, {11, 10}, {-3, 10}, {7, 7}};
    for (const Case& c : cases) {
        m_replay->SetSpeed(c.given);
        EXPECT_EQ(m_replay->GetSpeed(), c.kept) << c.given;
    }
}

// ComputeDeltas is called directly, without a run, to look at a single increment. At speed 10 it
// is the full 0.1; at speed 1 it is a hundredth of that, 0.001, because a tenth of the speed
// counts squared.
TEST_F(ReplayTest, IncrementsGrowWithTheSquareOfTheSpeedAndTheViewsLength)
{
    make_replay();
    frameset::set_view_height(0.2); // half a display unit: 0.1
    Velkor::CEVENT_motion_s line = line_to({40, 0, 0});
    line.startAxis[2] = 1.0;
    struct Case {
        int speed;
        double increment; // 40 over 400 and over 40000 increments
    };
    for (const Case& c : {Case{10, 0.1}, Case{1, 0.001}}) {
        m_replay->SetSpeed(c.speed);
        m_replay->ComputeDeltas(line);
        EXPECT_NEAR(m_replay->GetOffset(0), c.increment, 1e-12) << c.speed;
    }
}

// The motion starts at (5,0,-4) around a centre given at height 0. The tool must climb 4 to the
// centre's level, and the stored centre is brought down to the start's height of -4, from where
// the climb is added.
TEST_F(ReplayTest, AHelicalMotionOfKindFiveTurnsBackwardToTheLevelOfItsCentre)
{
    make_replay();
    Velkor::CEVENT_motion_s helix = arc_to(Velkor::PATH_HELICAL_MOTION, {5, 0, 0}, {0, 0, 0}, 5.0, 2.0);
    helix.startPoint[0] = 5.0;
    helix.startPoint[2] = -4.0;
    m_replay->ComputeDeltas(helix);
    // Two full turns of 2 pi each, negative because they run backward.
    EXPECT_NEAR(attribute_member<double>(m_replay, "m_maxAngle"), -4.0 * std::numbers::pi, 1e-12);
    const auto total = attribute_member<std::array<double, 3>>(m_replay, "m_totalOffset");
    expect_at({total[0], total[1], total[2]}, {0, 0, 4});
    const auto center = attribute_member<std::array<double, 3>>(m_replay, "m_center");
    expect_at({center[0], center[1], center[2]}, {0, 0, -4});
}

TEST_F(ReplayTest, AMotionThatOnlyTurnsTheAxisIsLeftAtOnceWithTheNextMotionsStartAxis)
{
    start_empty_container();
    m_container->AddSubop("TILT");
    m_container->AddMotion(line_to({0, 0, 10}));
    // Same point, new axis: there is no distance to divide into increments, so this motion must
    // not take frames that still show the old axis.
    m_container->AddMotion(line_to({0, 0, 10}, {1, 0, 0}));
    m_container->AddMotion(line_to({10, 0, 10}, {1, 0, 0}));
    make_replay();
    press(VCR_PLAY);
    // The draw made by the press still has the first motion's axis and is left out. Every point of
    // this path has z = 10, so "(1, 0, 0)" in a draw can only be the axis.
    const std::size_t from = standin::log().size();
    run_out();
    for (const std::string& draw : draws(from))
        EXPECT_NE(draw.find("(1, 0, 0)"), std::string::npos) << "every frame shows the new axis: " << draw;
    expect_at(position(), {10, 0, 10});
}

TEST_F(ReplayTest, PlayPassesOverTheFirstMotionAfterATrackingPointChange)
{
    start_empty_container();
    m_container->SetSkipMotionAfterTrackingChange(true);
    m_container->AddSubop("TRACK");
    m_container->AddMotion(line_to({0, 0, 10}));
    const double offset[3] = {0.0, 0.0, 2.0};
    // The tracking point moves up by 2, so the motion to (0,0,12) that follows describes the place
    // the tool already has at (0,0,10). That is the motion to be passed over.
    m_container->AddTrackingChange(Velkor::PATH_TRACKING_EVENT, offset);
    Velkor::PATH_event* passed = m_container->AddMotion(line_to({0, 0, 12}));
    m_container->AddMotion(line_to({10, 0, 12}));
    make_replay();
    press(VCR_PLAY);
    // Notes the current motion after each frame. The passed motion must never show up in it, not
    // even for a single frame.
    std::vector<Velkor::PATH_event*> current;
    while (forma::pending_work_procedures() > 0 && current.size() < 100) {
        forma::run_work_procedures(1);
        current.push_back(m_replay->GetMotion());
    }
    EXPECT_EQ(std::count(current.begin(), current.end(), passed), 0);
    const double* toolOffset = m_navigator->GetDisplayTool()->offset();
    EXPECT_EQ(toolOffset[2], 2.0) << "the tool shows the new tracking point";
}

TEST_F(ReplayTest, AMotionOfAnUnknownKindIsPassedAtOnce)
{
    start_empty_container();
    m_container->AddSubop("ODD");
    m_container->AddMotion(line_to({0, 0, 10}));
    Velkor::CEVENT_motion_s odd = line_to({50, 50, 50});
    // No known motion has this kind, and the arc after it is given a radius of 0. Neither can be
    // divided into increments, yet the tool must still arrive at the end point of the last one.
    odd.kind = 9;
    m_container->AddMotion(odd);
    m_container->AddMotion(arc_to(Velkor::PATH_CIRCULAR_MOTION, {60, 50, 50}, {55, 50, 50}, 0.0));
    make_replay(false);
    press(VCR_PLAY);
    // A line of ten units takes two frames at this speed, so the roughly 81 units from (0,0,10) to
    // (50,50,50) would need far more than four if they were replayed in increments.
    EXPECT_LE(run_out(), 4);
    expect_at(position(), {60, 50, 50});
}

TEST_F(ReplayTest, WithoutAToolPathEveryActionDoesNothing)
{
    // The path is taken away before the replay is made, so the replay never had one. Besides
    // leaving no work procedure, no press may prepare the tool for an animation.
    m_container->RemovePath();
    make_replay();
    for (int code = VCR_REWIND; code <= VCR_STOP; ++code) {
        press(static_cast<Velkor::CamUI::VCR_dialog_items_e>(code));
        EXPECT_EQ(forma::pending_work_procedures(), 0u) << code;
    }
    EXPECT_EQ(standin::count("ToolDisplay::PrepareAnimation"), 0u);
}

TEST_F(ReplayTest, ClosingTheBlockWhileItPlaysRemovesTheWorkProcedure)
{
    make_replay();
    press(VCR_PLAY);
    ASSERT_EQ(forma::pending_work_procedures(), 1u);
    // A work procedure that outlived the block would be called by the host for a replay on its way
    // out. From here on the test asks only the host and no longer touches m_replay.
    OM_delete_object(m_block);
    m_block = nullptr;
    EXPECT_EQ(forma::pending_work_procedures(), 0u);
}

// The missing block costs one assertion when checking is on, but it must not keep the run from
// starting or from reaching the end.
TEST_F(ReplayTest, WithoutABlockTheReplayStillRunsAndAssertsWhenChecking)
{
    MACH__checking_level = 1;
    m_replay = Velkor::CamUI::SubopReplayConnectFactory::Create(m_container, nullptr);
    m_replay->SetSpeed(10);
    m_replay->DoVcrAction(VCR_PLAY);
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 1u);
    run_out();
    expect_at(position(), {10, 10, 10});
    // No block has taken this replay over, so the test has to delete it itself.
    OM_delete_object(m_replay);
}

TEST_F(ReplayTest, ElementIndicesAboveTwoAreOutOfRange)
{
    make_replay();
    // One index just past each end of the valid range 0 to 2, so both bounds are tried on a getter
    // and on a setter.
    for (int index : {3, -1}) {
        try {
            m_replay->GetPosition(index);
            // Reached only if GetPosition returned without throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << index;
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), Velkor::OM::IndexOutOfRangeCode);
        }
        EXPECT_THROW(m_replay->SetOffset(index, 1.0), Velkor::Error::Exception);
    }
    m_replay->SetToolAxis(0, 0.5);
    EXPECT_EQ(m_replay->GetToolAxis(0), 0.5);
}

TEST_F(ReplayTest, TheReplayAnswersTheProcessorInterfaceAsAReplay)
{
    make_replay();
    // The plain replay says no to both questions, whereas the switching processor says yes to both
    // once it has a simulator.
    EXPECT_FALSE(m_replay->HasModes());
    EXPECT_FALSE(m_replay->HasDisplay());
    EXPECT_EQ(m_replay->GetSubopNavigation(), static_cast<Velkor::CamUI::ISubopNavigation*>(m_navigator));
    EXPECT_EQ(m_replay->GetAnimUiComp(), m_block);
    EXPECT_EQ(standin::calls("OM_init_tagged_object").size(), 1u);
}

} // namespace replay_fixture
