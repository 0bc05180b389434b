/*
 * Checks the rules by which the surface contour dialog shows, hides and forces its widgets, and
 * what it writes back to the builders. Most tests run a table: driveWith() sets the drive method
 * and subtype, the builders get the values of the row, open() makes the dialog for the listed item
 * codes and UpdateDialog() applies the rules. The results are read from the widgets, the builders
 * and the journal. The operation has to be set up before open(), and since the builders are used
 * again by later rows, a row sets the values it depends on and ends with a reset.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <algorithm>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/BladeBuilders.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/SurfaceContourCut.hxx"
#include "contora/BoundaryDrive.hxx"
#include "cutting/CamUI_BndIslandCleanCi.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "drive/CamUI_ToolAxisAdvancedCi.hxx"
#include "drive/CamUI_ToolAxisFixed.hxx"
#include "drive/CamUI_ToolAxisVariable.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/PlanarQueries.hxx"

namespace Velkor::CamUI {

namespace {

// The items of the dialog's own widgets that the rules below look at.
std::vector<bool> Shown(std::initializer_list<const Velkor::UICOMP*> widgets)
{
    std::vector<bool> shown;
    for (const Velkor::UICOMP* widget : widgets)
        shown.push_back(widget && widget->is_visible());
    return shown;
}

} // namespace

// Adds the short cuts these tests need to the shared surface contour fixture. The accessors ask
// the cut or area milling object anew on each call and keep no pointer of their own.
class SurfaceContourDialogTest : public SurfaceContourTest {
protected:
    // An operation of subtype `subtype` whose drive method has type code `code`.
    void driveWith(int code, int subtype = 200)
    {
        // The code goes to the builder and to the drive method of the parameter object, and the
        // subtype to the operation. The rules depend on both, so the three calls stay together.
        m_contour->SetDriveMethodType(code);
        contora::set_drive_method(m_param, code, true);
        machina::set_operation_type(m_param, subtype);
    }

    CamBuilder::MultiDepthCut* depth() const { return m_cut->GetMultiDepthCut(); }
    CamBuilder::CleanupSettings* cleanup() const { return m_cut->GetCleanupSettings(); }
    CamBuilder::CleanupOutput* output() const { return m_cut->GetCleanupOutput(); }
    CamBuilder::StepoverBuilder* areaStepover() const { return areaMilling()->GetStepoverBuilder(); }
};

TEST_F(SurfaceContourDialogTest, TheClassRegistersEveryAttributeInItsOrder)
{
    const auto attributes = OM::registry::attributes_of(SurfaceContourClassId);
    std::vector<std::string> names;
    for (const auto* attribute : attributes)
        names.push_back(attribute->entry->attributeName);
    // The list starts with attributes that come before this class's own. Its own begin at
    // m_tolInOut, and the 202 names from there have the indices 0 to 201, the last one being
    // checked too.
    const auto first = std::find(names.begin(), names.end(), "m_tolInOut");
    // Asserted, because a name that is not found would leave an empty range and make the reads of
    // own[] below invalid.
    ASSERT_NE(first, names.end());
    const std::vector<std::string> own(first, names.end());
    ASSERT_EQ(own.size(), 202u);
    EXPECT_EQ(own[2], "m_driveMethodEnum");
    EXPECT_EQ(own[79], "m_amFromCurves");
    EXPECT_EQ(own[131], "m_autoAuxFloorDistance");
    EXPECT_EQ(own[181], "m_dmTpToolPath");
    EXPECT_EQ(own[201], "m_blendFinishTrailingEdge");
}

// "Method": the subtype and the shop floor hide choices; "Undefined" is never
// offered, and the edit button needs a method.
TEST_F(SurfaceContourDialogTest, TheMethodListOffersTheChoicesOfTheSubtype)
{
    // Choice 0 is hidden in each row. Subtype 210 also hides 9, subtype 211 hides 4, 10 and 11,
    // and with shops active 200 loses 1, 2 and 5 to 8.
    const struct {
        int subtype;
        bool shops;
        std::vector<int> hidden; // besides the multi-blade 13 to 17
    } cases[] = {
        {200, false, {0}},
        {210, false, {0, 9}},
        {211, false, {0, 4, 10, 11}},
        {200, true, {0, 1, 2, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        driveWith(100, c.subtype);
        machina::set_shops_active(c.shops);
        SurfaceContour* shown = open({6});
        Velkor::UICOMP_enum* method = shown->GetDriveMethodEnum();
        ASSERT_NE(method, nullptr);
        std::vector<int> hidden;
        for (int choice = 0; choice < 13; ++choice)
            if (!method->ask_option_visibility(choice))
                hidden.push_back(choice);
        EXPECT_EQ(hidden, c.hidden) << c.subtype << " " << c.shops;
        for (int choice = 13; choice < 18; ++choice)
            EXPECT_FALSE(method->ask_option_visibility(choice)) << choice;
        // Code 100 is choice 4. It stays the value in the row of subtype 211 as well, where choice
        // 4 is hidden: hiding a choice does not change the current method.
        EXPECT_EQ(method->ask_value(), 4);
        EXPECT_TRUE(shown->GetDriveMethodEditButton()->is_sensitive());
        EXPECT_EQ(shown->GetDriveMethodGroup()->ask_members(),
                  (std::vector<Velkor::UICOMP*>{method, shown->GetDriveMethodEditButton()}));
        m_session.reset();
    }
    // The last row leaves the switch on. It lies outside the fixture's builders, so it is put back
    // here for the tests that follow.
    machina::set_shops_active(false);
}

// For these codes the group holds the edit button alone, labelled with the name of the method, and
// no list to choose from. The button can be used for 130 but not for 150.
TEST_F(SurfaceContourDialogTest, AMultiBladeMethodIsEditedButNotChosen)
{
    for (int code : {130, 150}) {
        driveWith(code, 211);
        SurfaceContour* shown = open({6});
        Velkor::UICOMP_button* edit = shown->GetDriveMethodEditButton();
        ASSERT_NE(edit, nullptr);
        EXPECT_STREQ(edit->ask_label(), code == 130 ? "Blade Rough" : "Blade Finish");
        EXPECT_EQ(edit->is_sensitive(), code == 130);
        EXPECT_EQ(shown->GetDriveMethodGroup()->ask_members(), (std::vector<Velkor::UICOMP*>{edit}));
        m_session.reset();
    }
}

// Multi-depth: the toggle unless area milling applies its stepover on the
// part; step method with the toggle; increment or passes by the method.
TEST_F(SurfaceContourDialogTest, TheMultipleDepthsShowByToggleMethodAndAreaStepover)
{
    // The last two rows differ in the applied option alone: with 1 the toggle goes too, and
    // everything under it follows although it is still on in the builder. The rows before show
    // method 0 with the increment and method 1 with the passes.
    const struct {
        int code;
        int applied;
        bool on;
        int method;
        std::vector<bool> shown; // toggle, method, increment, passes
    } cases[] = {
        {40, 0, false, 0, {true, false, false, false}},
        {40, 0, true, 0, {true, true, true, false}},
        {40, 0, true, 1, {true, true, false, true}},
        {100, 0, true, 1, {true, true, false, true}},
        {100, 1, true, 1, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        driveWith(c.code);
        areaStepover()->SetAppliedOption(c.applied);
        depth()->SetProperty("toggle", c.on);
        depth()->SetProperty("step_method", c.method);
        SurfaceContour* shown = open({65});
        shown->UpdateDialog();
        EXPECT_EQ(Shown({shown->GetMultiDepthToggle(), shown->GetMultiDepthStepMethod(),
                         shown->GetMultiDepthIncrement(), shown->GetMultiDepthPasses()}),
                  c.shown)
            << c.code << " " << c.applied << " " << c.on << " " << c.method;
        // The count stays 4 in every row, also when all four are hidden: visibility does not
        // change what the item places.
        EXPECT_EQ(shown->GetComponentCount(65), 4);
        m_session.reset();
    }
}

TEST_F(SurfaceContourDialogTest, RampingShowsByDriveMethodSubtypeAndOptimizePath)
{
    // With code 40, switching optimize off hides the apply choice. With code 110 the optimize
    // toggle is itself hidden, and apply shows although optimize is off. Subtype 211 or a flow cut
    // hides all five.
    const struct {
        int code;
        int subtype;
        bool flowCut;
        bool optimize;
        std::vector<bool> shown; // up, down, apply, optimize, extend
    } cases[] = {
        {40, 200, false, true, {true, true, true, true, true}},
        {40, 200, false, false, {true, true, false, true, true}},
        {110, 200, false, false, {true, true, true, false, false}},
        {40, 211, false, true, {false, false, false, false, false}},
        {40, 200, true, true, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        driveWith(c.code, c.subtype);
        // Kind 10 is what these tests use for a flow cut. The 0 is written as well, since the
        // builder would otherwise keep the 10 of an earlier row.
        m_contour->SetToolAxisKind(c.flowCut ? 10 : 0);
        m_cut->GetUpDownCutting()->SetProperty("optimize_path", c.optimize);
        SurfaceContour* shown = open({67});
        shown->UpdateDialog();
        EXPECT_EQ(Shown({shown->GetRampUp(), shown->GetRampDown(), shown->GetRampApply(), shown->GetRampOptimize(),
                         shown->GetRampExtend()}),
                  c.shown)
            << c.code << " " << c.subtype << " " << c.flowCut << " " << c.optimize;
        m_session.reset();
    }
}

// Subtypes 200 and 210 show the extend group with its corner angle, and 210 adds the tilt. Subtype
// 211 shows the method group instead: with code 40 in full, with 150 and 160 reduced to the
// largest change.
TEST_F(SurfaceContourDialogTest, TheToolAxisChangeShowsBySubtypeAndDriveMethod)
{
    const struct {
        int code;
        int subtype;
        // extend group, extend, corner angle, max change, method, method group, lift, min change, tilt
        std::vector<bool> shown;
    } cases[] = {
        {100, 200, {true, true, true, false, false, false, false, false, false}},
        {120, 210, {true, true, true, false, false, false, false, false, true}},
        {150, 211, {false, false, false, true, false, true, false, false, false}},
        {40, 211, {false, false, false, true, true, true, true, true, false}},
        {160, 211, {false, false, false, true, false, true, false, false, false}},
    };
    for (const auto& c : cases) {
        driveWith(c.code, c.subtype);
        SurfaceContour* shown = open({85});
        shown->UpdateDialog();
        EXPECT_EQ(Shown({shown->GetTiltExtendGroup(), shown->GetExtendAtConvexCorner(), shown->GetMaxCornerAngle(),
                         shown->GetMaxToolAxisChange(), shown->GetToolAxisChangeMethod(), shown->GetTiltMethodGroup(),
                         shown->GetLiftAtConvexCorner(), shown->GetMinToolAxisChange(), shown->GetTiltAngle()}),
                  c.shown)
            << c.code << " " << c.subtype;
        // The two trailing spaces are part of the label, and the comparison is exact.
        EXPECT_STREQ(shown->GetToolAxisChangeMethod()->ask_label(), "Method  ");
        m_session.reset();
    }
}

// A flow cut keeps only "Valleys": what the dialog switches off, the cleanup
// settings no longer hold either: the bound "Steep Areas" through its
// binding, the other two through the journal so that a replay holds them too.
TEST_F(SurfaceContourDialogTest, AFlowCutSwitchesTheOtherCleanupsOffInTheBuilderToo)
{
    // Everything is switched on first, so each value that is off afterwards was switched off by
    // the dialog.
    driveWith(40);
    contora::set_tool_axis_type(m_param, 1);
    m_contour->SetToolAxisKind(10);
    cleanup()->SetProperty("valleys", true);
    cleanup()->SetSteepAreas(true);
    cleanup()->SetDirectional(1);
    cleanup()->SetExtraCrossDrive(true);
    SurfaceContour* shown = open({87});
    shown->UpdateDialog();
    EXPECT_EQ(Shown({shown->GetValleys(), shown->GetExtraCrossDrive(), shown->GetSteepAreas(), shown->GetDirectional(),
                     shown->GetSteepAngle(), shown->GetAnalyze()}),
              (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_FALSE(shown->GetSteepAreas()->ask_value());
    EXPECT_FALSE(cleanup()->GetSteepAreas());
    EXPECT_EQ(cleanup()->GetDirectional(), 0);
    EXPECT_FALSE(cleanup()->GetExtraCrossDrive());
    // Seven placed widgets, of which the check above names six. Hiding them does not lower the
    // count.
    EXPECT_EQ(shown->GetComponentCount(87), 7);
    const std::string settings = journal_log::tag(cleanup());
    // Operation 4 stays empty because steep areas goes through the binding of its widget.
    // Operations 10 and 6 are compared with a list of one entry, so a second write would fail as
    // well as a missing one.
    EXPECT_TRUE(journal_log::journal("CAM.CleanupSettings 4").empty());
    for (const char* operation : {"10", "6"})
        EXPECT_EQ(journal_log::journal(std::string("CAM.CleanupSettings ") + operation),
                  (std::vector<std::string>{std::string("CAM.CleanupSettings ") + operation + " (" + settings +
                                            ", false)"}))
            << operation;
}

// The cleanup type a flow cut reads is 4 (valleys) or 0: one left from
// before the operation cut flows is rewritten through the journal.
TEST_F(SurfaceContourDialogTest, AFlowCutRewritesAStaleCleanupType)
{
    // Valleys on turns 3 or 1 into 4, and valleys off turns 1 into 0. A type that already fits is
    // not written again, and with valleys on a held 6 is left alone too.
    const struct {
        bool valleys;
        int held;
        int type;     // afterwards
        bool written; // through "CAM.SurfaceContourBuilder" 29
    } cases[] = {
        {true, 3, 4, true}, {true, 1, 4, true}, {false, 1, 0, true}, {true, 4, 4, false},
        {true, 6, 6, false}, {false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "valleys " << c.valleys << " held " << c.held);
        driveWith(40);
        contora::set_tool_axis_type(m_param, 1);
        m_contour->SetToolAxisKind(10);
        m_contour->SetCleanupType(c.held);
        cleanup()->SetProperty("valleys", c.valleys);
        // The overlap and merge fields checked below show for output type 1, so it is set here;
        // with it they follow the valleys setting.
        output()->SetType(1);
        SurfaceContour* shown = open({87, 88});
        shown->UpdateDialog();
        EXPECT_EQ(m_contour->GetCleanupType(), c.type);
        const std::vector<std::string> written = journal_log::journal("CAM.SurfaceContourBuilder 29");
        // The last write is compared, and no write at all becomes the empty string. One comparison
        // therefore covers both the rows that write and those that must not.
        EXPECT_EQ(written.empty() ? std::string() : written.back(),
                  c.written ? "CAM.SurfaceContourBuilder 29 (" + journal_log::tag(m_contour) + ", " +
                                  std::to_string(c.type) + ")"
                            : std::string());
        EXPECT_EQ(Shown({shown->GetValleyOverlap(), shown->GetValleyMerge()}),
                  (std::vector<bool>{c.valleys, c.valleys}));
        m_session.reset();
        // Clears what was recorded along with the session, because a row without a write expects
        // an empty journal even after a row that wrote.
        standin::reset();
    }
}

TEST_F(SurfaceContourDialogTest, TheCleanupSettingsFollowValleysAndSteepAreas)
{
    // In the second row extra cross drive is hidden by the pattern and axis type, yet the cleanup
    // keeps it on: hidden is not switched off. It is switched off in the third row, where valleys
    // is off. Directional goes to 0 in the second and fourth rows, where steep areas is off.
    const struct {
        int code;
        int pattern;
        int axisType;
        bool valleys;
        bool steep;
        std::vector<bool> shown; // extra cross drive, steep areas, directional, steep angle, analyze
        bool extraHeld;
        int directionalHeld;
    } cases[] = {
        {40, 1, 1, true, true, {true, true, true, true, true}, true, 1},
        {40, 5, 2, true, false, {false, true, false, false, false}, true, 0},
        {40, 1, 0, false, true, {false, false, true, true, true}, false, 1},
        {100, 7, 1, true, false, {true, false, false, false, false}, true, 0},
    };
    for (const auto& c : cases) {
        driveWith(c.code);
        // The pattern goes to the boundary and to the area milling builder, so the row holds
        // whichever of them its drive method reads.
        m_contour->GetDmBndBuilder()->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        areaMilling()->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        contora::set_tool_axis_type(m_param, c.axisType);
        cleanup()->SetProperty("valleys", c.valleys);
        cleanup()->SetSteepAreas(c.steep);
        cleanup()->SetExtraCrossDrive(true);
        cleanup()->SetDirectional(1);
        SurfaceContour* shown = open({87});
        shown->UpdateDialog();
        EXPECT_EQ(Shown({shown->GetExtraCrossDrive(), shown->GetSteepAreas(), shown->GetDirectional(),
                         shown->GetSteepAngle(), shown->GetAnalyze()}),
                  c.shown)
            << c.code << " " << c.pattern << " " << c.axisType << " " << c.valleys << " " << c.steep;
        EXPECT_EQ(cleanup()->GetExtraCrossDrive(), c.extraHeld) << c.code << " " << c.valleys;
        EXPECT_EQ(shown->GetExtraCrossDrive()->ask_value(), c.extraHeld);
        EXPECT_EQ(cleanup()->GetDirectional(), c.directionalHeld) << c.code << " " << c.steep;
        // What the dialog switched off went through the journal, once.
        EXPECT_EQ(journal_log::journal("CAM.CleanupSettings 6").size(), c.extraHeld ? 0u : 1u);
        EXPECT_EQ(journal_log::journal("CAM.CleanupSettings 10").size(), c.directionalHeld ? 0u : 1u);
        m_session.reset();
        standin::reset();
    }
}

// A cleanup choice the host refuses or raises on shows what the cleanup
// holds again: a refusal is told once, a raise passes on to the host.
TEST_F(SurfaceContourDialogTest, ACleanupChoiceTheHostDoesNotTakeShowsWhatTheCleanupHolds)
{
    struct Case {
        const char* interface;
        int operation;
        scribe::Refusal how;
    };
    // Three choices, each refused by an answer and then by an exception. The operation number
    // repeats, 6 being used by both interfaces, so the interface name is needed to tell the calls
    // apart.
    const Case cases[] = {{"CAM.CleanupSettings", 6, scribe::Refusal::Answer},
                          {"CAM.CleanupSettings", 6, scribe::Refusal::Raise},
                          {"CAM.CleanupSettings", 10, scribe::Refusal::Answer},
                          {"CAM.CleanupSettings", 10, scribe::Refusal::Raise},
                          {"CAM.CleanupOutput", 6, scribe::Refusal::Answer},
                          {"CAM.CleanupOutput", 6, scribe::Refusal::Raise}};
    for (const Case& c : cases) {
        const bool raised = c.how == scribe::Refusal::Raise;
        SCOPED_TRACE(std::string(c.interface) + " " + std::to_string(c.operation) + (raised ? " raised" : " refused"));
        driveWith(40);
        m_contour->GetDmBndBuilder()->GetCutPatternBuilder()->SetCutPattern(1);
        contora::set_tool_axis_type(m_param, 1);
        m_contour->SetCleanupType(3);
        cleanup()->SetProperty("valleys", true);
        cleanup()->SetSteepAreas(true);
        // The choices start off, so the "1" the user sets below is a change that the host gets to
        // refuse, and an off value afterwards shows that it was taken back.
        cleanup()->SetExtraCrossDrive(false);
        cleanup()->SetDirectional(0);
        output()->SetType(0);
        SurfaceContour* shown = open({87, 88});
        // Picks the widget whose change leads to the refused call: the output type for the output
        // interface, otherwise extra cross drive for operation 6 and directional for 10.
        Velkor::UICOMP* widget = std::string(c.interface) == "CAM.CleanupOutput" ? shown->GetOutputType()
                                 : c.operation == 6 ? static_cast<Velkor::UICOMP*>(shown->GetExtraCrossDrive())
                                                    : shown->GetDirectional();
        const std::size_t reported = standin::calls("UIFW::error").size();
        // Armed after the dialog is open, so that the refusal meets the user's change and not a
        // write made while opening.
        scribe::refuse(c.interface, c.operation, 3520031, 1, c.how);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, "1", problem)) << problem;
        if (raised)
            EXPECT_ANY_THROW(m_session->deliver(widget));
        else
            m_session->deliver(widget);
        // All three values are checked in each case, in the builders and in the widgets. A refusal
        // of one choice must not disturb the other two.
        EXPECT_FALSE(cleanup()->GetExtraCrossDrive());
        EXPECT_EQ(cleanup()->GetDirectional(), 0);
        EXPECT_EQ(output()->GetType(), 0);
        EXPECT_FALSE(shown->GetExtraCrossDrive()->ask_value());
        EXPECT_FALSE(shown->GetDirectional()->ask_value());
        EXPECT_EQ(shown->GetOutputType()->ask_value(), 0);
        // Counted against the number before the change: a refused answer adds one message, an
        // exception adds none because the caller gets it instead.
        EXPECT_EQ(standin::calls("UIFW::error").size(), reported + (raised ? 0 : 1));
        m_session.reset();
        standin::reset();
    }
}

// "Output Type": boundaries only for drive methods that cut areas, and
// always for a flow cut; the builder holds the type the dialog forces.
TEST_F(SurfaceContourDialogTest, TheCleanupOutputTypeIsForcedInTheBuilderToo)
{
    // Code 20 cuts no areas: a held 1 is forced to 0 and only points are offered. A flow cut
    // outweighs that, and the same code then goes from 0 to 1 with boundaries alone. The overlap
    // and merge fields need output type 1 and then follow the cleanup type: 3 shows both pairs, 2
    // the steep pair and 4 the valley pair, except that a flow cut with 2 shows none.
    const struct {
        int code;
        bool flowCut;
        int held;
        int cleanupType;
        int type;                 // the type afterwards, widget and builder
        std::vector<bool> offered; // "Points", "Boundaries"
        std::vector<bool> shown;   // valley overlap, valley merge, steep overlap, steep merge
    } cases[] = {
        {20, false, 1, 3, 0, {true, false}, {false, false, false, false}},
        {100, false, 1, 3, 1, {true, true}, {true, true, true, true}},
        {40, false, 1, 2, 1, {true, true}, {false, false, true, true}},
        {100, false, 0, 3, 0, {true, true}, {false, false, false, false}},
        {20, true, 0, 4, 1, {false, true}, {true, true, false, false}},
        {20, true, 0, 2, 1, {false, true}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        driveWith(c.code);
        m_contour->SetToolAxisKind(c.flowCut ? 10 : 0);
        m_contour->SetCleanupType(c.cleanupType);
        output()->SetType(c.held);
        SurfaceContour* shown = open({88});
        shown->UpdateDialog();
        EXPECT_EQ(shown->GetOutputType()->ask_value(), c.type) << c.code << " " << c.flowCut << " " << c.held;
        EXPECT_EQ(output()->GetType(), c.type) << c.code << " " << c.flowCut << " " << c.held;
        // A write is expected just where the held type differs from the resulting one. Comparing
        // whole lists also catches a type written twice or written without need.
        EXPECT_EQ(journal_log::journal("CAM.CleanupOutput 6"),
                  c.held == c.type ? std::vector<std::string>{}
                                   : std::vector<std::string>{"CAM.CleanupOutput 6 (" + journal_log::tag(output()) +
                                                              ", " + std::to_string(c.type) + ")"})
            << c.code << " " << c.flowCut << " " << c.held;
        EXPECT_EQ((std::vector<bool>{shown->GetOutputType()->ask_option_visibility(0),
                                     shown->GetOutputType()->ask_option_visibility(1)}),
                  c.offered);
        EXPECT_EQ(Shown({shown->GetValleyOverlap(), shown->GetValleyMerge(), shown->GetSteepOverlap(),
                         shown->GetSteepMerge()}),
                  c.shown)
            << c.code << " " << c.cleanupType;
        EXPECT_EQ(shown->GetComponentCount(88), 6);
        m_session.reset();
        standin::reset();
    }
}

// A cut pattern that cannot apply on the part resets the stepover to apply
// on the plane, once, with a warning.
TEST_F(SurfaceContourDialogTest, AnAreaPatternThatCannotApplyOnPartWarnsOnceAndResets)
{
    const struct {
        int pattern;
        // Patterns 5, 11 and 27 cannot apply on the part, while 1, 4 and 25 can. The option starts
        // at 1 in each row, so the reset to 0 shows in the builder.
        bool warned;
    } cases[] = {{1, false}, {4, false}, {25, false}, {5, true}, {11, true}, {27, true}};
    for (const auto& c : cases) {
        millAreas(c.pattern);
        areaStepover()->SetAppliedOption(1);
        const std::size_t before = standin::calls("mtWarningDialog").size();
        // Taken after the test has set the option itself, so its own call is not counted as the
        // dialog's.
        const std::size_t setBefore = standin::count("StepoverBuilder::SetAppliedOption");
        SurfaceContour* shown = open({101, 104});
        // Updated twice on purpose. The first reset removes the cause of the warning, so the
        // second update must add neither a warning nor another reset.
        shown->UpdateDialog();
        shown->UpdateDialog();
        const auto warnings = standin::calls("mtWarningDialog");
        EXPECT_EQ(warnings.size() - before, c.warned ? 1u : 0u) << c.pattern;
        if (c.warned) {
            EXPECT_NE(warnings.back().args.find("Area Milling Warning"), std::string::npos);
        }
        EXPECT_EQ(areaStepover()->GetAppliedOption(), c.warned ? 0 : 1) << c.pattern;
        // Set on the stepover builder itself, not through its journal.
        EXPECT_EQ(standin::count("StepoverBuilder::SetAppliedOption") - setBefore, c.warned ? 1u : 0u) << c.pattern;
        EXPECT_TRUE(journal_log::journal("CAM.StepoverBuilder 4").empty()) << c.pattern;
        m_session.reset();
        standin::reset();
    }
}

TEST_F(SurfaceContourDialogTest, TheToolAxisPanelIsChosenBySubtypeFlowCutAndMethod)
{
    enum Panel { Fixed, Advanced, Variable };
    // The same code can lead to different panels: 130 gives the fixed one with subtype 210 and the
    // advanced one with 211. Code 40 with 211 gives the variable panel, but the fixed one when the
    // operation cuts flows.
    const struct {
        int code;
        int subtype;
        bool flowCut;
        Panel panel;
    } cases[] = {
        {100, 200, false, Fixed}, {130, 210, false, Fixed}, {40, 211, true, Fixed},
        {130, 211, false, Advanced}, {160, 211, false, Advanced}, {40, 211, false, Variable},
    };
    for (const auto& c : cases) {
        driveWith(c.code, c.subtype);
        m_contour->SetToolAxisKind(c.flowCut ? 10 : 0);
        SurfaceContour* shown = open({59});
        const Velkor::UICOMP* expected = c.panel == Fixed      ? static_cast<Velkor::UICOMP*>(shown->GetToolAxisFixed())
                                         : c.panel == Advanced ? static_cast<Velkor::UICOMP*>(shown->GetToolAxisAdvanced())
                                                               : static_cast<Velkor::UICOMP*>(shown->GetToolAxisVariable());
        ASSERT_NE(expected, nullptr) << c.code << " " << c.subtype;
        // Adds up the panels that exist. The other two have to be absent, not just hidden, which
        // is why the pointers are tested.
        EXPECT_EQ((shown->GetToolAxisFixed() != nullptr) + (shown->GetToolAxisAdvanced() != nullptr) +
                      (shown->GetToolAxisVariable() != nullptr),
                  1);
        EXPECT_EQ(shown->GetComponentCount(59), 1);
        m_session.reset();
    }
}

// Item 9 places nothing; asking for it sets the preview block up by method.
TEST_F(SurfaceContourDialogTest, ThePreviewBlockIsSetUpByDriveMethod)
{
    // The code stays 40 and the index alone varies. Indices 2 and 5 show the block with the
    // dynamic toggle off; 0, 6, 10 and 17 hide it and leave the toggle on; the others show it with
    // the toggle on.
    const struct {
        int index;
        bool shown;
        bool dynamic;
    } cases[] = {{1, true, true},  {7, true, true},   {2, true, false},  {5, true, false}, {6, false, true},
                 {10, false, true}, {9, true, true},  {13, true, true},  {16, true, true}, {0, false, true},
                 {17, false, true}};
    for (const auto& c : cases) {
        driveWith(40);
        m_contour->SetDriveMethodIndex(c.index);
        SurfaceContour* shown = open({9});
        PreviewBlock* block = shown->GetCamPreviewBlock();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(shown->GetComponentCount(9), 0);
        EXPECT_EQ(block->is_visible(), c.shown) << c.index;
        EXPECT_EQ(block->GetDynamicToggle()->ask_value(), c.dynamic) << c.index;
        m_session.reset();
    }
}

TEST_F(SurfaceContourDialogTest, EveryItemCountsWhatItPlaces)
{
    driveWith(100);
    SurfaceContour* shown =
        open({4, 6, 9, 62, 63, 64, 65, 66, 67, 70, 83, 84, 85, 86, 87, 88, 89, 104, 158, 203, 204, 76, 77, 4199, 4200,
              3032, 3033, 4278, 4279});
    // These are the codes passed to open() above. Keep both lists alike, since a code that was not
    // opened counts nothing and would make its check empty.
    for (int code : {4, 6, 9, 62, 63, 64, 65, 66, 67, 70, 83, 84, 85, 86, 87, 88, 89, 104, 158, 203, 204, 76, 77,
                     4199, 4200, 3032, 3033, 4278, 4279}) {
        Velkor::UICOMP** components = nullptr;
        // Starts at -1, so an item for which the count is not filled in fails the comparison
        // instead of passing as 0.
        int count = -1;
        shown->GetComponents(code, 0, &components, &count);
        EXPECT_EQ(shown->GetComponentCount(code), count) << code;
        for (int i = 0; i < count; ++i)
            EXPECT_NE(components[i], nullptr) << code;
        // The array belongs to the caller and is freed for each item, the widgets in it do not.
        SM_free(components);
    }
    // The tool-path panels, and the auxiliary floor's toggle with its floor.
    EXPECT_EQ(shown->GetComponentCount(76), 1);
    EXPECT_EQ(shown->GetComponentCount(77), 1);
    EXPECT_EQ(shown->GetComponentCount(4199), 2);
    EXPECT_EQ(shown->GetComponentCount(4200), 2);
    EXPECT_EQ(shown->GetComponentCount(67), 5);
    EXPECT_EQ(shown->GetComponentCount(85), 5);
    // Depends on what the host offers, so the expected number is asked from it instead of being
    // fixed.
    EXPECT_EQ(shown->GetComponentCount(3032), CAM_env_shank_neck_clearance() ? 1 : 0);
    // Items absent from the list make nothing.
    EXPECT_EQ(shown->GetComponentCount(19), 0);
    EXPECT_EQ(shown->GetComponentCount(42), 0);
}

TEST_F(SurfaceContourDialogTest, ShankAndNeckClearanceCountNothingWhenTheHostOffersNone)
{
    for (bool offered : {true, false}) {
        // Set before the dialog is opened, so the dialog is built with this answer. Both items
        // follow it.
        machina::set_planar_answer("CAM_env_shank_neck_clearance", offered);
        SurfaceContour* shown = open({3032, 3033});
        EXPECT_EQ(shown->GetComponentCount(3032), offered ? 1 : 0);
        EXPECT_EQ(shown->GetComponentCount(3033), offered ? 1 : 0);
        m_session.reset();
    }
}

// The boundary drive's island cleanup replaces the base's, which is freed once.
TEST_F(SurfaceContourDialogTest, TheIslandCleanupReplacementFreesTheBasesPanelOnce)
{
    driveWith(40);
    SurfaceContour* shown = open({29});
    // Builds the start of a recorded call, the dialog and the attribute name, so that the loop
    // picks the assignments of this attribute of this dialog from those of other panels.
    const std::string attribute = standin::args(static_cast<OM::Object*>(shown), "m_bndIslandClean");
    std::vector<std::string> values;
    for (const auto& entry : standin::calls("OM::SetReferencedSubObject"))
        if (entry.args.rfind(attribute, 0) == 0)
            values.push_back(entry.args.substr(entry.args.rfind(", ") + 2));
    // Two assignments are expected, first the base's panel and then its replacement. The first one
    // is the object that has to be deleted once; 0 would be a leak and 2 a double delete.
    ASSERT_EQ(values.size(), 2u);
    const std::string old = values.front();
    int deletes = 0;
    for (const auto& entry : standin::calls("OM_delete_object"))
        deletes += entry.args == old ? 1 : 0;
    EXPECT_EQ(deletes, 1);
    ASSERT_NE(shown->GetBndIslandClean(), nullptr);
    // The cast brings the drive builder to the base type, so that both sides of the comparison are
    // the same kind of pointer.
    EXPECT_EQ(shown->GetBndIslandClean()->GetCompBuilder(),
              static_cast<Velkor::JAX_BASE_BUILDER*>(m_contour->GetDmBndBuilder()));
    EXPECT_EQ(shown->GetComponentCount(29), 1);
}

// The boundary drive's island cleanup starts from the drive's own value and
// writes the drive builder, not the operation builder.
TEST_F(SurfaceContourDialogTest, TheBoundaryIslandCleanupReadsAndWritesTheDriveBuilder)
{
    driveWith(40);
    // Set to 1 before opening, so the toggle can only come up on if it reads the drive builder.
    m_contour->GetDmBndBuilder()->SetProperty("dpmbd_island_clean", 1);
    SurfaceContour* shown = open({29});
    Velkor::UICOMP_toggle* island = shown->GetBndIslandClean()->GetIslandCleanupComp();
    ASSERT_NE(island, nullptr);
    EXPECT_TRUE(island->ask_value());
    user_sets(island, "0");
    EXPECT_EQ(m_contour->GetDmBndBuilder()->GetDpmbdIslandClean(), 0);
    // One write to the drive builder and none to the operation's own island cleanup. The value
    // check above would pass even if the operation had been written as well.
    EXPECT_EQ(standin::calls("DmBndBuilder::SetDpmbdIslandClean").size(), 1u);
    EXPECT_TRUE(standin::calls("PlanarOperationBuilder::SetCutIslandCleanup").empty());
}

} // namespace Velkor::CamUI
