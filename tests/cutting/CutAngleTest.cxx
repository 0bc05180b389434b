/*
 * Drives the cut angle panel of a cutting dialog with simulated user actions and compares three
 * views of the outcome: the values on the builder, the entries under "CAM.CutAngle" in the
 * journal, and what the fields, handles and arrow show. Most tests fill the builder first and then
 * open the dialog through openCutAngle, which expects that opening writes nothing. The journal can
 * therefore be compared as a whole with the one entry a user action should leave. Directions are
 * host objects known by tag, so small helpers read their vector and origin back for comparison.
 */
#include "cutting/CuttingFixture.hxx"

#include <cmath>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "frameset/Gestures.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "machenv/CamEnvironment.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// The vector comes first here because most callers leave the origin at zero; DIRECTION_create
// takes them the other way round. The vector is passed on at the length given, which lets tests
// check that lengths such as 3 survive.
OM::tag_t direction_of(double x, double y, double z, double ox = 0.0, double oy = 0.0, double oz = 0.0)
{
    const double origin[3] = {ox, oy, oz};
    const double vector[3] = {x, y, z};
    return DIRECTION_create(origin, vector);
}

// Null is passed for the part that is not wanted. The three numbers come back as a std::vector so
// that one EXPECT_EQ can compare them all.
std::vector<double> vector_of(OM::tag_t direction)
{
    double v[3] = {0.0, 0.0, 0.0};
    DIRECTION_ask_data(direction, nullptr, v);
    return {v[0], v[1], v[2]};
}

std::vector<double> origin_of(OM::tag_t direction)
{
    double o[3] = {0.0, 0.0, 0.0};
    DIRECTION_ask_data(direction, o, nullptr);
    return {o[0], o[1], o[2]};
}

// Whether the angle field, the rotation and point handles and their observers are up.
bool handles_up(const CutAngle* panel)
{
    // All five must be up for true. A false answer therefore says only that at least one of them
    // is down, not that all are.
    return panel->GetAngleField()->is_visible() && panel->GetRotateHandle()->is_shown() &&
           panel->GetPointHandle()->is_shown() && panel->GetAngleObserver()->is_observing() &&
           panel->GetPointObserver()->is_observing();
}

} // namespace

class CutAngleTest : public CuttingTest {
protected:
    // The cut angle of a Zig Zag pattern, which the dialog shows it for.
    CutAngle* openCutAngle(int method, double angle = 0.0, OM::tag_t direction = 0)
    {
        // The builder is filled before the dialog opens, so the panel takes these values as its
        // starting state and not as changes to write. A direction of 0 leaves the builder without
        // one.
        cutPatternBuilder()->SetCutPattern(ZigZag);
        cutAngleBuilder()->SetMethod(method);
        cutAngleBuilder()->SetAngle(angle);
        cutAngleBuilder()->SetDirection(direction);
        // The log stays: its directions are host state that a reset would clear.
        CutAngle* panel = open({0, 3008})->GetCutAngle();
        // Later checks compare the whole journal with a single entry, so it has to be empty at
        // this point. A test that has already written must clear the journal before it comes here
        // again, or open the dialog itself.
        EXPECT_TRUE(journal_log::journal("CAM.CutAngle").empty()) << "opening writes nothing";
        return panel;
    }
    // Journal entries name the builder by its tag, which differs from run to run, so expected
    // texts are put together with it at the time of the check.
    std::string tag() const { return journal_log::tag(cutAngleBuilder()); }
};

TEST_F(CutAngleTest, TheAngleFromXCIsMeasuredInTheWorkPlane)
{
    // Only x and y count: (0, -2, 5) gives -90 whatever its z. A vector straight along z has no
    // part in the plane and gives 0, and (-1, 0, 0) gives 180, not -180.
    const struct {
        double x, y, z;
        double angle;
    } cases[] = {{0, 0, 1, 0.0}, {1, 0, 0, 0.0}, {0, 1, 0, 90.0}, {1, 1, 0, 45.0}, {-1, 0, 0, 180.0}, {0, -2, 5, -90.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(CutAngle::AngleFromXC(direction_of(c.x, c.y, c.z)), c.angle, 1e-9) << c.x << " " << c.y << " " << c.z;
    // No direction at all gives exactly 0 as well, so callers need not test the tag first.
    EXPECT_EQ(CutAngle::AngleFromXC(0), 0.0);
}

TEST_F(CutAngleTest, OnlySpecifyOfferedHidesTheListAndShowsTheAngleAndHandles)
{
    CutAngle* panel = openCutAngle(CutAngleAutomatic);
    EXPECT_FALSE(handles_up(panel));
    // Only the second flag, the one for Specify, is on. The held Automatic is no longer offered,
    // so the panel selects Specify and writes it, which is operation 2 with value 1 in the
    // journal. The handles come up here without any focus being given.
    panel->SetOptionVisibility(false, true, false, false, false);
    EXPECT_FALSE(panel->GetMethodComp()->is_visible());
    EXPECT_EQ(panel->GetMethodComp()->ask_value(), CutAngleSpecify);
    EXPECT_EQ(journal_log::journal("CAM.CutAngle"), std::vector<std::string>{"CAM.CutAngle 2 (" + tag() + ", 1)"});
    EXPECT_TRUE(panel->GetAngleComp()->is_visible());
    EXPECT_TRUE(handles_up(panel));
    EXPECT_TRUE(panel->GetArrow()->is_shown());
    EXPECT_FALSE(panel->GetDisplayButton()->is_visible());
}

// A stored method beyond the five is not offered: the dialog, which offers
// them all, selects the first and writes it as it opens, as for any method
// not offered; one offered only Specify and Vector selects Specify.
TEST_F(CutAngleTest, AHeldMethodBeyondTheListGivesWayToTheFirstOffered)
{
    // The offered methods run from 0 to 4, so 5 is the first value past the end, 9 lies further
    // out and -1 lies below the start.
    for (const int held : {5, 9, -1}) {
        SCOPED_TRACE(held);
        m_session.reset();
        // Opening does write in this test, so openCutAngle with its empty journal check cannot be
        // used. The journal also runs on from pass to pass, hence the count taken before opening
        // and the check for exactly one more entry.
        const std::size_t written = journal_log::journal("CAM.CutAngle").size();
        cutPatternBuilder()->SetCutPattern(ZigZag);
        cutAngleBuilder()->SetMethod(held);
        CutAngle* panel = open({0, 3008})->GetCutAngle();
        EXPECT_EQ(panel->GetMethodComp()->ask_value(), CutAngleAutomatic);
        EXPECT_EQ(cutAngleBuilder()->GetMethod(), CutAngleAutomatic);
        const std::vector<std::string> writes = journal_log::journal("CAM.CutAngle");
        ASSERT_EQ(writes.size(), written + 1);
        EXPECT_EQ(writes.back(), "CAM.CutAngle 2 (" + tag() + ", 0)");

        // The held value goes back into both the builder and the list, since opening has replaced
        // it in both. Otherwise the narrower offer would be tried on Automatic instead of on an
        // unknown method.
        cutAngleBuilder()->SetMethod(held);
        panel->GetMethodComp()->set_value(held);
        panel->SetOptionVisibility(false, true, false, true, false);
        EXPECT_EQ(panel->GetMethodComp()->ask_value(), CutAngleSpecify);
        EXPECT_EQ(cutAngleBuilder()->GetMethod(), CutAngleSpecify);
    }
}

TEST_F(CutAngleTest, TheTwoWayVectorIsOfferedOnlyWhileTheCreatorSaysSo)
{
    CutAngle* panel = openCutAngle(CutAngleAutomatic);
    EXPECT_FALSE(panel->GetMethodComp()->offers(CutAngleTwoWayVector));
    std::string problem;
    // The pick itself fails because the list does not offer the entry, so nothing reaches the
    // builder. The journal check at the end of the test covers this half too, as it allows one
    // entry in all.
    EXPECT_FALSE(frameset::user_sets(panel->GetMethodComp(), "Two Way Vector", problem));

    // The dialog offers it while the cut pattern passes the builder's pattern test.
    m_session.reset();
    // This has to be set before the dialog opens, and it names the same pattern that openCutAngle
    // puts on the builder.
    m_planar->SetQueryAPatterns({ZigZag});
    panel = openCutAngle(CutAngleAutomatic);
    EXPECT_TRUE(panel->IsTwoWayVectorAvailable());
    EXPECT_TRUE(panel->GetMethodComp()->offers(CutAngleTwoWayVector));
    user_sets(panel->GetMethodComp(), "Two Way Vector");
    EXPECT_EQ(cutAngleBuilder()->GetMethod(), CutAngleTwoWayVector);
    EXPECT_EQ(journal_log::journal("CAM.CutAngle"), std::vector<std::string>{"CAM.CutAngle 2 (" + tag() + ", 4)"})
        << "a method the user picks is operation 2";
}

TEST_F(CutAngleTest, TypingTheAngleWritesItAndTurnsTheArrow)
{
    CutAngle* panel = openCutAngle(CutAngleSpecify, 30.0);
    EXPECT_DOUBLE_EQ(panel->GetAngleField()->AskDoubleValue(), 30.0);
    EXPECT_DOUBLE_EQ(panel->GetRotateHandle()->AskAngle(), 30.0);
    user_sets(panel->GetAngleComp(), "15");
    // Operation 4 carries the angle in degrees, as typed.
    EXPECT_EQ(journal_log::journal("CAM.CutAngle"), std::vector<std::string>{"CAM.CutAngle 4 (" + tag() + ", 15)"});
    EXPECT_DOUBLE_EQ(cutAngleBuilder()->GetAngle(), 15.0);
    Vector3 arrow;
    panel->GetArrow()->AskDirection(&arrow);
    // The arrow is 1.35 long and lies in the XC-YC plane: at 15 degrees its direction is about
    // (1.304, 0.349).
    EXPECT_NEAR(arrow.x, 1.35 * std::cos(15.0 * M_PI / 180.0), 1e-12);
    EXPECT_NEAR(arrow.y, 1.35 * std::sin(15.0 * M_PI / 180.0), 1e-12);
    EXPECT_DOUBLE_EQ(panel->GetAngleField()->AskDoubleValue(), 15.0);
}

// An angle the host refuses, answered or raised, is not kept: the field, the
// floating box and the handle show the builder's angle again.
TEST_F(CutAngleTest, AnAngleTheHostRefusesShowsTheBuildersAngleAgain)
{
    CutAngle* panel = openCutAngle(CutAngleSpecify, 30.0);
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "answered");
        // The refusal is aimed at operation 4, the writing of the angle, and is set up again in
        // each pass.
        scribe::refuse("CAM.CutAngle", 4, 5, 1, how);
        std::string problem;
        // Typing and delivering are separate steps here, so that the raised case can expect the
        // exception from the delivery alone.
        ASSERT_TRUE(frameset::user_sets(panel->GetAngleComp(), "45", problem)) << problem;
        if (how == scribe::Refusal::Answer)
            m_session->deliver(panel->GetAngleComp());
        else
            EXPECT_ANY_THROW(m_session->deliver(panel->GetAngleComp()));
        EXPECT_DOUBLE_EQ(cutAngleBuilder()->GetAngle(), 30.0);
        EXPECT_DOUBLE_EQ(panel->GetAngleComp()->ask_value(), 30.0);
        EXPECT_DOUBLE_EQ(panel->GetAngleField()->AskDoubleValue(), 30.0);
        EXPECT_DOUBLE_EQ(panel->GetRotateHandle()->AskAngle(), 30.0);
    }
    // This counts both passes together: the answered refusal adds no report of this kind.
    EXPECT_EQ(standin::count("UIFW::error"), 1u) << "the host reports what it raised";
}

TEST_F(CutAngleTest, DraggingTheRotationHandleWritesTheAngleOnlyWhenTheDragEnds)
{
    CutAngle* panel = openCutAngle(CutAngleSpecify, 30.0);
    EXPECT_FALSE(handles_up(panel)) << "only while the panel has the focus";
    frameset::user_focuses(panel->GetAngleComp());
    ASSERT_TRUE(handles_up(panel));
    // The last argument tells whether the drag has ended. A step at 40 degrees shows in the angle
    // field but leaves the journal empty; the end at 45 is the only value written.
    ASSERT_TRUE(frameset::user_turns(panel->GetRotateHandle(), 40.0, false));
    EXPECT_TRUE(journal_log::journal("CAM.CutAngle").empty());
    EXPECT_DOUBLE_EQ(panel->GetAngleComp()->ask_value(), 40.0);
    ASSERT_TRUE(frameset::user_turns(panel->GetRotateHandle(), 45.0, true));
    EXPECT_EQ(journal_log::journal("CAM.CutAngle"), std::vector<std::string>{"CAM.CutAngle 4 (" + tag() + ", 45)"});
    EXPECT_DOUBLE_EQ(cutAngleBuilder()->GetAngle(), 45.0);

    // A value entered in the floating box has no drag to wait for and is written at once.
    ASSERT_TRUE(frameset::user_enters_floating(panel->GetAngleField(), 60.0));
    EXPECT_DOUBLE_EQ(cutAngleBuilder()->GetAngle(), 60.0);
    EXPECT_DOUBLE_EQ(panel->GetAngleComp()->ask_value(), 60.0);
}

TEST_F(CutAngleTest, ATwoWayDirectionTurnsWithTheHandleKeepingItsHeight)
{
    // Without this the Two Way Vector method would not be offered, and opening would replace it
    // with another one and write that.
    m_planar->SetQueryAPatterns({ZigZag});
    CutAngle* panel = openCutAngle(CutAngleTwoWayVector, 0.0, direction_of(1, 0, 0.5, 2, 3, 0));
    frameset::user_focuses(panel->GetTwoWayComp());
    ASSERT_TRUE(handles_up(panel));
    Point3 origin;
    panel->GetRotateHandle()->AskOrigin(&origin);
    EXPECT_EQ((std::vector<double>{origin.x, origin.y, origin.z}), (std::vector<double>{2, 3, 0}))
        << "the handles stand at the direction's point";
    // The turn changes only the part of the vector in the work plane: (1, 0, 0.5) set to 90
    // degrees becomes (0, 1, 0.5). The point (2, 3, 0) is carried over unchanged, so it can be
    // compared exactly.
    ASSERT_TRUE(frameset::user_turns(panel->GetRotateHandle(), 90.0, true));
    const std::vector<std::string> written = journal_log::journal("CAM.CutAngle");
    ASSERT_EQ(written.size(), 1u);
    // The tag is read after the turn, because the journal entry names the direction that was
    // written and not the one the test began with.
    const OM::tag_t direction = cutAngleBuilder()->GetDirection();
    EXPECT_EQ(written[0], "CAM.CutAngle 6 (" + tag() + ", " + std::to_string(direction) + ")");
    const std::vector<double> turned = vector_of(direction);
    EXPECT_NEAR(turned[0], 0.0, 1e-12);
    EXPECT_NEAR(turned[1], 1.0, 1e-12);
    EXPECT_NEAR(turned[2], 0.5, 1e-12);
    EXPECT_EQ(origin_of(direction), (std::vector<double>{2, 3, 0}));
    double shown[3];
    panel->GetDirectionComp()->ask_direction(shown);
    EXPECT_NEAR(shown[1], 1.0, 1e-12) << "the Vector field follows";
}

TEST_F(CutAngleTest, AClickOrAPointDragMovesTheHandlesOrigin)
{
    m_planar->SetQueryAPatterns({ZigZag});
    CutAngle* panel = openCutAngle(CutAngleTwoWayVector, 0.0, direction_of(1, 1, 0));
    const double nowhere[3] = {9, 9, 0};
    EXPECT_EQ(frameset::user_clicks_graphics(nowhere), 0) << "no clicks before the panel has the focus";

    panel->focus(true);
    EXPECT_TRUE(panel->IsHandleAvailable());
    EXPECT_TRUE(frameset::snap_toolbar_shown(panel));
    const double clicked[3] = {5, 6, 0};
    // The answer goes from 0 to 1 once the panel has the focus. The click replaces the origin
    // only; the vector stays (1, 1, 0), and the floating angle field moves along to the new point.
    EXPECT_EQ(frameset::user_clicks_graphics(clicked), 1);
    OM::tag_t direction = cutAngleBuilder()->GetDirection();
    EXPECT_EQ(origin_of(direction), (std::vector<double>{5, 6, 0}));
    EXPECT_EQ(vector_of(direction), (std::vector<double>{1, 1, 0}));
    Point3 field = panel->GetAngleField()->position();
    EXPECT_EQ((std::vector<double>{field.x, field.y, field.z}), (std::vector<double>{5, 6, 0}));

    // A drag step moves the handles only; its end writes.
    ASSERT_EQ(journal_log::journal("CAM.CutAngle").size(), 1u);
    ASSERT_TRUE(frameset::user_drags_point(panel->GetPointHandle(), Point3{1, 2, 0}, false));
    EXPECT_EQ(journal_log::journal("CAM.CutAngle").size(), 1u);
    ASSERT_TRUE(frameset::user_drags_point(panel->GetPointHandle(), Point3{1, 2, 0}, true));
    EXPECT_EQ(journal_log::journal("CAM.CutAngle").size(), 2u);
    EXPECT_EQ(origin_of(cutAngleBuilder()->GetDirection()), (std::vector<double>{1, 2, 0}));
}

TEST_F(CutAngleTest, AVectorAlongTheToolAxisIsRefusedAndOkChoosesAutomatic)
{
    for (int answer : {-2, -3}) {
        SCOPED_TRACE(answer);
        // The reset comes before the direction is made because it would clear that direction. It
        // also lets openCutAngle find an empty journal on the second pass.
        standin::reset();
        const OM::tag_t held = direction_of(1, 0, 0);
        CutAngle* panel = openCutAngle(CutAngleVector, 0.0, held);
        // The answer must be waiting before the vector is entered, since the message box comes up
        // while that change is handled.
        standin::script_answer("modal", answer);
        user_sets(panel->GetDirectionComp(), "0 0 2");
        const auto boxes = standin::calls("mtErrorDialog");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.back().args, "\"Error\", \"Cut Angle Vector cannot be parallel to tool axis.\nAutomatic will be "
                                 "used to determine Cut Angle.\", 1, 0");
        EXPECT_EQ(panel->GetDirectionComp()->ask_direction_tag(), held) << "the field shows the builder's direction";
        EXPECT_EQ(cutAngleBuilder()->GetDirection(), held);
        // An answer of -2 is OK and switches the method to Automatic; -3 leaves it at Vector. The
        // refused vector is dropped in both cases, so field and builder keep the held direction.
        const int method = answer == -2 ? CutAngleAutomatic : CutAngleVector;
        EXPECT_EQ(panel->GetMethodComp()->ask_value(), method);
        EXPECT_EQ(cutAngleBuilder()->GetMethod(), method);
        m_session.reset();
    }
}

TEST_F(CutAngleTest, AVectorAlongTheLatheWorkPlanesNormalIsTakenWithAWarning)
{
    const double normal[3] = {0, 1, 0};
    cutAngleBuilder()->SetLatheWorkPlaneNormal(normal);
    CutAngle* panel = openCutAngle(CutAngleVector);
    // The vector is parallel to the normal (0, 1, 0), which is the case warned about. Unlike the
    // tool axis case it is still written, at its full length of 3, and both vector fields then
    // show the builder's direction.
    user_sets(panel->GetDirectionComp(), "0 3 0");
    EXPECT_EQ(standin::calls("UIFW::ShowWarning").size(), 1u);
    EXPECT_EQ(standin::calls("UIFW::ShowWarning")[0].args,
              "\"Cut Angle Vector must not be perpendicular to the lathe work plane.\"");
    EXPECT_EQ(vector_of(cutAngleBuilder()->GetDirection()), (std::vector<double>{0, 3, 0}));
    EXPECT_EQ(panel->GetTwoWayComp()->ask_direction_tag(), cutAngleBuilder()->GetDirection());
}

TEST_F(CutAngleTest, TheKeyboardFocusSetsThePictureAndItsLossPutsTheHandlesAway)
{
    CutAngle* panel = openCutAngle(CutAngleSpecify, 10.0);
    frameset::user_focuses(panel->GetMethodComp());
    EXPECT_STREQ(panel->GetActiveImage(), "cd_cut_angle_method_1");
    EXPECT_TRUE(panel->IsHandleAvailable());
    // The focus moves to another block of the same dialog, so it is leaving the panel, not closing
    // the dialog, that puts the handles away.
    frameset::user_focuses(dialog()->GetCutPattern()->GetCutPatternComp());
    EXPECT_FALSE(panel->IsHandleAvailable());
    EXPECT_FALSE(handles_up(panel));
    const auto focus = standin::calls("UIFW::SetFocus");
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().args, standin::describe(dialog())) << "the keyboard focus goes back to the dialog";
}

} // namespace Velkor::CamUI
