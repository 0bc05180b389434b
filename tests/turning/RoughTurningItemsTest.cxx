/*
 * Checks the rough turning dialog from both ends: what its widgets show and what its builders end
 * up holding. A typical test prepares the builder, opens a session with a list of item numbers,
 * acts as the user through picks and button deliveries, then reads widgets, builder properties and
 * the recorded calls. The strategy number, 0 to 9, links most of the tables, since it decides
 * which items show and which menu choices are offered. Values a dialog should start from must be
 * in the builder before it opens, and tests that open several dialogs reset the session in
 * between.
 */
#include "turning/TurningFixture.hxx"

#include "JournalLog.hxx"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "artisan/PostEvents.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRoughChipBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "artisan/TurnRoughParamBuilders.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_TurnRoughCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"
#include "cutting/CamUI_TurnRoughRampingMode.hxx"
#include "cutting/CamUI_TurnRoughFinishCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"
#include "cutting/CamUI_TurnRoughFirstPlunge.hxx"
#include "cutting/CamUI_InitialProfilePlunge.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "navis/ParamDialogs.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_TurnRoughVariableIncrementList.hxx"

namespace Velkor::CamUI {

namespace {
namespace RTB = Velkor::CamBuilder;

// The rows of a sub-dialog's list, each placed for the strategies its rule
// admits.
struct RoughTurningListRow {
    // Kept in the order the host receives them, because the finished lists are compared element by
    // element.
    std::vector<std::string> entries;
    // Answers for a strategy number. A plain function pointer is enough because the lambdas stored
    // here capture nothing.
    bool (*placed)(int strategy);
};

// Builds the expected list for one strategy by appending, in table order, the entries of the rows
// whose rule accepts it. A row that is refused leaves no gap: in the cutting table strategy 4 puts
// "22 " between "134 " and "19 ", while strategy 0 has those two side by side.
std::vector<std::string> RoughTurningListOf(const std::vector<RoughTurningListRow>& rows, int strategy)
{
    std::vector<std::string> entries;
    for (const RoughTurningListRow& row : rows)
        if (row.placed(strategy))
            entries.insert(entries.end(), row.entries.begin(), row.entries.end());
    return entries;
}
} // namespace

// Adds to the turning fixture short ways to reach the rough dialog's strategy and cut depth menus
// and the rough builder's non-cutting builder. The accessors ask the dialog again on each call, so
// they follow a session that was reset and reopened, but they need an open dialog holding the
// item.
class RoughTurningItemsTest : public TurningTest {
protected:
    void SetUp() override
    {
        // The base must run first, as the next statement already uses m_data.
        TurningTest::SetUp();
        // Turned on for all tests here; the test of the Edit button relies on it to show that the
        // flag survives the press.
        m_data->SetCommitBuilderOnApply(true);
    }

    // The cast is unchecked, so m_rough must hold a rough turning non-cutting builder. Unlike the
    // two accessors below it needs no open dialog, which lets tests prepare engage and retract
    // values beforehand.
    RTB::NcmTurnRoughBuilder* ncm() const { return static_cast<RTB::NcmTurnRoughBuilder*>(m_rough->GetNonCuttingBuilder()); }
    UICOMP_enum* roughChoice() const { return dialog()->GetRoughStrategy()->GetStrategyComp(); }
    UICOMP_enum* cutDepthMethod() const { return dialog()->GetRoughCutDepth()->GetStepoverTypeComp(); }
    // Picks a strategy as the user would, by its label, so the dialog's own reactions run, which a
    // write to the builder would not show. The argument must be 0 to 9 because it indexes the
    // labels unchecked. A failed assertion here returns from this helper alone; the calling test
    // carries on.
    void chooseStrategy(int strategy)
    {
        // The position is the strategy number: 0 and 1 are linear, 2 and 3 ramping, 4 and 5
        // contour, 6 to 9 plunge. The range rules in the tests below depend on this order.
        static const char* const labels[] = {"Linear Zig",       "Linear Zig Zag", "Ramping Zig", "Ramping Zig Zag",
                                             "Contour Zig",      "Contour Zig Zag", "Plunge Zig", "Plunge Zig Zag",
                                             "Plunge Alternate", "Plunge Castling"};
        user_sets(roughChoice(), labels[strategy]);
        ASSERT_EQ(roughStrategy(), strategy);
    }
};

// What each strategy's "Cutting Parameters" and "Non Cutting Moves" place,
// as the host receives them from the buttons.
TEST_F(RoughTurningItemsTest, EachStrategysSubDialogsPlaceTheirRowsThroughTheButtons)
{
    // These four rules overlap on purpose. Strategies 0 to 3 satisfy both notPlunge and
    // linearOrPlunge, 4 and 5 just notPlunge, and 6 to 9 both plunge and linearOrPlunge.
    auto always = [](int) { return true; };
    auto plunge = [](int s) { return s >= 6 && s <= 9; };
    auto notPlunge = [](int s) { return s < 6 || s > 9; };
    auto linearOrPlunge = [](int s) { return (s >= 0 && s <= 3) || (s >= 6 && s <= 9); };
    // A new row starts wherever the rule changes, not wherever a titled group does. The Strategy
    // group therefore spans three rows, with the contour entry "22 " in the middle, and moving a
    // row changes the expected order.
    const std::vector<RoughTurningListRow> cutting = {
        {{"1010 Strategy", "1020 ", "1017 Cutting", "25 ", "38 ", "26 ", "134 "}, always},
        {{"22 "}, [](int s) { return s == 4 || s == 5; }},
        {{"19 ", "1018 ", "1017 Cut Constraints", "131 ", "132 ", "1018 ", "1019 Cutter Clearance Angles", "141 ",
          "1018 ", "1015 ", "1011 "},
         always},
        {{"1010 Chip Control", "1020 ", "1017 Chip Control", "4 ", "1018 ", "1015 ", "1011 "}, plunge},
        {{"1010 Stock", "1020 ", "1017 Rough Stock", "133 ", "1018 ", "1019 Profile Stock", "24 ", "1018 ",
          "1019 Blank Stock", "126 ", "1018 ", "1017 Tolerances", "4037 ", "1018 ", "1015 ", "1011 "},
         always},
        {{"1010 Corners", "1020 ", "1017 Path Shape in Corners", "129 ", "130 ", "142 ", "1018 ", "1015 ", "1011 "},
         always},
        {{"1010 Contour Types", "1020 ", "1017 Face and Diameter Range", "128 ", "127 ", "1018 ",
          "1017 Steep and Level Range", "21 ", "20 ", "1018 ", "1015 ", "1011 "},
         always},
        {{"1010 Ramping", "1020 ", "1017 Ramping", "14 ", "15 ", "16 ", "1018 ", "1015 ", "1011 "},
         [](int s) { return s == 2 || s == 3; }},
        {{"1010 Profiling", "1020 ", "1017 Additional Profiling", "8 ", "1018 ", "1017 Path Settings", "23 ", "100 ",
          "105 ", "146 ", "140 ", "101 ", "106 ", "139 ", "107 ", "1018 ", "1019 Multiple Passes", "102 ", "103 ",
          "1018 ", "1019 Spring Passes", "104 ", "1018 ", "1015 ", "1011 "},
         always},
    };
    // The Engage and Retract groups are cut into small rows because their entries differ by
    // strategy. Between "135 " and "1015 ", strategy 0 gets 28, 29, 30, 31, 32; strategy 4 gets
    // 28, 29, 30; strategy 6 gets 29, 31, 32. The Retract rows repeat the pattern with 33 to 36.
    const std::vector<RoughTurningListRow> nonCutting = {
        {{"1010 Engage", "1020 ", "135 "}, always},
        {{"28 "}, notPlunge},
        {{"29 "}, always},
        {{"30 "}, notPlunge},
        {{"31 ", "32 "}, linearOrPlunge},
        {{"1015 ", "1011 ", "1010 Retract", "1020 ", "136 "}, always},
        {{"33 "}, notPlunge},
        {{"34 "}, always},
        {{"35 ", "36 "}, linearOrPlunge},
        {{"1015 ", "1011 ", "1010 ##01Clearance", "1020 ", "1017 Clearance Planes", "5013 ", "1018 ",
          "1017 Workpiece Clearance", "137 ", "1018 ", "1015 ", "1011 "},
         always},
        {{"1010 Approach", "1020 ", "1017 ##09From Point", "5001 ", "1018 ", "1017 Motion to Start Point", "5002 ",
          "1018 ", "1017 Approach Path", "5003 ", "1018 ", "1017 Motion to Start of Engage", "5004 ", "1018 ", "1015 ",
          "1011 "},
         always},
        {{"1010 Departure", "1020 ", "1017 Departure Path", "5005 ", "1018 ",
          "1017 Motion to Return Point / Clearance Plane", "5006 ", "1018 ", "1017 Motion to Gohome Point", "5007 ",
          "1018 ", "1015 ", "1011 "},
         always},
        {{"1010 Local Return", "1020 ", "1017 ##01Rough", "37 ", "1018 ", "1017 ##04Profile", "138 ", "1018 ",
          "1015 ", "1011 "},
         always},
        {{"1010 More", "1020 ", "1017 Prefer Direct Motion", "5019 ", "1018 ", "1017 Additional Checking", "5020 ",
          "1018 ", "1017 Cutter Compensation", "4246 ", "1018 ", "1015 ", "1011 "},
         always},
    };
    for (int strategy = 0; strategy < 10; ++strategy) {
        SCOPED_TRACE(strategy);
        // The previous strategy's session goes away before the builder changes, so the new value
        // is read by a fresh dialog and not by one still open.
        m_session.reset();
        m_rough->GetRoughCutMethodBuilder()->SetValue(strategy);
        open({TurningOperation::CuttingItem, TurningOperation::NonCuttingItem});
        // The record of sub-dialogs grows across the loop, so this strategy's two lists are found
        // relative to its size now.
        const std::size_t before = navis::component_dialog_items().size();
        m_session->deliver(dialog()->GetCuttingButton());
        m_session->deliver(dialog()->GetNonCuttingButton());
        // Has to stop the test on failure, since the next checks index the two new records. The
        // cutting button was pressed first, so its list is at before and the non-cutting one at
        // before + 1.
        ASSERT_EQ(navis::component_dialog_items().size(), before + 2);
        EXPECT_EQ(navis::component_dialog_items()[before], RoughTurningListOf(cutting, strategy));
        EXPECT_EQ(navis::component_dialog_items()[before + 1], RoughTurningListOf(nonCutting, strategy));
        // The rows common to all strategies add up to 80 entries. Contour adds 1, plunge 7 and
        // ramping 9, so the longest list is 89. The test below shows that a list of 101 is
        // refused.
        EXPECT_LE(navis::component_dialog_items()[before].size(), 100u);
    }
}

// The base's run, as the dialogs call it.
struct RoughTurningSubDialogRun : RoughTurning {
    using RoughFinishTurning::RunTurningSubDialog;
};

// Calls the sub-dialog runner directly with one entry too many, once for each kind of list, and
// expects an error code, a recorded assertion and no dialog run.
TEST_F(RoughTurningItemsTest, AListLongerThanTheHostsRecordsIsNotRun)
{
    open({TurningOperation::CuttingItem});
    // The checking level is global, so it is saved here and put back at the end. The checks in the
    // loop are all EXPECTs, which lets a failure still reach the line that restores it.
    const int saved = MACH__checking_level;
    MACH__checking_level = 1;
    for (bool nonCutting : {false, true}) {
        ItemListWriter list;
        // Gives 101 entries, one more than the 100 the previous test allows. Their content does
        // not matter, so the same item is repeated.
        for (int entry = 0; entry < 101; ++entry)
            list.Add(133);
        const std::size_t runs = navis::component_dialog_items().size();
        // The using declaration in RoughTurningSubDialogRun makes the name accessible, but the
        // member pointer still has the type of the base that declares it. That is why it can be
        // applied to the dialog as it is, without a cast to the helper struct.
        EXPECT_EQ((dialog()->*(&RoughTurningSubDialogRun::RunTurningSubDialog))(list, nonCutting, "pool", "title", "cue",
                                                                               nullptr),
                  -3);
        // An unchanged count shows that the list was turned down before it reached the host.
        EXPECT_EQ(navis::component_dialog_items().size(), runs);
        // The text of the latest assertion tells the two limits apart, so the test also notices if
        // the nonCutting flag selects the wrong one.
        EXPECT_EQ(standin::calls("ERROR_assertion_failed").back().result,
                  nonCutting ? "count <= MAX_NON_CUTTING_ITEMS" : "count <= MAX_CUTTING_ITEMS");
    }
    MACH__checking_level = saved;
}

// Compares each widget's visibility with a rule of two inputs, the strategy and the additional
// profiling toggle, over all 20 combinations. The menus that reveal further fields are tried
// afterwards.
TEST_F(RoughTurningItemsTest, EachItemShowsForItsStrategiesAndProfiling)
{
    m_cut->GetTrfoperCutMethodBuilder()->SetValue(2);
    open({1010, 1020, 0, 3, 5, 7, 14, 15, 16, 17, 19, 22, 8, 23, 100, 101, 102, 103, 104, 105, 109, 110, 139, 140, 146, 25,
          26, 1015, 1011});
    RoughTurning* d = dialog();
    // A rule takes both inputs even when it ignores one, which keeps the table uniform. Note the
    // uneven ones: first plunge is hidden for strategy 7 although that is a plunge strategy, and
    // the rules that are constantly false cover fields that stay hidden until a menu, or another
    // setting, calls for them.
    const struct {
        const char* name;
        Velkor::UICOMP* widget;
        bool (*shown)(int strategy, bool profiling);
    } rules[] = {
        {"first plunge", d->GetFirstPlunge(), [](int s, bool) { return s == 6 || s == 8 || s == 9; }},
        {"reversal mode", d->GetReversalMode(), [](int s, bool) { return s <= 3; }},
        {"ramping mode", d->GetRampingMode(), [](int s, bool) { return s == 2 || s == 3; }},
        {"omit last pass", d->GetOmitLastPass(), [](int s, bool) { return s == 2 || s == 3; }},
        {"level depth mode", d->GetLevelDepthMode(), [](int s, bool) { return s >= 6; }},
        {"cleanup control", d->GetCleanupControl(), [](int s, bool) { return s == 4 || s == 5; }},
        {"cut connection", d->GetCutConnection(), [](int s, bool) { return s == 4 || s == 5; }},
        {"profile cut regions", d->GetProfileCutRegions(), [](int, bool p) { return p; }},
        {"finish strategy", d->GetFinishStrategy(), [](int, bool p) { return p; }},
        {"finish direction", d->GetFinishDirection(), [](int, bool p) { return p; }},
        {"cut fillets", d->GetCutFillets(), [](int, bool p) { return p; }},
        {"finish passes", d->GetFinishPasses(), [](int, bool p) { return p; }},
        {"omit reversals", d->GetOmitReversals(), [](int s, bool) { return s > 3; }},
        {"machining sequence", d->GetMachiningSequence(), [](int, bool p) { return p; }},
        {"profile plunge", d->GetInitialProfilePlunge(), [](int, bool) { return false; }},
        {"profile cut depth", d->GetCutDepth(), [](int, bool p) { return p; }},
        {"spring passes", d->GetSpringPasses(), [](int, bool p) { return p; }},
        {"profile dwell", d->GetFinishDwell(), [](int, bool p) { return p; }},
        {"relief plunge", d->GetReliefPlungeMode(), [](int, bool) { return true; }},
        {"relief distance", d->GetReliefPlungeDistance(), [](int, bool) { return false; }},
        {"dwell", d->GetCutDwellMode(), [](int, bool) { return true; }},
        {"dwell seconds", d->GetDwellTime(), [](int, bool) { return false; }},
    };
    // The toggle is set before the strategies are walked, so each strategy change has to respect a
    // toggle that was set earlier.
    for (bool profiling : {true, false}) {
        user_sets(d->GetAdditionalProfiling(), profiling ? "1" : "0");
        for (int strategy = 0; strategy < 10; ++strategy) {
            chooseStrategy(strategy);
            for (const auto& rule : rules) {
                // Stops at a missing widget before it is dereferenced, and names the rule. An item
                // dropped from the list passed to open would be caught here.
                ASSERT_NE(rule.widget, nullptr) << rule.name;
                EXPECT_EQ(rule.widget->is_visible(), rule.shown(strategy, profiling))
                    << rule.name << ", strategy " << strategy << (profiling ? ", profiling" : "");
            }
            // Showing the menu and offering a choice are separate matters: the reversal menu is
            // visible for strategies 0 to 3, but its choice 3 is offered for 0 and 1 alone.
            EXPECT_EQ(d->GetReversalMode()->ask_option_visibility(3), strategy <= 1) << strategy;
            // The same field serves two meanings, so its label has to change when the strategy
            // crosses from 5 to 6.
            EXPECT_STREQ(d->GetLevelAngle()->GetMethodComp()->ask_label(), strategy >= 6 ? "Step Angle" : "Level Angle");
            // Choices 0, 1 and 6 are offered for all strategies, the other five for the linear
            // ones. With strategy 2, for example, choice 6 is visible and choice 2 is not.
            for (int choice = 0; choice < 8; ++choice)
                EXPECT_EQ(d->GetCleanup()->ask_option_visibility(choice),
                          strategy <= 1 || choice == 0 || choice == 1 || choice == 6)
                    << strategy << " " << choice;
        }
    }
    // The level depth shows for "Specify"; the relief distance and a dwell unit by their menus.
    user_sets(d->GetLevelDepthMode(), "Specify");
    // Works because the loops end on strategy 9, for which the level depth mode is visible. After
    // a strategy below 6 the menu itself would be hidden.
    EXPECT_TRUE(d->GetLevelDepth()->is_visible());
    EXPECT_EQ(RTB::IntProperty(*m_rough, "level_depth_mode", 0), 1);
    user_sets(d->GetReliefPlungeMode(), "Distance to Wall");
    EXPECT_EQ(m_cut->GetReliefPlunge()->GetType(), 1);
    EXPECT_TRUE(d->GetReliefPlungeDistance()->is_visible());
    EXPECT_TRUE(d->GetReliefPlungeUnit()->is_visible());
    user_sets(d->GetCutDwellMode(), "Revolutions");
    EXPECT_EQ(m_cut->GetCutDwell()->GetType(), 2);
    // The dwell menu swaps two fields: picking revolutions shows that one, and the seconds stay
    // hidden.
    EXPECT_FALSE(d->GetDwellTime()->is_visible());
    EXPECT_TRUE(d->GetDwellRevolutions()->is_visible());
    EXPECT_EQ(picture(), "turn_cut_dwell_revolutions");
}

// Follows one pattern value through three ramping modes: it is kept when the labels change and
// cleared when ramping happens once.
TEST_F(RoughTurningItemsTest, TheMultiRampPatternFollowsTheRampingMode)
{
    // A ramping strategy is needed, because the ramping items are hidden for the others.
    m_rough->GetRoughCutMethodBuilder()->SetValue(2);
    open({1010, 1020, 14, 15, 1015, 1011});
    RoughTurning* d = dialog();
    UICOMP_enum* ramping = d->GetRampingMode()->GetRampingModeComp();
    user_sets(d->GetMultiRampPattern(), "Ramp Out/In");
    // "Ramp Out/In" is choice 2 at this point. The next pick of ramping mode gives the same number
    // another label, so the test keeps an eye on both number and text.
    EXPECT_EQ(m_cut->GetMultiRamp()->GetPattern(), 2);
    EXPECT_TRUE(d->GetMaxRampLength()->is_visible());
    EXPECT_EQ(picture(), "turn_multi_ramp_patterns_ramp_out_then_in");
    user_sets(ramping, "In every other Pass");
    EXPECT_EQ(d->GetMultiRampPattern()->ask_choices().at(2), "Ramp In/Out");
    EXPECT_EQ(d->GetMultiRampPattern()->ask_bitmaps().at(1), "turn_multi_ramp_pattern_in");
    // The label at position 2 has turned from "Ramp Out/In" into "Ramp In/Out", yet the field must
    // still report 2; new labels must not count as a new pick.
    EXPECT_EQ(d->GetMultiRampPattern()->ask_value(), 2) << "relabelling keeps the value";
    // Ramping once: the pattern is reset in the builder and both fields hide.
    user_sets(ramping, "In first");
    // Hiding the field is not enough: a pattern of 2 left in the builder would still apply unseen,
    // so it has to go back to 0.
    EXPECT_EQ(m_cut->GetMultiRamp()->GetPattern(), 0);
    EXPECT_FALSE(d->GetMultiRampPattern()->is_visible());
    EXPECT_FALSE(d->GetMaxRampLength()->is_visible());
}

// "Cut Later" and the cleanups but None, All and Down Only are offered only
// by the linear strategies. An operation that holds one the strategy
// withdraws, or a mode beyond the choices, shows it as the dialog opens and
// through strategy changes; Cancel and OK leave it the builder's, and only
// the user's pick writes.
TEST_F(RoughTurningItemsTest, AHeldReversalOrCleanupShowsAndStaysUntilTheUserPicks)
{
    // The flag holds for both menus of a case. Strategy 0 with 3 and 2 is the control where both
    // are offered. The same pair under strategy 2 is withdrawn, and values such as 5 and 8 lie
    // outside the menus even for strategy 0.
    const struct {
        int strategy;
        int reversal, cleanup;
        bool offered;
    } cases[] = {{2, 3, 2, false}, {6, 3, 7, false}, {0, 3, 2, true}, {0, 5, 8, false}, {2, 7, 9, false}};
    // The three ways to leave the dialog. Just the last one is allowed to change the builder.
    enum Close { Cancel, Ok, PickThenOk };
    for (const auto& c : cases)
        for (Close close : {Cancel, Ok, PickThenOk}) {
            SCOPED_TRACE(::testing::Message() << "strategy " << c.strategy << " holds " << c.reversal << "/"
                                              << c.cleanup << ", close " << close);
            m_session.reset();
            m_rough->GetRoughCutMethodBuilder()->SetValue(c.strategy);
            m_rough->SetProperty("reversal_mode", c.reversal);
            m_rough->SetProperty("cleanup", c.cleanup);
            // Marked after the two properties are set, so that the test's own preparation is not
            // mistaken for writes by the dialog.
            const std::size_t before = standin::log().size();
            open({1010, 1020, 0, 5, 7, 1015, 1011});
            UICOMP_enum* reversal = dialog()->GetReversalMode();
            UICOMP_enum* cleanup = dialog()->GetCleanup();
            EXPECT_EQ(reversal->offers(c.reversal), c.offered);
            EXPECT_EQ(cleanup->offers(c.cleanup), c.offered);
            // The first round checks the dialog as it opened. A strategy equal to the opening one
            // is not picked again, so a case that opens with 2 goes through 2, 6 and 0, and one
            // that opens with 0 goes through 0, 6 and 2.
            for (int strategy : {c.strategy, 6, 2, 0}) {
                if (strategy != c.strategy)
                    chooseStrategy(strategy);
                EXPECT_EQ(reversal->ask_value(), c.reversal) << "strategy " << strategy;
                EXPECT_EQ(cleanup->ask_value(), c.cleanup) << "strategy " << strategy;
            }
            // The walk ends on strategy 0 or 2, where the reversal menu is visible. "Closest" and
            // "All" are offered under both, so the picks do not depend on the case.
            if (close == PickThenOk) {
                user_sets(reversal, "Closest");
                user_sets(cleanup, "All");
            }
            if (close == Cancel)
                m_session->cancel();
            else
                EXPECT_TRUE(m_session->ok());
            // The default of -1 is none of the expected values, so a property that has disappeared
            // fails the check.
            EXPECT_EQ(RTB::IntProperty(*m_rough, "reversal_mode", -1), close == PickThenOk ? 2 : c.reversal);
            EXPECT_EQ(RTB::IntProperty(*m_rough, "cleanup", -1), close == PickThenOk ? 1 : c.cleanup);
            // Equal values alone would not prove much, as the dialog could have written back the
            // same number. The log shows that without a pick nothing was written at all.
            EXPECT_EQ(journal_log::writes_since(before, "reversal_mode", {}).empty(), close != PickThenOk);
            EXPECT_EQ(journal_log::writes_since(before, "cleanup", {}).empty(), close != PickThenOk);
        }
}

// Goes through the five modes and checks which increment field appears, how the distance is
// labelled and which picture is shown, then leaves the plunge strategies to see the fields go.
TEST_F(RoughTurningItemsTest, TheChipControlShowsTheFieldsOfItsMode)
{
    // Chip control belongs to the plunge strategies, 6 to 9, so one of them must be set for its
    // fields to show.
    m_rough->GetRoughCutMethodBuilder()->SetValue(7);
    open({1010, 1020, 0, 4, 1015, 1011});
    RoughTurning* d = dialog();
    // The increment follows the first word of the mode, constant or variable, and the label
    // follows the second, with "Safe Distance" for the clear modes. The rest column covers the two
    // fields that are hidden for "None" alone.
    const struct {
        const char* mode;
        bool constant, variable, rest;
        const char* departure;
        const char* picture;
    } cases[] = {
        {"None", false, false, false, "Departure Distance", "turn_chip_control_none"},
        {"Constant Break", true, false, true, "Departure Distance", "turn_chip_control_const_break"},
        {"Variable Break", false, true, true, "Departure Distance", "turn_chip_control_var_break"},
        {"Constant Clear", true, false, true, "Safe Distance", "turn_chip_control_const_clear"},
        {"Variable Clear", false, true, true, "Safe Distance", "turn_chip_control_var_clear"},
    };
    Velkor::UICOMP* variable = nullptr;
    {
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        d->GetComponents(RoughTurning::ChipControlItem, 0, &components, &count);
        // Guards the index 2 used below, where the variable increment sits among the item's five
        // components.
        ASSERT_EQ(count, 5);
        EXPECT_EQ(d->GetComponentCount(RoughTurning::ChipControlItem), 5);
        variable = components[2];
        // The caller releases the array, but not the components it points to. The pointer taken
        // from it therefore remains usable for the rest of the test.
        SM_free(components);
    }
    for (const auto& c : cases) {
        user_sets(d->GetChipControlMode(), c.mode);
        EXPECT_TRUE(d->GetChipControlMode()->is_visible());
        EXPECT_EQ(d->GetChipControlConstantIncrement()->is_visible(), c.constant) << c.mode;
        EXPECT_EQ(variable->is_visible(), c.variable) << c.mode;
        EXPECT_EQ(d->GetChipControlDepartureDistance()->is_visible(), c.rest) << c.mode;
        EXPECT_EQ(d->GetChipControlFirstPlungeOnly()->is_visible(), c.rest) << c.mode;
        EXPECT_STREQ(d->GetChipControlDepartureDistance()->GetDoubleValue()->ask_label(), c.departure) << c.mode;
        EXPECT_EQ(picture(), c.picture);
    }
    // "Variable Clear" was picked last and is fifth in the menu, hence type 4.
    EXPECT_EQ(RTB::IntProperty(*m_rough->GetChipControl(), "type", 0), 4);
    chooseStrategy(3);
    EXPECT_FALSE(d->GetChipControlMode()->is_visible());
    EXPECT_FALSE(variable->is_visible());
}

// Checks the mask of cut depth methods twice: first as the static function computes it, then as
// the open dialog applies it to its field.
TEST_F(RoughTurningItemsTest, TheCutDepthOffersTheMethodsOfEachFamily)
{
    const struct {
        int strategy;
        int mask;
        const char* title;
        const char* depth;
    } cases[] = {
        {0, 82562, "Cut Depth", "Depth"},  {3, 81924, "Cut Depth", "Depth"},      {4, 578, "Cut Depth", "Depth"},
        {9, 163842, "##04Stepover", "Distance"}, {-1, 0, "Cut Depth", "Depth"}, {10, 0, "Cut Depth", "Depth"},
    };
    // The static function can be asked about numbers outside the range. For -1 and 10 it must
    // answer with an empty mask.
    for (const auto& c : cases)
        EXPECT_EQ(RoughTurning::CutDepthTypes(c.strategy), c.mask) << c.strategy;
    open({0, 1});
    for (const auto& c : cases) {
        // These two cases end here because chooseStrategy uses the number as an index into its
        // labels.
        if (c.strategy < 0 || c.strategy > 9)
            continue;
        chooseStrategy(c.strategy);
        EXPECT_EQ(dialog()->GetRoughCutDepth()->GetAvailableTypes(), c.mask) << c.strategy;
        EXPECT_EQ(m_rough->GetRoughStepoverBuilder()->GetCutStrategy(), c.strategy) << "the builder is told";
        EXPECT_STREQ(cutDepthMethod()->ask_label(), c.title) << c.strategy;
    }
}

// The dialog remembers one cut depth method per strategy family. Leaving a family stores its
// method, entering one restores the stored method, and the store outlives the dialog because it
// belongs to the data object.
TEST_F(RoughTurningItemsTest, EachFamilyGetsBackItsCutDepthMethodAndANewDataObjectStartsAtEight)
{
    open({0, 1});
    // This raw pointer is compared again after reopening, so it must not be read once m_data has
    // been deleted.
    const std::int32_t* memory = dialog()->GetCutDepthMemory();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(std::vector<std::int32_t>(memory, memory + 4), (std::vector<std::int32_t>{8, 8, 8, 8}));
    EXPECT_STREQ(m_data->GetFreeCustomDataFnName(), "FreeCutDepthType");
    user_sets(cutDepthMethod(), cutDepthMethod()->ask_choices().at(1));
    const int linear = cutDepthMethod()->ask_value();
    chooseStrategy(7);
    // Going from linear to plunge has saved the linear pick; the plunge slot was untouched, so the
    // field now shows its initial 8.
    EXPECT_EQ(memory[RoughTurning::LinearFamily], linear);
    EXPECT_EQ(cutDepthMethod()->ask_value(), 8);
    EXPECT_EQ(RTB::IntProperty(*m_rough->GetRoughStepoverBuilder(), "stepover_type", -1), 8)
        << "the builder holds the method restored";
    // Going from 7 to 8 stays within the plunge family. The return is to strategy 1 although the
    // pick was made under 0, which shows that the slot belongs to the family and not to the single
    // strategy.
    chooseStrategy(8);
    chooseStrategy(1);
    EXPECT_EQ(cutDepthMethod()->ask_value(), linear);
    EXPECT_EQ(memory[RoughTurning::PlungeFamily], 8);
    // The memory lives in the data object across a reopening; the object frees it.
    m_session.reset();
    open({0, 1});
    EXPECT_EQ(dialog()->GetCutDepthMemory(), memory);
    // The session is closed before its data object is deleted, and m_data is then cleared because
    // it would otherwise point to a deleted object. The custom data must have been freed exactly
    // once.
    m_session.reset();
    OM_delete_object(m_data);
    m_data = nullptr;
    EXPECT_EQ(standin::count("CstdDataObject::FreeCustomData"), 1u);
}

// Opens the strategy without the cut depth item, so the strategy change has no method field to
// read from or restore to. The four slots must keep their initial 8.
TEST_F(RoughTurningItemsTest, WithoutTheCutDepthAStrategyChangeSkipsTheMemory)
{
    open({0, 28});
    ASSERT_EQ(dialog()->GetRoughCutDepth(), nullptr);
    const std::int32_t* memory = dialog()->GetCutDepthMemory();
    chooseStrategy(6);
    chooseStrategy(0);
    EXPECT_EQ(std::vector<std::int32_t>(memory, memory + 4), (std::vector<std::int32_t>{8, 8, 8, 8}));
    // The non-cutting moves follow the strategy all the same.
    EXPECT_EQ(ncm()->GetEngageLevelBlankBuilder()->GetRoughCutMethod(), 0);
    EXPECT_EQ(standin::count("TurnEngageRetractBuilder::SetRoughCutMethod"), 22u);
    // The first recorded call comes with true, from the switch to plunge strategy 6. The return to
    // strategy 0 then has to clear the flag, which the last check confirms.
    EXPECT_EQ(standin::calls("TurnRoughFinishLocalReturnBuilder::SetIsPlungeMode").front().args.find("true") !=
                  std::string::npos,
              true);
    EXPECT_FALSE(ncm()->GetRoughLocalReturnBuilder()->GetIsPlungeMode());
}

// An engage or retract type, or an automatic option, that the panel's
// context withdraws, or one beyond the choices, shows and stays what the
// builder holds: opening, strategy changes (which refresh every panel's
// choices), Cancel and OK write nothing; the user's pick does.
TEST_F(RoughTurningItemsTest, AHeldEngageOrRetractChoiceTheContextWithdrawsShowsAndStaysUntilTheUserPicks)
{
    // One engage or retract panel with the values put in its builder and whether its menus offer
    // them. The member pointer lets one loop reach builders that have different getters.
    struct Panel {
        int code;
        RTB::TurnEngageRetractBuilder* (RTB::NcmTurnRoughBuilder::*builder)();
        int type, option;
        bool typeOffered, optionOffered;
    };
    const Panel panels[] = {
        {RoughTurning::EngageLevelBlankItem, &RTB::NcmTurnRoughBuilder::GetEngageLevelBlankBuilder, 0, 1, false, true},
        {RoughTurning::RetractLevelPartItem, &RTB::NcmTurnRoughBuilder::GetRetractLevelPartBuilder, 6, 5, false,
         false},
        {RoughTurning::EngageProfileItem, &RTB::NcmTurnRoughBuilder::GetEngageProfileBuilder, 9, 9, false, false},
    };
    enum Close { Cancel, Ok, PickThenOk };
    for (Close close : {Cancel, Ok, PickThenOk}) {
        SCOPED_TRACE(close);
        m_session.reset();
        m_rough->GetRoughCutMethodBuilder()->SetValue(0);
        // Collected so that the log search below can be limited to writes on these three builders.
        std::vector<const OM::Object*> builders;
        for (const Panel& p : panels) {
            RTB::TurnEngageRetractBuilder* builder = (ncm()->*p.builder)();
            builder->SetProperty("engage_retract_type", p.type);
            builder->SetProperty("automatic_option", p.option);
            builders.push_back(builder);
        }
        // Taken after the builders are filled, so that their preparation is not counted.
        const std::size_t before = standin::log().size();
        open({0, RoughTurning::EngageLevelBlankItem, RoughTurning::RetractLevelPartItem, RoughTurning::EngageProfileItem});
        // The profile's panel has a getter of its own, while the other two are looked up by item
        // code.
        auto panelOf = [this](int code) {
            return code == RoughTurning::EngageProfileItem ? dialog()->GetEngageProfile()
                                                            : dialog()->GetEngageRetractPanel(code);
        };
        // The -1 stands for the dialog as it opened, with no strategy picked. Then 6 changes the
        // context and 0 brings back the one the table describes.
        for (int strategy : {-1, 6, 0}) {
            if (strategy >= 0)
                chooseStrategy(strategy);
            for (const Panel& p : panels) {
                SCOPED_TRACE(::testing::Message() << "item " << p.code << ", strategy " << strategy);
                TurnEngageRetract* panel = panelOf(p.code);
                ASSERT_NE(panel, nullptr);
                // The offered flags are stated for strategy 0. Under 6 the menus may differ, so
                // just the held values are checked there.
                if (strategy != 6) {
                    EXPECT_EQ(panel->GetTypeField()->offers(p.type), p.typeOffered);
                    EXPECT_EQ(panel->GetOptionField()->offers(p.option), p.optionOffered);
                }
                EXPECT_EQ(panel->GetEngageRetractType(), p.type);
                EXPECT_EQ(panel->GetOptionField()->ask_value(), p.option);
            }
        }
        if (close == PickThenOk)
            user_sets(panelOf(RoughTurning::EngageLevelBlankItem)->GetTypeField(), "Linear");
        if (close == Cancel)
            m_session->cancel();
        else
            EXPECT_TRUE(m_session->ok());
        for (std::size_t i = 0; i < std::size(panels); ++i) {
            auto* builder = (ncm()->*panels[i].builder)();
            // The pick of "Linear", type 3, touches the first panel alone. The other two must keep
            // their types even then.
            EXPECT_EQ(builder->GetEngageRetractType(), close == PickThenOk && i == 0 ? 3 : panels[i].type) << i;
            EXPECT_EQ(builder->GetAutomaticOption(), panels[i].option) << i;
        }
        EXPECT_EQ(journal_log::writes_since(before, "engage_retract_type", builders).empty(), close != PickThenOk);
        EXPECT_TRUE(journal_log::writes_since(before, "automatic_option", {}).empty());
    }
}

// An event on one engage panel must spread its builder's safe distance to the other two engage
// builders.
TEST_F(RoughTurningItemsTest, AnEngageSafeDistanceIsCopiedToTheOtherTwo)
{
    open({28, 31, 32});
    RoughTurning* d = dialog();
    TurnEngageRetract* plunge = d->GetEngageRetractPanel(RoughTurning::EngagePlungeItem);
    ASSERT_NE(plunge, nullptr);
    // Written as a property and not through SetSafeDistance, whose calls are counted below. The
    // expected 2 are then the two copies, and the source is not written back to itself.
    ncm()->GetEngagePlungeBuilder()->SetProperty("safe_distance", 2.5);
    m_session->deliver(plunge);
    EXPECT_EQ(ncm()->GetEngageLevelBlankBuilder()->GetSafeDistance(), 2.5);
    EXPECT_EQ(ncm()->GetEngageFirstPlungeBuilder()->GetSafeDistance(), 2.5);
    EXPECT_EQ(standin::count("TurnEngageRetractBuilder::SetSafeDistance"), 2u);
}

// Gives the source settings that are easy to tell apart, copies them and reads them back from the
// profile, so that a setting left out or swapped with its neighbour shows up.
TEST_F(RoughTurningItemsTest, ResetCopiesEveryRoughLocalReturnSettingToTheProfile)
{
    open({37, 138});
    RTB::TurnRoughFinishLocalReturnBuilder* rough = ncm()->GetRoughLocalReturnBuilder();
    RTB::TurnRoughFinishLocalReturnBuilder* profile = ncm()->GetLocalReturnBuilder();
    // Mode 5 counts levels, which the profile does not take over as such: it receives mode 3, and
    // the 4 levels arrive as 4 passes.
    rough->SetLocalRtnMode(5);
    rough->SetNumberOfLevels(4);
    rough->SetLocalDistance(12);
    rough->SetLocalTime(3);
    rough->SetAdjustmentMode(1);
    // Each limit keeps one value per mode, and the mode selects the one GetLowerLimit or
    // GetUpperLimit returns. Lower mode 1 gives 20 and upper mode 0 gives 9, while 1.5 and 80 are
    // stored but not selected, and must be copied all the same.
    rough->SetLowerLimit(0, 1.5);
    rough->SetLowerLimit(1, 20);
    rough->SetLowerLimitMode(1);
    rough->SetUpperLimit(1, 80);
    rough->SetUpperLimit(0, 9);
    rough->SetUpperLimitMode(0);
    rough->SetReturnMoveMode(2);
    rough->SetFrequency(3);
    rough->SetOutputStop(true);
    rough->SetOutputOpskip(true);
    rough->SetOutputOperatorMsg(true);
    rough->SetLocalOperatorMsg("check insert");
    rough->SetDwellUnit(2);
    rough->SetDwell(4);
    rough->SetLocalRtnOrder({4, 2, 0, 1, 3});
    dialog()->CopyRoughLocalReturn();
    EXPECT_EQ(profile->GetLocalRtnMode(), 3) << "levels become passes";
    EXPECT_EQ(profile->GetNumberOfPasses(), 4);
    EXPECT_EQ(profile->GetLocalDistance(), 12);
    EXPECT_EQ(profile->GetLocalTime(), 3);
    EXPECT_EQ(profile->GetAdjustmentMode(), 1);
    EXPECT_EQ(profile->GetLowerLimitMode(), 1);
    EXPECT_EQ(profile->GetLowerLimitOf(1), 20);
    EXPECT_EQ(profile->GetLowerLimitOf(0), 1.5) << "the limit not shown is kept too";
    EXPECT_EQ(profile->GetLowerLimit(), 20);
    EXPECT_EQ(profile->GetUpperLimitMode(), 0);
    EXPECT_EQ(profile->GetUpperLimit(), 9);
    EXPECT_EQ(profile->GetUpperLimitOf(1), 80);
    EXPECT_EQ(profile->GetReturnMoveMode(), 2);
    EXPECT_EQ(profile->GetFrequency(), 3);
    EXPECT_TRUE(profile->GetOutputStop());
    // Left unset in the source between two neighbours that are set, so a mix-up among the output
    // flags would turn it true.
    EXPECT_FALSE(profile->GetOutputOpstop());
    EXPECT_TRUE(profile->GetOutputOpskip());
    EXPECT_TRUE(profile->GetOutputOperatorMsg());
    EXPECT_EQ(profile->GetLocalOperatorMsg(), "check insert");
    EXPECT_EQ(profile->GetDwellUnit(), 2);
    EXPECT_TRUE(profile->GetDwellStatus());
    EXPECT_EQ(profile->GetDwell(), 4);
    EXPECT_EQ(profile->GetLocalRtnOrder(), (std::vector<int>{4, 2, 0, 1, 3}));
}

// Covers who owns the events object: a copy replaces and deletes what the target held, unless that
// is the very object the source holds.
TEST_F(RoughTurningItemsTest, CopyingPathEventsNeverLeavesTheTargetOnDeletedEvents)
{
    auto* source = host_create<RTB::PostEventsCiBuilder>("Velkor::CamBuilder::PostEventsCiBuilder");
    auto* target = host_create<RTB::PostEventsCiBuilder>("Velkor::CamBuilder::PostEventsCiBuilder");
    auto* old = host_create<RTB::UdePath>("Velkor::CamBuilder::UdePath");
    target->SetUdeEvents(OM_ask_object_tag(old));
    source->SetUdeEventsStatus(2);
    RoughTurning::CopyPathEvents(source, target);
    // The old object is deleted, so a tag still pointing to it would dangle. The target must be
    // set to 0, and the status is copied even when there are no events.
    EXPECT_EQ(target->GetUdeEvents(), 0u) << "a source without events leaves none";
    EXPECT_FALSE(Velkor::OM::registry::is_live(old));
    EXPECT_EQ(target->GetUdeEventsStatus(), 2);
    // Events in the source: the target holds a copy of its own.
    auto* events = host_create<RTB::UdePath>("Velkor::CamBuilder::UdePath");
    events->SetEvents({11, 12});
    source->SetUdeEvents(OM_ask_object_tag(events));
    RoughTurning::CopyPathEvents(source, target);
    auto* copy = static_cast<RTB::UdePath*>(OM_ask_object_of_tag(target->GetUdeEvents()));
    ASSERT_NE(copy, nullptr);
    // The contents match but the object is a different one, so the two builders can later be
    // changed or deleted independently.
    EXPECT_NE(copy, events);
    EXPECT_EQ(copy->GetEvents(), (std::vector<Velkor::OM::tag_t>{11, 12}));
    // Holding the source's own object: it is not deleted.
    target->SetUdeEvents(OM_ask_object_tag(events));
    // The target has just been pointed at the source's events, so nothing refers to the earlier
    // copy any more and the test deletes it by hand.
    OM_delete_object(copy);
    RoughTurning::CopyPathEvents(source, target);
    EXPECT_TRUE(Velkor::OM::registry::is_live(events));
    // The last copy call gave the target another object of its own. It is deleted through the
    // target's tag, so this must happen before the target itself goes.
    OM_delete_object(OM_ask_object_of_tag(target->GetUdeEvents()));
    for (Velkor::OM::Object* made : {static_cast<Velkor::OM::Object*>(events), static_cast<Velkor::OM::Object*>(source),
                                     static_cast<Velkor::OM::Object*>(target)})
        OM_delete_object(made);
}

// Pressing Edit commits the builder once and opens the geometry editor once. The two flags are
// read afterwards: skipping validation must be off again, and committing on Apply still on, as
// SetUp left it.
TEST_F(RoughTurningItemsTest, EditCommitsWithoutValidationThenRestoresItAndKeepsCommitOnApply)
{
    open({RoughFinishTurning::CustomBoundaryItem});
    ASSERT_NE(dialog()->GetCustomBoundaryEdit(), nullptr);
    m_session->deliver(dialog()->GetCustomBoundaryEdit());
    EXPECT_EQ(standin::count("JAM:Builder 1"), 1u);
    EXPECT_FALSE(m_rough->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::count("UI_TROPR__edit_inherited_geom"), 1u);
    EXPECT_TRUE(m_data->GetCommitBuilderOnApply());
    m_session->deliver(dialog()->GetCustomBoundaryDisplay());
    EXPECT_EQ(standin::count("UI_TROPR__display_inherited_geom"), 1u);
}

TEST_F(RoughTurningItemsTest, APointRetractAfterTheLevelsTakesTheFocusUnlessALevelEndsAtAPoint)
{
    // Type 5 on the level retract costs one focus call less after the same pick, so the difference
    // between 2 and 1 is the effect being tested.
    const struct {
        int levelType;
        std::size_t focusCalls;
    } cases[] = {{1, 2}, {5, 1}};
    for (const auto& c : cases) {
        ncm()->GetRetractLevelPartBuilder()->SetEngageRetractType(c.levelType);
        open({33, 34, RoughFinishTurning::RetractProfileItem});
        // Counted after opening, so focus calls made while the dialog is built do not disturb the
        // difference.
        const std::size_t before = standin::count("UIFW::SetFocus");
        user_sets(dialog()->GetRetractProfile()->GetTypeField(), "Point");
        EXPECT_EQ(standin::count("UIFW::SetFocus"), before + c.focusCalls) << c.levelType;
        // Closes the dialog so that the next case changes the builder with none open and a new
        // dialog reads the new type.
        m_session.reset();
    }
}

// Changes the builder behind the dialog's back, then sends the hijack event and expects the list
// to be rebuilt from the builder.
TEST_F(RoughTurningItemsTest, AfterAHijackTheIncrementsShowWhatTheBuilderHolds)
{
    m_rough->GetRoughCutMethodBuilder()->SetValue(6);
    // Type 2 is "Variable Break", one of the modes that show the variable increments, and strategy
    // 6 is one for which chip control is available.
    m_rough->GetChipControl()->SetProperty("type", 2);
    open({4});
    auto* list = dynamic_cast<TurnRoughVariableIncrementList*>(dialog()->GetChipControlVariableIncrement());
    ASSERT_NE(list, nullptr);
    // The starting number of rows is measured and not assumed, so the test depends just on the one
    // row added.
    const std::size_t rows = list->GetCamList()->ask_comps().size();
    m_rough->GetChipControl()->GetVariableIncrementBuilder()->AddRow({2, 0.75});
    dialog()->on_hijack();
    EXPECT_EQ(list->GetCamList()->ask_comps().size(), rows + 1);
}

TEST_F(RoughTurningItemsTest, TheTypeTitleNamesTheMethodMenu)
{
    open({1});
    // The title set on the stepover block has to arrive at the label of the method menu inside it.
    dialog()->GetRoughCutDepth()->SetTypeTitle("Passes");
    EXPECT_STREQ(cutDepthMethod()->ask_label(), "Passes");
}

} // namespace Velkor::CamUI
