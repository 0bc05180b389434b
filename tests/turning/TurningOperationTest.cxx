// The turning operation base opened by the host: its items by kind of
// turning operation, the holder and tracking events, the turning feeds,
// the avoidance redraws and the generation callback.
#include "TurningFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "frameset/Session.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/Control.hxx"
#include "lathedlg/TurningOperationCalls.hxx"
#include "machina/Turning.hxx"
#include "navis/Wizard.hxx"
#include "noncutting/CamUI_TurnAvoidanceFrom.hxx"
#include "noncutting/CamUI_TurnAvoidanceGohome.hxx"
#include "noncutting/CamUI_TurnAvoidanceReturn.hxx"
#include "noncutting/CamUI_TurnAvoidanceStart.hxx"
#include "noncutting/CamUI_TurnAvoidanceStartOfEngage.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_TurningOperation.hxx"

namespace {

using Velkor::CamUI::TurningOperation;

// Opens the turning operation dialog, and in one test the dialogs built on it, then drives it by
// user edits, delivered presses or direct calls. The checks read the widgets, the builders behind
// them and the log of host calls. The fixture starts on a rough turning builder; a test that needs
// another kind swaps the parameter object and gives the tool before it opens the dialog. Log
// counts are mostly compared with a number taken just before the action. A session is closed
// before the tool or builder it was opened on is deleted or replaced.
class TurningOperationTest : public TurningTest {
protected:
    // The session ends before the tool is deleted, so no open dialog outlives the tool that
    // giveTool put on its operation. The base TearDown resets the session again, which does
    // nothing on an empty one, and then deletes m_cut.
    void TearDown() override
    {
        m_session.reset();
        if (m_tool)
            OM_delete_object(m_tool);
        TurningTest::TearDown();
    }

    // An empty code list opens the dialog without items, which is enough for tests that only call
    // its methods. The cast is unchecked and relies on the class name passed to open.
    TurningOperation* openTurning(std::initializer_list<int> codes)
    {
        open(codes, "Velkor::CamUI::TurningOperation");
        return static_cast<TurningOperation*>(m_session->dialog());
    }

    // A plain turning operation builder on a parameter object of `paramClass`.
    Velkor::CamBuilder::TurningOperationBuilder* useKind(const char* paramClass)
    {
        // m_rough is not to be used after a swap: roughStrategy() would dereference null until the
        // next SetUp.
        m_rough = nullptr;
        auto* builder = useParameterObject<Velkor::CamBuilder::TurningOperationBuilder>(
            "Velkor::CamBuilder::TurningOperationBuilder", "TURN_1", "TURN", "Turn", paramClass);
        // The cutting parameters made in SetUp are reused. They are tied to the object now in
        // m_param and then handed to the new builder, the same order SetUp follows.
        m_cut->SetParamObject(m_param);
        builder->SetCutParameters(m_cut);
        return builder;
    }

    // Works on the operation in m_param, so it comes after useKind and before the dialog is
    // opened. It overwrites m_tool, so a caller that gives a second tool deletes the first one
    // itself.
    void giveTool(int type)
    {
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_tool->SetType(type);
        machina::set_operation_tool(static_cast<Velkor::OPR*>(m_param), m_tool);
    }

    // Owned by the test: null until giveTool, deleted in TearDown. Code that deletes it without
    // making another has to set it back to null.
    Velkor::CUTTER* m_tool = nullptr;
};

// Narrow bands around the multiples of 45 take that multiple's picture and the wide gaps between
// them take the in-between one: 41 and 49 give rose045, but 40 gives rose022 and 49.5 gives
// rose067. Angles outside 0 to 360 wrap, so -90 gives rose270 and 405 gives rose045. The band at
// zero spans the wrap, with 358 and 2 both giving rose000.
TEST_F(TurningOperationTest, RosePictureFollowsTheAngleBands)
{
    const struct {
        double angle;
        const char* key;
    } cases[] = {
        {45.0, "rose045"},  {41.0, "rose045"},  {49.0, "rose045"},  {40.0, "rose022"},  {49.5, "rose067"},
        {359.5, "rose000"}, {1.0, "rose000"},   {2.0, "rose000"},   {358.0, "rose000"}, {330.0, "rose327"},
        {319.0, "rose315"}, {270.0, "rose270"}, {-90.0, "rose270"}, {405.0, "rose045"}, {180.0, "rose180"},
        {135.0, "rose135"}, {90.0, "rose090"},  {100.0, "rose112"}, {200.0, "rose202"}, {240.0, "rose247"},
        {225.0, "rose225"}, {300.0, "rose292"}, {160.0, "rose157"}, {20.0, "rose022"},  {60.0, "rose067"},
    };
    TurningOperation* dialog = openTurning({});
    for (const auto& c : cases)
        EXPECT_STREQ(dialog->GetRosePictureName(c.angle), c.key) << c.angle;
}

// Motion type 0 of the start of engage and type 1 of the return are withdrawn for the restricted
// classes only, while the motion output item itself stays visible for every class in the table.
TEST_F(TurningOperationTest, KindOfOperationDecidesMotionsAndVisibility)
{
    // No flag stands in for another: TTMOPR is unrestricted, yet it hides the after-last-retract
    // item and does not offer output 2.
    const struct {
        const char* paramClass;
        bool restricted;
        bool afterLastRetract;
        bool machineCycleOutput;
    } cases[] = {
        {"Velkor::TROPR", false, true, true},    {"Velkor::TFOPR", false, true, true},
        {"Velkor::TCDOPR", true, true, false},   {"Velkor::TTDOPR", true, true, false},
        {"Velkor::TTMOPR", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paramClass);
        // The previous dialog closes before useKind replaces the builder and parameter object it
        // was opened on.
        m_session.reset();
        useKind(c.paramClass);
        TurningOperation* dialog = openTurning({5004, 5006, 5019, 6003});
        dialog->SetDialogSensitivity();
        EXPECT_EQ(dialog->GetAvoidanceStartOfEngage()->GetMotionType()->offers(0), !c.restricted);
        EXPECT_EQ(dialog->GetAvoidanceReturn()->GetMotionType()->offers(1), !c.restricted);
        EXPECT_EQ(dialog->GetAfterLastRetract()->is_visible(), c.afterLastRetract);
        EXPECT_TRUE(dialog->GetMotionOutput()->is_visible());
        EXPECT_EQ(dialog->GetMotionOutput()->offers(2), c.machineCycleOutput);
    }
}

// "Machine Cycle" is offered as motion output only by rough and finish
// turning. Every turning dialog shows what its operation holds, the withdrawn
// machine cycle and an output beyond the three included: opening, refreshing,
// Cancel and OK write nothing; the user's pick does.
TEST_F(TurningOperationTest, AHeldMotionOutputShowsAndStaysUntilTheUserPicks)
{
    // Dialog, builder and parameter class of a row belong together. The machine cycle is output 2,
    // and 3 is the held value beyond the three included ones.
    const struct {
        const char* dialog;
        const char* builder;
        const char* paramClass;
        bool offersMachineCycle;
    } placings[] = {
        {"Velkor::CamUI::ThreadTurning", "Velkor::CamBuilder::ThreadTurningBuilder", "Velkor::TTDOPR", false},
        {"Velkor::CamUI::CenterlineDrillTurning", "Velkor::CamBuilder::CenterlineDrillTurningBuilder", "Velkor::TCDOPR",
         false},
        {"Velkor::CamUI::TeachmodeTurning", "Velkor::CamBuilder::TeachmodeTurning", "Velkor::TTMOPR", false},
        {"Velkor::CamUI::RoughTurning", "Velkor::CamBuilder::RoughTurningBuilder", "Velkor::TROPR", true},
    };
    // Four placings, two held values and three ways to close make 24 openings. The enumerator
    // appears in the trace as its number, 0 to 2.
    enum Close { Cancel, Ok, PickThenOk };
    for (const auto& placing : placings)
        for (int held : {2, 3})
            for (Close close : {Cancel, Ok, PickThenOk}) {
                SCOPED_TRACE(std::string(placing.dialog) + " holds " + std::to_string(held) + ", close " +
                             std::to_string(close));
                m_session.reset();
                m_rough = nullptr;
                // The builder is created as the concrete class named in the row but held through
                // the turning operation base, which has all that this test needs.
                auto* builder = useParameterObject<Velkor::CamBuilder::TurningOperationBuilder>(
                    placing.builder, "TURN_1", "TURN", "Turn", placing.paramClass);
                m_cut->SetParamObject(m_param);
                builder->SetCutParameters(m_cut);
                // Set before the log position is taken, so this preparation is not counted as a
                // write by the dialog.
                builder->SetProperty("motion_output", held);
                // Taken before opening, so that a write made while the dialog opens would be found
                // as well.
                const std::size_t before = standin::log().size();
                open({6003}, placing.dialog);
                auto* dialog = static_cast<TurningOperation*>(m_session->dialog());
                Velkor::UICOMP_enum* output = dialog->GetMotionOutput();
                EXPECT_EQ(output->offers(2), placing.offersMachineCycle);
                // Offering and showing are separate: thread turning does not offer 2, yet a held 2
                // is still the value the widget reports.
                EXPECT_EQ(output->ask_value(), held);
                // A refresh works out the offered entries again and must not push the held value
                // to one of them.
                dialog->SetDialogSensitivity();
                EXPECT_EQ(output->ask_value(), held);
                if (close == PickThenOk)
                    user_sets(output, "Linear Only");
                if (close == Cancel)
                    m_session->cancel();
                else
                    EXPECT_TRUE(m_session->ok());
                // The value alone would not reveal a write of the same number, so the journal is
                // searched too. A pick of "Linear Only" leaves 0 in the builder and a
                // motion_output entry; the other two ways leave the held value and no entry.
                EXPECT_EQ(builder->GetMotionOutput(), close == PickThenOk ? 0 : held);
                EXPECT_EQ(journal_log::writes_since(before, "motion_output", {}).empty(), close != PickThenOk);
            }
}

// For TCDOPR the toggle needs both the environment variable and a suitable cycle: 6, 7 and 8 show
// it, 5 does not. TTDOPR shows it without the variable, and TROPR hides it even with the variable
// and cycle 7. The additional commands need a visible toggle and use_machine_cycle switched on.
TEST_F(TurningOperationTest, MachineCycleFollowsKindCycleAndVariable)
{
    const struct {
        const char* paramClass;
        bool variable;
        int cycle;
        bool useCycle;
        bool toggle;
        bool commands;
    } cases[] = {
        {"Velkor::TCDOPR", false, 7, true, false, false}, {"Velkor::TCDOPR", true, 5, true, false, false},
        {"Velkor::TCDOPR", true, 7, false, true, false},  {"Velkor::TCDOPR", true, 6, true, true, true},
        {"Velkor::TCDOPR", true, 8, true, true, true},    {"Velkor::TTDOPR", false, 0, true, true, true},
        {"Velkor::TTDOPR", false, 0, false, true, false}, {"Velkor::TROPR", true, 7, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paramClass) + " cycle " + std::to_string(c.cycle));
        m_session.reset();
        Velkor::CamBuilder::TurningOperationBuilder* builder = useKind(c.paramClass);
        builder->SetProperty("use_machine_cycle", c.useCycle);
        // Both branches act, because a variable set for one row would otherwise still be set for
        // the next.
        if (c.variable)
            kernos::set_env("VQII_SHOW_LEGACY_CENTERLINE_DRILL_CYCLE_BUTTON", "1");
        else
            kernos::unset_env("VQII_SHOW_LEGACY_CENTERLINE_DRILL_CYCLE_BUTTON");
        lathedlg::set_turning_cycle_type(c.cycle);
        TurningOperation* dialog = openTurning({6005});
        // Refreshes this one item instead of the whole dialog.
        dialog->SetItemSensitivity(TurningOperation::MachineCycleItem);
        EXPECT_EQ(dialog->GetMachineCycle()->is_visible(), c.toggle);
        EXPECT_EQ(dialog->GetAdditionalCommands()->is_visible(), c.commands);
    }
    // The last row sets the variable, so it is cleared here for the tests that follow.
    kernos::unset_env("VQII_SHOW_LEGACY_CENTERLINE_DRILL_CYCLE_BUTTON");
}

// The orient angle and the rotate tracking point are hidden until the user switches reorientation
// on. The edit also has to reach the builder, not just the widgets.
TEST_F(TurningOperationTest, HolderWidgetsFollowReorientation)
{
    TurningOperation* dialog = openTurning({6009, 6028});
    dialog->SetDialogSensitivity();
    EXPECT_FALSE(dialog->GetToolOrientAngle()->is_visible());
    EXPECT_FALSE(dialog->GetRotateTrackingPoint()->is_visible());
    user_sets(dialog->GetReorientTool(), "1");
    dialog->SetDialogSensitivity();
    EXPECT_TRUE(dialog->GetToolOrientAngle()->is_visible());
    EXPECT_TRUE(dialog->GetRotateTrackingPoint()->is_visible());
    // std::get throws if the property holds another type, so this also checks that it is stored as
    // a bool.
    EXPECT_TRUE(std::get<bool>(m_rough->GetProperty("reorient_tool_holder")));
    // Written back unchanged through the journal, then committed without validation, flag restored.
    EXPECT_EQ(standin::count("JAM:CAM.InheritableDoubleBuilder 2"), 1u);
    EXPECT_FALSE(m_rough->GetSkipValidationOnCommit());
}

// The counterpart of the test above without item 6009: with no reorient toggle in the dialog, the
// tracking point stays hidden after a refresh.
TEST_F(TurningOperationTest, RotateTrackingHiddenWithoutReorientItem)
{
    TurningOperation* dialog = openTurning({6028});
    dialog->SetDialogSensitivity();
    EXPECT_FALSE(dialog->GetRotateTrackingPoint()->is_visible());
}

TEST_F(TurningOperationTest, FlipCommitsWithoutValidationAndRedrawsPanels)
{
    TurningOperation* dialog = openTurning({6008});
    // A baseline for the commit call, so that commits made while opening are left out.
    const std::size_t commits = standin::count("JAM:Builder 1");
    user_sets(dialog->GetFlipTool(), "1");
    EXPECT_TRUE(std::get<bool>(m_rough->GetProperty("flip_tool_around_holder")));
    // A flag left set would make later commits of this builder skip validation too.
    EXPECT_FALSE(m_rough->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::count("JAM:Builder 1"), commits + 1);
    // Error counts are absolute in this test: none after the accepted commit, one after the
    // refused one.
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    // A refused commit is reported, and validation is back on afterwards.
    scribe::refuse("Builder", 1, 9, 1);
    user_sets(dialog->GetFlipTool(), "0");
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_FALSE(m_rough->GetSkipValidationOnCommit());
}

// Tool types 1 and 8 hide the flip toggle, and type 3 shows it.
TEST_F(TurningOperationTest, FlipHiddenForToolsWithoutHolderChoice)
{
    for (int type : {1, 8, 3}) {
        SCOPED_TRACE(type);
        m_session.reset();
        // There is no tool on the first pass. Later the old one is deleted after its session has
        // closed and before giveTool overwrites the pointer.
        if (m_tool)
            OM_delete_object(m_tool);
        giveTool(type);
        TurningOperation* dialog = openTurning({6008});
        EXPECT_EQ(dialog->GetFlipTool()->is_visible(), type == 3);
    }
}

// Types 1 and 8 hide the item for TOPR, but type 1 leaves it visible for TROPR. An operation
// without a tool shows it too.
TEST_F(TurningOperationTest, SelectTrackingHiddenOnlyForTurningOperationsWithoutHolderChoice)
{
    // Tool type 0 means that the row gives no tool at all.
    const struct {
        const char* paramClass;
        int toolType;
        bool shown;
    } cases[] = {
        {"Velkor::TOPR", 1, false}, {"Velkor::TOPR", 8, false}, {"Velkor::TOPR", 3, true},
        {"Velkor::TOPR", 0, true},  {"Velkor::TROPR", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paramClass) + " tool " + std::to_string(c.toolType));
        m_session.reset();
        if (m_tool)
            OM_delete_object(m_tool);
        // A row without a tool makes no new one, so a stale pointer here would be deleted a second
        // time later.
        m_tool = nullptr;
        // The kind comes before the tool, because giveTool attaches the tool to the current
        // m_param.
        useKind(c.paramClass);
        if (c.toolType)
            giveTool(c.toolType);
        TurningOperation* dialog = openTurning({6010});
        dialog->SetItemSensitivity(TurningOperation::TrackingItem);
        EXPECT_EQ(dialog->GetTrackPoint()->is_visible(), c.shown);
    }
}

// The operation's rough cut method value, 4, has to arrive in the feeds builder as its cut
// strategy, and the builder counts as modified once the feeds dialog returns.
TEST_F(TurningOperationTest, FeedsPressOpensTurningFeedsOnceWithRoughStrategy)
{
    m_rough->GetRoughCutMethodBuilder()->SetValue(4);
    TurningOperation* dialog = openTurning({4000});
    Velkor::CamBuilder::FeedsTurnBuilder* feeds = m_rough->GetFeedsTurnBuilder();
    // Taken with the turning dialog already open, so only openings caused by the press are
    // counted.
    const std::size_t opened = standin::calls("UIFW_dialog::Open").size();
    m_session->deliver(dialog->GetFeedrateComponent());
    ASSERT_EQ(standin::calls("UIFW_dialog::Open").size(), opened + 1);
    EXPECT_EQ(standin::calls("UIFW_dialog::Open").back().args, standin::args("Velkor::CamUI::FeedsTurn", feeds));
    EXPECT_EQ(feeds->GetCutStrategy(), 4);
    EXPECT_TRUE(feeds->IsModified());
}

// Calls FeedrateDialog directly to see its result: the scripted modal answer -3 is passed back
// unchanged, and the builder is not marked as modified as it is after the press above.
TEST_F(TurningOperationTest, CancelledFeedsLeaveTheFeedsUnmodified)
{
    TurningOperation* dialog = openTurning({4000});
    standin::script_answer("modal", -3);
    EXPECT_EQ(dialog->FeedrateDialog(), -3);
    EXPECT_FALSE(m_rough->GetFeedsTurnBuilder()->IsModified());
}

// Without a tool the press ends in an error box and does not reach the subdialog. The check looks
// for the title within the logged arguments.
TEST_F(TurningOperationTest, SelectTrackingWithoutToolErrs)
{
    kernos::set_decode_text(1576101, "No tool");
    TurningOperation* dialog = openTurning({6010});
    m_session->deliver(dialog->GetTrackPoint());
    ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_NE(standin::calls("mtErrorDialog").back().args.find("Tracking Selection"), std::string::npos);
    EXPECT_EQ(standin::count("UI_TOPR__run_subdialog"), 0u);
}

TEST_F(TurningOperationTest, SelectTrackingRunsSubdialogOnTheDialogsOwnObject)
{
    giveTool(2);
    TurningOperation* dialog = openTurning({6010});
    // Taken after opening: two presses run the subdialog twice but create no further UI object, so
    // the one the dialog already has serves both.
    const std::size_t made = standin::count("UI_CAM_create_ui_obj");
    m_session->deliver(dialog->GetTrackPoint());
    m_session->deliver(dialog->GetTrackPoint());
    EXPECT_EQ(standin::count("UI_CAM_create_ui_obj"), made);
    ASSERT_EQ(standin::count("UI_TOPR__run_subdialog"), 2u);
    EXPECT_EQ(standin::calls("UI_TOPR__run_subdialog").back().args,
              standin::args(true, 1, 6004, "Tracking Selection", "Specify tracking parameters"));
}

// With items 5003 and 5005 the path display is refreshed once. With 5003 alone, neither the path
// nor the panel update refreshes anything.
TEST_F(TurningOperationTest, AvoidancePanelsRedrawPresentOnesOnly)
{
    TurningOperation* dialog = openTurning({5003, 5005});
    std::size_t refreshes = standin::count("DSS_REFRSH_refresh_display");
    dialog->UpdateAvoidancePathDisplay();
    EXPECT_EQ(standin::count("DSS_REFRSH_refresh_display"), refreshes + 1);
    // The old dialog pointer is dead after this, so it is assigned again from the new session, and
    // the baseline is taken again after that opening.
    m_session.reset();
    dialog = openTurning({5003});
    refreshes = standin::count("DSS_REFRSH_refresh_display");
    dialog->UpdateAvoidancePathDisplay();
    dialog->UpdateAvoidancePanels();
    EXPECT_EQ(standin::count("DSS_REFRSH_refresh_display"), refreshes);
}

TEST_F(TurningOperationTest, AvoidancePanelsRedrawInOrderStartFromGohome)
{
    giveTool(3);
    TurningOperation* dialog = openTurning({5001, 5002, 5007});
    // Only OM__log entries from this position on are collected. Comparing whole vectors then
    // catches a missing, extra or reordered redraw at once.
    const std::size_t first = standin::log().size();
    dialog->UpdateAvoidancePanels();
    std::vector<std::string> redrawn;
    for (std::size_t i = first; i < standin::log().size(); ++i)
        if (standin::log()[i].call == "OM__log")
            redrawn.push_back(standin::log()[i].args);
    const std::vector<std::string> expected = {std::string() + standin::args(dialog->GetAvoidanceStart()->GetPoint()),
                                               std::string() + standin::args(dialog->GetAvoidanceFrom()->GetPoint()),
                                               std::string() + standin::args(dialog->GetAvoidanceGohome()->GetPoint())};
    EXPECT_EQ(redrawn, expected);
}

// Generation is bracketed by two switches of the callback, false before it and true after it. The
// rest calls the function the dialog hands out, the way a generator would.
TEST_F(TurningOperationTest, GenerateSwitchesTheIpwCallbackAndCallbackHandsOn)
{
    TurningOperation* dialog = openTurning({});
    dialog->PreGenerateToolPath();
    dialog->PostGenerateToolPath();
    const auto switches = standin::calls("UI_SETUP_register_2d_turn_ipw_callback");
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0].args, "false");
    EXPECT_EQ(switches[1].args, "true");

    // Starts out null, so that a function found afterwards must have been filled in by the dialog.
    Velkor::CamUI::GenerateCallback callback{nullptr, nullptr};
    dialog->GetGenerateCallback(&callback);
    ASSERT_NE(callback.function, nullptr);
    EXPECT_EQ(callback.clientData, dialog->GetUiObject());

    EXPECT_EQ(callback.function(1, nullptr, nullptr), 0);
    // Null client data and client data with null members both return 0 and take no generation
    // step.
    UI_PARAM_s empty{nullptr, nullptr};
    EXPECT_EQ(callback.function(1, nullptr, &empty), 0);
    EXPECT_EQ(standin::count("UI_TOPR__generation_step"), 0u);

    // The generation step runs with either preference; showing the workpiece and the update that
    // goes with it happen only when the preference is on.
    for (bool preferred : {false, true}) {
        SCOPED_TRACE(preferred);
        // Counts add up over both passes, so each pass takes its own baselines.
        const std::size_t steps = standin::count("UI_TOPR__generation_step");
        const std::size_t shown = standin::count("UI_TOPR__show_2d_turn_ipw");
        const std::size_t updates = standin::count("UI_TOPR__update");
        lathedlg::set_display_turning_2d_workpiece(preferred);
        callback.function(1, nullptr, callback.clientData);
        EXPECT_EQ(standin::count("UI_TOPR__generation_step"), steps + 1);
        EXPECT_EQ(standin::count("UI_TOPR__show_2d_turn_ipw"), shown + (preferred ? 1u : 0u));
        EXPECT_EQ(standin::count("UI_TOPR__update"), updates + (preferred ? 1u : 0u));
    }
}

// Item 5019 brings both toggles. Only one is switched on, so the two picture names show that each
// follows its own toggle.
TEST_F(TurningOperationTest, DirectMotionTogglesBindNonCuttingBuilderAndPicture)
{
    TurningOperation* dialog = openTurning({5019});
    user_sets(dialog->GetBetweenRegions(), "1");
    EXPECT_TRUE(m_rough->GetNcmTurningBuilder()->GetAvoidanceBetweenRegions());
    EXPECT_STREQ(dialog->AskImageForActiveChild(dialog->GetBetweenRegions()), "turn_avoidance_between_regions_on");
    EXPECT_STREQ(dialog->AskImageForActiveChild(dialog->GetToStartOfEngage()), "turn_avoidance_to_start_of_engage_off");
}

// The parameter class is still TROPR, as in SetUp; only the builder differs, being a plain
// operation builder. The getters of these items then return null, so their callers must allow for
// that.
TEST_F(TurningOperationTest, NoBuilderCreatesNothingAndNotes)
{
    m_rough = nullptr;
    useParameterObject<Velkor::CamBuilder::OperationBuilder>("Velkor::CamBuilder::OperationBuilder", "TURN_1", "TURN",
                                                             "Turn", "Velkor::TROPR");
    TurningOperation* dialog = openTurning({6009, 5019, 4246});
    EXPECT_EQ(dialog->GetReorientTool(), nullptr);
    EXPECT_EQ(dialog->GetBetweenRegions(), nullptr);
    EXPECT_EQ(dialog->GetCutcom(), nullptr);
}

} // namespace
