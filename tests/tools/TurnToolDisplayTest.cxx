// The turning tool display on its own: where the tool sits for its current
// tracking point, the insert's corners, the transform and its half turns,
// and where the tracking points and unused corners are labelled.
#include "HostFixture.hxx"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frameset/Handles.hxx"
#include "frameset/Manip.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "machina/ParamValues.hxx"
#include "machina/TurnToolDisplay.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "machina/Turning.hxx"
#include "navis/ToolDisplay.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"
#include "tools/CamUI_TurnToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// A corner of the insert as the tests give it: its radius and the centre of its circle.
struct InsertCorner {
    double radius;
    double x;
    double y;
};

// A tracking point: its corner (from 1) and P number.
struct TurnPoint {
    const char* name;
    int corner;
    int pNumber;
};

void ExpectTurnPoint(const Point3& point, double x, double y, double z)
{
    EXPECT_NEAR(point.x, x, 1e-9);
    EXPECT_NEAR(point.y, y, 1e-9);
    EXPECT_NEAR(point.z, z, 1e-9);
}

} // namespace

// Fixture for a display without a dialog. Tests put corners, points and parameters on m_tool, then
// call make(), which keeps a single display alive at a time.
class TurnToolDisplayTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_tool = host_create<CUTTER>("Velkor::CUTTER");
        m_tool->SetName("OD_80_L");
        // Type 3 is the starting point; tests of threads, grooves and form tools set their own
        // type over it.
        m_tool->SetType(3);
    }

    void TearDown() override
    {
        // The display goes before the points and the tool, because deleting it can still write the
        // tool's former hand back.
        OM_delete_object(m_display);
        for (TURN_TRACKPOINT* point : m_points)
            OM_delete_object(point);
        OM_delete_object(m_tool);
        HostTest::TearDown();
    }

    // Replaces the display by a new one for the tool as it stands. The old one is deleted first,
    // so anything it gives back to the tool is there before the new one is created.
    TurnToolDisplayDynamic* make()
    {
        OM_delete_object(m_display);
        auto* display = TurnToolDisplayDynamicFactory::Create(m_tool);
        m_display = display;
        return display;
    }

    // Adds corners to one of the tool's corner sets without clearing it; repeated calls append,
    // and the order gives the corner numbers.
    void giveCorners(int cornerSet, std::initializer_list<InsertCorner> corners)
    {
        for (const InsertCorner& corner : corners) {
            machina::TurnCorner made;
            made.radius = corner.radius;
            made.centre[0] = corner.x;
            made.centre[1] = corner.y;
            machina::add_turn_corner(m_tool, cornerSet, made);
        }
    }

    // The tool's tracking points in this order; the first is its current one.
    std::vector<TURN_TRACKPOINT*> givePoints(std::initializer_list<TurnPoint> points, bool firstIsCurrent = true)
    {
        std::vector<TURN_TRACKPOINT*> made;
        std::vector<OM::tag_t> tags;
        for (const TurnPoint& point : points) {
            // Tests count corners from 1, the factory from 0: corner 2 is radius index 1, and
            // corner 0 becomes the invalid index -1.
            TURN_TRACKPOINT* turn = TURN_TRACKPOINTFactory::object(m_tool, point.corner - 1, point.pNumber);
            // The values are read back and only the name is changed, so the corner and P number
            // given to the factory stay.
            TurnTrackpointValues values = turn->values();
            values.name = point.name;
            turn->SetValues(values);
            m_points.push_back(turn);
            made.push_back(turn);
            tags.push_back(OM_ask_object_tag(turn));
        }
        PARAM_set_tag_list(m_tool, 1060, static_cast<int>(tags.size()), tags.data());
        // An empty list has no first tag to take, so the current point is then left alone.
        if (firstIsCurrent && !tags.empty())
            CUTTER_set_current_tracking_point(m_tool, tags.front());
        return made;
    }

    // The X and Y offset of a new display, so that each call answers for the tool's present state.
    std::pair<double, double> offset()
    {
        // The array starts at 7 so that a coordinate GetToolOffset fails to write shows up; Z has
        // to come back as 0.
        double at[3] = {7.0, 7.0, 7.0};
        make()->GetToolOffset(at);
        EXPECT_EQ(at[2], 0.0);
        return {at[0], at[1]};
    }

    // The corner set the host was last asked for.
    static std::string lastCornerSet()
    {
        // The corner set is the last argument of the call, so it is the text after the last space.
        // The host must have been asked at least once, or back() has no entry to give.
        const std::string args = standin::calls("CUTTER__turn_compute_corner_radii").back().args;
        return args.substr(args.rfind(' ') + 1);
    }

    // Label i of the marks and its text.
    std::string labelText(int index) const { return m_display->GetTrackpointLabel(index)->item_name(); }

    CUTTER* m_tool = nullptr;
    // Null until make() is called; a test that deletes the display itself has to set it back to
    // null.
    ToolDisplayDynamic* m_display = nullptr;
    // Owns every point made by givePoints; TearDown deletes them.
    std::vector<TURN_TRACKPOINT*> m_points;
};

TEST_F(TurnToolDisplayTest, EachPNumberLiesOnItsCornerCircle)
{
    struct Case {
        int pNumber;
        double dx;
        double dy;
    };
    // On a radius of 2, P3 at the lower left has its centre at (+2, +2). The corner numbers P1 to
    // P4 take the full radius on both axes, P5 to P8 on one axis, and P9 is the centre itself.
    // Numbers outside 1 to 9 give no shift.
    const Case cases[] = {{1, -2, -2}, {2, 2, -2}, {3, 2, 2},  {4, -2, 2}, {5, -2, 0}, {6, 0, -2},
                          {7, 2, 0},   {8, 0, 2},  {9, 0, 0},  {0, 0, 0},  {10, 0, 0}, {-3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pNumber);
        // Starting from 5 shows that both values are written even where the result is 0.
        double delta[2] = {5.0, 5.0};
        TurnToolDisplayDynamic::PointToCentre(c.pNumber, 2.0, delta);
        EXPECT_EQ(delta[0], c.dx);
        EXPECT_EQ(delta[1], c.dy);
    }
}

TEST_F(TurnToolDisplayTest, TheToolOffsetFollowsTheToolTypeAndTheCurrentPoint)
{
    struct Case {
        const char* name;
        int type;
        int subtype;
        // Parameter index and value, written to the tool as integers; the next field does the same
        // for doubles.
        std::vector<std::pair<int, int>> ints;
        std::vector<std::pair<int, double>> doubles;
        // The set the corners below are put into, which has to be the one the display asks for if
        // they are to count.
        int cornerSet;
        std::vector<InsertCorner> corners;
        // For a groove tool without a point this picks the P number: index 1 takes the one in
        // 1133, index 2 gives no offset, and index 0 takes the one in 1138. With P3 and P1 on a
        // radius of 1 that is (1, 1), (0, 0) and (-1, -1).
        int cornerIndex;
        // Empty for a tool without a current tracking point, which falls back on P numbers kept in
        // its parameters.
        std::optional<TurnPoint> current;
        double x;
        double y;
    };
    // For these the offset is the step from the point to its corner's centre, less that centre. P3
    // on corner 1 gives (0.4 - 2, 0.4 - 1) = (-1.6, -0.6), and P1 on corner 2 gives (-0.8 - 5,
    // -0.8 - 0) = (-5.8, -0.8).
    const std::vector<InsertCorner> turnCorners = {{0.4, 2.0, 1.0}, {0.8, 5.0, 0.0}};
    // What serves as radius depends on the kind. A round insert with a button of 6 uses 3 and
    // ignores the nose radius, so P4 gives (-3, 3); a full-nose groove of width 4 uses 2, so P5
    // gives (-2, 0). A user groove takes its corner's radius but not its centre: the (9, 9) leaves
    // no trace in (-0.3, -0.3). A ring-joint groove ignores the P number and moves along X for
    // hand 2 only.
    const Case cases[] = {
        {"turn, P9 on corner 1: to the corner's centre", 3, 0, {}, {}, 0, turnCorners, 0, TurnPoint{"P9", 1, 9}, -2, -1},
        {"turn, P3 on corner 1", 3, 0, {}, {}, 0, turnCorners, 0, TurnPoint{"P3", 1, 3}, 0.4 - 2, 0.4 - 1},
        {"turn, P1 on corner 2", 3, 0, {}, {}, 0, turnCorners, 0, TurnPoint{"P1", 2, 1}, -0.8 - 5, -0.8},
        {"turn without a point: its P number on the nose radius", 3, 0, {{1117, 2}}, {{1037, 0.5}}, 0, {}, 0,
         std::nullopt, 0.5, -0.5},
        {"round insert without a point: half the button", 3, 2, {{1117, 4}}, {{1111, 6.0}, {1037, 0.5}}, 0, {}, 0,
         std::nullopt, -3, 3},
        {"any other type as a turn tool", 7, 0, {}, {}, 0, turnCorners, 0, TurnPoint{"P9", 2, 9}, -5, 0},
        {"thread with a nose radius", 5, 1, {}, {{1037, 0.2}}, 0, {}, 0, TurnPoint{"P3", 1, 3}, 0.2, 0.2},
        {"thread without one", 5, 4, {}, {{1037, 0.2}}, 0, {}, 0, TurnPoint{"P3", 1, 3}, 0, 0},
        {"thread without a point", 5, 1, {{1117, 7}}, {{1037, 0.2}}, 0, {}, 0, std::nullopt, 0.2, 0},
        {"standard groove: its groove radius", 4, 1, {}, {{1130, 1.0}}, 0, {}, 1, TurnPoint{"P2", 1, 2}, 1, -1},
        {"full-nose groove: half its width", 4, 3, {}, {{1022, 4.0}}, 0, {}, 1, TurnPoint{"P5", 1, 5}, -2, 0},
        {"user groove: its corner", 4, 4, {}, {}, 1, {{0.3, 9.0, 9.0}}, 1, TurnPoint{"P1", 1, 1}, -0.3, -0.3},
        {"user groove on corner index 2", 4, 4, {}, {}, 2, {{0.3, 9.0, 9.0}}, 2, TurnPoint{"P1", 1, 1}, 0, 0},
        {"ring-joint groove of hand 2", 4, 2, {{1132, 2}}, {{1023, 1.5}}, 0, {}, 1, TurnPoint{"P3", 1, 3}, -1.5, 0},
        {"ring-joint groove of hand 0", 4, 2, {{1132, 0}}, {{1023, 1.5}}, 0, {}, 1, TurnPoint{"P3", 1, 3}, 0, 0},
        {"another groove", 4, 5, {}, {{1130, 1.0}}, 0, {}, 1, TurnPoint{"P3", 1, 3}, 0, 0},
        {"groove without a point, corner 1", 4, 1, {{1133, 3}, {1138, 1}}, {{1130, 1.0}}, 0, {}, 1, std::nullopt, 1,
         1},
        {"groove without a point, corner 2", 4, 1, {{1133, 3}, {1138, 1}}, {{1130, 1.0}}, 0, {}, 2, std::nullopt, 0,
         0},
        {"groove without a point, another corner", 4, 1, {{1133, 3}, {1138, 1}}, {{1130, 1.0}}, 0, {}, 0,
         std::nullopt, -1, -1},
        {"form: P7 on corner 2", 9, 0, {{1174, 2}}, {}, 1, {{0.5, 1.0, 2.0}, {0.25, 3.0, 4.0}}, 1, TurnPoint{"P7", 2, 7},
         0.25 - 3, -4},
        {"form without a corner in use", 9, 0, {{1174, 2}}, {}, -1, {{0.5, 1.0, 2.0}}, -1, TurnPoint{"P7", 1, 7}, 0, 0},
        {"form without a point", 9, 0, {{1174, 1}, {1117, 8}}, {}, 0, {{0.5, 1.0, 2.0}}, 0, std::nullopt, -1, -1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message count below is per case, so the host's log has to start empty.
        standin::reset();
        m_tool->SetType(c.type);
        machina::set_tool_subtype(m_tool, c.subtype);
        for (const auto& [index, value] : c.ints)
            machina::set_param_int(m_tool, index, value);
        for (const auto& [index, value] : c.doubles)
            PARAM_set_double(m_tool, index, value);
        for (const InsertCorner& corner : c.corners)
            giveCorners(c.cornerSet, {corner});
        machina::set_current_corner_index(m_tool, c.cornerIndex);
        if (c.current)
            givePoints({*c.current});
        else
            CUTTER_set_current_tracking_point(m_tool, 0);
        // The offset is asked once per case; a second call would report message 47 again and break
        // the count below.
        const auto [x, y] = offset();
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
        EXPECT_EQ(standin::count("CUTTER_turn_error_message"), c.current ? 0u : 1u) << "message 47 without a point";
        if (!c.current) {
            EXPECT_EQ(standin::calls("CUTTER_turn_error_message").at(0).args, "47");
        }
    }
}

// The host fills only the corners it has: a point on a corner past them
// (or past the most a host fills) is not placed off an unfilled corner.
TEST_F(TurnToolDisplayTest, ACornerBeyondTheHostsCountGivesNoOffset)
{
    // With two corners filled, 3 is the first one missing, 30 the last a host could fill, 31 and
    // 200 lie past that limit, and 0 becomes index -1. The offset must be exactly 0, without even
    // the P3 step.
    for (int corner : {3, 30, 31, 200, 0}) {
        SCOPED_TRACE(corner);
        standin::reset();
        giveCorners(0, {{0.4, 2.0, 1.0}, {0.8, 5.0, 0.0}});
        givePoints({{"FAR", corner, 3}});
        const auto [x, y] = offset();
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
    }
}

TEST_F(TurnToolDisplayTest, AFormToolsCornerIndexOutsideItsCornersIsNotHandedToTheHost)
{
    m_tool->SetType(9);
    machina::set_param_int(m_tool, 1174, 2);
    // Sets 2 and 5 do hold a corner, so a display that passed these indexes on would come back
    // with (0.5 - 1, 0.5 - 2) instead of 0.
    giveCorners(2, {{0.5, 1.0, 2.0}});
    giveCorners(5, {{0.5, 1.0, 2.0}});
    givePoints({{"P3", 1, 3}});
    // The checking level is global, so it is put back to 0 further down; the bad index is reported
    // only while it is on.
    MACH__checking_level = 1;
    for (int index : {2, 5, -2}) {
        SCOPED_TRACE(index);
        machina::set_current_corner_index(m_tool, index);
        // The log is not reset in this loop, so each round compares against its own starting
        // count; the three rounds add up to the 3 expected below.
        const std::size_t before = standin::count("ERROR_assertion_failed");
        const auto [x, y] = offset();
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
        EXPECT_EQ(standin::count("CUTTER__turn_compute_corner_radii"), 0u);
        ASSERT_EQ(standin::count("ERROR_assertion_failed"), before + 1);
        EXPECT_EQ(standin::calls("ERROR_assertion_failed").back().result, "BAD_TRACKING_POINT_FOR_FORM_TOOL");
    }
    MACH__checking_level = 0;
    // The corner index is still -2 from the last round, so this repeats the bad case with checking
    // off.
    const auto [x, y] = offset();
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 3u) << "checking off: no report, still no corner query";
    machina::set_current_corner_index(m_tool, -1);
    offset();
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 3u) << "no corner in use is not a bad one";
}

TEST_F(TurnToolDisplayTest, TheTransformTakesTheRecordsHalfTurns)
{
    struct Case {
        const char* name;
        int flip;
        int flipCode;
        int sideCode;
        // A half turn about X gives the diagonal (1, -1, -1), one about Y (-1, 1, -1), and X
        // followed by Y gives (-1, -1, 1).
        double x; // the diagonal of the result
        double y;
        double z;
        // Two half turns about X cancel out and leave the same matrix as none; the count of
        // multiplications tells the two apart.
        std::size_t halfTurns;
    };
    // The side code matters only together with code 1, where 4 adds the turn about Y; code 3 with
    // side 4 still turns about Y alone.
    const Case cases[] = {
        {"none", 0, 0, 0, 1, 1, 1, 0},          {"flip flag: about X", 1, 0, 0, 1, -1, -1, 1},
        {"code 1: about X", 0, 1, 0, 1, -1, -1, 1}, {"code 1, side 4: X then Y", 0, 1, 4, -1, -1, 1, 2},
        {"code 2: X then Y", 0, 2, 0, -1, -1, 1, 2}, {"code 3: about Y", 0, 3, 4, -1, 1, -1, 1},
        {"code 4: about X", 0, 4, 0, 1, -1, -1, 1}, {"another code: none", 0, 7, 4, 1, 1, 1, 0},
        {"flip flag and code 4: twice about X", 1, 4, 0, 1, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        // The first value of the record stays 0 in each case; only the flip flag and the two codes
        // vary.
        machina::set_display_record(m_tool, {0, c.flip, c.flipCode, c.sideCode});
        double transform[16];
        make()->GetToolTransform(transform);
        const double expected[16] = {c.x, 0, 0, 0, 0, c.y, 0, 0, 0, 0, c.z, 0, 0, 0, 0, 1};
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(transform[i], expected[i], 1e-12) << i;
        EXPECT_EQ(standin::count("MTX4_multiply"), c.halfTurns);
    }
}

TEST_F(TurnToolDisplayTest, ADirectionAlongTheWorkspaceZTakesTheHolderAngle)
{
    struct Case {
        const char* name;
        std::array<double, 3> axis;
        // Without a value the direction is the same as for an angle of 0.
        std::optional<double> holderAngle;
        double x;
        double y;
        double z;
    };
    // A tool axis along Z, either way, is replaced by the direction at the holder angle in the XY
    // plane: 30 degrees gives (cos 30, sin 30) = (0.866, 0.5). An axis across Z is kept and the
    // angle has no effect on it.
    const Case cases[] = {
        {"along Z, no holder angle: the record's X", {0, 0, 1}, std::nullopt, 1, 0, 0},
        {"along -Z, 90 degrees: the record's Y", {0, 0, -1}, std::numbers::pi / 2, 0, 1, 0},
        {"along Z, 30 degrees", {0, 0, 1}, std::numbers::pi / 6, std::sqrt(3.0) / 2, 0.5, 0},
        {"across Z: kept", {0, 1, 0}, std::numbers::pi / 2, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        machina::set_default_tool_axis(m_tool, c.axis);
        machina::set_turn_holder_angle(m_tool, c.holderAngle);
        double transform[16];
        make()->GetToolTransform(transform);
        // The first column is the transform's X axis: the direction it was built along.
        EXPECT_NEAR(transform[0], c.x, 1e-12);
        // The matrix is stored row by row, so its first column is at 0, 4 and 8.
        EXPECT_NEAR(transform[4], c.y, 1e-12);
        EXPECT_NEAR(transform[8], c.z, 1e-12);
        ASSERT_EQ(standin::count("TURN_build_transform"), 1u);
    }
}

TEST_F(TurnToolDisplayTest, TrackingPointsAndFreeCornersAreLabelledAroundTheCurrentPoint)
{
    giveCorners(0, {{0.4, 0.0, 0.0}, {0.4, 10.0, 0.0}, {0.4, 10.0, 5.0}});
    // Corners 1 and 2 are taken by the points, which leaves corner 3 free to be marked by its
    // radius name. The current point is not among these marks.
    givePoints({{"MAIN", 1, 3}, {"OTHER", 2, 1}});
    TurnToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    ASSERT_EQ(display->GetTrackpointCount(), 2) << "the other point and the corner nobody uses";
    EXPECT_EQ(labelText(0), "OTHER");
    EXPECT_EQ(labelText(1), "R3");
    // The current point P3 of corner 1 sits at the origin; OTHER (P1 of
    // corner 2) lies 10.8 along and 0.8 across, its label R1 further across.
    Point3 at;
    display->GetTrackpointHandle(0)->AskOrigin(&at);
    // Along X this is 10 between the corner centres, 0.4 from the current P3 to its centre and 0.4
    // from the other centre out to P1; across, the two steps of 0.4 alone make 0.8.
    ExpectTurnPoint(at, 10.8, 0.8, 0.0);
    ExpectTurnPoint(display->GetTrackpointLabel(0)->position(), 10.8, 1.2, 0.0);
    EXPECT_TRUE(display->GetTrackpointHandle(0)->is_shown());
    EXPECT_EQ(display->GetTrackpointHandle(0)->label(), display->GetTrackpointLabel(0));
    display->GetTrackpointHandle(1)->AskOrigin(&at);
    // A free corner is marked at its centre: (10, 5) plus the current point's step of (0.4, 0.4).
    ExpectTurnPoint(at, 10.4, 5.4, 0.0);

    // A move places every mark at the origin plus its offset.
    const double origin[3] = {1.0, 2.0, 3.0};
    // The stored offsets are added to the new origin: (1, 2, 3) plus (10.8, 0.8, 0) is (11.8, 2.8,
    // 3). The label is now put at the handle itself, without its extra distance.
    display->DisplayTrackpoints(origin);
    display->GetTrackpointHandle(0)->AskOrigin(&at);
    ExpectTurnPoint(at, 11.8, 2.8, 3.0);
    ExpectTurnPoint(display->GetTrackpointLabel(0)->position(), 11.8, 2.8, 3.0);
    // Counted before a second update, which has to find the labels of the first one again.
    const std::size_t made = standin::count("UIFW_gwif_dialogFactory::Create");
    display->UpdateTrackpointData();
    EXPECT_EQ(standin::count("UIFW_gwif_dialogFactory::Create"), made) << "labels are made once and reused";
}

TEST_F(TurnToolDisplayTest, TheCurrentPointHasTheMainLabelAndHandle)
{
    giveCorners(0, {{0.4, 3.0, 1.0}, {0.4, 10.0, 0.0}});
    // The current point is on corner 2 here, so the place of the other mark shows that distances
    // run from the current point's corner and not from corner 1.
    givePoints({{"MAIN", 2, 3}, {"OTHER", 1, 9}});
    TurnToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    // Centres are taken from the current point's corner: OTHER's corner
    // lies at (-7, 1), moved by the current point's P3 offset (0.4, 0.4).
    Point3 at;
    display->GetTrackpointHandle(0)->AskOrigin(&at);
    ExpectTurnPoint(at, -6.6, 1.4, 0.0);
    const double origin[3] = {5.0, 5.0, 5.0};
    // The main label and handle are checked after this call, which puts them at the origin itself.
    display->DisplayTrackpoints(origin);
    UIFW_gwif_dialog* main = display->GetMainTrackpointLabel();
    ASSERT_NE(main, nullptr);
    EXPECT_STREQ(main->item_name(), "MAIN");
    EXPECT_TRUE(main->is_visible());
    ASSERT_NE(display->GetMainTrackpointHandle(), nullptr);
    EXPECT_TRUE(display->GetMainTrackpointHandle()->is_shown());
    display->GetMainTrackpointHandle()->AskOrigin(&at);
    ExpectTurnPoint(at, 5.0, 5.0, 5.0);
    
}

TEST_F(TurnToolDisplayTest, APointOnACornerTheHostDidNotFillSitsAtTheBaseOffset)
{
    giveCorners(0, {{0.4, 0.0, 0.0}});
    // Corner 40 has no data, so LOST gets no corner distance and no step of its own; what remains
    // is the current point's step of (0.4, 0.4).
    givePoints({{"MAIN", 1, 3}, {"LOST", 40, 1}});
    TurnToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    // The one corner the host filled is used by MAIN, so the single mark is LOST.
    ASSERT_EQ(display->GetTrackpointCount(), 1);
    Point3 at;
    display->GetTrackpointHandle(0)->AskOrigin(&at);
    ExpectTurnPoint(at, 0.4, 0.4, 0.0);
}

TEST_F(TurnToolDisplayTest, ATrapezoidalThreadDrawsEveryPointAtItsCornersCentre)
{
    m_tool->SetType(5);
    // For subtype 4 of a thread tool both points count as P9. P3 and P1 would give (10.8, 2.8) on
    // these corners; the centres alone give (10, 2).
    machina::set_tool_subtype(m_tool, 4);
    giveCorners(0, {{0.4, 0.0, 0.0}, {0.4, 10.0, 2.0}});
    givePoints({{"MAIN", 1, 3}, {"OTHER", 2, 1}});
    TurnToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    ASSERT_EQ(display->GetTrackpointCount(), 1);
    Point3 at;
    display->GetTrackpointHandle(0)->AskOrigin(&at);
    ExpectTurnPoint(at, 10.0, 2.0, 0.0);
    // P9 has no label distance.
    ExpectTurnPoint(display->GetTrackpointLabel(0)->position(), 10.0, 2.0, 0.0);
}

TEST_F(TurnToolDisplayTest, TheHolderAngleTurnsThePointsBack)
{
    machina::set_turn_holder_angle(m_tool, std::numbers::pi / 2);
    giveCorners(0, {{0.4, 0.0, 0.0}, {0.4, 10.0, 0.0}});
    givePoints({{"MAIN", 1, 3}, {"OTHER", 2, 1}});
    TurnToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    Point3 at;
    display->GetTrackpointHandle(0)->AskOrigin(&at);
    // Without a holder angle the point would be at (10.8, 0.8), as in the labelling test. Turned
    // back by 90 degrees, (x, y) becomes (y, -x).
    ExpectTurnPoint(at, 0.8, -10.8, 0.0);
}

TEST_F(TurnToolDisplayTest, TheHostFillsAtMostThirtyCorners)
{
    // Two corners more than the host fills, so that the limit and not the number given decides the
    // count.
    for (int k = 0; k < 32; ++k)
        giveCorners(0, {{0.1, static_cast<double>(k), 0.0}});
    givePoints({{"MAIN", 1, 9}});
    TurnToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    // MAIN uses corner 1 and the other 29 of the 30 filled corners are free, so the last label, at
    // index 28, belongs to corner 30.
    EXPECT_EQ(display->GetTrackpointCount(), 29) << "corners 2 to 30";
    EXPECT_EQ(labelText(28), "R30");
}

TEST_F(TurnToolDisplayTest, TheManipulatorOffersItsArrowsAndPlanesAndTheToolAxisIsItsX)
{
    TurnToolDisplayDynamic* display = make();
    display->ShowManipulator();
    // Handles 4 to 6, the turning ones, are off; the others are offered.
    const bool expected[10] = {true, true, true, true, false, false, false, true, true, true};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(display->GetManipulator()->handles()[i], expected[i]) << i;
    EXPECT_TRUE(display->GetManipulator()->is_visible());
    // The rows are the manipulator's axes, so its X axis is the first row, (0, 1, 0), and that is
    // what GetToolAxis has to return.
    const double rows[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    display->SetManipulatorMatrix(rows);
    double axis[3];
    display->GetToolAxis(axis);
    EXPECT_EQ(axis[0], 0.0);
    EXPECT_EQ(axis[1], 1.0);
    EXPECT_EQ(axis[2], 0.0);
}

TEST_F(TurnToolDisplayTest, AGrooveToolsHandFollowsItsCurrentPointAndPicksTheCornerSet)
{
    m_tool->SetType(4);
    machina::set_tool_subtype(m_tool, 1);
    std::vector<TURN_TRACKPOINT*> points = givePoints({{"LEFT", 1, 3}, {"RIGHT", 2, 4}});
    // Only LEFT carries the flag; RIGHT without it leads to hand 2.
    machina::set_left_tracking_point(points[0], true);
    TurnToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    EXPECT_EQ(PARAM_ask_int(m_tool, 1132), 0);
    EXPECT_EQ(lastCornerSet(), "1");
    // The same display is kept and only the current point changes, so the next update has to work
    // out hand and corner set anew.
    CUTTER_set_current_tracking_point(m_tool, OM_ask_object_tag(points[1]));
    display->UpdateTrackpointData();
    EXPECT_EQ(PARAM_ask_int(m_tool, 1132), 2);
    EXPECT_EQ(lastCornerSet(), "3") << "hand 2 draws corner set 3";
}

// A display that goes before its client applied (a cancelled or rebuilt
// dialog, a panel that only shows the tool) leaves the tool's hand as it was.
TEST_F(TurnToolDisplayTest, TheHandGoesBackUnlessTheClientApplied)
{
    m_tool->SetType(4);
    machina::set_tool_subtype(m_tool, 1);
    std::vector<TURN_TRACKPOINT*> points = givePoints({{"LEFT", 1, 3}});
    machina::set_left_tracking_point(points[0], true);
    struct Case {
        const char* name;
        // The hand before the display and the one expected after it; nullopt means that the
        // parameter is not set at all, which is not the same as hand 0.
        std::optional<int> before;
        bool applied;
        std::optional<int> after;
    };
    const Case cases[] = {
        {"gone with hand 2 before", 2, false, 2},
        {"gone without a hand before", std::nullopt, false, std::nullopt},
        {"applied, then gone", 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PARAM_remove_value(m_tool, 1132);
        if (c.before)
            machina::set_param_int(m_tool, 1132, *c.before);
        // The update, with a left point current, writes hand 0 over whatever the tool had; only
        // then is there something to give back.
        make()->UpdateTrackpointData();
        EXPECT_EQ(PARAM_ask_int(m_tool, 1132), 0);
        if (c.applied) {
            // Applying makes hand 0 the tool's own, so the deletion below no longer restores hand
            // 2.
            EXPECT_EQ(m_display->on_apply(), 0);
        }
        // The deletion itself is what gives the hand back, so the checks have to follow it.
        OM_delete_object(m_display);
        // Cleared so that neither make() in the next round nor TearDown deletes the same display
        // again.
        m_display = nullptr;
        // Whether the value is set is checked on its own, since a removed hand also reads as 0.
        EXPECT_EQ(PARAM_ask_is_set(m_tool, 1132), c.after.has_value());
        EXPECT_EQ(PARAM_ask_int(m_tool, 1132), c.after.value_or(0));
    }
}

} // namespace Velkor::CamUI
