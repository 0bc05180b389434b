// The dynamic tool display on its own: which variant a tool gets, the
// manipulator it is shown at, and where its tracking points go.
#include "HostFixture.hxx"

#include <cmath>
#include <string>
#include <vector>

#include "frameset/Handles.hxx"
#include "frameset/Manip.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machenv/CamEnvironment.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "navis/ToolDisplay.hxx"
#include "numera/Vector.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "tools/CamUI_MillToolDisplayDynamic.hxx"
#include "tools/CamUI_SolidToolDisplayDynamic.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// Each coordinate is checked on its own with an absolute tolerance of 1e-9, so one failure still
// lets the other two report.
void ExpectPoint(const Point3& point, double x, double y, double z)
{
    EXPECT_NEAR(point.x, x, 1e-9);
    EXPECT_NEAR(point.y, y, 1e-9);
    EXPECT_NEAR(point.z, z, 1e-9);
}

// Reads the position from the handle itself. The handle is dereferenced unchecked, and
// GetTrackpointHandle gives null past the last point, so the index must be below
// GetTrackpointCount.
Point3 HandlePosition(ToolDisplayDynamic* display, int index)
{
    Point3 at;
    display->GetTrackpointHandle(index)->AskOrigin(&at);
    return at;
}

} // namespace

// Fixture that owns one cutter and at most one display made on it. Tests set the tool's type,
// subtype and tracking points first, then call make(), then drive the display.
class ToolDisplayDynamicTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_tool = host_create<CUTTER>("Velkor::CUTTER");
        m_tool->SetName("T1");
    }

    void TearDown() override
    {
        // The display was made on the tool, so it is deleted before it, and both go before the
        // base fixture's own teardown.
        OM_delete_object(m_display);
        OM_delete_object(m_tool);
        HostTest::TearDown();
    }

    // The factory picks the variant from the type the tool has at this moment, so SetType must
    // come first. The result replaces m_display without deleting what was there; a test that calls
    // this twice has to delete the first display itself.
    ToolDisplayDynamic* make()
    {
        m_display = ToolDisplayDynamicFactory::Create(m_tool);
        return m_display;
    }

    // The tool's tracking points, made by the host and listed on the tool.
    void giveTrackpoints(const std::vector<TRACKPOINT*>& points)
    {
        std::vector<OM::tag_t> tags;
        for (TRACKPOINT* point : points)
            tags.push_back(OM_ask_object_tag(point));
        // The list is written whole: a later call with two points replaces an earlier one with
        // three. The display takes up the change at its next UpdateTrackpointData.
        PARAM_set_tag_list(m_tool, 1060, static_cast<int>(tags.size()), tags.data());
    }

    // Places the frame and nothing more. The rows are the frame's X, Y and Z axes in world
    // coordinates, three values each. Tests follow this with OnManipulatorMoved or
    // UpdateTrackpointData, depending on which path to the handles they check.
    void moveManipulator(const double origin[3], const double rows[9])
    {
        m_display->SetManipulatorOrigin(origin);
        m_display->SetManipulatorMatrix(rows);
    }

    CUTTER* m_tool = nullptr;
    // Null until make() is called, and set back to null by a test that deletes the display early,
    // so that TearDown does not delete it a second time.
    ToolDisplayDynamic* m_display = nullptr;
};

TEST_F(ToolDisplayDynamicTest, EachToolGetsTheDisplayOfItsKind)
{
    struct Case {
        int type;
        const char* display;
    };
    const Case cases[] = {
        {0, "Velkor::CamUI::MillToolDisplayDynamic"},   {2, "Velkor::CamUI::MillToolDisplayDynamic"},
        {11, "Velkor::CamUI::SolidToolDisplayDynamic"}, {3, "Velkor::CamUI::TurnToolDisplayDynamic"},
        {4, "Velkor::CamUI::TurnToolDisplayDynamic"},   {5, "Velkor::CamUI::TurnToolDisplayDynamic"},
        {9, "Velkor::CamUI::TurnToolDisplayDynamic"},
    };
    for (const Case& c : cases) {
        // Names the tool type in any failure message, since all the cases share the same
        // expectations.
        SCOPED_TRACE(c.type);
        m_tool->SetType(c.type);
        // Made directly from the factory and deleted in the same pass, because m_display can hold
        // just one display for TearDown.
        ToolDisplayDynamic* display = ToolDisplayDynamicFactory::Create(m_tool);
        EXPECT_STREQ(OM_ask_class_name(display->GetClassId()), c.display);
        EXPECT_EQ(display->GetToolDisplay()->mode(), 6);
        EXPECT_EQ(display->GetToolDisplay()->tool(), m_tool);
        OM_delete_object(display);
    }
}

TEST_F(ToolDisplayDynamicTest, ADisplayIsShownAtThePreviewPositionAndMovesTheMachineWithIt)
{
    const double preview[3] = {4.0, 5.0, 6.0};
    // The preview position has to be set before make(), since the display takes it up while it is
    // being created.
    machenv::set_preview_position(preview);
    ToolDisplayDynamic* display = make();
    UICOMP_manip* manipulator = display->GetManipulator();
    ASSERT_NE(manipulator, nullptr);
    EXPECT_EQ(manipulator->origin()[0], 4.0);
    EXPECT_FALSE(manipulator->has_origin_gwif());
    EXPECT_EQ(manipulator->ask_integer_property("SnapPointActiveModes"), 0x120A98);
    EXPECT_EQ(display->GetToolDisplay()->quick_draw(), 1);
    EXPECT_TRUE(display->GetToolDisplay()->animating());
    EXPECT_EQ(manipulator->listener(), display->GetMachineToolPositioning()) << "the machine hears the drags";
}

TEST_F(ToolDisplayDynamicTest, WithoutAToolTheDisplayHasOnlyAManipulator)
{
    // Kept out of m_display, so the test deletes this display itself at the end.
    ToolDisplayDynamic* empty = ToolDisplayDynamicFactory::Create(nullptr);
    ASSERT_NE(empty->GetManipulator(), nullptr);
    EXPECT_EQ(empty->GetToolDisplay(), nullptr);
    EXPECT_EQ(empty->GetMachineToolPositioning(), nullptr);
    // Everything that relays to the host's display does nothing.
    const double point[3] = {0.0, 0.0, 0.0};
    empty->DisplayTool(point, point);
    empty->PrepareTool();
    empty->HideToolAndTrackpoints();
    EXPECT_FALSE(empty->RelayToolDisplayQuery(4));
    EXPECT_EQ(empty->GetToolOccurance(), 0u);
    try {
        // Unlike the relaying calls above, this one throws. The failure on the next line is
        // reached only if it returns normally, and the handler then checks which error it was.
        empty->UpdateTrackpointData();
        ADD_FAILURE() << "the plain display has no tracking points of its own";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 580203);
    }
    OM_delete_object(empty);
}

TEST_F(ToolDisplayDynamicTest, PreparingTheToolHasTheHostDisplayMakeItsShapeAgain)
{
    ToolDisplayDynamic* display = make();
    ASSERT_EQ(display->GetToolDisplay()->tool_creations(), 0);
    display->PrepareTool();
    EXPECT_EQ(display->GetToolDisplay()->tool_creations(), 1);
    // The counter belongs to this one display, while the log covers the host. Both at one means a
    // single creation, made by PrepareTool and not by the factory.
    EXPECT_EQ(standin::count("ToolDisplay::CreateTool"), 1u);
}

TEST_F(ToolDisplayDynamicTest, AToolAxisThatWasNeverSetPointsAlongZ)
{
    ToolDisplayDynamic* display = make();
    // A first component of 1e20 marks the axis as unset, and the display then falls back to (0, 0,
    // 1).
    const double unset[3] = {1e20, 0.0, 0.0};
    display->SetToolAxis(unset);
    double axis[3];
    display->GetToolAxis(axis);
    EXPECT_EQ(axis[2], 1.0);
    // The length is 5, so the axis reads back normalized as (0, 0.6, 0.8).
    const double tilted[3] = {0.0, 3.0, 4.0};
    display->SetToolAxis(tilted);
    display->GetToolAxis(axis);
    EXPECT_NEAR(axis[1], 0.6, 1e-12);
    EXPECT_NEAR(axis[2], 0.8, 1e-12);
    const double z[3] = {0.0, 0.0, 1.0};
    const double along[3] = {1.0, 0.0, 0.0};
    display->SetToolAxisAndDirection(z, along);
    // The orientation holds one axis per row, so index 4 is the y component of the Y axis. Z cross
    // X is (0, 0, 1) x (1, 0, 0) = (0, 1, 0), which puts 1 there.
    EXPECT_NEAR(display->GetManipulator()->orientation()[4], 1.0, 1e-12) << "Y is Z across the direction";
}

TEST_F(ToolDisplayDynamicTest, AToolAxisOfNoDirectionLeavesTheManipulatorAsItWas)
{
    ToolDisplayDynamic* display = make();
    const double tilted[3] = {0.0, 3.0, 4.0};
    // The axis is tilted first so that keeping it can be told from falling back to Z: a fallback
    // would read (0, 0, 1) and fail both checks below.
    display->SetToolAxis(tilted);
    const double none[3] = {0.0, 0.0, 0.0};
    display->SetToolAxis(none);
    double axis[3];
    display->GetToolAxis(axis);
    EXPECT_NEAR(axis[1], 0.6, 1e-12);
    EXPECT_NEAR(axis[2], 0.8, 1e-12);
}

TEST_F(ToolDisplayDynamicTest, MillingTrackingPointsAreLabelledByNameAndPlacedInTheManipulatorFrame)
{
    // The numbers are diameter and distance. The middle point has no name, which brings up the
    // substitute label text.
    giveTrackpoints({machina::make_trackpoint("TOP", 10.0, 5.0), machina::make_trackpoint("", 6.0, 0.0),
                     machina::make_trackpoint("TIP", 0.0, 0.0)});
    ToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    ASSERT_EQ(display->GetTrackpointCount(), 3);
    const char* labels[] = {"TOP", "no track point defined", "TIP"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(display->GetTrackpointLabel(i)->item_name(), labels[i]);
        EXPECT_TRUE(display->GetTrackpointHandle(i)->is_shown());
        EXPECT_EQ(display->GetTrackpointHandle(i)->label(), display->GetTrackpointLabel(i));
        EXPECT_FALSE(display->GetTrackpointHandle(i)->display_option());
    }
    // Diameter 10 and distance 5: (5, 0, 5) in the frame, whatever it is.
    const double origin[3] = {1.0, 2.0, 3.0};
    const double turned[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    moveManipulator(origin, turned);
    display->OnManipulatorMoved();
    // With X along world Y, the local point (5, 0, 5) turns into (0, 5, 5), and adding the origin
    // (1, 2, 3) gives (1, 7, 8). The label is expected at the same place.
    ExpectPoint(HandlePosition(display, 0), 1.0, 7.0, 8.0);
    Point3 label;
    label = display->GetTrackpointLabel(0)->position();
    ExpectPoint(label, 1.0, 7.0, 8.0);
    EXPECT_TRUE(display->GetToolDisplay()->shown());
}

TEST_F(ToolDisplayDynamicTest, FewerTrackingPointsLeaveExactlyAsManyLabelsAndHandles)
{
    // A milling tool's display and a solid tool's.
    for (const int type : {0, 11}) {
        SCOPED_TRACE(type);
        m_tool->SetType(type);
        TRACKPOINT* first = machina::make_trackpoint("A", 1.0, 1.0);
        TRACKPOINT* second = machina::make_trackpoint("B", 2.0, 2.0);
        giveTrackpoints({first, second, machina::make_trackpoint("C", 3.0, 3.0)});
        ToolDisplayDynamic* display = make();
        display->UpdateTrackpointData();
        // These pointers are taken before the list shrinks, to compare afterwards which objects
        // were reused and which were deleted.
        UIFW_point_handle* kept = display->GetTrackpointHandle(0);
        UIFW_point_handle* dropped = display->GetTrackpointHandle(2);
        UIFW_gwif_dialog* droppedLabel = display->GetTrackpointLabel(2);
        giveTrackpoints({first, second});
        display->UpdateTrackpointData();
        EXPECT_EQ(display->GetTrackpointCount(), 2);
        EXPECT_EQ(display->GetTrackpointHandle(0), kept) << "handles are made once and reused";
        EXPECT_EQ(display->GetTrackpointHandle(2), nullptr);
        // The dropped objects are looked up in the registry by pointer and not dereferenced, since
        // they are expected to be gone.
        EXPECT_FALSE(OM::registry::is_live(dropped));
        EXPECT_FALSE(OM::registry::is_live(droppedLabel));
        std::vector<std::string> labels;
        for (int i = 0; i < display->GetTrackpointCount(); ++i)
            labels.emplace_back(display->GetTrackpointLabel(i)->item_name());
        EXPECT_EQ(labels, (std::vector<std::string>{"A", "B"}));
        OM_delete_object(m_display);
        // Cleared because the next pass makes a new display for the other type, and after the last
        // pass TearDown would otherwise delete this one again.
        m_display = nullptr;
    }
}

TEST_F(ToolDisplayDynamicTest, AHiddenToolIsNotDrawnWhileItsTrackingPointsFollowTheManipulator)
{
    giveTrackpoints({machina::make_trackpoint("A", 4.0, 1.0)});
    ToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    display->SetHideTool(true);
    const double origin[3] = {10.0, 0.0, 0.0};
    const double rows[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The move comes through the manipulator as a user's drag, not by calling OnManipulatorMoved,
    // so the link from manipulator to display is covered too.
    frameset::user_drags_manip(display->GetManipulator(), origin, rows, false);
    EXPECT_EQ(display->GetToolDisplay()->draws(), 0) << "the tool is not drawn";
    // Diameter 4 and distance 1 give (2, 0, 1) in the frame; the origin (10, 0, 0) takes it to
    // (12, 0, 1).
    ExpectPoint(HandlePosition(display, 0), 12.0, 0.0, 1.0);
}

TEST_F(ToolDisplayDynamicTest, SolidTrackingPointsAreTakenIntoTheFrameOfTheirUpdate)
{
    m_tool->SetType(11);
    TRACKPOINT* side = machina::make_trackpoint("SIDE", 0.0, 0.0);
    TRACKPOINT* tip = machina::make_trackpoint("TIP", 0.0, 0.0);
    const double sideAt[3] = {10.0, 0.0, 0.0};
    const double tipAt[3] = {0.0, 0.0, 5.0};
    // A solid tool's points are placed by an explicit location, so diameter and distance stay zero
    // here.
    side->SetLocation(sideAt);
    tip->SetLocation(tipAt);
    giveTrackpoints({side, tip});
    ToolDisplayDynamic* display = make();
    const double rows[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double atOrigin[3] = {0.0, 0.0, 0.0};
    moveManipulator(atOrigin, rows);
    display->UpdateTrackpointData();
    ExpectPoint(HandlePosition(display, 0), 10.0, 0.0, 0.0);
    ExpectPoint(HandlePosition(display, 1), 0.0, 0.0, 5.0);

    const double moved[3] = {1.0, 1.0, 1.0};
    moveManipulator(moved, rows);
    display->UpdateTrackpointData();
    // The update leaves the handle at coordinates relative to the manipulator: (10, 0, 0) less the
    // origin (1, 1, 1) is (9, -1, -1). Likewise (0, 0, 5) becomes (-1, -1, 4).
    ExpectPoint(HandlePosition(display, 0), 9.0, -1.0, -1.0);
    ExpectPoint(HandlePosition(display, 1), -1.0, -1.0, 4.0);
    EXPECT_STREQ(display->GetTrackpointLabel(1)->item_name(), "TIP");
    EXPECT_EQ(display->GetTrackpointHandle(1)->label(), display->GetTrackpointLabel(1));
}

TEST_F(ToolDisplayDynamicTest, SolidTrackingPointsTakeTheTurnOfTheManipulatorAndThenFollowIt)
{
    m_tool->SetType(11);
    TRACKPOINT* side = machina::make_trackpoint("", 0.0, 0.0);
    const double sideAt[3] = {11.0, 2.0, 3.0};
    side->SetLocation(sideAt);
    giveTrackpoints({side});
    ToolDisplayDynamic* display = make();
    // Turned a quarter about Z: X along world Y, Y along world -X.
    const double turned[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    const double at[3] = {1.0, 2.0, 3.0};
    moveManipulator(at, turned);
    // The update fixes the point in the manipulator's frame as it stands now, so the frame must be
    // placed beforehand. Later moves reuse that local position.
    display->UpdateTrackpointData();
    // 10 along world X is -10 along the turned manipulator's Y axis.
    ExpectPoint(HandlePosition(display, 0), 0.0, -10.0, 0.0);
    EXPECT_STREQ(display->GetTrackpointLabel(0)->item_name(), "no track point defined");
    // Where the handle goes once the manipulator is where it was at the update.
    display->OnManipulatorMoved();
    // Back to world coordinates: -10 along the Y axis (-1, 0, 0) is (10, 0, 0), plus the origin
    // (1, 2, 3) gives the location the tool point was set to.
    ExpectPoint(HandlePosition(display, 0), 11.0, 2.0, 3.0);
    // Moved on by (5, 0, 0), the handle goes with it.
    const double further[3] = {6.0, 2.0, 3.0};
    moveManipulator(further, turned);
    display->OnManipulatorMoved();
    // No update was made in between, so the offset (10, 0, 0) still holds and is added to the new
    // origin (6, 2, 3).
    ExpectPoint(HandlePosition(display, 0), 16.0, 2.0, 3.0);
}

TEST_F(ToolDisplayDynamicTest, ASubtypeWithoutDrawnTrackingPointsHidesThem)
{
    giveTrackpoints({machina::make_trackpoint("A", 4.0, 1.0)});
    // Set before the display is made. With this subtype the handle still exists after the update,
    // but is hidden.
    machina::set_tool_subtype(m_tool, 5);
    ToolDisplayDynamic* display = make();
    display->UpdateTrackpointData();
    display->OnManipulatorMoved();
    EXPECT_FALSE(display->GetTrackpointHandle(0)->is_shown());
    EXPECT_FALSE(display->GetToolDisplay()->shown());
    // The flag on the host's display overrides the subtype. Update and move are run again so that
    // the handle's visibility is worked out afresh.
    display->GetToolDisplay()->SetShowsTracking(true);
    display->UpdateTrackpointData();
    display->OnManipulatorMoved();
    EXPECT_TRUE(display->GetTrackpointHandle(0)->is_shown()) << "the display data shows tracking points";
}

TEST_F(ToolDisplayDynamicTest, DeactivationHidesTheToolOnlyWhenAskedAndReactivationRedrawsIt)
{
    ToolDisplayDynamic* display = make();
    display->ShowTool();
    // Hiding on deactivation is off by default, so this first call leaves the tool shown.
    display->deactivate();
    EXPECT_TRUE(display->GetToolDisplay()->shown());
    display->SetHideToolOnDeactivate(true);
    display->deactivate();
    EXPECT_FALSE(display->GetToolDisplay()->shown());
    // Draws are counted from here, since showing the tool earlier may have added to the total.
    const int draws = display->GetToolDisplay()->draws();
    display->reactivate();
    EXPECT_EQ(display->GetToolDisplay()->draws(), draws + 1);
    display->GetManipulator()->set_visibility(false);
    display->reactivate();
    // Still one more than the starting count: that draw came from the first reactivation, and the
    // second added none.
    EXPECT_EQ(display->GetToolDisplay()->draws(), draws + 1) << "nothing redrawn while the manipulator is hidden";
}

} // namespace Velkor::CamUI
