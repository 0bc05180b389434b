/*
 * Checks six panels that the surface-contour dialog places for its curve, spiral and radial drive
 * builders. The usual path is to set a drive method on the builder and the operation, open the
 * dialog with the panels' items, and then work the panels through the dialog as a user would. The
 * drive method has to come before the opening, because the panels take their first state from it.
 * Results are read from the builders under m_contour, from the components themselves and from the
 * host calls that standin records. Those call counts run on through a test, so several checks
 * compare against an earlier count.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/ProfileCurveBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "contora/SpiralDrive.hxx"
#include "drive/CamUI_DmCurveCutRangeCi.hxx"
#include "drive/CamUI_DmCurveCutStepCi.hxx"
#include "drive/CamUI_DmRadBandCi.hxx"
#include "drive/CamUI_DmRadTraverseDirCi.hxx"
#include "drive/CamUI_DmSpiralCenterCi.hxx"
#include "drive/CamUI_DmSpiralLimitCi.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "kernos/Error.hxx"
#include "navis/ScopDialogs.hxx"

namespace Velkor::CamUI {

// The curve, spiral and radial builders all hang on the one operation builder, so the six panels
// can be open together whichever drive method is set.
class CurveSpiralRadialPanelsTest : public SurfaceContourTest {
protected:
    // The operation's drive method is `code`, with a drive-method object.
    DPM* driveBy(int code)
    {
        // The code is kept twice, on the operation builder and on the operation's parameter
        // object. Setting just one of them would leave the dialog and the operation disagreeing
        // about the drive method.
        m_contour->SetDriveMethodType(code);
        return contora::set_drive_method(m_param, code, true);
    }
    // The downcast relies on code 70 giving a spiral drive method object, so the result of
    // driveBy() with another code must not be cast this way.
    DPMSP* spiral() { return static_cast<DPMSP*>(driveBy(70)); }
    // Items 10 and 11 are the curve panels, 12 and 14 the spiral ones, 45 and 49 the radial ones.
    SurfaceContour* openAll() { return open({10, 11, 12, 14, 45, 49}); }
};

TEST_F(CurveSpiralRadialPanelsTest, EachPanelIsPlacedAtItsItemOnItsDriveMethodsBuilder)
{
    // One drive method is in force, yet the panels of the other two are expected as well: an item
    // asked for is placed whether or not its drive method is the current one.
    driveBy(20);
    openAll();
    const struct {
        int code;
        CamCiBaseComp* panel;
        JAX_BASE_BUILDER* builder;
        // What the panel itself reports, as against the single component the dialog counts under
        // the code. The cut step, for example, reports 3 items but is placed as 1 component.
        int items;
    } cases[] = {
        {10, dialog()->GetCurveCutRange(), m_contour->GetDmCurveBuilder(), 2},
        {11, dialog()->GetCurveCutStep(), m_contour->GetDmCurveBuilder(), 3},
        {12, dialog()->GetSpiralCenter(), m_contour->GetDmSpiralBuilder(), 1},
        {14, dialog()->GetSpiralLimit(), m_contour->GetDmSpiralBuilder(), 1},
        {45, dialog()->GetRadialBand(), m_contour->GetDmRadBuilder(), 2},
        {49, dialog()->GetRadialDirection(), m_contour->GetDmRadBuilder(), 1},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.panel, nullptr) << c.code;
        EXPECT_EQ(c.panel->GetCompBuilder(), c.builder) << c.code;
        EXPECT_EQ(dialog()->GetComponentCount(c.code), 1) << c.code;
        EXPECT_EQ(c.panel->ask_num_dialog_items(), c.items) << c.code;
    }
    for (const char* label : {"Start Cut %", "End Cut %", "##01Cut Step", "Spiral Center Point", "Max Spiral Radius",
                              "Band on Material Side", "Band on Opposite Side", "Path Direction"})
        EXPECT_NE(reachable(label), nullptr) << label;
    // The spiral centre's title and buttons sit on the point's row, which is the item.
    EXPECT_EQ(reachable("Select"), nullptr);
    // The band's two side fields are found above while this text is not, which agrees with the 2
    // items the band reports.
    EXPECT_EQ(reachable("Bandwidth"), nullptr);
}

TEST_F(CurveSpiralRadialPanelsTest, TheCutStepShowsTheToleranceOrTheNumberOfSegments)
{
    driveBy(20);
    openAll();
    DmCurveCutStepCi* step = dialog()->GetCurveCutStep();
    EXPECT_EQ(step->GetStepComp()->bound_property(), "dpmcv_step_type");
    const struct {
        const char* choice;
        int type;
        bool number;
    } cases[] = {{"##42Number", 1, true}, {"Tolerance", 0, false}, {"Number", 1, true}};
    // Tolerance stands between the two spellings of Number, so the last case must take the type
    // from 0 back to 1 and swap the visible field again. Exactly one of the two fields shows after
    // a choice.
    for (const auto& c : cases) {
        user_sets(step->GetStepComp(), c.choice);
        EXPECT_EQ(m_contour->GetDmCurveBuilder()->GetStepType(), c.type) << c.choice;
        EXPECT_EQ(step->GetNumberComp()->is_visible(), c.number) << c.choice;
        EXPECT_EQ(step->GetToleranceComp()->is_visible(), !c.number) << c.choice;
    }
}

// Curve and radial panels take their parameter object from the builder:
// without one they stay empty, and the dialog places nothing for them.
TEST_F(CurveSpiralRadialPanelsTest, CurveAndRadialPanelsOnABuilderWithoutAParameterObjectStayEmpty)
{
    // Created directly instead of through the fixture's operation, so its curve and radial
    // builders have no parameter object to give the panels.
    auto* orphan = host_create<CamBuilder::SurfaceContourBuilder>("Velkor::CamBuilder::SurfaceContourBuilder");
    auto* range = DmCurveCutRangeCiFactory::Create(orphan->GetDmCurveBuilder());
    auto* step = DmCurveCutStepCiFactory::Create(orphan->GetDmCurveBuilder());
    auto* band = DmRadBandCiFactory::Create(orphan->GetDmRadBuilder());
    auto* direction = DmRadTraverseDirCiFactory::Create(orphan->GetDmRadBuilder());
    EXPECT_EQ(range->GetStartComp(), nullptr);
    EXPECT_EQ(step->GetStepComp(), nullptr);
    EXPECT_EQ(band->GetLabel(), nullptr);
    EXPECT_EQ(direction->GetDirectionComp(), nullptr);
    // The panel does not report the builder it was created on either, so callers must expect null
    // here as well as from the component getters.
    EXPECT_EQ(range->GetCompBuilder(), nullptr);
    // The factories were called without a dialog, so the test deletes the panels itself, and does
    // so before their builder. The vector's element type is written out because the pointers have
    // different types and a bare list could not deduce one.
    for (CamCiBaseComp* panel : std::vector<CamCiBaseComp*>{range, step, band, direction})
        OM_delete_object(panel);
    OM_delete_object(orphan);
}

TEST_F(CurveSpiralRadialPanelsTest, PathDirectionIsMovedByTheHostAndRefreshesNothing)
{
    driveBy(20);
    openAll();
    DmRadTraverseDirCi* direction = dialog()->GetRadialDirection();
    EXPECT_EQ(direction->GetDirectionComp()->bound_property(), "rad_traverse_dir");
    EXPECT_TRUE(direction->GetDirectionComp()->is_visible());
    // A refresh would show or hide the dialog's items anew.
    const std::size_t shown = standin::count("UICOMP::set_visibility");
    // The choice reaches the builder as 1 while the number of visibility calls stands still.
    user_sets(direction->GetDirectionComp(), "Reverse Boundary");
    EXPECT_EQ(m_contour->GetDmRadBuilder()->GetTraverseDirection(), 1);
    EXPECT_EQ(standin::count("UICOMP::set_visibility"), shown);
    // This is the counter-check: a real refresh does raise the count, so the equality above means
    // that no refresh took place.
    dialog()->UpdateDialog();
    EXPECT_GT(standin::count("UICOMP::set_visibility"), shown);
}

TEST_F(CurveSpiralRadialPanelsTest, ThePathDirectionHidesOutsideSurfaceContourOperations)
{
    // The operation type is set before the dialog opens, as the panel settles the visibility of
    // its field by then. The radial band stays visible, so hiding concerns the path direction and
    // not radial panels in general.
    useOperation("Velkor::OPR");
    driveBy(20);
    openAll();
    EXPECT_FALSE(dialog()->GetRadialDirection()->GetDirectionComp()->is_visible());
    EXPECT_TRUE(dialog()->GetRadialBand()->GetMaterialSideComp()->is_visible());
}

// The centre point shows the operation's centre only while it is driven by a spiral.
TEST_F(CurveSpiralRadialPanelsTest, TheSpiralCenterPointStartsEmptyOffTheSpiralDriveMethod)
{
    // Both passes store the same tag, 0x51. With code 70 the point shows 0x51, with code 100 it
    // shows 0, so the drive method alone makes the difference.
    for (int code : {70, 100}) {
        driveBy(code);
        const OM::tag_t centre = 0x51;
        // Stored before openAll(), since the test is about what the point holds when the dialog
        // comes up.
        m_contour->GetDmSpiralBuilder()->SetProperty("pattern_center_point", static_cast<int>(centre));
        openAll();
        UICOMP_point* point = dialog()->GetSpiralCenter()->GetPointComp();
        EXPECT_EQ(point->ask_point_tag(), code == 70 ? centre : 0u) << code;
        EXPECT_EQ(point->bound_property(), "pattern_center_point");
        EXPECT_EQ(point->scope(), 3);
        EXPECT_TRUE(point->allows_apparent_intersection());
        EXPECT_EQ(point->update_option(), 2);
    }
}

TEST_F(CurveSpiralRadialPanelsTest, TheSpiralCentersTitleAndButtonsFormOneRow)
{
    spiral();
    openAll();
    DmSpiralCenterCi* centre = dialog()->GetSpiralCenter();
    EXPECT_STREQ(centre->GetTitle()->ask_label(), "Spiral Center Point");
    EXPECT_EQ(centre->GetSelectButton()->ask_icon(), "edit");
    EXPECT_EQ(centre->GetDisplayButton()->ask_icon(), "flashlight");
    EXPECT_TRUE(centre->GetSelectButton()->ask_option());
    EXPECT_TRUE(centre->GetDisplayButton()->ask_option());
    // The row is chained by right-hand attachments: the title ends at the Select button and that
    // button ends at the Display button, whose own right side is cleared. Reordering the buttons
    // means changing these targets together.
    const UIFW_dialog_layout& display = centre->GetDisplayButton()->ask_dialog_layout();
    EXPECT_EQ(display.Ask(Side::Top).mode, Attachment::Cleared);
    EXPECT_EQ(display.Ask(Side::Right).mode, Attachment::Cleared);
    const UIFW_dialog_layout& select = centre->GetSelectButton()->ask_dialog_layout();
    EXPECT_EQ(select.Ask(Side::Top).mode, Attachment::Cleared);
    EXPECT_EQ(select.Ask(Side::Right).target, centre->GetDisplayButton());
    const UIFW_dialog_layout& title = centre->GetTitle()->ask_dialog_layout();
    EXPECT_EQ(title.Ask(Side::Left).mode, Attachment::Cleared);
    EXPECT_EQ(title.Ask(Side::Right).target, centre->GetSelectButton());
}

// "Select" lets the user pick the centre the operation keeps (from the one
// it has); "Display" marks it. Both run on the operation committed without
// validation and reload the builder afterwards.
TEST_F(CurveSpiralRadialPanelsTest, SelectAndDisplayActOnTheOperationsCenter)
{
    DPMSP* driveMethod = spiral();
    const double centre[3] = {5, 5, 0};
    driveMethod->SetCenter(centre);
    openAll();
    DmSpiralCenterCi* panel = dialog()->GetSpiralCenter();

    standin::script_answer("modal", -3);
    // The scripted -3 cancels the point prompt, so the centre stays at 5, 5, 0 and the host is
    // never asked to store one.
    click(panel->GetSelectButton());
    EXPECT_EQ(standin::count("SCOPR_set_center"), 0u) << "cancelled";
    navis::script_points({{20, 30, 0}});
    click(panel->GetSelectButton());
    double now[3] = {};
    driveMethod->AskCenter(now);
    EXPECT_EQ(std::vector<double>(now, now + 3), (std::vector<double>{20, 30, 0}));
    EXPECT_EQ(standin::calls("UI_CAM_get_point").back().args, "\"Specify Spiral Center Point\"");
    // Two presses give two reloads, so the cancelled press reloaded the builder too although it
    // changed nothing.
    EXPECT_EQ(m_contour->reloads(), 2);

    click(panel->GetDisplayButton());
    // The marked position is 20, 30, 0, the point just picked and not the 5, 5, 0 the test began
    // with.
    EXPECT_EQ(standin::calls("gt502").back().args, "-1, 1, 20, 30, 0, 0");
    EXPECT_EQ(m_contour->reloads(), 3);
    EXPECT_EQ(m_contour->commits(), 3);
}

TEST_F(CurveSpiralRadialPanelsTest, OffTheSpiralSelectAndDisplayOnlyCommitAndReload)
{
    driveBy(100);
    openAll();
    DmSpiralCenterCi* panel = dialog()->GetSpiralCenter();
    click(panel->GetSelectButton());
    click(panel->GetDisplayButton());
    EXPECT_EQ(standin::count("UI_CAM_get_point"), 0u);
    EXPECT_EQ(standin::count("gt502"), 0u);
    // Neither button has a spiral centre to work on under code 100, but each press still commits
    // once and reloads once.
    EXPECT_EQ(m_contour->commits(), 2);
    EXPECT_EQ(m_contour->reloads(), 2);
}

// Each action commits the operation without validation and leaves
// validation on commit as it found it: after OK, after Cancel, and when a
// host call raises on the way.
TEST_F(CurveSpiralRadialPanelsTest, SpiralActionsLeaveValidationOnCommitAsTheyFoundIt)
{
    const struct {
        const char* why;
        bool select;
        int answer; // the point prompt's answer; 0: none scripted
        int error;  // raised by the host asking the centre; 0: none
    } cases[] = {
        {"select, OK", true, -2, 0},
        {"select, Cancel", true, -3, 0},
        {"select, host error", true, 0, 3520015},
        {"display", false, 0, 0},
        {"display, host error", false, 0, 3520015},
    };
    spiral();
    openAll();
    DmSpiralCenterCi* panel = dialog()->GetSpiralCenter();
    // Each case runs with the flag off and then on. A handler that simply switched the flag off at
    // the end would pass the first run and fail the second.
    for (const auto& c : cases)
        for (bool skippedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.why) + (skippedBefore ? ", skipped before" : ""));
            m_contour->SetSkipValidationOnCommit(skippedBefore);
            // The commit count carries over from run to run, so each press is measured against the
            // count just before it.
            const int commits = m_contour->commits();
            if (c.answer)
                standin::script_answer("modal", c.answer);
            UICOMP* button = c.select ? static_cast<UICOMP*>(panel->GetSelectButton()) : panel->GetDisplayButton();
            if (c.error) {
                // The error is raised when the host is asked for the centre and must come out of
                // the click as an exception, not be swallowed by the panel.
                contora::script_error("DPMSP_ask_center", c.error);
                EXPECT_THROW(click(button), Error::Exception);
            } else {
                click(button);
            }
            // One commit is due even on Cancel or a host error, as the operation is committed
            // before its centre is asked for.
            EXPECT_EQ(m_contour->commits(), commits + 1);
            EXPECT_EQ(m_contour->GetSkipValidationOnCommit(), skippedBefore);
        }
}

} // namespace Velkor::CamUI
