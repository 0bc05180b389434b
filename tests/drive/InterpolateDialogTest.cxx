// The interpolated tool-axis dialogs: which list and preview each drive
// method gets, the tool shown shifted along its axis, the temporary tools of
// the preview rail by rail and their colours, the cones of the advanced
// list, OK and Cancel with the builders' revert, and the on-screen box of
// the angle list.
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "InterpolateFixture.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_InterpolateAdvancedList.hxx"
#include "drive/CamUI_InterpolateVariableList.hxx"
#include "drive/CamUI_ToolAxisInterpolateDisplayFtor.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Widgets.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/MillToolDisplay.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

} // namespace

class InterpolateDialogTest : public InterpolateTest {
protected:
    void TearDown() override
    {
        // The session goes first, since its dialog may still display the tool, then the tool, and
        // the base fixture last. Tests that never call tool() leave the pointer null, hence the
        // check.
        m_session.reset();
        if (m_tool)
            OM_delete_object(m_tool);
        InterpolateTest::TearDown();
    }

    // The operation's tool: its type and real parameters 1000 (diameter), 1005 and 1004.
    void tool(int type, double diameter, double corner, double lower)
    {
        // Each call makes a new tool and overwrites m_tool, so a test that calls this twice must
        // drop the session and delete the old tool first. Call it before opening the dialog, as
        // the tests here do.
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_tool->SetType(type);
        PARAM_set_double(m_tool, 1000, diameter);
        PARAM_set_double(m_tool, 1005, corner);
        // Parameter 1004 is an array, so the value is passed by address with a count of 1, unlike
        // the two single values above.
        PARAM_set_doubles(m_tool, 1004, 1, &lower);
        machina::set_operation_tool(static_cast<Velkor::OPR*>(m_param), m_tool);
    }

    // The user switches the preview block's "Preview" on or off.
    void preview(bool on)
    {
        // The toggle is looked up by its label in the open dialog's tree, so a dialog must be
        // open. A failed ASSERT_NE leaves only this helper; the calling test runs on.
        auto* toggle = static_cast<Velkor::UICOMP_toggle*>(find_reachable(m_session->tree().tree(), "Preview"));
        ASSERT_NE(toggle, nullptr);
        toggle->set_value(on);
        m_session->deliver(toggle);
    }

    // The colour the preview gave tool `index` (-1: it shows none).
    static int toolColour(ToolAxisInterpolateVector* dialog, int index)
    {
        // Returning -1 for a missing tool keeps it apart from colour 0, which a displayed tool can
        // really have.
        MillToolDisplay* display = dialog->GetPreviewTool(index);
        if (!display)
            return -1;
        Velkor::OM::tag_t entity = 0;
        ES_cycle_entities_by_type(CUTTER_ask_display_body(display->tool()), 70, &entity);
        return navis::entity_colour(entity);
    }

    // Owned by the fixture: tool() creates it and TearDown deletes it after the session is gone.
    Velkor::CUTTER* m_tool = nullptr;
};

TEST_F(InterpolateDialogTest, TheMultiBladeDriveMethodsGetTheAdvancedListAndThePreview)
{
    struct Case {
        int drive;
        bool advanced;
    };
    for (const Case& c : {Case{130, true}, Case{170, true}, Case{20, false}, Case{30, false}}) {
        SCOPED_TRACE(c.drive);
        drive(c.drive);
        ToolAxisInterpolateVector* dialog = openVector();
        InterpolateVectorList* list = dialog->GetInterpolationList();
        // The two casts are checked with opposite expectations, so each drive method must give
        // exactly one of the two list types.
        EXPECT_EQ(dynamic_cast<InterpolateAdvancedList*>(list) != nullptr, c.advanced);
        EXPECT_EQ(dynamic_cast<InterpolateVariableList*>(list) != nullptr, !c.advanced);
        // Rail and U Parameter take columns 2 and 3 in the advanced list and push I, J and K from
        // 2 to 4 up to 4 to 6. Tests that read a column by number depend on which list is open.
        EXPECT_EQ(list->GetCamList()->column_titles(),
                  c.advanced ? (std::vector<std::string>{"No.", "Vector", "Rail", "U Parameter", "I", "J", "K"})
                             : (std::vector<std::string>{"No.", "Vector", "I", "J", "K"}));
        EXPECT_EQ(dialog->GetPreviewBlock()->is_visible(), c.advanced);
        EXPECT_EQ(dialog->IsRefreshRegistered(), c.advanced);
        EXPECT_EQ(list->GetTiltClearanceAngle()->is_visible(), c.advanced);
        EXPECT_EQ(list->GetInterpolationMethod()->is_visible(), !c.advanced);
        // Closing inside the loop lets each drive method begin with no refresh callback
        // registered, and proves that the dialog removes its own.
        m_session.reset();
        EXPECT_EQ(navis::refresh_callbacks(), 0) << "the dialog's refresh callback goes with it";
    }
}

TEST_F(InterpolateDialogTest, TheAdvancedListShowsEachDataPointsRailAndUParameter)
{
    drive(150);
    // The last three arguments of point are lead, tilt and rail, so the second point lies on rail
    // 1. Its x of 25 appears as a U parameter of 0.250000.
    hold(vectors(), {point(0, 0, true), point(25, 10, false, {0, 0, 1}, 0, 0, 1)});
    InterpolateVectorList* list = openVector()->GetInterpolationList();
    EXPECT_EQ(column(list->GetCamList(), 2), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(column(list->GetCamList(), 3), (std::vector<std::string>{"0.000000", "0.250000"}));
    EXPECT_EQ(list->GetCamList()->column_width(1), 40);
    EXPECT_EQ(list->GetCamList()->column_width(2), 40);
}

TEST_F(InterpolateDialogTest, SomeToolsAreShownShiftedAlongTheirAxisInTheAdvancedList)
{
    struct Case {
        int type;
        double diameter, corner, lower;
        double shift;
    };
    // The shift of 5 is half the diameter of 10. Type 1 gets it only when the corner equals that
    // half and the lower value is 0: a corner of 4 or a lower value of 1 gives none. Type 4 gets
    // it even with a corner of 0, and type 2 does not in spite of a corner of 5.
    const Case cases[] = {
        {1, 10, 5, 0, 5}, // a ball end mill
        {1, 10, 4, 0, 0}, {1, 10, 5, 1, 0}, {4, 10, 0, 2, 5}, {2, 10, 5, 0, 0},
    };
    drive(130);
    hold(vectors(), {point(0, 0, true)});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.corner) + " " + std::to_string(c.lower));
        // The dialog is closed before its tool is deleted, in the same order as in TearDown.
        m_session.reset();
        if (m_tool)
            OM_delete_object(m_tool);
        tool(c.type, c.diameter, c.corner, c.lower);
        ToolDisplayDynamic* display = openVector()->GetInterpolationList()->GetToolDisplay();
        ASSERT_TRUE(display && display->GetToolDisplay());
        // The data point's vector is along Z, so a shift along the axis appears in the third
        // component.
        EXPECT_DOUBLE_EQ(display->GetToolDisplay()->offset()[2], c.shift);
    }
}

TEST_F(InterpolateDialogTest, ThePreviewShowsATemporaryToolAtEachPositionOfTheSelectedRail)
{
    drive(130);
    tool(1, 10, 5, 0);
    navis::set_interpolation_colours(186, 36);
    // Rail 0: 0, 20 (3 positions); rail 1: 0, 50 (3 positions, from entry 3 on).
    hold(vectors(), {point(0, 0, true), point(20, 0, false), point(0, 10, true, {0, 0, 1}, 0, 0, 1),
                     point(50, 10, false, {0, 0, 1}, 0, 0, 1)});
    vectors()->SetRails(2);
    // One status for each of the six positions. On rail 1 they are 1, 7 and 2: status 1 takes the
    // first colour, 186, status 2 the second, 36, and status 7 repeats the 186 of the tool before
    // it.
    vectors()->SetAxisStatuses({2, 2, 2, 1, 7, 2});
    ToolAxisInterpolateVector* dialog = openVector();
    EXPECT_EQ(dialog->GetPreviewToolCount(), 0) << "the preview starts off";
    // Data point 3 is the one at (50, 10) on rail 1. It is selected before the preview goes on,
    // since the rail of the selected point decides which positions get a tool.
    vectors()->SetSelectedItem(3);
    preview(true);
    // The count covers all positions and not just the tools made: 0 to 2 are held as null entries,
    // so an index means the same position whatever rail is selected.
    ASSERT_EQ(dialog->GetPreviewToolCount(), 6);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(dialog->GetPreviewTool(index), nullptr) << "rail 0 is not the selected data point's";
    EXPECT_EQ(toolColour(dialog, 3), 186) << "gouging";
    EXPECT_EQ(toolColour(dialog, 4), 186) << "unclassified: the colour before it";
    EXPECT_EQ(toolColour(dialog, 5), 36) << "safe";
    EXPECT_TRUE(dialog->GetPreviewTool(5)->shown());
    EXPECT_STREQ(dialog->GetPreviewTool(3)->tool()->AskName(), "Temp Cutter 3");
    // Half the diameter of 10, as this tool meets the same condition as the ball end mill in the
    // shift test.
    EXPECT_DOUBLE_EQ(dialog->GetPreviewTool(3)->offset()[2], 5.0);

    navis::run_refresh_callbacks();
    EXPECT_TRUE(dialog->GetPreviewTool(5)->shown()) << "a refresh draws them again";
    // Switching off hides the tools and does not delete them, so a caller must ask shown() and not
    // judge by the count.
    preview(false);
    EXPECT_FALSE(dialog->GetPreviewTool(5)->shown());
    EXPECT_EQ(dialog->GetPreviewToolCount(), 6) << "kept for the next preview";
}

TEST_F(InterpolateDialogTest, WithNoDataPointSelectedOnlyRailMinusOneGetsTools)
{
    drive(130);
    tool(1, 10, 5, 0);
    hold(vectors(), {point(0, 0, true), point(20, 0, false)});
    vectors()->SetAxisStatuses({7, 7, 7});
    ToolAxisInterpolateVector* dialog = openVector();
    vectors()->SetSelectedItem(-1);
    // The functor is driven directly with positions built by hand, because no held data point here
    // lies on rail -1.
    ToolAxisInterpolateDisplayFtor functor(dialog, ToolAxisInterpolateDisplayFtor::DialogPreview);
    // Declared before the first entry, which points to it; both must outlive the DisplayCurveAxis
    // call. The entry holds point, axis, rail, status and next, so this one is on rail -1 with
    // status 7 and the other on rail 0 with status 2.
    const Velkor::Cam::CurveAxisEntry last{{5, 0, 0}, {0, 0, 1}, -1, 7, nullptr};
    const Velkor::Cam::CurveAxisEntry first{{0, 0, 0}, {0, 0, 1}, 0, 2, &last};
    const Velkor::Cam::CurveAxisData data{&first, 2};
    functor.DisplayCurveAxis(&data);
    EXPECT_EQ(dialog->GetPreviewTool(0), nullptr);
    EXPECT_EQ(toolColour(dialog, 1), 0) << "the first tool of no status takes colour 0";
}

TEST_F(InterpolateDialogTest, TheAdvancedListShowsEveryInterpolatedAxisAsACone)
{
    drive(160);
    navis::set_interpolation_colours(186, 36);
    hold(vectors(), {point(0, 0, true), point(20, 0, false), point(0, 10, true, {0, 0, 1}, 0, 0, 1)});
    vectors()->SetRails(2);
    vectors()->SetAxisStatuses({1, 2, 7, 2});
    InterpolateVectorList* list = openVector()->GetInterpolationList();
    // The log holds calls from the opening too, so the new cones are found from this index on.
    const std::size_t before = standin::count("DSS_TEMP_display_coneheads");
    m_session->deliver(list->GetDisplayButton());
    const std::vector<standin::LogEntry> cones = standin::calls("DSS_TEMP_display_coneheads");
    // Three data points but four statuses: a cone is drawn for each interpolated position, not for
    // each data point.
    ASSERT_EQ(cones.size() - before, 4u) << "whatever their rail";
    // A result of 0 from rfind with start 0 means that the text begins with this prefix, so later
    // arguments are left unchecked. Status 1 gives 186 here as in the preview, while the second
    // cone, of status 2, gets 0 and not 36.
    EXPECT_EQ(cones[before].args.rfind("-1, 186, 1, 0, 0.6, 1, 0.05, 3, 1,", 0), 0u);
    EXPECT_EQ(cones[before + 1].args.rfind("-1, 0,", 0), 0u);
    EXPECT_EQ(list->GetEventOfComponent(), 5);
}

TEST_F(InterpolateDialogTest, DisplayInterpolatedVectorsDrawsTheDriveWithTheRecordAndLetsItGo)
{
    hold(vectors(), {point(0, 0, true), point(20, 0, false, {1, 0, 0})});
    InterpolateVectorList* list = openVector()->GetInterpolationList();
    // This local hides the fixture's drive() helper for the rest of the test.
    Velkor::DPM* drive = SCOPR_ask_dpm(static_cast<Velkor::SCOPR*>(m_param));
    m_session->deliver(list->GetDisplayButton());
    const std::vector<standin::LogEntry> modes = standin::calls("DPMSA_set_drive_display");
    // Display is a pair of calls: mode 4 before the drawing and mode 0 after it. Without the
    // second the drive would stay in display mode.
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[0].args.find(", 4"), std::string::npos) << "with the tool axes";
    EXPECT_NE(modes[1].args.find(", 0"), std::string::npos) << "off again";
    EXPECT_EQ(standin::calls("DPM_display_tool_axes").back().result, "interpolated, value 60");
    EXPECT_EQ(pathcalc::tool_axis_display(drive)->interpolation, nullptr) << "the previous record is back";
    EXPECT_EQ(vectors()->released_records(), 1);
    EXPECT_EQ(vectors()->display_ends(), 1);

    // Now the drawing fails. The mode must still return to 0 and the record be released, which
    // takes the count from 1 to 2; a second release on the error path would make it 3.
    pathcalc::script_drive_display_error(1030);
    m_session->deliver(list->GetDisplayButton());
    EXPECT_TRUE(shown("mtErrorDialog", "\"Interpolation Failure\""));
    EXPECT_EQ(pathcalc::drive_display_mode(drive), 0);
    EXPECT_EQ(vectors()->released_records(), 2) << "released once";
}

TEST_F(InterpolateDialogTest, AdjacentVectorsMoreThan90DegreesApartAreWarnedOf)
{
    // The vectors are (0, 0, 1) by default and (0, 0, -1), thus 180 degrees apart and well over
    // the limit.
    hold(vectors(), {point(0, 0, true), point(20, 0, false, {0, 0, -1})});
    InterpolateVectorList* list = openVector()->GetInterpolationList();
    // The answer has to be scripted before the button is delivered, as the warning is put up and
    // answered during that call.
    standin::script_answer("modal", -3);
    m_session->deliver(list->GetDisplayButton());
    EXPECT_TRUE(shown("mtInformationDialog", "\"Interpolated Tool Axis\""));
    EXPECT_EQ(standin::count("DPMSA_set_drive_display"), 0u) << "Cancel stops";
    // The record is released although nothing was drawn, so leaving early must pass through the
    // same clean-up.
    EXPECT_EQ(vectors()->released_records(), 1);
}

TEST_F(InterpolateDialogTest, OtherDriveMethodsDisplayNoInterpolatedVectors)
{
    drive(100);
    hold(vectors(), {point(0, 0, true)});
    InterpolateVectorList* list = openVector()->GetInterpolationList();
    m_session->deliver(list->GetDisplayButton());
    // The two counts are added so that one check covers both drawing calls: the sum is 0 only if
    // neither was made.
    EXPECT_EQ(standin::count("DPMSA_set_drive_display") + standin::count("DPMCV_set_drive_display"), 0u);
    EXPECT_FALSE(list->GetGwif()->is_visible());
}

TEST_F(InterpolateDialogTest, OKCommitsTheVectorBuilderAndCancelRevertsItOnlyWhenChanged)
{
    hold(vectors(), {point(0, 0, true), point(40, 0, false)});
    openVector();
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(vectors()->commits(), 1);
    EXPECT_EQ(vectors()->reverts(), 0);

    openVector();
    m_session->cancel();
    // The count is still 0 after an opening without edits, so the dialog has to know whether
    // anything changed and not revert on each Cancel.
    EXPECT_EQ(vectors()->reverts(), 0) << "nothing to revert";
    EXPECT_EQ(standin::count("SCOPR_unload_Geometry_OnCancel"), 1u);

    ToolAxisInterpolateVector* dialog = openVector();
    Velkor::UICOMP_list* rows = dialog->GetInterpolationList()->GetCamList();
    ASSERT_TRUE(rows->user_delete(place(rows, 1)));
    // The deletion reaches the builder at once, before any OK. That is why Cancel has to call
    // revert to bring 40 back.
    EXPECT_EQ(xs(vectors()), (std::vector<double>{0}));
    m_session->cancel();
    EXPECT_EQ(vectors()->reverts(), 1);
    EXPECT_EQ(xs(vectors()), (std::vector<double>{0, 40}));
}

// OK on an invalid interpolation is refused before any commit: the user's
// edits stay in the builder and the rows, to be mended or cancelled.
TEST_F(InterpolateDialogTest, AnInvalidInterpolationIsRefusedWithTheEditsKeptAndTheUserTold)
{
    hold(vectors(), {point(0, 0, true), point(40, 0, false)});
    ToolAxisInterpolateVector* dialog = openVector();
    Velkor::UICOMP_list* rows = dialog->GetInterpolationList()->GetCamList();
    ASSERT_TRUE(rows->user_delete(place(rows, 1)));
    // Made invalid only after the edit, so the refusal meets a builder that already holds a
    // change.
    vectors()->SetValid(false);
    ASSERT_FALSE(m_session->ok()) << "the dialog stays open";
    EXPECT_TRUE(shown("mtErrorDialog", "The interpolated tool axis is not valid."));
    EXPECT_EQ(vectors()->commits(), 0);
    EXPECT_EQ(vectors()->reverts(), 0);
    EXPECT_EQ(xs(vectors()), (std::vector<double>{0}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"1"})) << "the rows keep the edit";

    vectors()->SetValid(true);
    // The second OK runs in the same session without reopening, and commits the one point left by
    // the deletion.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(vectors()->commits(), 1);
    EXPECT_EQ(xs(vectors()), (std::vector<double>{0}));
}

TEST_F(InterpolateDialogTest, ADragOfTheToolMovesOrTurnsTheSelectedDataPoint)
{
    tool(1, 10, 5, 0);
    hold(vectors(), {point(0, 0, true), point(40, 0, false)});
    InterpolateVectorList* list = openVector()->GetInterpolationList();
    Velkor::UICOMP_manip* manipulator = list->GetToolDisplay()->GetManipulator();
    ASSERT_NE(manipulator, nullptr);
    const double up[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // No row is selected first, yet the drag moves the second point, from 40 to 45. The z of 7 is
    // off the drive and comes back as 0.
    const double to[3] = {45, 3, 7};
    frameset::user_drags_manip(manipulator, to, up, true);
    EXPECT_EQ(xs(vectors()), (std::vector<double>{0, 45}));
    EXPECT_DOUBLE_EQ(vectors()->data_points()[1].point[2], 0.0) << "corrected onto the drive";
    // A drag leaves event code 4, while the display button leaves 5 in the cone test.
    EXPECT_EQ(list->GetEventOfComponent(), 4);

    // Turned in place, and refused: the row and the tool show what the builder kept.
    vectors()->RefuseOperation(CB::InterpolateEdit, 1023);
    // A quarter turn about X. The position below is the one kept from the first drag, so this drag
    // changes only the orientation.
    const double tilted[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};
    const double at[3] = {45, 3, 0};
    frameset::user_drags_manip(manipulator, at, tilted, true);
    EXPECT_EQ(reported(1023), 1u);
    double direction[3];
    static_cast<InterpolateVector*>(list->DataPointRow(1))->GetVectorBlock()->ask_direction(direction);
    EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 0, 1}));
    double axis[3];
    // The row and the displayed tool are read separately, because both must be set back to (0, 0,
    // 1) after the refusal; otherwise one would show a direction the builder does not hold.
    list->GetToolDisplay()->GetToolAxis(axis);
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
}

TEST_F(InterpolateDialogTest, ThePopUpSetsTheSelectedDataPointsVectorToItsDefault)
{
    const double tilted[3] = {0, 1, 0};
    // The default differs from both points' vectors, so a reset that did nothing would be noticed.
    vectors()->SetDefaultVector(tilted);
    hold(vectors(), {point(0, 0, true), point(40, 0, false, {1, 0, 0})});
    InterpolateVectorList* list = openVector()->GetInterpolationList();
    ASSERT_TRUE(frameset::user_chooses_popup_entry(list, "Reset to Default"));
    EXPECT_EQ(std::vector<double>(vectors()->data_points()[1].vector, vectors()->data_points()[1].vector + 3),
              (std::vector<double>{0, 1, 0}));
    // This is the plain list, where column 3 is J, so (0, 1, 0) reads 1.000000 there.
    EXPECT_EQ(column(list->GetCamList(), 3).back(), "1.000000");

    auto* row = static_cast<InterpolateVector*>(list->DataPointRow(1));
    const double along[3] = {1, 0, 0};
    row->GetVectorBlock()->user_set_direction(along, DIRECTION_create(along, along));
    // Chosen from the row's own menu and not the list's: it takes the direction just set in the
    // row's vector block into the data point.
    ASSERT_TRUE(frameset::user_chooses_popup_entry(row, "Use This Orientation"));
    EXPECT_EQ(std::vector<double>(vectors()->data_points()[1].vector, vectors()->data_points()[1].vector + 3),
              (std::vector<double>{1, 0, 0}));
}

// ---- the angle dialog --------------------------------------------------------------------

TEST_F(InterpolateDialogTest, TheAngleDialogEditsTheBuilderOfItsAxisCode)
{
    hold(m_axis->GetInterpolateAnglePartBuilder(), {point(0, 0, true)});
    hold(m_axis->GetInterpolateAngleDriveBuilder(), {point(0, 0, true), point(50, 0, false)});
    // Code 12 selects the drive builder, so only the drive list exists; code 5 selects neither,
    // and both lists are null. Callers must check the list they ask for.
    ToolAxisInterpolateAngle* dialog = openAngle(12);
    EXPECT_EQ(dialog->GetPartList(), nullptr);
    ASSERT_NE(dialog->GetDriveList(), nullptr);
    EXPECT_EQ(dialog->GetDriveList()->GetInterpolateBuilder(), m_axis->GetInterpolateAngleDriveBuilder());
    EXPECT_STREQ(dialog->ask_title(), "Interpolate Angle to Drive");
    EXPECT_FALSE(dialog->GetDriveList()->GetDisplayButton()->is_visible());

    m_session.reset();
    dialog = openAngle(5);
    EXPECT_EQ(dialog->GetPartList(), nullptr);
    EXPECT_EQ(dialog->GetDriveList(), nullptr);
}

TEST_F(InterpolateDialogTest, ALeadAngleTypedOnScreenIsJournalledAsAnEditOfTheSelectedRow)
{
    // The second point has lead 1 and tilt 2, two different values, so a mix-up of the angles
    // would show.
    hold(angles(), {point(0, 0, true), point(50, 0, false, {0, 0, 1}, 1, 2)});
    InterpolateAngleList* list = openAngle()->GetPartList();
    Velkor::UICOMP_list* rows = list->GetCamList();
    ASSERT_TRUE(rows->user_select(place(rows, 1)));
    EXPECT_EQ(list->GetGwif()->position().x, 50.0) << "the box stands beside the selected data point";
    // Item 0 of the on-screen box is the lead angle. The edit must keep the tilt at 2.0 and be
    // journalled once.
    ASSERT_TRUE(frameset::user_enters_floating_item(list->GetGwif(), 0, 12.5));
    EXPECT_DOUBLE_EQ(angles()->GetLeadAngle(1), 12.5);
    EXPECT_DOUBLE_EQ(angles()->GetTiltAngle(1), 2.0);
    EXPECT_EQ(column(rows, 2), (std::vector<std::string>{"0.000000", "12.500000"}));
    EXPECT_EQ(standin::calls("JAM:CAM.InterpolateAngle 2").size(), 1u);

    // In the angle dialog the reset sets both lead and tilt to 0 but leaves the point's position
    // alone.
    ASSERT_TRUE(frameset::user_chooses_popup_entry(list, "Reset to Default"));
    EXPECT_DOUBLE_EQ(angles()->GetLeadAngle(1), 0.0);
    EXPECT_DOUBLE_EQ(angles()->GetTiltAngle(1), 0.0);
    EXPECT_EQ(xs(angles()), (std::vector<double>{0, 50})) << "the point stays";
}

TEST_F(InterpolateDialogTest, OKInTheAngleDialogKeepsTheEditsUnlessTheCommitFails)
{
    hold(angles(), {point(0, 0, true), point(50, 0, false)});
    InterpolateAngleList* list = openAngle()->GetPartList();
    ASSERT_TRUE(edit(list->GetCamList(), 1, "Lead Angle", "8"));
    EXPECT_TRUE(m_session->ok());
    // The commit is counted on the tool axis builder, not on the angle builder that holds the
    // edited values.
    EXPECT_EQ(m_axis->commits(), 1);
    EXPECT_DOUBLE_EQ(angles()->GetLeadAngle(1), 8.0) << "OK keeps what the user did";
    EXPECT_EQ(angles()->reverts(), 0);

    // The lead of 8 from the first OK is the state the failed commit below goes back to.
    angles()->PrepareForEdit();
    list = openAngle()->GetPartList();
    ASSERT_TRUE(edit(list->GetCamList(), 1, "Lead Angle", "9"));
    m_axis->ScriptValidationError(1990002, "Not valid.");
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(shown("mtErrorDialog", "\"Input Validation\""));
    // Unlike the vector dialog, which refuses an invalid interpolation and keeps the edits, a
    // failed commit here reverts the builder: the lead returns from 9 to 8, and the row has to
    // follow it.
    EXPECT_EQ(angles()->reverts(), 1);
    EXPECT_DOUBLE_EQ(angles()->GetLeadAngle(1), 8.0);
    EXPECT_EQ(column(list->GetCamList(), 2).back(), "8.000000");
    // Clears the scripted error before the fixture is torn down.
    m_axis->ScriptValidationError(0, "");
}

} // namespace Velkor::CamUI
