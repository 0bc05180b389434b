/*
 * Plays user edits against the surface-contour dialog and checks what they leave in the builders
 * and what they make the host record. A test first sets the drive method, and where needed the
 * tool and bodies, then opens dialog items by number or builds a session straight on the axis
 * builder. Answers for modal boxes are queued before the edit or click that raises them, since
 * that call runs through to the end of the box. Results are read back from the builder, from the
 * component on screen and from the recorded host calls. Those recordings pile up within a test, so
 * loops that compare whole lists or counts start with a reset.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/BladeBuilders.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "drive/CamUI_CutBand.hxx"
#include "drive/CamUI_DriveMode.hxx"
#include "drive/CamUI_Sequence.hxx"
#include "drive/CamUI_ToolAxisAdvanced.hxx"
#include "drive/CamUI_ToolAxisAdvancedCi.hxx"
#include "drive/CamUI_ToolAxisSwarfBlade.hxx"
#include "drive/CamUI_ToolAxisVariable.hxx"
#include "frameset/Session.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"

namespace Velkor::CamUI {

namespace BTT = Velkor::CamBuilder;

// The blade tool axis, drive mode and sequencing of the multi-blade drive
// methods in the surface-contour dialog.
class BladeToolAxisTest : public SurfaceContourTest {
protected:
    // The session goes first because it was built on a builder reached through the base fixture's
    // contour, and the base teardown goes last for the same reason.
    void TearDown() override
    {
        m_session.reset();
        // Both objects are made on first use, so they are still null in tests that never asked for
        // a tool or for bodies.
        if (m_tool)
            OM_delete_object(m_tool);
        if (m_geometry)
            OM_delete_object(m_geometry);
        SurfaceContourTest::TearDown();
    }

    // Writes the code to the contour builder and to the parameter object so that the two agree,
    // then hands the object to the cut parameters again. Tests call it before they open a dialog,
    // because the drive method decides which controls get built.
    void driveBlades(int code)
    {
        m_contour->SetDriveMethodType(code);
        contora::set_drive_method(m_param, code, true);
        m_cut->SetParamObject(m_param);
    }

    // The operation has a tool (`has`) or none.
    void giveTool(bool has = true)
    {
        // One tool serves the whole test. Even a call with false creates it; the operation is then
        // given null while the fixture keeps the object for TearDown to delete.
        if (!m_tool) {
            m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
            PARAM_set_double(m_tool, 1000, 10.0);
        }
        machina::set_operation_tool(static_cast<Velkor::OPR*>(m_param), has ? m_tool : nullptr);
    }

    // The selected hub, blade and shroud bodies of the operation's geometry.
    void selectBodies(int hubs, int blades, int shrouds)
    {
        // The geometry builder is attached to the contour once; later calls replace the three body
        // lists in place, so a case can go from one body to none.
        if (!m_geometry) {
            m_geometry = host_create<BTT::GeometryCiBuilder>("Velkor::CamBuilder::GeometryCiBuilder");
            m_contour->SetGeometryCiBuilder(m_geometry);
        }
        const int counts[] = {hubs, blades, shrouds};
        // The tag of the parameter object stands for each body, so lists differ in length but not
        // in content. Counts 1, 0, 1 give a hub list of one tag, an empty blade list and a shroud
        // list of one tag. A count must not be negative, as it is cast to an unsigned size.
        for (int which = 0; which < 3; ++which)
            m_geometry->SetBladeBodies(which, std::vector<Velkor::OM::tag_t>(static_cast<std::size_t>(counts[which]),
                                                                             OM_ask_object_tag(m_param)));
    }

    // Null when the drive method is not a multi-blade one, so a test has to know which method it
    // set before it dereferences this.
    ToolAxisAdvancedCi* chooser() const { return dialog()->GetToolAxisAdvanced(); }
    BTT::ToolAxisAdvanced* axis() const { return m_contour->GetToolAxisAdvanced(); }
    BTT::InterpolateVector* vectors() const { return axis()->GetInterpolateVectorBuilder(); }

    // Goes through the component as a user edit, so the dialog's checks and journalling run.
    // Calling SetAxisType on the builder is the way to set a starting state without them.
    void chooseAxis(int code) { user_sets(chooser()->GetAxisComp(), std::to_string(code)); }

    // Lists the journalled axis type writes as value and result. The object before the first comma
    // is cut off, so a write of 1 that returned 0 reads "1 -> 0". Types set directly on the
    // builder do not appear here.
    std::vector<std::string> axisWrites() const
    {
        std::vector<std::string> writes;
        for (const auto& call : standin::calls("JAM:CAM.ToolAxisAdvanced 1"))
            writes.push_back(call.args.substr(call.args.find(", ") + 2) + " -> " + call.result);
        return writes;
    }

    // Keeps the first argument of the call with its quotation marks, which is why the expected
    // class names carry escaped quotes.
    std::vector<std::string> opened() const
    {
        std::vector<std::string> classes;
        for (const auto& call : standin::calls("UIFW_create_command"))
            classes.push_back(call.args.substr(0, call.args.find(',')));
        return classes;
    }

    // Returns the whole argument text of the named message box, title first, in the order the
    // boxes were raised. An empty list means that no such box appeared.
    std::vector<std::string> messages(const char* box) const
    {
        std::vector<std::string> texts;
        for (const auto& call : standin::calls(box))
            texts.push_back(call.args);
        return texts;
    }

    Velkor::CUTTER* m_tool = nullptr;
    BTT::GeometryCiBuilder* m_geometry = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// Methods 130 to 160 offer types 0 and 1, 170 is a blade method with type 0 alone, and 100 gets
// the variable tool axis control instead of the chooser.
TEST_F(BladeToolAxisTest, ItemFiftyNineIsTheBladeToolAxisOfTheMultiBladeDriveMethodsAndOffersInterpolationThere)
{
    const struct {
        int driveMethod;
        bool blade;
        bool interpolates;
    } cases[] = {{130, true, true}, {140, true, true},  {150, true, true},
                 {160, true, true}, {170, true, false}, {100, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driveMethod);
        driveBlades(c.driveMethod);
        axis()->SetAxisType(0);
        open({59});
        ASSERT_EQ(chooser() != nullptr, c.blade);
        EXPECT_EQ(dialog()->GetToolAxisVariable() != nullptr, !c.blade);
        // The chooser is null for the non-blade method, so the checks below would dereference
        // nothing.
        if (!c.blade)
            continue;
        Velkor::UICOMP_enum* choices = chooser()->GetAxisComp();
        EXPECT_TRUE(choices->offers(0));
        EXPECT_EQ(choices->offers(1), c.interpolates);
        // Types 2 and 3 cannot be picked from the list, yet a builder may hold them; the Edit test
        // further down stores them directly.
        EXPECT_FALSE(choices->offers(2));
        EXPECT_FALSE(choices->offers(3));
        EXPECT_EQ(chooser()->GetCompBuilder(), axis());
        EXPECT_EQ(chooser()->ask_label(), std::string("Tool Axis"));
    }
}

// Methods 150 and 130 require hub, blade and shroud, 140 requires hub and blade, and 160 passes
// with no bodies at all as long as there is a tool. The checks do not stop at the first failure:
// 140 without tool or hub gives two messages, the tool's first.
TEST_F(BladeToolAxisTest, InterpolateVectorNeedsTheToolAndTheGeometryTheDriveMethodCuts)
{
    const char* noTool = "The tool must be specified before using Interpolate Vector.";
    const char* hubBladeShroud =
        "Hub, blade, and shroud geometry must be \n specified before using Interpolate Vector.";
    const char* hubBlade = "Hub and blade geometry must be specified \n before using Interpolate Vector.";
    const struct {
        int driveMethod;
        bool tool;
        int hubs, blades, shrouds;
        std::vector<const char*> refusals;
    } cases[] = {
        {150, true, 1, 1, 0, {hubBladeShroud}},
        {130, true, 1, 0, 1, {hubBladeShroud}},
        {150, true, 1, 1, 1, {}},
        {140, true, 1, 1, 0, {}},
        {140, true, 0, 1, 0, {hubBlade}},
        {160, true, 0, 0, 0, {}},
        {150, false, 1, 1, 1, {noTool}},
        {140, false, 0, 1, 0, {noTool, hubBlade}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.driveMethod) + (c.tool ? " with a tool" : " without a tool"));
        // Without this, messages and writes from earlier cases would be counted in the exact lists
        // compared below.
        standin::reset();
        driveBlades(c.driveMethod);
        giveTool(c.tool);
        selectBodies(c.hubs, c.blades, c.shrouds);
        axis()->SetAxisType(0);
        open({59});
        // Closes the interpolation dialog that opens when the choice is accepted. It has to be
        // queued first, because chooseAxis does not return until that dialog is done.
        standin::script_answer("modal", -3);
        chooseAxis(1);
        std::vector<std::string> expected;
        for (const char* line : c.refusals)
            expected.push_back("\"Input Validation\", \"" + std::string(line) + "\", 1, 0");
        EXPECT_EQ(messages("mtErrorDialog"), expected);
        const bool kept = c.refusals.empty();
        EXPECT_EQ(axis()->GetAxisType(), kept ? 1 : 0);
        EXPECT_EQ(chooser()->GetAxisComp()->ask_value(), kept ? 1 : 0);
        // A refused choice is turned back before anything is journalled, so the list is empty
        // rather than holding a write and its undoing.
        EXPECT_EQ(axisWrites(), kept ? std::vector<std::string>{"1 -> 0"} : std::vector<std::string>{});
        EXPECT_EQ(opened(), kept ? std::vector<std::string>{"\"Velkor::CamUI::ToolAxisInterpolateVector\""}
                                 : std::vector<std::string>{});
    }
}

// Starts from type 1 so that choosing 0 is a real change, and leaves out tool and bodies on
// purpose.
TEST_F(BladeToolAxisTest, AutomaticAsksForNoToolAndNoGeometry)
{
    driveBlades(150);
    axis()->SetAxisType(1);
    open({59});
    standin::script_answer("modal", -3);
    chooseAxis(0);
    EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
    EXPECT_EQ(axis()->GetAxisType(), 0);
    EXPECT_EQ(opened(), std::vector<std::string>{"\"Velkor::CamUI::ToolAxisAdvanced\""});
    EXPECT_EQ(m_contour->commits(), 1);
    EXPECT_EQ(m_contour->validations(), 0) << "the operation commits without validation";
    // Validation is skipped for this one commit; the flag has to be down again afterwards or later
    // commits would go unvalidated too.
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
}

// The reachability warning answered with its other button keeps the axis
// as journalled: only the interpolation goes back, and nothing opens.
TEST_F(BladeToolAxisTest, ADeclinedReachabilityWarningRevertsOnlyTheInterpolation)
{
    // Here -3 declines the warning and -2 goes on to the interpolation dialog.
    for (const int answer : {-3, -2}) {
        SCOPED_TRACE(answer);
        standin::reset();
        driveBlades(130);
        giveTool();
        selectBodies(1, 1, 1);
        axis()->SetAxisType(0);
        vectors()->SetUnreachableCutArea(true);
        // The revert counter lives on the builder and keeps its value over both passes, so the
        // test compares with a starting count and not with a fixed number.
        const int revertsBefore = vectors()->reverts();
        open({59});
        standin::script_answer("modal", answer);
        // Meant for the interpolation dialog. It is used when the warning was answered with -2;
        // after -3 nothing opens to take it.
        standin::script_answer("modal", -3);
        chooseAxis(1);
        const auto warnings = messages("mtWarningDialog");
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].substr(0, 22), "\"Interpolate Vector\", ");
        EXPECT_EQ(axis()->GetAxisType(), 1);
        EXPECT_EQ(chooser()->GetAxisComp()->ask_value(), 1);
        EXPECT_EQ(axisWrites(), std::vector<std::string>{"1 -> 0"});
        if (answer == -3) {
            EXPECT_EQ(opened(), std::vector<std::string>{});
            // Both passes end with one more revert, but by different routes: here the declined
            // warning causes it, in the other branch the cancelled dialog.
            EXPECT_EQ(vectors()->reverts(), revertsBefore + 1);
        } else {
            EXPECT_EQ(opened(), std::vector<std::string>{"\"Velkor::CamUI::ToolAxisInterpolateVector\""});
            EXPECT_EQ(vectors()->reverts(), revertsBefore + 1) << "the dialog's Cancel reverts it";
        }
        EXPECT_FALSE(vectors()->interpolation_active()) << "the activity ends with the change";
    }
}

// The refusal stays in force, so the write of 1 and the write back of 0 both return 950001. The
// builder took neither and still holds 0, and the user sees one error box, not two.
TEST_F(BladeToolAxisTest, ARefusedAxisTypeIsShownAndTheStoredTypeComesBack)
{
    driveBlades(140);
    giveTool();
    selectBodies(1, 1, 0);
    axis()->SetAxisType(0);
    axis()->RefuseAxisType(950001);
    open({59});
    chooseAxis(1);
    const auto errors = messages("mtErrorDialog");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].substr(0, 13), "\"User Abort\",");
    EXPECT_EQ(axis()->GetAxisType(), 0);
    EXPECT_EQ(chooser()->GetAxisComp()->ask_value(), 0);
    EXPECT_EQ(axisWrites(), (std::vector<std::string>{"1 -> 950001", "0 -> 950001"}));
    EXPECT_EQ(opened(), std::vector<std::string>{});
}

// The switch raises after the builder took the new type, and the builder
// refuses the type written back: "Axis" shows the type the builder kept.
TEST_F(BladeToolAxisTest, ARefusedRestoreIsReportedAndAxisShowsWhatTheBuilderKept)
{
    driveBlades(140);
    giveTool();
    selectBodies(1, 1, 0);
    axis()->SetAxisType(0);
    int writes = 0;
    // The handler holds a reference to the local counter, so it must not be called after this test
    // has returned.
    scribe::set_handler(BTT::ToolAxisAdvanced::Interface, BTT::ToolAxisAdvanced::SetAxisTypeOperation,
                        [this, &writes](std::vector<Velkor::JAM::Argument>& arguments) {
                            // The first call stores type 1 and then raises; the second, which
                            // tries to restore 0, returns 7 and stores nothing. The builder
                            // therefore ends with 1, and the component must follow it rather than
                            // the value the dialog tried to restore.
                            if (++writes > 1)
                                return 7;
                            static_cast<void>(axis()->JournalSetAxisType(*scribe::argument<int>(arguments, 1)));
                            ERROR_raise(__FILE__, __LINE__, 1990054, "the switch fails after the write");
                        });
    open({59});
    chooseAxis(1);
    const auto errors = messages("mtErrorDialog");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].substr(0, 13), "\"Load Error\",");
    // The two failures are told apart by where they land: the raised one in an error box, the
    // returned 7 in the reported errors.
    EXPECT_EQ(reported_errors(), std::vector<std::string>{"7, \"\", 0"});
    EXPECT_EQ(axis()->GetAxisType(), 1);
    EXPECT_EQ(chooser()->GetAxisComp()->ask_value(), 1);
}

// The host raises on the type and on the type written back: "Axis" shows the
// type the builder kept and the error goes on to the host.
TEST_F(BladeToolAxisTest, ARaisedRestoreShowsWhatTheBuilderKept)
{
    driveBlades(140);
    giveTool();
    selectBodies(1, 1, 0);
    axis()->SetAxisType(0);
    open({59});
    // The count of 2 covers both the new type and the attempt to write the old one back.
    scribe::refuse(BTT::ToolAxisAdvanced::Interface, BTT::ToolAxisAdvanced::SetAxisTypeOperation, 77, 2,
                   scribe::Refusal::Raise);
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(chooser()->GetAxisComp(), "1", problem)) << problem;
    // The edit and its delivery are split so that the exception is expected from the delivery
    // alone. The base class name is needed because this fixture's own m_session hides the
    // inherited one and is null here.
    EXPECT_THROW(DialogTest::m_session->deliver(chooser()->GetAxisComp()), Velkor::Error::Exception);
    EXPECT_EQ(axis()->GetAxisType(), 0);
    EXPECT_EQ(chooser()->GetAxisComp()->ask_value(), 0);
}

// Type 1 is edited on the interpolation builder and the others on the axis builder itself. Type 3
// shares the dialog of type 0.
TEST_F(BladeToolAxisTest, EditOpensTheDialogOfTheStoredAxisOnTheBuilderItEdits)
{
    driveBlades(150);
    open({59});
    const struct {
        int type;
        std::string dialog;
        std::string data;
    } cases[] = {
        {0, "Velkor::CamUI::ToolAxisAdvanced", standin::describe(axis())},
        {1, "Velkor::CamUI::ToolAxisInterpolateVector", standin::describe(vectors())},
        {2, "Velkor::CamUI::ToolAxisSwarfBlade", standin::describe(axis())},
        {3, "Velkor::CamUI::ToolAxisAdvanced", standin::describe(axis())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        axis()->SetAxisType(c.type);
        standin::script_answer("modal", -3);
        click(chooser()->GetEditButton());
        // Calls are not reset between the cases, so the latest one is the one this click made.
        EXPECT_EQ(standin::calls("UIFW_create_command").back().args, "\"" + c.dialog + "\", " + c.data);
    }
    EXPECT_EQ(axisWrites(), std::vector<std::string>{}) << "Edit writes no axis type";
}

// Builds the axis dialog without the contour dialog around it. The initial group shows for 130 and
// is hidden for 150.
TEST_F(BladeToolAxisTest, TheBladeAxisDialogShowsRotateAboutForRoughingAndPreviewsTheAxes)
{
    for (const int driveMethod : {130, 150}) {
        SCOPED_TRACE(driveMethod);
        standin::reset();
        driveBlades(driveMethod);
        axis()->SetAxisType(0);
        axis()->SetProperty("tilt_angle", 4.0);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::ToolAxisAdvanced", axis());
        auto* blade = static_cast<ToolAxisAdvanced*>(m_session->dialog());
        EXPECT_EQ(blade->ask_title(), std::string("Automatic"));
        EXPECT_EQ(blade->GetInitialGroup()->ask_visibility(), driveMethod == 130);
        EXPECT_FALSE(blade->GetSplitterAngle()->ask_visibility());
        EXPECT_TRUE(blade->GetTiltAngle()->ask_visibility());
        EXPECT_DOUBLE_EQ(blade->GetTiltAngle()->ask_value(), 4.0);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(blade->GetLeadingAngle(), "7.5", problem)) << problem;
        // Setting the component changes what is on screen; the delivery is what carries 7.5 into
        // the builder.
        m_session->deliver(blade->GetLeadingAngle());
        EXPECT_DOUBLE_EQ(axis()->GetLeadingAngle(), 7.5);
        blade->StaticPreview();
        EXPECT_EQ(standin::count("SCOPR__displayToolAxis"), 1u);
        EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
        // Closes the session before the next pass changes the drive method. Assigning a new one
        // would build it while the old one was still open.
        m_session.reset();
    }
}

// The scripted failure comes while the display is being prepared, so the axes are never drawn, and
// the skip flag must be down again on this path as well.
TEST_F(BladeToolAxisTest, APreviewErrorIsShownAndTheDialogStays)
{
    driveBlades(130);
    artisan::script_prepare_display(1, 950001);
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::ToolAxisAdvanced", axis());
    static_cast<ToolAxisAdvanced*>(m_session->dialog())->StaticPreview();
    const auto errors = messages("mtErrorDialog");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].substr(0, 13), "\"User Abort\",");
    EXPECT_EQ(standin::count("SCOPR__displayToolAxis"), 0u);
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
}

TEST_F(BladeToolAxisTest, TheSwarfBladeDialogEditsTheTiltClearanceAndCancelUnloadsTheGeometry)
{
    driveBlades(150);
    // The list does not offer this type, so it is stored directly.
    axis()->SetAxisType(2);
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::ToolAxisSwarfBlade", axis());
    auto* swarf = static_cast<ToolAxisSwarfBlade*>(m_session->dialog());
    EXPECT_EQ(swarf->ask_title(), std::string("Swarf Blade"));
    ASSERT_NE(swarf->GetTiltAngle(), nullptr);
    EXPECT_EQ(swarf->GetTiltAngle()->ask_label(), std::string("Tilt Clearance Angle"));
    EXPECT_EQ(swarf->GetGroup()->ask_members(), std::vector<Velkor::UICOMP*>{swarf->GetTiltAngle()});
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(swarf->GetTiltAngle(), "3", problem)) << problem;
    m_session->deliver(swarf->GetTiltAngle());
    EXPECT_DOUBLE_EQ(axis()->GetTiltAngle(), 3.0);
    // The tilt of 3 has already reached the builder by now; what is checked here is that
    // cancelling unloads the geometry exactly once.
    swarf->on_cancel();
    EXPECT_EQ(standin::count("SCOPR__unload_Geometry_OnCancel"), 1u);
}

TEST_F(BladeToolAxisTest, TheDriveModeShowsTheReferenceToolOnlyForIt)
{
    driveBlades(160);
    // The cut band is opened along with the drive mode because changing the mode also shows or
    // hides the band's distances.
    open({192, 193});
    DriveMode* mode = dialog()->GetBlendFinishDriveMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->GetDriveModeComp()->ask_visibility());
    EXPECT_FALSE(mode->GetReferenceToolDiameter()->ask_visibility());
    EXPECT_FALSE(mode->GetFloorOverlap()->ask_visibility());
    EXPECT_FALSE(mode->GetWallOverlap()->ask_visibility());
    user_sets(mode->GetDriveModeComp(), "1");
    EXPECT_EQ(m_contour->GetBlendFinish()->GetDriveMode()->GetDriveMode(), 1);
    EXPECT_TRUE(mode->GetReferenceToolDiameter()->ask_visibility());
    EXPECT_TRUE(mode->GetFloorOverlap()->ask_visibility());
    EXPECT_TRUE(mode->GetWallOverlap()->ask_visibility());
    EXPECT_FALSE(dialog()->GetBlendFinishCutBand()->GetBottomDistance()->ask_visibility());
    user_sets(mode->GetReferenceToolDiameter(), "12");
    EXPECT_DOUBLE_EQ(m_contour->GetBlendFinish()->GetDriveMode()->GetReferenceToolDiameter(), 12.0);
    user_sets(mode->GetDriveModeComp(), "0");
    EXPECT_FALSE(mode->GetReferenceToolDiameter()->ask_visibility());
    EXPECT_TRUE(dialog()->GetBlendFinishCutBand()->GetBottomDistance()->ask_visibility())
        << "the band's distances come back with the lower blend edge";
}

// Opening the dialog is enough to move the cut pattern from 3 to 10; no edit comes in between.
// Choosing drive mode 1 then brings the sequencing into view.
TEST_F(BladeToolAxisTest, TheBlendSequencingGoesWithStepoverBandsOfTheLowerBlendEdge)
{
    driveBlades(160);
    m_contour->GetBlendFinish()->GetCutBand()->SetProperty("type", 1);
    m_contour->GetBlendFinish()->GetCutPatternBuilder()->SetCutPattern(3);
    open({192, 193, 194, 195});
    Sequence* sequence = dialog()->GetBlendFinishSequence();
    ASSERT_NE(sequence, nullptr);
    EXPECT_FALSE(sequence->ask_visibility());
    EXPECT_EQ(m_contour->GetBlendFinish()->GetCutPatternBuilder()->GetCutPattern(), 10);
    user_sets(dialog()->GetBlendFinishDriveMode()->GetDriveModeComp(), "1");
    EXPECT_TRUE(sequence->ask_visibility());
}

// The opened dialog works on the cut levels builder, not on the operation, and the operation is
// committed once on the way.
TEST_F(BladeToolAxisTest, CutLevelsCommitsWithoutValidationAndOpensTheBladeCutLevels)
{
    driveBlades(130);
    open({167});
    Velkor::UICOMP_button* levels = dialog()->GetBladeCutLevelsButton();
    ASSERT_NE(levels, nullptr);
    standin::script_answer("modal", -3);
    click(levels);
    EXPECT_EQ(m_contour->commits(), 1);
    EXPECT_EQ(m_contour->validations(), 0);
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::calls("UIFW_create_command").back().args,
              "\"Velkor::CamUI::BladeCutLevels\", " + standin::describe(m_contour->GetCutLevels()));
}

} // namespace Velkor::CamUI
