// The point field with tool display against the stand-in host: the tool shown
// while the field has the focus, following the cursor in the spindle plane,
// and everything it allocates freed again.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "blocks/PointConstruct.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/Error.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "machina/ToolDisplay.hxx"
#include "machina/Turning.hxx"

using Velkor::CamUI::PointVisual;
using Velkor::CamUI::PointVisualFactory;

namespace {

class PointVisualTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The baseline is taken before the operation and tool exist but compared while both are
        // still alive, so the comparison in TearDown holds only as long as these two add nothing
        // to the count.
        m_allocations = kernos::live_allocations();
        m_operation = host_create<Velkor::OPR>("Velkor::OPR");
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_tool->SetType(1);
        machina::set_operation_tool(m_operation, m_tool);
    }

    void TearDown() override
    {
        // Fields go first, since they refer to the tool and the operation. A test may already have
        // deleted its field, so the registry is asked before each deletion to avoid deleting the
        // same object twice.
        for (PointVisual* field : m_fields)
            if (Velkor::OM::registry::is_live(field))
                OM_delete_object(field);
        // The counters are read after the fields are gone and before the tool and operation are
        // deleted, so whatever remains here was left by a field.
        EXPECT_EQ(machina::live_tool_displays(), 0u) << "tool displays left";
        EXPECT_EQ(machina::live_components(), 0u) << "assembly components left";
        EXPECT_EQ(kernos::live_allocations(), m_allocations) << "host memory left";
        OM_delete_object(m_tool);
        OM_delete_object(m_operation);
        HostTest::TearDown();
    }

    // Makes a field and records it for deletion in TearDown. The owner may be null, which gives a
    // field without a tool. A block made directly through the factory is not recorded, so the test
    // that makes it must delete it.
    PointVisual* field(Velkor::PARAM* owner, int lockMask = 4, const double* origin = nullptr)
    {
        PointVisual* made = PointVisualFactory::Create(owner, lockMask, 0, origin, "Select From Point", nullptr);
        m_fields.push_back(made);
        return made;
    }

    // Null until the tool has first been shown. After hiding, the model can still be there with
    // its component at 0, so tests on a hidden tool check the component or the live count.
    static const UI_CUTTER_model_s* model(PointVisual* field) { return UI_CUTTER_ask_model(field->GetUiCutter()); }

    // Calls the field's own notification directly, with the field as the component concerned, so
    // no framework is needed to give or take the focus.
    static void focus(PointVisual* field, bool gained) { field->focus_notify(field, gained); }

    Velkor::OPR* m_operation = nullptr;
    Velkor::CUTTER* m_tool = nullptr;
    std::vector<PointVisual*> m_fields;

private:
    std::size_t m_allocations = 0;
};

// The object model's writes of a component's attributes.
bool attribute_write(const std::string& call)
{
    // The last test skips these three when it chooses which calls to make fail. They are compared
    // by exact name, so another attribute-writing call would have to be added here to be skipped
    // too.
    return call == "OM::SetReferencedSubObject" || call == "OM::SetReferencedObject" || call == "OM_set_pointer";
}

} // namespace

TEST_F(PointVisualTest, WithoutAToolItIsAPlainPointBlockThatFreesItsOptions)
{
    // A plain PARAM is no operation and so supplies no tool. The null cue passed below brings out
    // the default texts.
    auto* plain = host_create<Velkor::PARAM>("Velkor::PARAM");
    PointVisual* point = PointVisualFactory::Create(plain, 4, 0, nullptr, nullptr, nullptr);
    EXPECT_FALSE(point->HasTool());
    EXPECT_STREQ(point->ask_label(), "Point Visual");
    EXPECT_STREQ(point->ask_cue(), "Select Point");
    EXPECT_EQ(point->update_option(), 2);
    UI_POINT_options_s* options = point->GetPointOptions();
    ASSERT_NE(options, nullptr);
    // The block made this record itself because none was passed in. That it is freed with the
    // block is checked by the allocation count in TearDown.
    EXPECT_EQ(options->allocated, 1);
    EXPECT_EQ(options->mode, 0);
    EXPECT_EQ(options->inferPoint, 1);
    EXPECT_EQ(options->showTriad, 1);
    EXPECT_STREQ(options->cue, "Select Point");
    // The pool belongs to the tool display, so a block without a tool must not create one.
    EXPECT_EQ(standin::count("CMEM_private_create_pool"), 0u);
    EXPECT_EQ(point->GetUiCutter(), nullptr);
    OM_delete_object(point);
    OM_delete_object(plain);
}

// The options live on the stack and the block keeps a pointer to them, so the block is deleted
// before they go out of scope.
TEST_F(PointVisualTest, GivenOptionsStayTheCallersAndALongCueIsCut)
{
    UI_POINT_options_s options;
    UI_POINT_init_options(&options);
    const std::string cue(300, 'c');
    PointVisual* point = PointVisualFactory::Create(nullptr, 0, 0, nullptr, cue.c_str(), &options);
    EXPECT_EQ(point->GetPointOptions(), &options);
    // 300 characters are more than the buffer holds, so the text fills all but the last byte,
    // which is left for the terminator.
    EXPECT_EQ(std::strlen(options.cue), sizeof(options.cue) - 1);
    // The block writes its settings into the caller's record instead of working on a copy.
    EXPECT_EQ(options.inferPoint, 1);
    EXPECT_EQ(options.showTriad, 1);
    OM_delete_object(point);
    EXPECT_EQ(options.inferPoint, 1) << "the caller's record is left alone";
}

// A cue cut inside a character ends before that character.
TEST_F(PointVisualTest, ALongCueIsCutAtACharacterBoundary)
{
    UI_POINT_options_s options;
    UI_POINT_init_options(&options);
    // The text is one byte too long: size - 2 letters plus a two-byte UTF-8 character make size
    // bytes, while only size - 1 fit beside the terminator. A cut by bytes alone would keep the
    // first half of the character, so the whole character is dropped and size - 2 bytes remain.
    const std::string kept(sizeof(options.cue) - 2, 'c');
    const std::string cue = kept + "\xc3\xa9";
    PointVisual* point = PointVisualFactory::Create(nullptr, 0, 0, nullptr, cue.c_str(), &options);
    EXPECT_EQ(std::string(options.cue), kept);
    OM_delete_object(point);
}

TEST_F(PointVisualTest, ToolIsShownWithTheFocusAndRemovedWhenItGoes)
{
    PointVisual* point = field(m_operation);
    ASSERT_TRUE(point->HasTool());
    ASSERT_NE(point->GetUiCutter(), nullptr);
    EXPECT_EQ(model(point), nullptr) << "nothing is shown before the focus";
    // The display record exists from creation on and its componentRemoved flag follows the
    // visibility: 1 before the first focus, 0 while shown, and 1 again once hidden.
    EXPECT_EQ(point->GetDisplayParam()->componentRemoved, 1);

    focus(point, true);
    ASSERT_NE(model(point), nullptr);
    EXPECT_EQ(machina::live_components(), 1u);
    EXPECT_NE(m_tool->model_instance(), 0u);
    EXPECT_EQ(point->GetDisplayParam()->componentRemoved, 0);

    focus(point, false);
    EXPECT_EQ(machina::live_components(), 0u);
    EXPECT_EQ(m_tool->model_instance(), 0u);
    EXPECT_EQ(point->GetDisplayParam()->componentRemoved, 1);
    // A single removal shows that losing the focus takes the component away once and that nothing
    // was removed before it.
    EXPECT_EQ(standin::count("ASSY_remove_component"), 1u);

    // The field is deactivated without losing the focus. It has to remember the focus across
    // deactivation, or reactivate() would have no reason to show the tool again.
    focus(point, true);
    point->deactivate();
    EXPECT_EQ(machina::live_components(), 0u) << "deactivation hides the tool";
    point->reactivate();
    EXPECT_EQ(machina::live_components(), 1u) << "the focused field shows it again";
}

TEST_F(PointVisualTest, DestroyingAShownFieldDeletesTheDisplayAndReleasesTheTool)
{
    const std::size_t pools = kernos::live_pools();
    PointVisual* point = field(m_operation);
    // A field with a tool holds exactly one pool from its creation, before anything is shown.
    EXPECT_EQ(kernos::live_pools(), pools + 1);
    focus(point, true);
    // The field is deleted while the tool is still on screen, with no loss of focus beforehand, so
    // the deletion itself has to remove the component, the display and the pool.
    OM_delete_object(point);
    EXPECT_EQ(kernos::live_pools(), pools);
    EXPECT_EQ(machina::live_tool_displays(), 0u);
    EXPECT_EQ(machina::live_components(), 0u);
    EXPECT_EQ(m_tool->releases(), 1);
}

TEST_F(PointVisualTest, AMountedToolIsNotReleased)
{
    // The mounted state is set before the field is made. It only spares the tool its release; the
    // display must still be deleted.
    m_tool->SetMounted(true);
    OM_delete_object(field(m_operation));
    EXPECT_EQ(m_tool->releases(), 0);
    EXPECT_EQ(machina::live_tool_displays(), 0u);
}

TEST_F(PointVisualTest, RebuildingTheDisplayFreesWhatTheLastBuildAllocated)
{
    const std::size_t pools = kernos::live_pools();
    PointVisual* point = field(m_operation);
    focus(point, true);
    // Measured with the tool already shown, so each rebuild has to free as much as it allocates
    // for the count to stay level.
    const std::size_t allocations = kernos::live_allocations();
    for (int i = 0; i < 3; ++i)
        point->UpdateDisplay();
    EXPECT_EQ(kernos::live_pools(), pools + 1);
    EXPECT_EQ(kernos::live_allocations(), allocations);
    EXPECT_EQ(machina::live_tool_displays(), 1u);
    EXPECT_EQ(machina::live_components(), 1u) << "the focused field shows the rebuilt tool";
    // Three rebuilds delete three pools: the one from creation and those of the first two
    // rebuilds. The pool of the third is still in use.
    EXPECT_EQ(standin::count("CMEM_private_delete_pool"), 3u);
}

// A rebuilt display shows the same tool: it is released once, with the field.
TEST_F(PointVisualTest, TheToolIsReleasedOnlyWhenTheFieldGoes)
{
    PointVisual* point = field(m_operation);
    focus(point, true);
    point->UpdateDisplay();
    point->UpdateDisplay();
    // Two rebuilds have deleted two displays by now, so a release tied to the display instead of
    // the field would show up here.
    EXPECT_EQ(m_tool->releases(), 0);
    OM_delete_object(point);
    EXPECT_EQ(m_tool->releases(), 1);
}

// While the cursor moves the tool, its record is a fresh one: the position,
// the rotation and the flags, with no part load and no tracking offset.
TEST_F(PointVisualTest, TheCursorPlacesTheToolWithARecordOfItsOwn)
{
    const double delta[3] = {1, 2, 3};
    // The tool gets a non-zero tracking offset and part load so that the zeros expected in the
    // cursor's record prove these values were not carried over from the shown tool's record.
    m_tool->SetTrackingDelta(delta);
    m_tool->SetPartLoad(7);
    machina::set_operation_kind(m_operation, 2);
    PointVisual* point = field(m_operation);
    focus(point, true);
    const double screen[2] = {3, 4};
    ASSERT_TRUE(point->TrackCursor(screen));
    // last_placement() gives null if the tool was never placed, so this is asserted before the
    // result is dereferenced.
    ASSERT_NE(machina::last_placement(point->GetUiCutter()), nullptr);
    const UI_CUTTER_display_s& placed = *machina::last_placement(point->GetUiCutter());
    EXPECT_EQ(placed.partLoad, 0);
    for (double offset : placed.trackingOffset)
        EXPECT_EQ(offset, 0.0);
    EXPECT_EQ(placed.withoutHolder, 0);
    EXPECT_EQ(placed.showSolid, 1);
    EXPECT_EQ(placed.componentRemoved, 0);
    EXPECT_EQ(placed.showTracking, 1);
    EXPECT_EQ(placed.mode, 3);
    EXPECT_EQ(placed.operation, m_operation);
    // The placement is a 4 by 4 matrix stored row by row: the position sits at indices 3, 7 and
    // 11, and the last element has to be 1.
    EXPECT_EQ(placed.placement[15], 1.0);
    EXPECT_EQ(point->GetDisplayParam()->partLoad, 7) << "the shown tool's record keeps its part load";
}

TEST_F(PointVisualTest, StartPositionAndDisplayRecordComeFromTheSpindleAndTheTool)
{
    // Spindle, operation kind and tool data are all set before field() is called, because the
    // display record is filled during creation; no focus is given in this test.
    const double spindle[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    const double spindleOrigin[3] = {10, 20, 30};
    machina::set_spindle(m_operation, spindle, spindleOrigin);
    machina::set_operation_kind(m_operation, 2);
    const double transformation[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    m_tool->SetTransformation(transformation);
    const double delta[3] = {1, 2, 3};
    m_tool->SetTrackingDelta(delta);
    m_tool->SetPartLoad(7);
    m_tool->SetOffsets(1, 0.5, 0.25);
    const double origin[3] = {1, 2, 3};

    PointVisual* point = field(m_operation, 4, origin);
    const UI_CUTTER_display_s* record = point->GetDisplayParam();
    ASSERT_NE(record, nullptr);
    // O + Sᵀ·origin = (10 + 2, 20 + 3, 30 + 1), plus the tool's offsets.
    EXPECT_DOUBLE_EQ(record->placement[3], 12.5);
    // Sᵀ·(1, 2, 3) is (2, 3, 1), which gives (12, 23, 31) with the spindle origin. The tool's 0.5
    // is then added to x and its 0.25 to y, while z stays as it is.
    EXPECT_DOUBLE_EQ(record->placement[7], 23.25);
    EXPECT_DOUBLE_EQ(record->placement[11], 31.0);
    EXPECT_DOUBLE_EQ(record->placement[15], 1.0);
    EXPECT_EQ(record->withoutHolder, 0);
    EXPECT_EQ(record->partLoad, 7);
    EXPECT_EQ(record->mode, 3);
    EXPECT_EQ(record->operation, m_operation);
    // Tᵀ·d.
    EXPECT_DOUBLE_EQ(record->trackingOffset[0], -2.0);
    // With T's rows (0, 1, 0), (-1, 0, 0) and (0, 0, 1), the offset (1, 2, 3) becomes (-2, 1, 3).
    EXPECT_DOUBLE_EQ(record->trackingOffset[1], 1.0);
    EXPECT_DOUBLE_EQ(record->trackingOffset[2], 3.0);
    // The initial position keeps the origin as it was passed in; the spindle's rotation and shift
    // go only into the placement.
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(point->GetInitialPosition()[i], origin[i]);
    // The display rotation is S·Tᵀ.
    const double expected[9] = {0, 0, 1, 0, -1, 0, 1, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(point->GetDisplayMatrix()[i], expected[i]) << i;
}

TEST_F(PointVisualTest, ATurningToolTakesItsHolderFromTheToolAndWritesItToTheOperation)
{
    auto* turning = host_create<Velkor::OPR>("Velkor::TOPR");
    auto* holder = host_create<Velkor::PARAM>("Velkor::PARAM");
    machina::set_operation_tool(turning, m_tool);
    m_tool->SetType(3);
    const Velkor::OM::tag_t holderTag = OM_ask_object_tag(holder);
    // The holder is reachable only through the tool's list 1060 at this point. Creating the field
    // has to find it there and enter the same tag in the operation's list 1061, which is read back
    // below.
    PARAM_set_tag_list(m_tool, 1060, 1, &holderTag);

    PointVisual* point = field(turning);
    EXPECT_NE(point->GetUiCutter(), nullptr);
    EXPECT_EQ(m_tool->display_carrier(), holder);
    Velkor::OM::tag_t used = 0;
    EXPECT_EQ(PARAM_ask_tag_list(turning, 1061, 1, &used), 1);
    EXPECT_EQ(used, holderTag);
    // The field is deleted by hand, ahead of the holder and the operation it uses. TearDown then
    // finds it no longer live and skips it.
    OM_delete_object(point);
    OM_delete_object(holder);
    OM_delete_object(turning);
}

TEST_F(PointVisualTest, ATurningToolWithoutAHolderReportsMessage47AndLeavesNoPool)
{
    auto* turning = host_create<Velkor::OPR>("Velkor::TOPR");
    machina::set_operation_tool(turning, m_tool);
    // No holder is attached to the tool, so the display cannot be built although the tool itself
    // is present.
    m_tool->SetType(9);
    const std::size_t pools = kernos::live_pools();

    PointVisual* point = field(turning);
    // Asserted, not merely expected, because the next line reads the first logged call.
    ASSERT_EQ(standin::count("CUTTER_turn_error_message"), 1u);
    EXPECT_EQ(standin::calls("CUTTER_turn_error_message")[0].args, "47");
    EXPECT_EQ(point->GetUiCutter(), nullptr);
    // The factory still returns a block, but the pool begun for the display is gone again. Giving
    // that block the focus must therefore do nothing.
    EXPECT_EQ(kernos::live_pools(), pools);
    focus(point, true);
    EXPECT_EQ(standin::count("UI_CUTTER_show"), 0u);
    OM_delete_object(point);
    OM_delete_object(turning);
}

TEST_F(PointVisualTest, LockMaskFourWithoutOriginKeepsTheToolInTheSpindlePlane)
{
    // The rows are the screen's x axis, its y axis and the view direction in model space. Screen
    // point (3, 4) thus becomes 3·(1, 0, 0) + 4·(0, 0.6, 0.8) = (3, 2.4, 3.2).
    const double view[9] = {1, 0, 0, 0, 0.6, 0.8, 0, -0.8, 0.6};
    frameset::set_view(view, 1.0);
    PointVisual* point = field(m_operation);
    focus(point, true);
    const double screen[2] = {3, 4};
    ASSERT_TRUE(point->TrackCursor(screen));
    const UI_CUTTER_s* cutter = point->GetUiCutter();
    // (3, 2.4, 3.2) moved along the view direction (0, -0.8, 0.6) to z = 0.
    EXPECT_NEAR(cutter->placement[3], 3.0, 1e-12);
    // Reaching z = 0 takes a step of -3.2 / 0.6 along the view direction, and that step times -0.8
    // raises y from 2.4 to about 6.667.
    EXPECT_NEAR(cutter->placement[7], 2.4 + 0.8 * 3.2 / 0.6, 1e-12);
    EXPECT_NEAR(cutter->placement[11], 0.0, 1e-12);
}

TEST_F(PointVisualTest, AViewParallelToTheLockedPlaneSetsTheCoordinate)
{
    // Here the view direction is (1, 0, 0), which lies in the plane z = 0, so moving along it
    // never changes z and the division by its z part is impossible. Screen point (3, 4) becomes
    // (0, 3, 4), and z is simply set to 0.
    const double view[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    frameset::set_view(view, 1.0);
    PointVisual* point = field(m_operation);
    focus(point, true);
    const double screen[2] = {3, 4};
    ASSERT_TRUE(point->TrackCursor(screen));
    const UI_CUTTER_s* cutter = point->GetUiCutter();
    EXPECT_DOUBLE_EQ(cutter->placement[3], 0.0);
    EXPECT_DOUBLE_EQ(cutter->placement[7], 3.0);
    EXPECT_DOUBLE_EQ(cutter->placement[11], 0.0);
}

TEST_F(PointVisualTest, TheToolIsNotPlacedBeforeItIsShown)
{
    PointVisual* point = field(m_operation);
    const double screen[2] = {3, 4};
    // The field has a tool but never had the focus. Tracking reports false and leaves the host's
    // placement call unmade.
    EXPECT_FALSE(point->TrackCursor(screen));
    EXPECT_EQ(standin::count("UI_CUTTER_place"), 0u);
}

TEST_F(PointVisualTest, ACursorOutsideTheGraphicsWindowDoesNotMoveTheTool)
{
    frameset::set_device_rectangle(0, 0, 100, 100);
    PointVisual* point = field(m_operation);
    focus(point, true);
    // Clears the counts left by showing the tool, so those below come from the gestures alone. The
    // rectangle is set again so that the checks do not depend on it surviving the reset.
    standin::reset();
    frameset::set_device_rectangle(0, 0, 100, 100);
    frameset::set_cursor(150, 50);
    point->gesture(12);
    EXPECT_EQ(standin::count("UI_CUTTER_place"), 0u);
    EXPECT_EQ(standin::count("UICOMP_point::gesture"), 1u) << "the base still hears the gesture";
    // x = 100 equals the right edge of the rectangle, which counts as outside, so the upper bound
    // is exclusive.
    frameset::set_cursor(100, 50);
    point->gesture(12);
    EXPECT_EQ(standin::count("UI_CUTTER_place"), 0u) << "the window's edge is outside";
    // The cursor stays at the edge while the drag position (40, 50) is inside. The tool moving to
    // x = 40 shows which of the two was used.
    frameset::set_drag(true, 40, 50);
    point->gesture(12);
    ASSERT_EQ(standin::count("UI_CUTTER_place"), 1u) << "during a drag the drag position counts";
    EXPECT_DOUBLE_EQ(point->GetUiCutter()->placement[3], 40.0);
    // The drag position is still valid, yet the count stays at 1: gesture 11 does not move the
    // tool, unlike gesture 12.
    point->gesture(11);
    EXPECT_EQ(standin::count("UI_CUTTER_place"), 1u);
}

TEST_F(PointVisualTest, PickingAPointOnTheShownToolIsRefused)
{
    PointVisual* point = field(m_operation);
    focus(point, true);
    // The occurrence can be read only while the tool is shown, hence the focus before it. The
    // filter has to refuse the tool's occurrence and also one made beneath it.
    const Velkor::OM::tag_t toolOccurrence = model(point)->occurrence;
    const Velkor::OM::tag_t onTool = machina::make_occurrence(toolOccurrence);
    const Velkor::OM::tag_t elsewhere = machina::make_occurrence(0);
    EXPECT_FALSE(point->filter(toolOccurrence));
    EXPECT_FALSE(point->filter(onTool));
    EXPECT_TRUE(point->filter(elsewhere));

    // The filter alone is not enough: when the construction itself delivers a point on the tool,
    // ConstructPoint() has to turn it into 0, meaning no point.
    for (Velkor::OM::tag_t candidate : {onTool, toolOccurrence}) {
        blocks::script_construction({}, candidate, -2);
        EXPECT_EQ(point->ConstructPoint(), 0u);
    }
    blocks::script_construction({}, elsewhere, -2);
    EXPECT_EQ(point->ConstructPoint(), elsewhere);
}

TEST_F(PointVisualTest, APlainPartPointIsReturnedAsAnExtractedCopy)
{
    PointVisual* point = field(nullptr);
    const double at[3] = {1, 2, 3};
    // The last argument tells the two cases apart: false makes a plain point, which is copied, and
    // true a smart one, which is passed through unchanged.
    const Velkor::OM::tag_t plainPoint = blocks::make_point(at, 3, false);
    blocks::script_construction({}, plainPoint, -2);
    const Velkor::OM::tag_t copy = point->ConstructPoint();
    EXPECT_NE(copy, plainPoint);
    ASSERT_EQ(standin::count("POINT_create_extract"), 1u);
    double coordinates[3];
    POINT_ask_coordinates(copy, coordinates);
    EXPECT_DOUBLE_EQ(coordinates[2], 3.0);

    const Velkor::OM::tag_t smart = blocks::make_point(at, 3, true);
    blocks::script_construction({}, smart, -2);
    EXPECT_EQ(point->ConstructPoint(), smart);
    // The count is still 1 from the first case, so the smart point was not extracted.
    EXPECT_EQ(standin::count("POINT_create_extract"), 1u);
}

TEST_F(PointVisualTest, TheToolFollowsTheCursorWhileThePointIsBuilt)
{
    PointVisual* point = field(m_operation);
    const double at[3] = {5, 6, 0};
    const Velkor::OM::tag_t picked = blocks::make_point(at, 3, true);
    // Scripts two cursor positions before the point is delivered. The test never gives the field
    // the focus itself, so both motions can succeed only if the dialog call has the tool shown.
    blocks::script_construction({{1, 1}, {2, 2}}, picked, -2);
    point->point_dialog();
    EXPECT_EQ(blocks::construction_block(), point);
    EXPECT_EQ(blocks::construction_motion_results(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(point->UndisplaysCutterOnDeactivate());
    EXPECT_EQ(point->ask_point_tag(), picked);
    EXPECT_EQ(standin::count("UIFW_events::Notify"), 1u);
    EXPECT_FALSE(frameset::associative_interpart_sensitivity());
    EXPECT_FALSE(frameset::associative_interpart_toggle());
    // The tool stays at the last cursor position, x = 2, and does not jump to the picked point at
    // x = 5.
    EXPECT_DOUBLE_EQ(point->GetUiCutter()->placement[3], 2.0);
}

TEST_F(PointVisualTest, WithoutANewPointTheFieldKeepsTheFocus)
{
    PointVisual* point = field(m_operation);
    // No construction is scripted, so the dialog ends without a point: the tag stays 0 and no
    // listener is notified.
    point->point_dialog();
    EXPECT_EQ(UIFW_ask_uifw()->focused(), point);
    EXPECT_EQ(point->ask_point_tag(), 0u);
    EXPECT_EQ(standin::count("UIFW_events::Notify"), 0u);
}

TEST_F(PointVisualTest, AskingForThePointDialogInTheSecondFieldHidesTheFirstOnesTool)
{
    Velkor::UIFW_framework framework;
    PointVisual* first = field(m_operation);
    PointVisual* second = field(m_operation);
    // Both fields share one framework, and the first is made its current component. Through it the
    // second field's dialog can make the first give up its tool.
    first->attach_dialog(&framework, nullptr);
    second->attach_dialog(&framework, nullptr);
    focus(first, true);
    framework.SetCurrentComponent(first);
    ASSERT_NE(model(first)->component, 0);

    second->point_dialog();
    EXPECT_EQ(model(first)->component, 0) << "the first field's tool is gone";
    ASSERT_NE(model(second), nullptr);
    EXPECT_NE(model(second)->component, 0);
    // One component for two fields shows that the tool display moved over instead of being added.
    EXPECT_EQ(machina::live_components(), 1u);
}

TEST_F(PointVisualTest, TheFirstPointOfAFocusedFieldTellsItsHandle)
{
    PointVisual* point = field(nullptr);
    point->stand_in_handle(true, false);
    const double at[3] = {0, 0, 0};
    focus(point, true);
    // The notice depends on the field having the focus and on no point having been set before; the
    // second point below therefore leaves the count at 1.
    point->set_point_tag(blocks::make_point(at, 3, true));
    EXPECT_EQ(point->handle_notices(), 1);
    point->set_point_tag(blocks::make_point(at, 3, true));
    EXPECT_EQ(point->handle_notices(), 1) << "only the first point";

    PointVisual* suppressed = field(nullptr);
    // The second argument suppresses the notice, with focus and first point otherwise the same as
    // above.
    suppressed->stand_in_handle(true, true);
    focus(suppressed, true);
    suppressed->set_point_tag(blocks::make_point(at, 3, true));
    EXPECT_EQ(suppressed->handle_notices(), 0);
}

TEST_F(PointVisualTest, TakingTheFieldOverRestoresItsLabel)
{
    PointVisual* point = field(nullptr);
    point->set_label("Other");
    point->on_hijack();
    EXPECT_STREQ(point->ask_label(), "Point Visual");
}

// Needs no fixture, as it reads only the registry's record and creates no object.
TEST(PointVisualRegistration, RegistersUnderThePointBlockWithItsAttributeTable)
{
    const auto* record = Velkor::OM::registry::find(std::string("Velkor::CamUI::PointVisual"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parentName, "Velkor::UICOMP_point");
    EXPECT_EQ(record->version, 0x80000010u);
    EXPECT_EQ(record->kind, 0x1200u);
    ASSERT_EQ(record->attributes.size(), 16u);
    for (const auto* entry : record->attributes) {
        const std::string name = entry->attributeName;
        // Two attributes carry flags of their own and the others share 0x1, so an attribute added
        // with different flags needs its own case here.
        const std::uint32_t flags = name == "m_cueLine" ? 0x201u : name == "m_oldPoint" ? 0x404001u : 0x1u;
        EXPECT_EQ(entry->attributeFlags, flags) << name;
        if (name == "m_origin" || name == "m_initialPosition") {
            EXPECT_EQ(entry->attributeType, 0x30006u) << name;
        }
    }
}

TEST_F(PointVisualTest, RefreshingTheToolShowsItOnlyWhileTheFieldHasTheFocus)
{
    PointVisual* point = field(m_operation);
    point->RefreshToolDisplay();
    EXPECT_EQ(machina::live_components(), 0u) << "a field without the focus shows no tool";
    focus(point, true);
    point->RefreshToolDisplay();
    // Still one display and one component after refreshing a shown tool, so a refresh must not add
    // a second display beside the first.
    EXPECT_EQ(machina::live_tool_displays(), 1u);
    EXPECT_EQ(machina::live_components(), 1u);
}

// Each host call the point block makes while it is made, raised in turn:
// the factory passes the error on and leaves nothing it made, neither the
// block nor its options, pool or tool display. (The object model's writes of
// attributes are left out: a write that fails leaves what it was to store
// to its caller, everywhere in the library alike.)
TEST_F(PointVisualTest, ARaiseOfAnyCallOfItsCreationLeavesNothingMade)
{
    const std::size_t before = standin::log().size();
    // A trial run without failures: the block is made and deleted at once, and the log from this
    // position on tells which calls its creation makes.
    OM_delete_object(PointVisualFactory::Create(m_operation, 4, 0, nullptr, "Select From Point", nullptr));
    std::vector<std::string> calls;
    bool created = false;
    for (std::size_t i = before; i < standin::log().size() && !created; ++i) {
        const standin::LogEntry& entry = standin::log()[i];
        // What the block's deletion calls is not part of its making.
        created = entry.call == "UICOMP::cascade_destroy" || entry.call == "OM_delete_object";
        // Keeps each call once, and only if the host can be told to fail it. The names are copied
        // because the host is reset in the loop below.
        if (!created && standin::can_fail(entry.call, false) && !attribute_write(entry.call) &&
            std::find(calls.begin(), calls.end(), entry.call) == calls.end())
            calls.push_back(entry.call);
    }
    // Guards against an empty or very short list, with which the loop below would pass without
    // testing anything.
    ASSERT_GT(calls.size(), 10u) << "the making calls the host";
    int raisedOut = 0;
    for (const std::string& call : calls) {
        SCOPED_TRACE(call);
        standin::reset();
        // Assigned again after the reset, so that each round creates a field with a tool, as the
        // trial run did.
        machina::set_operation_tool(m_operation, m_tool);
        const std::size_t objects = Velkor::OM::registry::live_objects();
        const std::size_t pools = kernos::live_pools();
        const std::size_t allocations = kernos::live_allocations();
        const std::size_t displays = machina::live_tool_displays();
        // Only one call is armed per round, and the baselines above are taken just before, so a
        // difference can be traced to the call named by the scoped trace.
        standin::fail(call, 4104, 1, standin::Failure::Raise);
        try {
            // If the raise does not come out of the factory, the block it returns is deleted here,
            // so the same balance is expected on both paths.
            OM_delete_object(PointVisualFactory::Create(m_operation, 4, 0, nullptr, "Select From Point", nullptr));
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 4104);
            ++raisedOut;
        }
        // Exactly one raise means that the armed call was reached and was not tried again while
        // cleaning up.
        EXPECT_EQ(standin::raised_count(call), 1) << "the call was made again";
        EXPECT_EQ(Velkor::OM::registry::live_objects(), objects);
        EXPECT_EQ(kernos::live_pools(), pools);
        EXPECT_EQ(kernos::live_allocations(), allocations);
        EXPECT_EQ(machina::live_tool_displays(), displays);
        EXPECT_EQ(machina::live_components(), 0u);
    }
    // Not each call has to pass its error on for the test to succeed, but at least one must, which
    // shows that the handler above was really entered.
    EXPECT_GT(raisedOut, 0);
}
