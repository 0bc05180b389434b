// The variable tool axis inside the surface-contour dialog (item 59): which
// ways each drive method offers, what the block shows, what Edit opens, the
// fallback to an offered way and the journal, the smoothing warning, and the
// operation builder's validation around the commits.
#include "drive/SurfaceContourFixture.hxx"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "contora/StreamlineDrive.hxx"
#include "drive/CamUI_ToolAxisFixed.hxx"
#include "drive/CamUI_ToolAxisVariable.hxx"
#include "forma/Commands.hxx"
#include "frameset/Uifw.hxx"
#include "machina/Operation.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int ToolAxisItem = 59;
// A type for which the block restricts nothing: all 25 codes are offered, so no fallback takes
// place.
constexpr int OtherOperationType = 220;

// Both ends are included and the extra codes are merged in, so (0, 9, {20}) gives 0 to 9 and 20.
std::set<int> CodesFromTo(int first, int last, std::set<int> more = {})
{
    for (int code = first; code <= last; ++code)
        more.insert(code);
    return more;
}

// What the block shows for a code: the point, the relative-to-drive
// values, the swarf values, and whether Edit can be pressed.
struct Shown {
    bool point;
    bool relativeToDrive;
    bool swarf;
    bool edit;
    // Compares all four flags, so a widget that is wrongly visible fails as surely as one that is
    // missing.
    bool operator==(const Shown&) const = default;
};

Shown ShownFor(int code)
{
    // Has to name the same codes as the non-null entries of EditClasses. The tests build a string
    // from the entry whenever this set says that Edit works, and a null entry there would be
    // undefined behaviour.
    static const std::set<int> withDialog = CodesFromTo(6, 13, {2, 3, 4, 17, 18, 19});
    return Shown{code == 0 || code == 1, code == 16, code == 15, withDialog.count(code) != 0};
}

// The class Edit opens for each code with a sub-dialog.
const char* const EditClasses[25] = {
    nullptr,
    nullptr,
    "Velkor::CamUI::ToolAxisLine",
    "Velkor::CamUI::ToolAxisLine",
    "Velkor::CamUI::RelativeToVector",
    nullptr,
    "Velkor::CamUI::RelativeToPart",
    "Velkor::CamUI::ToolAxis4AxisNormal",
    "Velkor::CamUI::ToolAxis4AxisRelative",
    "Velkor::CamUI::ToolAxisDual4Axis",
    "Velkor::CamUI::ToolAxisInterpolateVector",
    "Velkor::CamUI::ToolAxisInterpolateAngle",
    "Velkor::CamUI::ToolAxisInterpolateAngle",
    "Velkor::CamUI::OptimizedToDrive",
    nullptr,
    nullptr,
    nullptr,
    "Velkor::CamUI::ToolAxis4AxisNormal",
    "Velkor::CamUI::ToolAxis4AxisRelative",
    "Velkor::CamUI::ToolAxisDual4Axis",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

// Runs the variable tool-axis block inside the whole surface-contour dialog. The builder is
// reachable at any time, while the block and what is read from it need an open dialog.
class ToolAxisVariableTest : public SurfaceContourTest {
protected:
    // A variable-axis operation of `type` whose drive method is `drive` and
    // whose builder holds `code`; the dialog shows item 59.
    ToolAxisVariable* openWith(int type, int drive, int code)
    {
        machina::set_operation_type(m_param, type);
        m_contour->SetDriveMethodType(drive);
        // The drive method is held by the builder and by the operation. Both are set before the
        // dialog opens, so that they agree when the block decides which codes to offer.
        contora::set_drive_method(m_param, drive, true);
        // The code may be one that the drive method does not offer; opening the dialog then makes
        // the block fall back.
        axisBuilder()->SetAxisType(code);
        open({ToolAxisItem});
        return dialog()->GetToolAxisVariable();
    }

    Velkor::CamBuilder::ToolAxisVariable* axisBuilder() const { return m_contour->GetToolAxisVariable(); }
    ToolAxisVariable* block() const { return dialog()->GetToolAxisVariable(); }

    Shown shown() const
    {
        // One widget stands for each set that is shown together: the lead angle for the
        // relative-to-drive values and the ruling type for the swarf values. Edit is judged by
        // whether it can be pressed, not by whether it is visible.
        return Shown{block()->GetFocalPoint()->is_visible(), block()->GetLeadAngleField()->is_visible(),
                     block()->GetRulingTypeField()->is_visible(), block()->GetEditButton()->is_sensitive()};
    }

    std::set<int> offered() const
    {
        std::set<int> codes;
        for (int code = 0; code < 25; ++code)
            if (block()->GetAxisChoice()->offers(code))
                codes.insert(code);
        return codes;
    }

    // The axis codes written through the journal, in order.
    static std::vector<std::string> axisWrites()
    {
        std::vector<std::string> writes;
        // The logged arguments end with the code, so the text after the last comma is taken and
        // the call's result is added. "5 -> 0" is code 5 written with result 0.
        for (const auto& call : standin::calls("JAM:CAM.ToolAxisVariable 1"))
            writes.push_back(call.args.substr(call.args.rfind(", ") + 2) + " -> " + call.result);
        return writes;
    }

    // The choice is given as the code's number in text form, not by its label.
    void chooseAxis(int code) { user_sets(block()->GetAxisChoice(), std::to_string(code)); }

    std::string builderText() const { return standin::describe(axisBuilder()); }
};

// Every code against the variable-axis operation with each drive method the
// block tells apart, and against an operation of another type.
TEST_F(ToolAxisVariableTest, EachCodeIsOfferedShownEditedOrFallenBackAsTheOperationAsks)
{
    struct Case {
        int type;
        int drive;
        std::set<int> offered;
        // The code the block changes to when it cannot keep its own; -1 marks the row in which
        // that never happens.
        int fallback;
    };
    // With drive method 50, code 20 is kept but code 12 is not offered and becomes 5. Drive method
    // 120 does not offer 5 either, so its fallback is 22.
    const Case cases[] = {
        {211, 20, CodesFromTo(0, 11), 5},
        {211, 30, CodesFromTo(0, 19), 5},
        {211, 50, CodesFromTo(0, 9, {20}), 5},
        {211, 90, CodesFromTo(0, 9, {21}), 5},
        {211, 120, CodesFromTo(22, 24), 22},
        {OtherOperationType, 30, CodesFromTo(0, 24), -1},
    };
    for (const Case& c : cases) {
        // Each of the 25 codes is tried in each row, which opens 150 dialogs in all.
        for (int code = 0; code < 25; ++code) {
            SCOPED_TRACE("type " + std::to_string(c.type) + ", drive method " + std::to_string(c.drive) +
                         ", code " + std::to_string(code));
            // Cleared before the dialog opens, because a fallback is written to the journal during
            // opening and must be the only write found.
            standin::reset();
            openWith(c.type, c.drive, code);
            EXPECT_EQ(offered(), c.offered);
            const bool kept = c.offered.count(code) != 0;
            const int now = kept ? code : c.fallback;
            EXPECT_EQ(axisBuilder()->GetAxisType(), now);
            EXPECT_EQ(block()->GetAxisChoice()->ask_value(), now);
            // A kept code must not be written again, so merely opening the dialog leaves the
            // journal empty; a fallback is written exactly once.
            EXPECT_EQ(axisWrites(), kept ? std::vector<std::string>{}
                                         : std::vector<std::string>{std::to_string(now) + " -> 0"});
            EXPECT_EQ(shown(), ShownFor(now));
            if (ShownFor(now).edit) {
                // Counted just before the click, so that the single new command is the one Edit
                // gave.
                const std::size_t before = standin::count("UIFW_create_command");
                click(block()->GetEditButton());
                const auto opened = standin::calls("UIFW_create_command");
                ASSERT_EQ(opened.size(), before + 1);
                // Cuts the arguments at the first comma, which leaves the quoted class name; the
                // builder passed along with it is the subject of the next test.
                EXPECT_EQ(opened.back().args.substr(0, opened.back().args.find(',')),
                          std::string("\"") + EditClasses[now] + "\"");
            }
        }
    }
}

TEST_F(ToolAxisVariableTest, EditHandsEachSubDialogTheBuilderItEdits)
{
    openWith(211, 30, 3);
    frameset::offer_dialog("Velkor::CamUI::ToolAxisLine");
    click(block()->GetEditButton());
    ASSERT_EQ(standin::count("UIFW_create_command"), 1u);
    EXPECT_EQ(standin::calls("UIFW_create_command").back().args, "\"Velkor::CamUI::ToolAxisLine\", " + builderText());
    EXPECT_EQ(standin::calls("UIFW_dialog::Open").back().args,
              "\"Velkor::CamUI::ToolAxisLine\", " + builderText());

    // The interpolation dialogs: the vector one on its own builder, the angle one on this one.
    struct Case {
        int code;
        std::string data;
    };
    const Case cases[] = {
        {10, standin::describe(axisBuilder()->GetInterpolateVectorBuilder())},
        {11, builderText()},
        {12, builderText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The builder and the widget are set directly with no change delivered, so the choice
        // itself opens nothing and the last command comes from the click.
        axisBuilder()->SetAxisType(c.code);
        block()->GetAxisChoice()->set_value(c.code);
        click(block()->GetEditButton());
        EXPECT_EQ(standin::calls("UIFW_create_command").back().args,
                  std::string("\"") + EditClasses[c.code] + "\", " + c.data);
    }
}

TEST_F(ToolAxisVariableTest, OnlyEditPreparesTheInterpolationBuildersAndOnlyOkCommitsThem)
{
    openWith(211, 30, 5);
    Velkor::CamBuilder::InterpolateVector* vectors = axisBuilder()->GetInterpolateVectorBuilder();
    Velkor::CamBuilder::InterpolateAngle* toPart = axisBuilder()->GetInterpolateAnglePartBuilder();

    // Choosing an axis opens its sub-dialog by itself, and unless scripted otherwise the dialog is
    // answered with OK.
    chooseAxis(10);
    EXPECT_EQ(vectors->prepares(), 0) << "a change of Axis does not prepare";
    EXPECT_EQ(vectors->commits(), 2) << "OK commits the interpolated vectors: the dialog's OK, then the block";
    // The answer has to be scripted before the click, because the dialog runs to its end within
    // it.
    standin::script_answer("modal", -3);
    click(block()->GetEditButton());
    EXPECT_EQ(vectors->prepares(), 1);
    EXPECT_EQ(vectors->commits(), 2) << "Cancel commits nothing";

    chooseAxis(11);
    EXPECT_EQ(toPart->prepares(), 0);
    click(block()->GetEditButton());
    EXPECT_EQ(toPart->prepares(), 1);
    EXPECT_EQ(toPart->commits(), 2);
    // Codes 11 and 12 open the same dialog class but have separate interpolation builders;
    // choosing 11 must leave the one for the drive untouched.
    EXPECT_EQ(axisBuilder()->GetInterpolateAngleDriveBuilder()->prepares(), 0);
}

TEST_F(ToolAxisVariableTest, ADialogThatDoesNotOpenCommitsNothing)
{
    openWith(211, 30, 10);
    frameset::withhold_dialog("Velkor::CamUI::ToolAxisInterpolateVector");
    click(block()->GetEditButton());
    EXPECT_EQ(standin::count("UIFW_dialog::NotOpened"), 1u);
    // A dialog that never opened has given no OK, so the interpolated vectors must not be
    // committed as though it had.
    EXPECT_EQ(axisBuilder()->GetInterpolateVectorBuilder()->commits(), 0);
}

TEST_F(ToolAxisVariableTest, CancellingTheInterpolatedVectorsOfAStreamlineDriveResetsItsToolAxis)
{
    openWith(211, 35, 10);
    auto* streamline = static_cast<Velkor::DPMITP*>(SCOPR_ask_dpm(static_cast<Velkor::SCOPR*>(m_param)));
    // Confirms the class behind the static cast above before the object is used as a streamline
    // drive.
    ASSERT_TRUE(OM::registry::is_a(streamline, "Velkor::DPMITP"));
    click(block()->GetEditButton());
    EXPECT_EQ(streamline->tool_axis_resets(), 0) << "OK leaves the streamline drive alone";
    standin::script_answer("modal", -3);
    // The same click as before with only the answer changed, so the reset can be put down to
    // Cancel.
    click(block()->GetEditButton());
    EXPECT_EQ(streamline->tool_axis_resets(), 1);
}

TEST_F(ToolAxisVariableTest, AChangeCommitsTheOperationWithoutItsToolAxisJournalsTheCodeAndOpensTheDialog)
{
    openWith(211, 30, 5);
    const std::string owner = standin::describe(m_contour);
    // The log also holds calls that do not matter here. Only these are kept, and their order is
    // part of the check.
    const std::set<std::string> steps = {"CamBuilder::SetSkipValidationOnCommit", "ToolAxisVariable::SetDisableCommit",
                                         "CamBuilder::Commit",  "JAM:CAM.ToolAxisVariable 1",
                                         "DSS_REFRSH_refresh_display", "ToolAxisVariable::ChangeAxisType",
                                         "UICOMP::refresh_dialog", "UIFW_create_command"};
    // Marks the end of what opening the dialog logged, so that the comparison starts with the
    // user's choice.
    const std::size_t before = standin::log().size();
    chooseAxis(3);
    std::vector<std::string> seen;
    for (std::size_t i = before; i < standin::log().size(); ++i)
        if (steps.count(standin::log()[i].call))
            seen.push_back(standin::log()[i].call + "(" + standin::log()[i].args + ")");
    const std::string tag = std::to_string(OM_ask_object_tag(axisBuilder()));
    // The operation is committed first, with its validation skipped and the tool axis's own commit
    // switched off. Then the code is journaled, the operation's flag is put back, and the builder
    // is told of the change. The sub-dialog comes last, so it opens on the new code and on a
    // builder whose own skip flag has been turned off.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "CamBuilder::SetSkipValidationOnCommit(" + owner + ", true)",
                        "ToolAxisVariable::SetDisableCommit(" + builderText() + ", true)",
                        "CamBuilder::Commit(" + owner + ", true)",
                        "ToolAxisVariable::SetDisableCommit(" + builderText() + ", false)",
                        "JAM:CAM.ToolAxisVariable 1(" + tag + ", 3)",
                        "DSS_REFRSH_refresh_display()",
                        "CamBuilder::SetSkipValidationOnCommit(" + owner + ", false)",
                        "ToolAxisVariable::ChangeAxisType(" + builderText() + ", 3)",
                        "UICOMP::refresh_dialog(" + standin::describe(block()) + ")",
                        "CamBuilder::SetSkipValidationOnCommit(" + builderText() + ", false)",
                        "UIFW_create_command(\"Velkor::CamUI::ToolAxisLine\", " + builderText() + ")",
                    }));
    EXPECT_EQ(axisBuilder()->GetAxisType(), 3);
    EXPECT_EQ(axisBuilder()->axis_changes(), std::vector<int>{3});
}

// Edit commits the operation builder with validation skipped; the flag is
// back as it was afterwards, whether it was on or off.
TEST_F(ToolAxisVariableTest, EditPutsTheOperationsValidationBackAsItWas)
{
    openWith(211, 30, 4);
    for (bool skipping : {false, true}) {
        SCOPED_TRACE(skipping);
        m_contour->SetSkipValidationOnCommit(skipping);
        const int commits = m_contour->commits();
        click(block()->GetEditButton());
        EXPECT_EQ(m_contour->commits(), commits + 1);
        // The logged "true" is the skip flag during the commit. It must be set even in the pass
        // where the flag was off beforehand, and the next check makes sure it is off again
        // afterwards.
        EXPECT_EQ(standin::calls("CamBuilder::Commit").back().args, standin::describe(m_contour) + ", true");
        EXPECT_EQ(m_contour->GetSkipValidationOnCommit(), skipping);
        EXPECT_EQ(m_contour->validations(), 0);
    }
    EXPECT_EQ(axisWrites(), std::vector<std::string>{}) << "Edit writes no axis type";
    EXPECT_TRUE(axisBuilder()->axis_changes().empty());
}

// The dialog refreshes the block once when the drive method changes: the
// fallback must show the widgets of the code it fell back to.
TEST_F(ToolAxisVariableTest, AFallbackShowsTheWidgetsOfTheCodeItFellBackTo)
{
    struct Case {
        int code;
        int drive;
        int fallback;
    };
    // Each starting code shows a widget set of its own: 16 the relative-to-drive values, 15 the
    // swarf values and 0 the point. The fallback codes 5 and 22 show none of these, so a widget
    // left over from the old code would be noticed.
    for (const Case c : {Case{16, 20, 5}, Case{15, 50, 5}, Case{0, 120, 22}}) {
        SCOPED_TRACE(c.code);
        standin::reset();
        // Drive method 30 offers 0 to 19, so all three starting codes are kept on opening.
        openWith(211, 30, c.code);
        ASSERT_EQ(shown(), ShownFor(c.code));
        // As in openWith, the builder and the operation must both be changed, here before the one
        // refresh that has to do the fallback and the widgets together.
        m_contour->SetDriveMethodType(c.drive);
        contora::set_drive_method(m_param, c.drive, true);
        dialog()->UpdateDialog();
        EXPECT_EQ(axisBuilder()->GetAxisType(), c.fallback);
        EXPECT_EQ(shown(), ShownFor(c.fallback));
    }
}

TEST_F(ToolAxisVariableTest, ARefusedAxisTypeIsShownAndTheChoiceGoesBack)
{
    // Code 16 shows the lead angle field, which makes it visible whether the block really went
    // back.
    openWith(211, 30, 16);
    axisBuilder()->RefuseAxisType(1234);
    frameset::offer_dialog("Velkor::CamUI::ToolAxisLine");
    chooseAxis(3);
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()).substr(0, 5), "1234,");
    EXPECT_EQ(axisBuilder()->GetAxisType(), 16);
    EXPECT_EQ(block()->GetAxisChoice()->ask_value(), 16);
    EXPECT_TRUE(block()->GetLeadAngleField()->is_visible());
    EXPECT_TRUE(axisBuilder()->axis_changes().empty()) << "the builder hears of no new axis";
    EXPECT_EQ(standin::count("UIFW_create_command"), 0u) << "no sub-dialog for a code the builder does not hold";
    // The skip flag set for the commit must be taken back on the refused path too, or later
    // commits would go unvalidated.
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
}

TEST_F(ToolAxisVariableTest, ARefusedFallbackIsShownToo)
{
    // Set before the dialog opens, since the fallback is tried during opening. Drive method 120
    // does not offer 5, the change to 22 is refused, and the builder and the choice both stay at
    // 5.
    m_contour->GetToolAxisVariable()->RefuseAxisType(77);
    openWith(211, 120, 5);
    ASSERT_GE(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()).substr(0, 3), "77,");
    EXPECT_EQ(axisBuilder()->GetAxisType(), 5);
    EXPECT_EQ(block()->GetAxisChoice()->ask_value(), 5);
}

TEST_F(ToolAxisVariableTest, RelativeToDriveWarnsBelowALeadAngleOfTenWithSmoothingOn)
{
    struct Case {
        bool smoothing;
        double lead;
        bool warned;
    };
    // The limit has a small tolerance: 9.99 warns, while 10 less 1e-11 counts as 10 and does not.
    // With smoothing off, even a lead of 3 gives no warning.
    const Case cases[] = {{true, 9.99, true}, {true, 10.0, false}, {true, 10.0 - 1e-11, false}, {false, 3.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.smoothing) + " " + std::to_string(c.lead));
        standin::reset();
        axisBuilder()->SetProperty("apply_smoothing", c.smoothing);
        axisBuilder()->SetProperty("lead_angle", c.lead);
        // Starts from 5 so that choosing 16 is a real change, the event that gives the warning.
        openWith(211, 30, 5);
        chooseAxis(16);
        EXPECT_EQ(standin::count("UIFW::ShowWarning"), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(standin::calls("UIFW::ShowWarning").back().args,
                      "\"Apply Smoothing produces better result if Lead Angle is at least 10 degrees\"");
        }
        EXPECT_EQ(standin::calls("HELP_push_context").back().args, "\"UI_CAM_RELDRVTAXIS\"");
        EXPECT_TRUE(block()->GetLeadAngleField()->is_visible());
    }
}

TEST_F(ToolAxisVariableTest, ThePointTakesTheFocusOnlyWhenChosen)
{
    // Opened on a code that does not show the point, so the focus must come from the choice that
    // follows.
    openWith(211, 30, 5);
    chooseAxis(0);
    EXPECT_EQ(UIFW_ask_uifw()->focused(), block()->GetFocalPoint());
    EXPECT_TRUE(block()->GetFocalPoint()->is_visible());
    chooseAxis(5);
    EXPECT_EQ(standin::calls("HELP_push_context").back().args, "\"UI_CAM_4AXNORMTAXIS\"");
}

TEST_F(ToolAxisVariableTest, TheBoundValuesReachTheBuilder)
{
    openWith(211, 30, 16);
    user_sets(block()->GetLeadAngleField(), "12.5");
    user_sets(block()->GetApplySmoothingField(), "true");
    EXPECT_EQ(axisBuilder()->GetLeadAngle(), 12.5);
    EXPECT_TRUE(axisBuilder()->GetApplySmoothing());
    // The swarf fields belong to code 15, so the axis is changed before they are filled in.
    chooseAxis(15);
    user_sets(block()->GetRulingTypeField(), "Base UV");
    user_sets(block()->GetSwarfTiltAngleField(), "4");
    // The builder holds the ruling type as a number; the label "Base UV" is expected to arrive as
    // 1.
    EXPECT_EQ(axisBuilder()->GetRulingType(), 1);
    EXPECT_EQ(axisBuilder()->GetSwarfTiltAngle(), 4.0);
    // Has a button of its own because Edit cannot be pressed for code 15, and it works on the same
    // tool-axis builder.
    click(block()->GetSwarfDirectionButton());
    EXPECT_EQ(standin::calls("UIFW_create_command").back().args,
              "\"Velkor::CamUI::ToolAxisSwarfDirection\", " + builderText());
}

TEST_F(ToolAxisVariableTest, TheDialogPlacesTheBlockAsOneGroup)
{
    ToolAxisVariable* shownBlock = openWith(211, 30, 5);
    ASSERT_NE(shownBlock, nullptr);
    EXPECT_EQ(dialog()->GetToolAxisFixed(), nullptr);
    EXPECT_EQ(dialog()->GetComponentCount(ToolAxisItem), 1);
    // The indentation carries the nesting: the choice of axis must be the first widget directly
    // below the collapsed group.
    EXPECT_NE(tree().find("  Velkor::UICOMP_group \"Tool Axis\" [collapsed]\n    Velkor::UICOMP_enum \"Axis\"\n"),
              std::string::npos)
        << tree();
    EXPECT_FALSE(shownBlock->GetGroup()->ask_expanded());
}

// A fixed-axis operation, by its type or its builder's tool-axis kind, gets
// the fixed tool axis instead.
TEST_F(ToolAxisVariableTest, AFixedAxisOperationNeverShowsTheVariableBlock)
{
    for (int type : {200, 210, 211}) {
        SCOPED_TRACE(type);
        standin::reset();
        // Types 200 and 210 are fixed-axis by the type alone and get kind 0. Type 211 is the
        // variable-axis type used in the other tests, so here only the kind 10 makes it fixed.
        m_contour->SetToolAxisKind(type == 211 ? 10 : 0);
        openWith(type, 30, 5);
        EXPECT_EQ(dialog()->GetToolAxisVariable(), nullptr);
        ASSERT_NE(dialog()->GetToolAxisFixed(), nullptr);
        EXPECT_EQ(dialog()->GetToolAxisFixed()->GetCompBuilder(), m_contour->GetToolAxisFixed());
        EXPECT_EQ(standin::calls("JAM:CAM.SurfaceContourBuilder 30").size(), 1u);
    }
}

TEST_F(ToolAxisVariableTest, ABuilderWithoutItsOperationGivesABlockWithoutWidgets)
{
    auto* alone = host_create<Velkor::CamBuilder::ToolAxisVariable>("Velkor::CamBuilder::ToolAxisVariable");
    // The factory still returns a block, but one without widgets and without a hold on the
    // builder. The test owns both objects and deletes the block first.
    ToolAxisVariable* panel = ToolAxisVariableFactory::Create(alone);
    EXPECT_EQ(panel->GetAxisChoice(), nullptr);
    EXPECT_EQ(panel->GetCompBuilder(), nullptr);
    OM_delete_object(panel);
    OM_delete_object(alone);
}

} // namespace Velkor::CamUI
