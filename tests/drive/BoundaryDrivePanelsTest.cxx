/*
 * Drives the boundary panels as a user would and compares three things: what the panels show, what
 * the builders hold and which host calls were recorded. A test puts values on the builders and the
 * operation, opens a dialog with a chosen list of item numbers, then acts through click, user_sets
 * or a delivered event. Values set before opening test what the dialog shows at first, while later
 * builder changes need UpdateDialog or a host action before the panels follow. The session, the
 * builders and the call log are shared fixture state, so looping tests reset the session or
 * compare counts taken before and after an action.
 */
#include "drive/BoundaryFlowFixture.hxx"

#include <functional>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "OracleProbe.hxx"
#include "Probes.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_DmAmCutRegionParmsCi.hxx"
#include "drive/CamUI_DmAmCutRegionStartCi.hxx"
#include "drive/CamUI_DmAmSteepContainCi.hxx"
#include "drive/CamUI_DmBndAddPassesCi.hxx"
#include "drive/CamUI_DmBndApproxCi.hxx"
#include "drive/CamUI_DmBndCornerCtrl.hxx"
#include "drive/CamUI_DmBndCornerCtrlCi.hxx"
#include "drive/CamUI_DmBndCutPatternCenterCi.hxx"
#include "drive/CamUI_DmBndCutRegionDispCi.hxx"
#include "drive/CamUI_DmBndCutRegionParmsCi.hxx"
#include "drive/CamUI_DmBndCutRegionStartCi.hxx"
#include "drive/CamUI_DmBndIntolCi.hxx"
#include "drive/CamUI_DmBndMoreParmsCi.hxx"
#include "drive/CamUI_DmBndOutolCi.hxx"
#include "drive/CamUI_DmBndPocketDirCi.hxx"
#include "drive/CamUI_DmBndProfilePassCi.hxx"
#include "drive/CamUI_DmBndRegionConCi.hxx"
#include "drive/CamUI_DmBndStockCi.hxx"
#include "drive/CamUI_DmBndUsePartCi.hxx"
#include "drive/CamUI_DmBndWallCleanCi.hxx"
#include "frameset/Session.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/ParamValues.hxx"
#include "navis/ScopDialogs.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

class BoundaryDrivePanelsTest : public BoundaryFlowTest {
protected:
    // Opens sixteen panels at once. The area-milling items 107, 108 and 110 are not among them, so
    // the tests that read those panels pass their own list to open().
    SurfaceContour* openAll() { return open({15, 16, 17, 18, 82, 21, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34}); }
    // Asks the dialog for the panel on each call instead of keeping a pointer, so lambdas in a
    // case table can use it although the table is built before the dialog opens.
    DmBndUsePartCi* containmentPanel() const { return dialog()->GetBoundaryPartContainment(); }
    // Returns the argument text of the recorded warnings in call order. The list grows as a test
    // goes on, so callers look at back() or compare sizes around a click; comparing the whole list
    // also proves that nothing warned earlier.
    std::vector<std::string> warnings() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : standin::calls("mtWarningDialog"))
            texts.push_back(entry.args);
        return texts;
    }
};

// Each row gives a pattern code and the visibility expected of four fields. Pattern 11, for
// instance, expects the centre, the pocket direction and the finish pass to show and the added
// passes to hide, while pattern 5 expects exactly the reverse.
TEST_F(BoundaryDrivePanelsTest, TheCutPatternDecidesWhichBoundaryFieldsShow)
{
    const struct {
        int pattern;
        bool centre, pocket, addedPasses, finishPass;
    } cases[] = {
        {19, false, false, false, true}, {4, false, true, false, true}, {5, false, false, true, false},
        {6, false, false, true, false},  {11, true, true, false, true}, {18, true, true, false, true},
        {1, false, false, false, true},
    };
    driveBoundary(0);
    openAll();
    // Checked once before the loop, because the rows only look at the finish-pass group as a whole
    // and say nothing about the stock field inside it.
    EXPECT_FALSE(dialog()->GetBoundaryFinishPass()->GetFinishStockComp()->is_visible()) << "no finish pass, no stock";
    for (const auto& c : cases) {
        boundary()->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        // The pattern is changed on the builder behind the dialog's back, so no field event runs.
        // Without this call the panels would still show the state of the previous row.
        dialog()->UpdateDialog();
        EXPECT_EQ(dialog()->GetBoundaryPatternCenter()->GetPatternCenterComp()->is_visible(), c.centre) << c.pattern;
        EXPECT_EQ(dialog()->GetBoundaryPocketDirection()->GetPocketDirectionComp()->is_visible(), c.pocket)
            << c.pattern;
        EXPECT_EQ(dialog()->GetBoundaryAdditionalPasses()->GetAdditionalPassesComp()->is_visible(), c.addedPasses)
            << c.pattern;
        EXPECT_EQ(dialog()->GetBoundaryFinishPass()->GetGroupComp()->is_visible(), c.finishPass) << c.pattern;
    }
}

// The centre point shows exactly while the pattern centre does and the
// builder's automatic flag is clear; choosing "Specify" clears the flag.
TEST_F(BoundaryDrivePanelsTest, TheCentrePointShowsExactlyWithTheCentreAndNoAutomaticCentre)
{
    constexpr int Automatic = 0;
    constexpr int Specify = 1;
    const struct {
        int pattern;
        int centre;
        // The two flags are separate because the centre can show without its point: 11 with
        // Automatic gives true and false. The rows with 10 and 19 under Specify prove that a
        // cleared automatic flag alone does not bring the point up.
        bool centreShown, pointShown;
    } cases[] = {
        {11, Automatic, true, false}, {11, Specify, true, true},    {18, Specify, true, true},
        {10, Specify, false, false},  {19, Specify, false, false}, {19, Automatic, false, false},
    };
    driveBoundary(11);
    for (const auto& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern) + ", centre " + std::to_string(c.centre));
        boundary()->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        boundary()->SetProperty("cut_pattern_center", c.centre);
        // Unlike the pattern test, each row opens a new dialog, so this covers the visibility
        // worked out at opening and not the one reached by an update.
        DmBndCutPatternCenterCi* panel = open({82})->GetBoundaryPatternCenter();
        EXPECT_EQ(panel->GetPatternCenterComp()->is_visible(), c.centreShown);
        EXPECT_EQ(panel->GetCenterPointComp()->is_visible(), c.pointShown);
        // Drops the session so that the next row opens afresh on the values it has just put on the
        // builder.
        m_session.reset();
    }
    // The loop leaves the builder at pattern 19. Pattern 11 is put back with the automatic flag
    // set, so that the point starts hidden and choosing "Specify" is what brings it up.
    boundary()->GetCutPatternBuilder()->SetCutPattern(11);
    boundary()->SetProperty("cut_pattern_center", Automatic);
    DmBndCutPatternCenterCi* panel = open({82})->GetBoundaryPatternCenter();
    user_sets(panel->GetPatternCenterComp(), "Specify");
    EXPECT_FALSE(boundary()->GetAutomaticPatternCenter());
    EXPECT_TRUE(panel->GetCenterPointComp()->is_visible());
}

// Covers two ways of not driving by boundary: the operation has no drive-method object, or it has
// one of a different type. The same three controls must hide in both.
TEST_F(BoundaryDrivePanelsTest, WithoutBoundaryDrivingTheDriveMethodFieldsHide)
{
    const struct {
        const char* why;
        std::function<void()> setUp;
    } cases[] = {
        {"no drive-method object", [this] { driveBoundary(12, false); }},
        {"another drive method",
         [this] {
             driveBoundary(12);
             // The type is switched in two places, on the operation builder and on the operation's
             // drive method, so that both agree the boundary method is no longer the active one.
             m_contour->SetDriveMethodType(100);
             contora::set_drive_method(m_param, 100, true);
         }},
    };
    for (const auto& c : cases) {
        c.setUp();
        // Zero is the custom choice, the one under which the select button shows while boundary
        // driving is active. Setting it here makes sure the buttons hide because of the drive
        // method and not because automatic start points are chosen.
        boundary()->SetProperty("bnd_custom_start", 0);
        openAll();
        EXPECT_FALSE(dialog()->GetBoundaryPocketDirection()->GetPocketDirectionComp()->is_visible()) << c.why;
        EXPECT_FALSE(dialog()->GetBoundaryCutRegionStart()->GetSelectButton()->is_visible()) << c.why;
        EXPECT_FALSE(dialog()->GetBoundaryCutRegionStart()->GetAddButton()->is_visible()) << c.why;
    }
}

// Both tolerances go to the builder in one journaled call, so changing either field sends the
// pair. An edit that differs from the held value by less than the length tolerance sends nothing.
TEST_F(BoundaryDrivePanelsTest, ATolerancePastTheLengthToleranceIsWrittenThroughTheJournal)
{
    driveBoundary(1);
    boundary()->SetBoundaryTolerances(0.03, 0.05);
    openAll();
    EXPECT_DOUBLE_EQ(dialog()->GetBoundaryIntol()->GetToleranceComp()->ask_value(), 0.03);
    EXPECT_DOUBLE_EQ(dialog()->GetBoundaryOutol()->GetToleranceComp()->ask_value(), 0.05);

    // The difference from the held 0.03 is 0.00005, too small to count as a change, so the journal
    // must stay empty.
    user_sets(dialog()->GetBoundaryIntol()->GetToleranceComp(), "0.03005");
    EXPECT_EQ(standin::count("JAM:CAM.DmBndBuilder 1"), 0u) << "within the length tolerance";
    user_sets(dialog()->GetBoundaryOutol()->GetToleranceComp(), "0.08");
    const auto writes = standin::calls("JAM:CAM.DmBndBuilder 1");
    ASSERT_EQ(writes.size(), 1u);
    // The first tolerance is sent as 0.03, not as the 0.03005 typed earlier: the ignored edit must
    // not slip into the builder along with the 0.08 of the other field.
    EXPECT_EQ(writes[0].args, std::to_string(OM_ask_object_tag(boundary())) + ", 2, 0.03, 0.08");
    double tolerances[2] = {};
    // Fills the caller's array with the inner tolerance at index 0 and the outer one at index 1,
    // the same order in which SetBoundaryTolerances takes them.
    boundary()->GetBoundaryTolerances(tolerances);
    EXPECT_DOUBLE_EQ(tolerances[1], 0.08);
}

// A refusal that comes back as an error code ends inside the panel: it is reported once with the
// code the builder gave, and the field returns from 0.5 to the builder's 0.03. The next test
// covers a refusal that is raised instead.
TEST_F(BoundaryDrivePanelsTest, ARefusedToleranceIsShownAndTheBuilderValueComesBack)
{
    driveBoundary(1);
    boundary()->SetBoundaryTolerances(0.03, 0.05);
    boundary()->RefuseToleranceWrites(3770112);
    openAll();
    user_sets(dialog()->GetBoundaryIntol()->GetToleranceComp(), "0.5");
    const auto reports = standin::calls("UIFW::error");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(shown_error(reports[0]), "3770112, \"\", 0");
    EXPECT_DOUBLE_EQ(dialog()->GetBoundaryIntol()->GetToleranceComp()->ask_value(), 0.03);
}

// Raised, the tolerances stay the builder's: the field shows them again and
// the error goes on to the host.
TEST_F(BoundaryDrivePanelsTest, ARaisedToleranceShowsTheBuilderValue)
{
    driveBoundary(1);
    boundary()->SetBoundaryTolerances(0.03, 0.05);
    openAll();
    UICOMP_double* field = dialog()->GetBoundaryIntol()->GetToleranceComp();
    scribe::refuse("CAM.DmBndBuilder", 1, 77, 1, scribe::Refusal::Raise);
    std::string problem;
    // Setting the field and delivering its event are done in two steps here, so that a problem
    // with the input fails the test by itself and the expected exception can only come from the
    // delivery.
    ASSERT_TRUE(frameset::user_sets(field, "0.5", problem)) << problem;
    EXPECT_THROW(m_session->deliver(field), Velkor::Error::Exception);
    EXPECT_DOUBLE_EQ(field->ask_value(), 0.03);
    double tolerances[2] = {};
    boundary()->GetBoundaryTolerances(tolerances);
    EXPECT_DOUBLE_EQ(tolerances[0], 0.03);
    // A raised error leaves through the exception, so it must not also be reported the way a
    // returned code is.
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

// Containment is hidden for this operation type even though the operation has a solid part and its
// drive method holds containment. The field shows 0 as well, whatever the drive method holds.
TEST_F(BoundaryDrivePanelsTest, PartContainmentIsNotOfferedForTheVariableAxisType)
{
    driveBoundary(1);
    machina::set_operation_type(m_param, DmBndUsePartCi::VariableAxisOperationType);
    // A solid part and containment values of 2 are set so that neither a missing part nor an empty
    // setting can explain why the controls hide.
    contora::set_part(m_param, contora::PartKind::Solid);
    boundaryObject()->SetEntirePart(2);
    boundaryObject()->SetContainmentLoops(2);
    openAll();
    EXPECT_FALSE(containmentPanel()->GetContainmentComp()->is_visible());
    EXPECT_FALSE(containmentPanel()->GetEditButton()->is_visible());
    EXPECT_EQ(containmentPanel()->GetContainmentComp()->ask_value(), 0);

    // A change reaches the drive method as "##29Off", and the dialog is built anew.
    containmentPanel()->GetContainmentComp()->set_value(2);
    m_session->deliver(containmentPanel()->GetContainmentComp());
    // The field was given 2, yet the recorded call ends in 0: for this operation type the choice
    // is turned off on its way to the drive method.
    EXPECT_EQ(standin::calls("CNTE_list_update_use").back().args, "\"2 loops\", 0");
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
}

// Both buttons check the part before they build a loop list, and each kind of unusable part has
// its own warning text. The clicks reach the handlers although the buttons are hidden.
TEST_F(BoundaryDrivePanelsTest, EditAndDisplayOfPartContainmentRefuseAMissingOrFacetedPart)
{
    const struct {
        contora::PartKind part;
        const char* warning;
    } cases[] = {
        {contora::PartKind::None, "\"Warning\", \"No part loop exists!\", 1, 0"},
        {contora::PartKind::Faceted, "\"Warning\", \"Facet Bodies can not be used with part containment.\", 1, 0"},
    };
    for (const auto& c : cases) {
        driveBoundary(1);
        boundary()->SetProperty("use_part", 1);
        contora::set_part(m_param, c.part);
        openAll();
        // Without a valid part the buttons hide; the part may be gone since they last showed.
        for (UICOMP* button : {containmentPanel()->GetEditButton(), containmentPanel()->GetDisplayButton()}) {
            // Taken before each click, because the warnings of the other button and of the earlier
            // case are still in the log.
            const std::size_t warned = warnings().size();
            click(button);
            ASSERT_EQ(warnings().size(), warned + 1);
            EXPECT_EQ(warnings().back(), c.warning);
        }
        // The refusal has to come before a loop list is created, so there is no list left over to
        // release.
        EXPECT_EQ(standin::count("CNTE_list_create"), 0u);
        if (c.part == contora::PartKind::Faceted) {
            EXPECT_EQ(contora::entire_part_set(m_param), 0) << "a faceted part contains nothing";
        }
    }
}

// Edit and Display both work on the part's loops, but only Edit runs the editor dialog. The counts
// are cumulative, so an editor count that is still 1 after the Display click shows that Display
// did not open a second one.
TEST_F(BoundaryDrivePanelsTest, EditBuildsThePartLoopsAndRunsTheEditorDisplayShowsThem)
{
    driveBoundary(1);
    boundary()->SetProperty("use_part", 2);
    contora::set_part(m_param, contora::PartKind::Solid);
    contora::set_part_loops(m_param, 3, false);
    openAll();
    ASSERT_TRUE(containmentPanel()->GetEditButton()->is_visible());
    click(containmentPanel()->GetEditButton());
    EXPECT_EQ(boundaryObject()->containment_changed(), 1);
    EXPECT_EQ(standin::count("CNTE_list_bind"), 1u);
    EXPECT_EQ(standin::count("UI_SCOP__edit_part_cont_dialog"), 1u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u) << "Edit does not rebuild";

    click(containmentPanel()->GetDisplayButton());
    EXPECT_EQ(standin::calls("CNTE_list_display").back().args, "\"3 loops\", 0");
    EXPECT_EQ(standin::count("DSS_ATTN_clear_all"), 1u);
    EXPECT_EQ(standin::count("UI_SCOP__edit_part_cont_dialog"), 1u) << "Display runs no editor";

    // Loops the host cannot build are no loops.
    contora::set_part_loops(m_param, 2, true);
    click(containmentPanel()->GetDisplayButton());
    // Comparing the whole list proves two things: the failed build gives one warning, and the
    // earlier successful Edit and Display gave none.
    EXPECT_EQ(warnings(), std::vector<std::string>{"\"Warning\", \"No part loop exists!\", 1, 0"});
}

// The sub-dialog receives its items in exactly this order. When it ends, the builder is reloaded
// and the dialog rebuilt once each, unlike the cut-region options, which do not reload.
TEST_F(BoundaryDrivePanelsTest, MoreDriveParametersOffersTheBoundaryPanels)
{
    driveBoundary(1);
    openAll();
    click(dialog()->GetBoundaryMoreParameters()->GetButton());
    ASSERT_EQ(navis::scop_sub_dialog_items().size(), 1u);
    EXPECT_EQ(navis::scop_sub_dialog_items()[0], (std::vector<int>{26, 27, 29, 28, 30}));
    EXPECT_EQ(m_contour->reloads(), 1);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
}

TEST_F(BoundaryDrivePanelsTest, CutRegionOptionsTakeTheOperationsChoicesIntoTheBuilder)
{
    driveBoundary(1);
    openAll();
    // Set on the operation after the dialog has opened and before the click, these are the choices
    // the sub-dialog would leave behind. The button's handler has to carry them from the operation
    // into the boundary builder.
    machina::set_param_int(m_param, DmBndCutRegionParmsCi::CustomStartParameter, 1);
    machina::set_param_int(m_param, DmBndCutRegionParmsCi::DisplayContactNormalParameter, 1);
    click(dialog()->GetBoundaryCutRegions()->GetOptionsButton());
    EXPECT_EQ(navis::scop_sub_dialog_items().back(), (std::vector<int>{33, 1000, 34}));
    EXPECT_EQ(standin::calls("UI_SCOP__run_sub_dialog").back().args,
              "true, \"[33 1000 34]\", 3, false, \"Cut Region Options\", \"Specify Cut Region Options\"");
    EXPECT_TRUE(boundary()->GetCustomStart());
    EXPECT_TRUE(boundary()->GetDispContactNormal());
    EXPECT_FALSE(boundary()->GetDispToolEnd());
    EXPECT_EQ(m_contour->reloads(), 0) << "the options do not reload the builder";
    // The dialog shows what the builder took.
    DmBndCutRegionStartCi* start = dialog()->GetBoundaryCutRegionStart();
    // The codes run opposite ways: the operation's parameter is 1 for a custom start, while the
    // choice list uses 0 for it. Comparing the two numbers directly would show the wrong choice.
    EXPECT_EQ(start->GetStartComp()->ask_value(), 0) << "Custom";
    EXPECT_TRUE(start->GetSelectButton()->is_visible());
    EXPECT_TRUE(dialog()->GetBoundaryCutRegionDisplay()->GetContactNormalComp()->ask_value());
    EXPECT_FALSE(dialog()->GetBoundaryCutRegionDisplay()->GetToolEndComp()->ask_value());
}

// Off boundary driving the options take the custom start into the builder
// all the same, and the choice then shows it; its buttons stay hidden.
TEST_F(BoundaryDrivePanelsTest, OffBoundaryDrivingCutRegionOptionsShowTheCustomStartTheBuilderTook)
{
    driveBoundary(1, false);
    open({32, 33});
    DmBndCutRegionStartCi* start = dialog()->GetBoundaryCutRegionStart();
    EXPECT_EQ(start->GetStartComp()->ask_value(), AutomaticStartPoints);
    machina::set_param_int(m_param, DmBndCutRegionParmsCi::CustomStartParameter, 1);
    // Counted before the click so that the final comparison covers only the refresh. The new
    // choice must reach the list without being written back through the binding.
    const std::size_t writes = standin::count("UIFW_binding::SetProperty");
    click(dialog()->GetBoundaryCutRegions()->GetOptionsButton());
    EXPECT_TRUE(boundary()->GetCustomStart());
    EXPECT_EQ(start->GetStartComp()->ask_value(), CustomStartPoints);
    EXPECT_FALSE(start->GetSelectButton()->is_visible());
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes);
}

// The choices that open other than their builders hold while their drive
// method is not active show what the builders hold once the dialog shows its
// builders anew, each way it does; showing writes nothing.
TEST_F(BoundaryDrivePanelsTest, ChoicesOpenedOtherThanHeldShowWhatTheBuildersHoldOnceShownAnew)
{
    // Three different routes that end in the dialog showing its builders again. Each must refresh
    // the same four choices.
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {
        {"cut-region options", [this] { click(dialog()->GetAreaCutRegions()->GetOptionsButton()); }},
        {"cutting parameters", [this] { click(dialog()->GetCuttingButton()); }},
        {"feeds and speeds",
         [this] {
             // The feeds dialog has to be offered and its answer scripted before the click, since
             // the click runs it modally. The answer -2 accepts; -3 is the one that declines.
             frameset::offer_dialog("Velkor::CamUI::Feeds");
             standin::script_answer("modal", -2);
             click(dialog()->GetFeedrateComponent());
         }},
    };
    driveBoundary(1, false);
    // Set once, ahead of the loop, and not renewed for each route. Later passes therefore also
    // depend on the earlier ones having left the builders untouched.
    areaMilling()->SetProperty("am_cut_region_start_enum", 0);
    areaMilling()->SetProperty("am_steep_option", 2);
    boundary()->SetProperty("bnd_custom_start", 0);
    boundary()->SetProperty("use_part", 2);
    for (const auto& w : ways) {
        open({107, 108, 110, 18, 33, 94, 2001});
        // Reads the four lists in a fixed order: area start points, steep method, boundary start
        // points, part containment. It looks them up on each call, so the same lambda serves
        // before and after the action.
        const auto shown = [this] {
            return std::vector<int>{dialog()->GetAreaCutRegionStart()->GetStartComp()->ask_value(),
                                    dialog()->GetAreaSteepContainment()->GetSteepOptionComp()->ask_value(),
                                    dialog()->GetBoundaryCutRegionStart()->GetStartComp()->ask_value(),
                                    containmentPanel()->GetContainmentComp()->ask_value()};
        };
        // With the drive methods inactive the lists open on automatic and 0 although the builders
        // hold custom and 2. This is the mismatch that the action must then clear up.
        EXPECT_EQ(shown(), (std::vector<int>{AutomaticStartPoints, 0, AutomaticStartPoints, 0})) << w.way;
        const std::size_t refreshes = standin::count("UICOMP::refresh_dialog");
        const std::size_t writes = standin::count("UIFW_binding::SetProperty");
        w.act();
        // Proves that a refresh really took place, so that the values checked next come from the
        // route being tested.
        EXPECT_GT(standin::count("UICOMP::refresh_dialog"), refreshes) << w.way;
        EXPECT_EQ(shown(), (std::vector<int>{CustomStartPoints, 2, CustomStartPoints, 2})) << w.way;
        EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes) << w.way;
        EXPECT_TRUE(areaMilling()->GetCustomStartPoints()) << w.way;
        EXPECT_EQ(areaMilling()->GetSteepOption(), 2) << w.way;
        EXPECT_TRUE(boundary()->GetCustomStart()) << w.way;
        EXPECT_EQ(boundary()->GetUsePart(), 2) << w.way;
        m_session.reset();
    }
}

// A held code beyond the choices is one the host's refresh cannot show: the
// list goes on showing its rule, and the host's check takes it still. Where
// the refresh did show the held code, the rule shown again is found.
TEST_F(BoundaryDrivePanelsTest, ARefreshThatCannotShowTheHeldCodeLeavesTheOpeningRuleStanding)
{
    // The builder and the list are functions because neither can be fetched while the table is
    // being made. Of the codes, beyond is one the list does not offer, within is one it does, and
    // rule is what the list shows at opening whatever the builder holds.
    struct Case {
        const char* what;
        std::function<Velkor::JAX_BASE_BUILDER*()> builder;
        const char* property;
        std::function<Velkor::UICOMP_enum*()> list;
        int beyond, within, rule;
    };
    const Case cases[] = {
        {"area-milling start points", [this] { return areaMilling(); }, "am_cut_region_start_enum",
         [this] { return dialog()->GetAreaCutRegionStart()->GetStartComp(); }, 2, CustomStartPoints,
         AutomaticStartPoints},
        {"steep method", [this] { return areaMilling(); }, "am_steep_option",
         [this] { return dialog()->GetAreaSteepContainment()->GetSteepOptionComp(); }, 3, 2, 0},
        {"boundary start points", [this] { return boundary(); }, "bnd_custom_start",
         [this] { return dialog()->GetBoundaryCutRegionStart()->GetStartComp(); }, 2, CustomStartPoints,
         AutomaticStartPoints},
        {"part containment", [this] { return boundary(); }, "use_part",
         [this] { return containmentPanel()->GetContainmentComp(); }, 3, 2, 0},
    };
    driveBoundary(1, false);
    for (const Case& c : cases)
        for (const bool beyond : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (beyond ? ", beyond the choices" : ", a choice"));
            // For the steep method, a held 3 lies beyond the choices, so the list shows 0 before
            // and after the click. A held 2 opens as 0 too, but shows as 2 once the click has
            // refreshed the dialog.
            const int held = beyond ? c.beyond : c.within;
            c.builder()->SetProperty(c.property, held);
            open({107, 108, 110, 18, 33, 94, 2001});
            Velkor::UICOMP_enum* list = c.list();
            EXPECT_EQ(list->ask_value(), c.rule);
            // Marks the present end of the log, so that the search for writes below leaves out the
            // test's own setup.
            const std::size_t from = standin::log().size();
            click(dialog()->GetAreaCutRegions()->GetOptionsButton());
            EXPECT_EQ(list->ask_value(), beyond ? c.rule : held);
            EXPECT_EQ(found_now(dialog()), std::vector<std::string>{});
            if (!beyond) {
                // Puts the opening rule back in the list without a write, a mismatch made on
                // purpose. The check must report exactly this one, which shows that its silence
                // just before was not blindness.
                show_unwritten(list, c.rule);
                const std::vector<std::string> found = found_now(dialog());
                ASSERT_EQ(found.size(), 1u);
                EXPECT_NE(found[0].find("but its builder holds"), std::string::npos) << found[0];
            }
            EXPECT_EQ(journal_log::writes_since(from, c.property, {}), std::vector<std::string>{});
            EXPECT_EQ(std::get<int>(c.builder()->GetProperty(c.property)), held);
            m_session.reset();
        }
}

// Three clicks on the same button: without a tool it only gives a message, with one it updates the
// parameters and displays the regions, and when the update fails the error ends in a dialog and is
// not thrown.
TEST_F(BoundaryDrivePanelsTest, CutRegionsShowWithAToolAndAHostErrorIsShownAsACutRegionFailure)
{
    Velkor::DPMBD* object = driveBoundary(1);
    openAll();
    click(dialog()->GetBoundaryCutRegions()->GetDisplayButton());
    EXPECT_EQ(standin::calls("UI_OPER_disp_message").back().args, "0, [\"No tool has been selected\"]");
    EXPECT_EQ(standin::count("DPM::DisplayCutRegions"), 0u);

    // The test needs only some object's tag as the tool, so it uses the one of the operation's
    // parameters.
    object->SetTool(OM_ask_object_tag(m_param));
    click(dialog()->GetBoundaryCutRegions()->GetDisplayButton());
    // A count of 1 also shows that the refused click before it had not touched the parameters.
    EXPECT_EQ(object->parameter_updates(), 1);
    EXPECT_EQ(standin::count("DPM::DisplayCutRegions"), 1u);

    contora::script_boundary_error("DPMBD_update_parameters", 3520007);
    EXPECT_NO_THROW(click(dialog()->GetBoundaryCutRegions()->GetDisplayButton()));
    const auto failures = standin::calls("mtErrorDialog");
    ASSERT_EQ(failures.size(), 1u);
    // rfind with position 0 tests whether the text starts with the title. The rest of the message
    // is left open.
    EXPECT_EQ(failures[0].args.rfind("\"Cut Region Failure\"", 0), 0u) << failures[0].args;
}

TEST_F(BoundaryDrivePanelsTest, CustomStartPointsArePickedIntoTheBoundaryDriveMethod)
{
    driveBoundary(1);
    boundary()->SetProperty("bnd_custom_start", 0);
    openAll();
    EXPECT_STREQ(dialog()->GetBoundaryCutRegionStart()->GetSelectButton()->ask_label(), "Select");
    // The picks are queued before the click, because the button's handler asks for them while it
    // runs.
    navis::script_points({{1, 2, 0}});
    click(dialog()->GetBoundaryCutRegionStart()->GetSelectButton());
    ASSERT_NE(DPMBD_ask_start_list(boundaryObject()), nullptr);
    EXPECT_EQ(DPMBD_ask_start_list(boundaryObject())->size(), 1u);
    // The label follows the list of start points: "Select" while it is empty, "Reselect" as soon
    // as it holds one.
    EXPECT_STREQ(dialog()->GetBoundaryCutRegionStart()->GetSelectButton()->ask_label(), "Reselect");
    // The rebuilt dialog commits on OK what the user edits after the pick.
    EXPECT_TRUE(dialog()->GetDataObject()->GetCommitBuilderOnApply());
    user_sets(dialog()->GetBoundaryStock()->GetStockComp(), "2.5");
    const int commits = m_contour->commits();
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_contour->commits(), commits + 1);
    EXPECT_DOUBLE_EQ(boundary()->GetBoundaryStock(), 2.5);
}

// Reselecting start points the drive method holds asks first: declined, the
// points stay and nothing is picked; accepted, they go and the pick replaces them.
TEST_F(BoundaryDrivePanelsTest, ReselectingAsksBeforeTheStartPointsGo)
{
    driveBoundary(1);
    boundary()->SetProperty("bnd_custom_start", 0);
    struct Case {
        int answer;
        std::size_t points;
        bool picked;
    };
    // The point counts tell the outcomes apart. One point is held at the start, so 1 means it was
    // kept and 2 that the two picked points replaced it; adding to the old point would give 3.
    const Case cases[] = {{-3, 1, false}, {-2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        boundaryObject()->SetStartPoints(std::vector<DPM_point_s>{{1, 1, 0}});
        openAll();
        const std::size_t picks = standin::count("UI_CAM_get_point");
        standin::script_answer("modal", c.answer);
        // Points are queued only when a pick is expected, so a declined pass leaves none waiting
        // for the accepted one.
        if (c.picked)
            navis::script_points({{1, 2, 0}, {3, 4, 0}});
        click(dialog()->GetBoundaryCutRegionStart()->GetSelectButton());
        ASSERT_FALSE(warnings().empty());
        EXPECT_EQ(warnings().back(),
                  "\"Drive Geometry Selection Warning\", \"You are about to delete existing geometry!\", 1, 1");
        ASSERT_NE(DPMBD_ask_start_list(boundaryObject()), nullptr);
        EXPECT_EQ(DPMBD_ask_start_list(boundaryObject())->size(), c.points);
        EXPECT_EQ(standin::count("UI_CAM_get_point") > picks, c.picked);
        m_session->cancel();
        m_session.reset();
    }
}

// Every action that commits the operation builder without validation puts
// validation back when it ends: after OK, after Cancel, and when the host
// raises on the way, so that a later Apply validates the builder again.
TEST_F(BoundaryDrivePanelsTest, EveryActionLeavesValidationOnCommitAsItFoundIt)
{
    const struct {
        const char* action;
        std::function<UICOMP*()> button;
        bool dialog;             // the action runs a host dialog, which the user may cancel
        const char* failingCall; // the host call that raises in the error case, null: none that raises on
    } cases[] = {
        {"More Drive Parameters", [this] { return dialog()->GetBoundaryMoreParameters()->GetButton(); }, true,
         "UI_SCOP__run_sub_dialog"},
        {"part containment Edit", [this] { return containmentPanel()->GetEditButton(); }, true,
         "UI_SCOP__edit_part_cont_dialog"},
        {"part containment Display", [this] { return containmentPanel()->GetDisplayButton(); }, false,
         "CNTE_list_display"},
        {"cut-region Options", [this] { return dialog()->GetBoundaryCutRegions()->GetOptionsButton(); }, true,
         "UI_SCOP__run_sub_dialog"},
        {"cut-region Display", [this] { return dialog()->GetBoundaryCutRegions()->GetDisplayButton(); }, false,
         nullptr},
        {"part containment change", [this] { return containmentPanel()->GetContainmentComp(); }, false, nullptr},
    };
    Velkor::DPMBD* object = driveBoundary(1);
    // The tool, the containment setting and the solid part let the actions get past their early
    // refusals, so that they reach the commit under test.
    object->SetTool(OM_ask_object_tag(m_param));
    boundary()->SetProperty("use_part", 1);
    contora::set_part(m_param, contora::PartKind::Solid);
    openAll();
    // An action without a dialog has no Cancel, and one that raises nothing has no host error, so
    // of the 18 combinations 13 are run. They share one dialog, so a flag left set by one would
    // carry over to the next.
    for (const auto& c : cases)
        for (const std::string ending : {"OK", "Cancel", "host error"}) {
            if ((ending == "Cancel" && !c.dialog) || (ending == "host error" && !c.failingCall))
                continue;
            SCOPED_TRACE(std::string(c.action) + ", " + ending);
            if (ending == "Cancel")
                standin::script_answer("modal", -3);
            // Errors of the sub-dialog are scripted through navis and those of the containment
            // calls through contora, so the name of the failing call decides which one is used.
            if (ending == "host error" && std::string(c.failingCall) == "UI_SCOP__run_sub_dialog")
                navis::script_scop_error(3520001);
            else if (ending == "host error")
                contora::script_boundary_error(c.failingCall, 3520001);
            const int commits = m_contour->commits();
            if (ending == "host error")
                EXPECT_THROW(click(c.button()), Error::Exception);
            else
                click(c.button());
            // One commit is expected for every ending, including Cancel and the host error: the
            // builder is committed before the user or the host can break the action off.
            EXPECT_EQ(m_contour->commits(), commits + 1);
            EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
            const int validations = m_contour->validations();
            m_session->apply();
            // Looks past the flag at its effect. If validation were still being skipped, Apply
            // would commit without raising this count.
            EXPECT_EQ(m_contour->validations(), validations + 1) << "Apply validates the builder again";
            m_session->idle();
        }
}

// Checks the bindings in both directions: values set on the builder appear at opening, and edits
// in the fields arrive in the builder. The offset is stored as dm_bnd_stock and read back through
// GetBoundaryStock.
TEST_F(BoundaryDrivePanelsTest, TheOffsetAndTheDisplayOptionsAreBound)
{
    driveBoundary(1);
    boundary()->SetProperty("dm_bnd_stock", 1.5);
    boundary()->SetDispContact(true);
    openAll();
    EXPECT_DOUBLE_EQ(dialog()->GetBoundaryStock()->GetStockComp()->ask_value(), 1.5);
    EXPECT_TRUE(dialog()->GetBoundaryCutRegionDisplay()->GetContactPointComp()->ask_value());
    user_sets(dialog()->GetBoundaryCutRegionDisplay()->GetToolProjectionComp(), "1");
    EXPECT_TRUE(boundary()->GetDispToolEndProj());
    user_sets(dialog()->GetBoundaryStock()->GetStockComp(), "2.5");
    EXPECT_DOUBLE_EQ(boundary()->GetBoundaryStock(), 2.5);
}

TEST_F(BoundaryDrivePanelsTest, TheFinishStockShowsWithTheFinishPass)
{
    driveBoundary(1);
    openAll();
    DmBndProfilePassCi* panel = dialog()->GetBoundaryFinishPass();
    user_sets(panel->GetFinishPassComp(), "1");
    EXPECT_TRUE(boundary()->GetProfilePass());
    // The stock field appears through the edit alone, with no call to UpdateDialog, so the
    // finish-pass field's own event must refresh the visibility.
    EXPECT_TRUE(panel->GetFinishStockComp()->is_visible());
    user_sets(panel->GetFinishStockComp(), "0.2");
    EXPECT_EQ(boundary()->GetProperty("bnd_profile_pass_stock"), Velkor::JAX_BASE_BUILDER::PropertyValue(0.2));
}

// Approximation lives on the operation builder and reaches the cut
// parameters only while boundary driving is active.
TEST_F(BoundaryDrivePanelsTest, BoundaryApproximationIsTheOperationBuildersAndReachesTheCutParameters)
{
    // The flag reaches the operation builder in both passes, but the cut parameters take it only
    // in the first. The milling dialog's own toggle shows the value of the cut parameters, not
    // what was typed here.
    for (bool active : {true, false}) {
        driveBoundary(1, active);
        openAll();
        user_sets(dialog()->GetBoundaryApproximation()->GetApproximationComp(), "1");
        EXPECT_EQ(m_contour->GetProperty("bnd_approx_toggle"), Velkor::JAX_BASE_BUILDER::PropertyValue(true));
        EXPECT_EQ(m_cut->GetBoundaryApproximation(), active) << active;
        EXPECT_EQ(dialog()->GetBndApprox()->ask_value(), active) << "the milling dialog's own toggle follows";
    }
}

// Opening shows the operation builder's flag and writes nothing into the
// boundary builder the toggle was first bound to.
TEST_F(BoundaryDrivePanelsTest, BoundaryApproximationOpensOnTheOperationBuildersFlagAndWritesNothing)
{
    driveBoundary(1);
    // The two builders hold opposite values, so the value shown tells which of them the toggle
    // reads.
    boundary()->SetProperty("bnd_approx_toggle", false);
    m_contour->SetProperty("bnd_approx_toggle", true);
    EXPECT_TRUE(open({27})->GetBoundaryApproximation()->GetApproximationComp()->ask_value());
    EXPECT_EQ(boundary()->GetProperty("bnd_approx_toggle"), Velkor::JAX_BASE_BUILDER::PropertyValue(false));
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), 0u);
}

TEST_F(BoundaryDrivePanelsTest, WallCleanupShowsAndWritesTheOperationBuildersStatus)
{
    driveBoundary(1);
    m_contour->SetCutWallCleanupStatus(2);
    openAll();
    UICOMP_enum* cleanup = dialog()->GetBoundaryWallCleanup()->GetWallCleanupComp();
    EXPECT_EQ(cleanup->ask_value(), 2);
    EXPECT_FALSE(cleanup->offers(3)) << "\"Automatic\" is for planar milling";
    user_sets(cleanup, "At Start");
    EXPECT_EQ(m_contour->GetCutWallCleanupStatus(), 1);
    // Wall cleanup belongs to the operation builder, but the region connection beside it is stored
    // in the boundary builder.
    user_sets(dialog()->GetBoundaryRegionConnection()->GetRegionConnectionComp(), "1");
    EXPECT_EQ(boundary()->GetProperty("region_connection"), Velkor::JAX_BASE_BUILDER::PropertyValue(true));
}

// Two conditions apply one after the other: the drive method decides whether the panel shows at
// all, and the smoothing option decides whether the field inside it does. The test passes them in
// that order.
TEST_F(BoundaryDrivePanelsTest, SmoothCornersAtShowsOnTheBoundaryDriveWhileCornersAreSmoothed)
{
    m_cut->HoldCornerControl();
    Velkor::CamBuilder::CornerControlBuilder* corner = m_cut->GetCornerControlBuilder();
    corner->SetProperty("smooth_corners_at", 2);
    // The dialog is opened under another drive method first, so the panel exists but is hidden,
    // and the later switch to boundary driving has to reveal it in the open dialog.
    m_contour->SetDriveMethodType(100);
    openAll();
    DmBndCornerCtrl* panel = dialog()->GetBoundaryCornerControl();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->is_visible()) << "only on the boundary drive method";
    driveBoundary(1);
    dialog()->UpdateDialog();
    EXPECT_TRUE(panel->is_visible());
    EXPECT_FALSE(panel->GetSmoothCornersComp()->is_visible()) << "no smoothing";
    corner->SetProperty("smoothing_option", 1);
    dialog()->UpdateDialog();
    EXPECT_TRUE(panel->GetSmoothCornersComp()->is_visible());
    EXPECT_EQ(panel->GetSmoothCornersComp()->ask_value(), 2);
    // The image is chosen by the active child and its value, so the field is given focus first.
    // The value 2 gives the boundary-surface image and 0 the boundary one.
    frameset::user_focuses(panel->GetSmoothCornersComp());
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_smooth_corners_boundary_surface");
    user_sets(panel->GetSmoothCornersComp(), "Boundary");
    EXPECT_EQ(corner->GetSmoothCornersAt(), 0);
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "corner_control_smooth_corners_boundary");
}

TEST_F(BoundaryDrivePanelsTest, TheUnplacedCornerPanelShowsAddFilletsAtByTheBuildersSetting)
{
    driveBoundary(1);
    // The panel is created directly and not by the dialog, so the test has to do the dialog's
    // work: initialise it with the builder, call SetCompSensitivity after each change and deliver
    // the button's event.
    auto* corners = create<DmBndCornerCtrlCi>("Velkor::CamUI::DmBndCornerCtrlCi");
    corners->InitCreate(boundary());
    ASSERT_NE(corners->GetFilletComp(), nullptr);
    corners->SetCompSensitivity();
    EXPECT_FALSE(corners->GetFilletComp()->is_visible());
    boundary()->SetProperty("corner_fillet_setting", 1);
    corners->SetCompSensitivity();
    EXPECT_TRUE(corners->GetFilletComp()->is_visible());
    UIFW_events::Deliver(corners->GetButton());
    EXPECT_EQ(standin::count("UI_SCOP__menu_corner_control"), 1u);
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
    // No dialog owns this panel, so the test deletes what it created.
    OM_delete_object(corners);
}

} // namespace Velkor::CamUI
