/*
 * Tests the feeds and speeds dialog as a user works it: values are typed, buttons pressed and OK
 * given through a session, and the results are read from the widgets, the feeds builder, the
 * journal and the log of host calls. Edits mark calculators as waiting, a calculator recomputes
 * the dependent values, and OK depends on how many still wait. Other tests cover units, status
 * texts, the reset from the feeds table and the optimisation limits. Changes to a builder or to
 * the part units come before the dialog opens when the test is about what it shows at the start.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "FeedsFixture.hxx"
#include "Probes.hxx"
#include "framework/CamUI_InheritableExtendFeed.hxx"
#include "framework/CamUI_InheritableText.hxx"
#include "frameset/Uifw.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;
using journal_log::tag;

// Copies the codes of the waiting calculators into a vector that can be compared in one step. The
// array has room for the four codes, 0 to 3, and the returned count tells how many entries were
// filled.
std::vector<int> ActiveCalculators(Feeds* dialog)
{
    int codes[4] = {};
    int count = dialog->GetActiveCalculators(codes);
    return std::vector<int>(codes, codes + count);
}

TEST_F(FeedsDialogTest, OpensOnAnOperationWithItsThreeGroups)
{
    Feeds* feeds = open();
    ASSERT_NE(feeds, nullptr);
    EXPECT_STREQ(feeds->ask_title(), "Feeds and Speeds");
    EXPECT_STREQ(feeds->ask_cue(), "Specify feeds and speeds parameters");
    EXPECT_EQ(feeds->ask_num_dialog_items(), 3);
    EXPECT_STREQ(feeds->ask_help_context(), "UI_CAM_FEEDRT");
    EXPECT_FALSE(feeds->resets_visibility());
    // These are the values the fixture wrote to the builder before opening, so the fields took
    // them over without any event.
    EXPECT_EQ(valueOf(4003)->ask_value(), 100.0);
    EXPECT_EQ(valueOf(4005)->ask_value(), 3000.0);
    EXPECT_EQ(valueOf(17)->ask_value(), 600.0);
    EXPECT_STREQ(feeds->ask_memory_token(), "CAVITY_MILL - Feeds and Speeds");
    // All four calculators exist from the start but cannot be pressed, because nothing has been
    // edited yet.
    for (int code : {0, 1, 2, 3}) {
        ASSERT_NE(feeds->Calculator(code), nullptr) << code;
        EXPECT_FALSE(feeds->Calculator(code)->is_sensitive()) << code;
    }
}

TEST_F(FeedsDialogTest, TheMemoryTokenIsCutAt255Characters)
{
    // The type name is set before opening, since the token is read from the opened dialog. With
    // 300 letters the limit falls inside the name, so the dialog title that normally follows is
    // lost completely.
    m_param->SetTypeName(std::string(300, 'T').c_str());
    Feeds* feeds = open();
    EXPECT_EQ(std::string(feeds->ask_memory_token()), std::string(255, 'T'));
}

TEST_F(FeedsDialogTest, AMethodHasOnlyTheFeedRatesAndNeverCalculates)
{
    Feeds* feeds = reopen("Velkor::MILL_mthd");
    EXPECT_STREQ(feeds->ask_title(), "Feeds");
    EXPECT_EQ(feeds->ask_num_dialog_items(), 1);
    EXPECT_EQ(feeds->GetAutomaticSettingsGroup(), nullptr);
    EXPECT_EQ(feeds->GetComponentByParamIndex(4003), nullptr);
    // The calculator exists in a method's dialog too, but hidden, so code that looks it up by
    // number still gets a widget.
    EXPECT_FALSE(feeds->Calculator(3)->is_visible());
    set(valueOf(17), "700");
    // The edit marks calculator 3 as waiting just as in an operation, yet OK succeeds without
    // operation 26, the recalculation, and keeps the typed 700.
    EXPECT_EQ(ActiveCalculators(feeds), std::vector<int>{3});
    EXPECT_TRUE(m_session->ok());
    EXPECT_TRUE(journal("CAM.FeedsBuilder 26").empty());
    EXPECT_EQ(m_builder->GetCutFeedBuilder()->GetValue(), 700.0);
}

// Edits by hand and calculator presses, with the calculators waiting after
// them, the "must be updated" messages and whether OK closes the dialog.
TEST_F(FeedsDialogTest, CalculatorsFollowTheEditsAndRefuseOkWhileInconsistent)
{
    struct Step {
        const char* field; // a parameter index's value, "calculator N", or a unit enum
        // The text the user types, or the number of the choice for a unit. It is empty for a
        // calculator, which is just pressed.
        const char* value;
    };
    // A sequence of edits on a new dialog, with the state expected after the last one. The
    // messages are those of the edits, while ok is the answer to a final OK.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> waiting;
        int messages;
        bool ok;
    };
    // Surface speed 4003 makes calculator 0 wait, spindle speed 4005 makes 1, feed per tooth 4004
    // makes 2 and cut feed 17 makes 3. The first waiting calculator brings no message, each
    // further one brings one, and OK is refused while more than one waits. So three values give
    // two messages and a refusal. Pressing one calculator clears them all, though the message
    // already shown still counts. A new cut unit counts as a cut feed edit, but choosing the unit
    // already shown does not.
    const std::vector<Case> cases = {
        {"nothing", {}, {}, 0, true},
        {"one value", {{"4003", "150"}}, {0}, 0, true},
        {"two values", {{"4003", "150"}, {"4004", "0.2"}}, {0, 2}, 1, false},
        {"three values", {{"4003", "150"}, {"4004", "0.2"}, {"17", "900"}}, {0, 2, 3}, 2, false},
        {"a calculator clears them", {{"4003", "150"}, {"4004", "0.2"}, {"calculator 2", ""}}, {}, 1, true},
        {"spindle and cut", {{"4005", "2000"}, {"17", "800"}}, {1, 3}, 1, false},
        {"another cut unit", {{"Set Cut Units", "2"}}, {3}, 0, true},
        {"the cut unit shown", {{"Set Cut Units", "1"}}, {}, 0, true},
        {"cut unit after a value", {{"4004", "0.2"}, {"Set Cut Units", "2"}}, {2, 3}, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Feeds* feeds = reopen("Velkor::PMOP");
        // The log runs on from case to case, so messages are counted from here. The difference is
        // taken before OK is pressed, which keeps messages from OK itself out of it.
        const std::size_t reported = standin::count("UIFW::error");
        for (const Step& step : test.steps) {
            const std::string field = step.field;
            // The two named kinds are sorted out first because std::stoi throws on text that does
            // not start with a number. The prefix "calculator " is 11 characters long, so the
            // number starts at position 11.
            if (field.rfind("calculator ", 0) == 0)
                press(feeds->Calculator(std::stoi(field.substr(11))));
            else if (field == "Set Cut Units")
                set(widget(field), step.value);
            else
                set(valueOf(std::stoi(field)), step.value);
        }
        EXPECT_EQ(ActiveCalculators(feeds), test.waiting);
        EXPECT_EQ(standin::count("UIFW::error") - reported, static_cast<std::size_t>(test.messages));
        EXPECT_EQ(m_session->ok(), test.ok);
    }
}

// Follows two chains of calculation: surface speed to spindle speed to cut feed, then spindle
// speed to cut feed. The cut feed is spindle speed x feed per tooth x 2, as in 3000 x 0.1 x 2 =
// 600.
TEST_F(FeedsDialogTest, ACalculatorRecalculatesAndTheFieldsShowIt)
{
    Feeds* feeds = open();
    set(valueOf(4003), "94.2477796");
    press(feeds->Calculator(Feeds::SurfaceSpeedCalculator));
    EXPECT_EQ(journal("CAM.FeedsBuilder 26"),
              std::vector<std::string>{"CAM.FeedsBuilder 26 (" + tag(m_builder) + ", 0)"});
    // The typed speed is the one that belongs to the present spindle speed: 94.2477796 x 1000 /
    // (pi x 10) = 3000. The recalculation therefore gives back the values the fixture started
    // with.
    EXPECT_EQ(m_builder->GetSpindleSpeedBuilder()->GetValue(), 3000.0);
    EXPECT_NEAR(m_builder->GetCutFeedBuilder()->GetValue(), 600.0, 1e-9);
    set(valueOf(4005), "4000");
    press(feeds->Calculator(Feeds::SpindleCalculator));
    // 4000 x 0.1 x 2 = 800, checked in the field as well as in the builder, since the field has to
    // be refreshed after the builder was recalculated.
    EXPECT_EQ(valueOf(17)->ask_value(), 800.0);
    EXPECT_EQ(m_builder->GetCutFeedBuilder()->GetValue(), 800.0);
    EXPECT_TRUE(ActiveCalculators(feeds).empty());
}

TEST_F(FeedsDialogTest, ApplyRunsTheOneWaitingCalculator)
{
    Feeds* feeds = open();
    set(valueOf(4004), "0.2");
    // With exactly one calculator waiting it is clear which value the others should follow, so OK
    // can run it without the user pressing it.
    ASSERT_EQ(ActiveCalculators(feeds), std::vector<int>{2});
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(journal("CAM.FeedsBuilder 26"),
              std::vector<std::string>{"CAM.FeedsBuilder 26 (" + tag(m_builder) + ", 2)"});
    // The doubled feed per tooth doubles the cut feed: 3000 x 0.2 x 2 = 1200. A value of 600 here
    // would mean that OK closed without calculating.
    EXPECT_EQ(m_builder->GetCutFeedBuilder()->GetValue(), 1200.0);
    EXPECT_EQ(m_builder->validations(), 1);
}

TEST_F(FeedsDialogTest, UnitsReachTheFeedsOfTheirKind)
{
    open();
    set(widget("Set Non Cut Units"), "2");
    // Feeds 11 to 16 were registered as non-cutting by the fixture. The rapid feed 10 was not, but
    // it follows this command as well for an ordinary unit.
    for (int index : {11, 12, 13, 14, 15, 16, 10})
        EXPECT_EQ(m_builder->GetFeedBuilder(index)->GetUnit(), 2) << index;
    // The cutting feeds keep unit 1, so a command must go by the feed's registered type and not
    // simply run over all feeds.
    for (int index : {18, 19})
        EXPECT_EQ(m_builder->GetFeedBuilder(index)->GetUnit(), 1) << index;
    set(widget("Set Non Cut Units"), "3");
    EXPECT_EQ(m_builder->GetFeedBuilder(11)->GetUnit(), 3);
    EXPECT_EQ(m_builder->GetFeedBuilder(10)->GetUnit(), 2) << "Rapid does not reach the rapid feed";
    EXPECT_FALSE(valueOf(11)->is_visible()) << "a Rapid feed hides its value";
    set(widget("Set Cut Units"), "2");
    EXPECT_EQ(m_builder->GetFeedBuilder(18)->GetUnit(), 2);
    // The cut feed itself follows the command for cutting units, together with feeds 18 and 19.
    EXPECT_EQ(m_builder->GetCutFeedBuilder()->GetUnit(), 2);
}

// A unit command a feed refuses or raises on leaves the command showing the
// unit the feeds kept: the cut feed's, the rapid feed's below Rapid.
TEST_F(FeedsDialogTest, AUnitCommandNotTakenShowsTheUnitTheFeedsKept)
{
    for (const bool nonCut : {false, true}) {
        for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            const char* command = nonCut ? "Set Non Cut Units" : "Set Cut Units";
            SCOPED_TRACE(std::string(command) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            open();
            auto* units = static_cast<Velkor::UICOMP_enum*>(widget(command));
            const int before = units->ask_value();
            // Set up after opening, so the refusal meets the write caused by the command and not
            // one made while the dialog is built.
            scribe::refuse("CAM.InheritableFeedBuilder", 4, 77, 1, how);
            if (how == scribe::Refusal::Raise)
                EXPECT_ANY_THROW(set(units, "2"));
            else
                set(units, "2");
            EXPECT_EQ(units->ask_value(), before);
            // One feed stands for each group, 11 for the non-cutting and 18 for the cutting feeds.
            // Its unit must be the old one, the same that the command shows again.
            EXPECT_EQ(m_builder->GetFeedBuilder(nonCut ? 11 : 18)->GetUnit(), before);
        }
    }
}

// A spindle output the feeds refuse or raise on shows what they hold.
TEST_F(FeedsDialogTest, ASpindleOutputNotTakenShowsWhatTheFeedsHold)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        open();
        // The toggle is reached by position, as the first member of the spindle speed group, so
        // the order of that group matters here.
        auto* toggle = static_cast<Velkor::UICOMP_toggle*>(dialog()->GetSpindleSpeedGroup()->ask_members()[0]);
        scribe::refuse("CAM.FeedsBuilder", 24, 77, 1, how);
        if (how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(set(toggle, "1"));
        else
            set(toggle, "1");
        // Builder and toggle are both checked: a toggle left on over a builder still at 0 would
        // show an output that was not set.
        EXPECT_EQ(m_builder->GetSpindleStatusBuilder()->GetValue(), 0);
        EXPECT_FALSE(toggle->ask_value());
    }
}

TEST_F(FeedsDialogTest, SpindleOutputAndStatusTextsReachTheBuilder)
{
    open();
    Velkor::UICOMP* toggle = dialog()->GetSpindleSpeedGroup()->ask_members()[0];
    set(toggle, "1");
    EXPECT_EQ(journal("CAM.FeedsBuilder 24"),
              std::vector<std::string>{"CAM.FeedsBuilder 24 (" + tag(m_builder) + ", true)"});
    // The toggle goes out as the single operation 24, and the host's side then changes the status
    // builder that this line reads.
    EXPECT_EQ(m_builder->GetSpindleStatusBuilder()->GetValue(), 1);
    set(widget("Output Mode"), "2");
    set(widget("Direction"), "1");
    EXPECT_EQ(m_builder->GetSpindleOutputModeBuilder()->GetValue(), 2);
    EXPECT_EQ(m_builder->GetSpindleDirectionBuilder()->GetValue(), 1);
    // Forces the inherited state first, so that the next check proves a change made by the toggle.
    // Switching the status on makes it the operation's own, and switching it off hands it back to
    // inheritance.
    m_builder->GetRangeStatusBuilder()->SetInherited(true);
    set(widget("Range Status"), "1");
    EXPECT_FALSE(m_builder->GetRangeStatusBuilder()->IsInherited());
    set(widget("Range Status"), "0");
    EXPECT_TRUE(m_builder->GetRangeStatusBuilder()->IsInherited());
}

// Each status text shows while its toggle is on: on opening as the
// builder's text says, and as the user switches the toggle.
TEST_F(FeedsDialogTest, EachStatusTextShowsWhileItsToggleIsOn)
{
    // The member placed right after the toggle is its text.
    auto textAfter = [this](const char* toggle) -> Velkor::UICOMP* {
        // A std::function, because the lambda has to call itself by name to go down into child
        // nodes. It captures itself by reference, which holds here since it is used before the
        // enclosing call returns.
        std::function<Velkor::UICOMP*(const std::vector<frameset::Node>&)> walk =
            [&](const std::vector<frameset::Node>& nodes) -> Velkor::UICOMP* {
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                // Stops at the first match. A toggle that is the last of its siblings has no text
                // after it and gives nullptr, which the caller asserts against.
                if (nodes[i].component == widget(toggle))
                    return i + 1 < nodes.size() ? nodes[i + 1].component : nullptr;
                if (Velkor::UICOMP* found = walk(nodes[i].children))
                    return found;
            }
            return nullptr;
        };
        return walk(m_session->tree().tree());
    };
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        // Written before open(), because the toggle's first state comes from the builder's text:
        // off for an empty text, on for "RANGE 2" or "NOTE".
        m_builder->GetRangeStatusBuilder()->SetValue(held ? "RANGE 2" : "");
        m_builder->GetTextStatusBuilder()->SetValue(held ? "NOTE" : "");
        open();
        for (const char* toggle : {"Range Status", "Text Status"}) {
            SCOPED_TRACE(toggle);
            Velkor::UICOMP* text = textAfter(toggle);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(static_cast<Velkor::UICOMP_toggle*>(widget(toggle))->ask_value(), held);
            EXPECT_EQ(text->is_visible(), held);
            set(widget(toggle), held ? "0" : "1");
            EXPECT_EQ(text->is_visible(), !held);
        }
        // Each toggle was just switched to the opposite of its first state. Where a text was held
        // it is now off and inherited again, and where none was held it is on and no longer
        // inherited.
        EXPECT_EQ(m_builder->GetRangeStatusBuilder()->IsInherited(), held);
        EXPECT_EQ(m_builder->GetTextStatusBuilder()->IsInherited(), held);
        // Both rounds use the same builder, so the session ends before the next round changes that
        // builder.
        m_session.reset();
    }
}

TEST_F(FeedsDialogTest, TheRapidFeedFollowsItsOutput)
{
    open();
    InheritableComp* rapid = dialog()->GetComponentByParamIndex(10);
    ASSERT_NE(rapid, nullptr);
    // The rapid feed can be found by index while it is hidden, so the search does not depend on
    // visibility.
    EXPECT_FALSE(rapid->is_visible());
    set(widget("Output"), "1");
    EXPECT_TRUE(rapid->is_visible());
    EXPECT_EQ(m_builder->GetFeedRapidOutputBuilder()->GetValue(), 1);
    EXPECT_STREQ(static_cast<InheritableExtendFeed*>(rapid)->GetFeedLabel()->ask_label(), "Rapid Feed");
}

TEST_F(FeedsDialogTest, SetMachiningDataReportsTheHostsFailure)
{
    open();
    // The scripted failure serves one press. The second press below succeeds, which shows that the
    // dialog keeps no error state.
    standin::script_answer("set machining data", 2);
    press(widget("Set Machining Data"));
    ASSERT_EQ(standin::count("OPR_report_set_mach_data_error"), 1u);
    // The host's answer 2 is passed on to the report. After a failure the dialog is not refreshed,
    // as there are no new data to show.
    EXPECT_NE(standin::calls("OPR_report_set_mach_data_error")[0].args.find(", 2"), std::string::npos);
    EXPECT_EQ(standin::count("UICOMP::refresh_dialog"), 0u);
    press(widget("Set Machining Data"));
    EXPECT_EQ(standin::count("OPR_report_set_mach_data_error"), 1u);
    EXPECT_EQ(standin::count("UICOMP::refresh_dialog"), 1u);
}

// What "Reset from Table" does for each answer of the feeds-and-speeds library.
TEST_F(FeedsDialogTest, ResetFromTableByLibraryResult)
{
    // An answer of the library with the box it leads to. A null dialog means that no box is shown,
    // and applied tells whether the table's values reach the feeds.
    struct Case {
        int result;
        const char* dialog; // the message box shown, if any
        const char* line;
        bool applied;
    };
    // Answer 1 stops silently, 2 to 4 name what is undefined in an error box, and 5 gives an
    // information box instead. Both 0 and the unlisted 7 apply the entry, so an unknown answer
    // counts as success.
    const Case cases[] = {
        {1, nullptr, nullptr, false},
        {2, "mtErrorDialog", "Part Material Undefined.", false},
        {3, "mtErrorDialog", "Tool Material Undefined.", false},
        {4, "mtErrorDialog", "Cut Method Undefined.", false},
        {5, "mtInformationDialog", "Speeds library matching the current Part", false},
        {0, nullptr, nullptr, true},
        {7, nullptr, nullptr, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.result);
        Feeds* feeds = reopen("Velkor::PMOP");
        machina::FeedsTableEntry entry;
        // Pairs of feed index and percentage. A 0 stands for no percentage, given once for an
        // approach feed, 11, and once for a cutting feed, 19, because the two are treated
        // differently.
        entry.percentages = {{13, 40.0}, {18, 75.6}, {11, 0.0}, {19, 0.0}};
        machina::set_feeds_table(entry);
        machina::set_feeds_table_result(test.result);
        set(valueOf(4003), "150");
        // The counts are taken just before the press, since the log also holds the calls of
        // earlier rounds. Both kinds of box are added up, so that an unexpected box of the other
        // kind is noticed too.
        const std::size_t looked = standin::count("PARAM_retrieve_feedrate_opts");
        const std::size_t shown = standin::count("mtErrorDialog") + standin::count("mtInformationDialog");
        const std::size_t temporary = standin::count("FeedsBuilder::SetTempCutFeedRate");
        press(widget("Reset from Table"));
        ASSERT_EQ(standin::count("PARAM_retrieve_feedrate_opts"), looked + 1);
        EXPECT_EQ(standin::count("mtErrorDialog") + standin::count("mtInformationDialog") - shown,
                  test.dialog ? 1u : 0u);
        if (test.dialog) {
            const standin::LogEntry box = standin::calls(test.dialog).back();
            EXPECT_NE(box.args.find("\" Feeds Speeds Error\""), std::string::npos) << box.args;
            EXPECT_NE(box.args.find(test.line), std::string::npos) << box.args;
        }
        if (!test.applied) {
            // Without an applied entry the user's own edit survives: 150 stays, and calculator 0
            // still waits for it.
            EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 150.0);
            EXPECT_EQ(m_builder->GetFeedBuilder(13)->GetUnit(), 1);
            EXPECT_EQ(ActiveCalculators(feeds), std::vector<int>{0});
            continue;
        }
        EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 120.0);
        EXPECT_EQ(valueOf(4003)->ask_value(), 120.0);
        // Follows from the table's surface speed of 120: 120 x 1000 / (pi x 10) = 3819.7, rounded
        // to 3820. The cut feed is then 3820 x 0.1 x 2 = 764.
        EXPECT_EQ(m_builder->GetSpindleSpeedBuilder()->GetValue(), 3820.0);
        EXPECT_EQ(m_builder->GetCutFeedBuilder()->GetValue(), 764.0);
        EXPECT_EQ(standin::count("FeedsBuilder::SetTempCutFeedRate"), temporary + 1);
        // A percentage, whole; an approach feed without one is rapid; 18 and 19 without one are the cut feed.
        EXPECT_EQ(m_builder->GetFeedBuilder(13)->GetValue(), 40.0);
        EXPECT_EQ(m_builder->GetFeedBuilder(13)->GetUnit(), 4);
        // The library gave 75.6 for this cutting feed, and its whole part 75 is taken by cutting
        // off, not by rounding to 76.
        EXPECT_EQ(m_builder->GetFeedBuilder(18)->GetValue(), 75.0);
        EXPECT_EQ(m_builder->GetFeedBuilder(11)->GetUnit(), 3);
        EXPECT_EQ(m_builder->GetFeedBuilder(11)->GetValue(), 0.0);
        EXPECT_EQ(m_builder->GetFeedBuilder(19)->GetValue(), 100.0);
        EXPECT_EQ(m_builder->GetFeedBuilder(19)->GetUnit(), 4);
        // The table replaced the edited 150 and the dependent values were recalculated, so no
        // calculator is left waiting.
        EXPECT_TRUE(ActiveCalculators(feeds).empty());
    }
}

// The approach feeds take the library's percentage as it is, 18 and 19 its
// whole part; an entry with a percentage no feed can take changes nothing.
TEST_F(FeedsDialogTest, ResetFromTableTakesPercentagesAFeedCanHold)
{
    struct Case {
        int index;
        double percent;
        double taken; // the feed's value after the reset; NAN: the entry is refused
    };
    // The first rows show the difference between the two kinds: 40.5 stays for feed 13, while 75.6
    // becomes 75 for feed 18. The whole part must fit a 32-bit integer: -2147483648.9 is cut to
    // -2147483648, which just fits, but 3e9 lies above 2147483647 and is refused. The approach
    // feeds have bounds as well, since 1e300 and a NaN are turned down there.
    const Case cases[] = {
        {13, 40.5, 40.5},    {12, -7.25, -7.25},    {18, 75.6, 75.0},         {19, -2147483648.9, -2147483648.0},
        {18, 3e9, NAN},      {19, -1e12, NAN},      {13, 1e300, NAN},         {11, std::nan(""), NAN},
        {18, std::numeric_limits<double>::infinity(), NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.percent));
        reopen("Velkor::PMOP");
        machina::FeedsTableEntry entry;
        entry.percentages = {{c.index, c.percent}};
        machina::set_feeds_table(entry);
        machina::set_feeds_table_result(0);
        // Value and unit are read before the press, so that a refused entry can be shown to have
        // left both as they were.
        const double before = m_builder->GetFeedBuilder(c.index)->GetValue();
        const int unitBefore = m_builder->GetFeedBuilder(c.index)->GetUnit();
        const std::size_t shown = standin::count("mtInformationDialog");
        press(widget("Reset from Table"));
        // NaN compares unequal to everything, itself included, so the marker for a refused entry
        // needs std::isnan and not a comparison.
        if (std::isnan(c.taken)) {
            ASSERT_EQ(standin::count("mtInformationDialog"), shown + 1);
            EXPECT_NE(standin::calls("mtInformationDialog").back().args.find("No parameters have been changed."),
                      std::string::npos);
            // The surface speed is still the fixture's 100 and not the table's 120. One percentage
            // that cannot be held therefore rejects the entry as a whole, before anything from it
            // is written.
            EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 100.0);
            EXPECT_EQ(m_builder->GetFeedBuilder(c.index)->GetValue(), before);
            EXPECT_EQ(m_builder->GetFeedBuilder(c.index)->GetUnit(), unitBefore);
            continue;
        }
        EXPECT_EQ(standin::count("mtInformationDialog"), shown);
        EXPECT_EQ(m_builder->GetFeedBuilder(c.index)->GetValue(), c.taken);
        EXPECT_EQ(m_builder->GetFeedBuilder(c.index)->GetUnit(), 4);
        EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 120.0);
    }
}

// A feed write the host refuses during the reset is told once, and the
// field shows what the builder still holds; the other feeds are set.
TEST_F(FeedsDialogTest, ARefusedFeedOfTheResetShowsTheBuildersValue)
{
    reopen("Velkor::PMOP");
    machina::FeedsTableEntry entry;
    entry.percentages = {{13, 40.0}, {18, 75.0}};
    machina::set_feeds_table(entry);
    // Written before the refusal is set up, so that this write does not use it up. The 5 also
    // makes it visible later that the reset changed feed 13.
    m_builder->GetFeedBuilder(13)->SetValue(5.0);
    scribe::refuse("CAM.InheritableFeedBuilder", 2, 3520032, 1);
    const std::size_t reported = standin::count("UIFW::error");
    press(widget("Reset from Table"));
    EXPECT_EQ(standin::count("UIFW::error"), reported + 1);
    // The refused write is the first feed the reset writes: the cut feed.
    EXPECT_EQ(m_builder->GetCutFeedBuilder()->GetValue(), 600.0);
    // The recalculated cut feed would have gone in here. Since the builder kept 600, the field has
    // to go back to 600 too.
    EXPECT_EQ(valueOf(17)->ask_value(), 600.0);
    EXPECT_EQ(m_builder->GetFeedBuilder(13)->GetValue(), 40.0);
    EXPECT_EQ(m_builder->GetFeedBuilder(18)->GetValue(), 75.0);
}

// This parameter object contains other operations, so the lookup needs one of them instead of the
// object itself. The test presses the button with an empty list first and then with one operation
// in it.
TEST_F(FeedsDialogTest, ResetFromTableOfAFeatureOperationReadsItsFirstOperation)
{
    Feeds* feeds = reopen("Velkor::MEOP");
    press(widget("Reset from Table"));
    EXPECT_EQ(standin::count("PARAM_retrieve_feedrate_opts"), 0u) << "an empty list looks nothing up";
    ASSERT_EQ(standin::count("mtInformationDialog"), 1u);
    EXPECT_NE(standin::calls("mtInformationDialog")[0].args.find("No parameters have been changed."), std::string::npos);
    EXPECT_EQ(m_builder->GetSurfaceSpeedBuilder()->GetValue(), 100.0);

    auto* first = host_create<Velkor::PARAM>("Velkor::PMOP");
    first->SetName("DRILLING_1");
    machina::set_meop_operations(m_param, {first});
    press(widget("Reset from Table"));
    ASSERT_EQ(standin::count("PARAM_retrieve_feedrate_opts"), 1u);
    // The lookup received the contained operation, not m_param, although the results go into the
    // feeds of the dialog that was opened on m_param.
    EXPECT_EQ(standin::calls("PARAM_retrieve_feedrate_opts")[0].args, standin::describe(first));
    EXPECT_EQ(valueOf(4003)->ask_value(), 120.0);
    (void)feeds;
    // The fixture deletes its own parameter object and builder, so this extra operation is
    // released by the test that made it.
    OM_delete_object(first);
}

TEST_F(FeedsDialogTest, LabelsAndMinimaFollowTheWorkPartsUnits)
{
    struct Case {
        int units;
        const char* surface;
        const char* lower;
        const char* upper;
        double interval;
        const char* cutChoice;
    };
    for (const Case& test : {Case{vellum::Metric, "Surface Speed (smm)", "Lower Limit (mmpm)", "Upper Limit (mmpm)",
                                  0.1, "mmpm"},
                             Case{vellum::Inch, "Surface Speed (sfm)", "Lower Limit (ipm)", "Upper Limit (ipm)",
                                  0.004, "ipm"}}) {
        SCOPED_TRACE(test.surface);
        // The units are set before reopen(), which makes a new builder and dialog. The fixture's
        // own objects were made before the change.
        vellum::set_work_part_units(test.units);
        reopen("Velkor::PMOP");
        EXPECT_NE(widget(test.surface), nullptr);
        EXPECT_NE(widget(test.lower), nullptr);
        EXPECT_NE(widget(test.upper), nullptr);
        auto* interval = static_cast<Velkor::UICOMP_double*>(widget("Length Interval"));
        ASSERT_NE(interval, nullptr);
        // The minimum depends on the units, 0.1 or 0.004, and is marked as inclusive, so exactly
        // that value can be entered.
        EXPECT_EQ(interval->ask_minimum(), test.interval);
        EXPECT_TRUE(interval->ask_logical_property("MinInclusive", false));
        auto* units = static_cast<Velkor::UICOMP_enum*>(widget("Set Cut Units"));
        EXPECT_EQ(units->ask_choices()[1], test.cutChoice);
        EXPECT_FALSE(units->offers(3)) << "the cut units offer no Rapid";
        // Each command leaves out a unit of the other kind: 3, Rapid, is not offered for cutting
        // feeds, and 4, the percentage, is not offered for non-cutting ones.
        EXPECT_FALSE(static_cast<Velkor::UICOMP_enum*>(widget("Set Non Cut Units"))->offers(4));
    }
}

// Adds access to the optimisation data and a way to open the dialog with optimisation already on,
// where the limit fields can be used at once.
class FeedsLimitTest : public FeedsDialogTest {
protected:
    Velkor::CamBuilder::FeedsOptimizationData* data() const { return m_builder->GetFeedsOptimizationData(); }

    // The dialog again on new feeds whose optimisation is on, after `before` set them up.
    template <class Before>
    void optimize(Before before)
    {
        // The order matters: drop() ends the session and deletes the old builder, make() supplies
        // the new one, and the callback runs before open(). It can thus put values into data()
        // that the dialog's own checks would not let through.
        drop();
        make("Velkor::PMOP");
        m_builder->SetProperty(Velkor::CamBuilder::FeedsBuilder::OptimizeProperty, true);
        before();
        open();
    }
    void optimize()
    {
        optimize([] {});
    }
};

TEST_F(FeedsLimitTest, TheOptimisationFieldsShowWhileOptimisationIsOn)
{
    // Opened without optimize(), because this test needs optimisation off at the start to see the
    // fields appear.
    open();
    EXPECT_FALSE(widget("Nominal Stepover")->is_visible());
    set(widget("Optimize Feed Rate When Generating"), "1");
    EXPECT_TRUE(data()->GetOptimize()) << "the toggle writes the builder's property";
    EXPECT_TRUE(widget("Nominal Stepover")->is_visible());
    EXPECT_TRUE(widget("Lower Limit %")->is_visible());
    // Being switched on is not enough for a limit to show: it must also belong to the current
    // range, which starts as the percentage one.
    EXPECT_FALSE(widget("Lower Limit (mmpm)")->is_visible());
    set(widget("Feed Rate Range"), "1");
    EXPECT_EQ(data()->GetRangeType(), 1);
    EXPECT_FALSE(widget("Lower Limit %")->is_visible());
    EXPECT_TRUE(widget("Lower Limit (mmpm)")->is_visible());
    set(widget("Nominal Stepover"), "3");
    EXPECT_EQ(data()->GetNominalStepover(), 3.0);
    std::string problem;
    EXPECT_FALSE(frameset::user_sets(widget("Nominal Stepover"), "0", problem)) << "0 is not above the minimum";
    EXPECT_TRUE(m_session->ok());
    // OK with optimisation on and consistent limits marks the operation's path with status 2.
    EXPECT_EQ(machina::path_status(m_param), 2);
}

TEST_F(FeedsLimitTest, OKWithOptimisationLimitsOutOfOrderIsRefusedOnce)
{
    // 200 lies above the upper limit of 150. It is written straight to the data, so the check made
    // at OK has to find it without a field event.
    optimize([this] { data()->SetPercentLowerLimit(200.0); });
    const std::size_t reported = standin::count("UIFW::error");
    EXPECT_FALSE(m_session->ok());
    EXPECT_EQ(standin::count("UIFW::error") - reported, 1u);
    EXPECT_NE(machina::path_status(m_param), 2) << "the path is not marked for optimisation";
}

// Each limit field, accepted and refused, in its own range: an accepted
// limit goes to the builder through its own operation.
TEST_F(FeedsLimitTest, EachLimitIsCheckedAgainstItsPartner)
{
    using Data = Velkor::CamBuilder::FeedsOptimizationData;
    // One edit of one limit. The value shown is expected in both the field and the data: the typed
    // one when accepted, the former one when refused.
    struct Case {
        const char* range;
        const char* field;
        const char* value;
        bool accepted;
        const char* message;
        double shown;
        int operation;
        double (Data::*held)() const;
    };
    // The limits start at 50 and 150 in the percentage range and at 100 and 2000 in the constant
    // one. A lower limit of 150 or 2000 equals its partner and is refused, so the two must differ,
    // while 99 misses the lower limit of 100 by one. The same two messages serve both ranges.
    const Case cases[] = {
        {"0", "Lower Limit %", "80", true, nullptr, 80.0, 8, &Data::GetPercentLowerLimit},
        {"0", "Lower Limit %", "150", false, "The Lower Limit must be less than Upper Limit.", 50.0, 8,
         &Data::GetPercentLowerLimit},
        {"0", "Upper Limit %", "120", true, nullptr, 120.0, 10, &Data::GetPercentUpperLimit},
        {"0", "Upper Limit %", "40", false, "The Upper Limit must be greater than Lower Limit.", 150.0, 10,
         &Data::GetPercentUpperLimit},
        {"1", "Lower Limit (mmpm)", "500", true, nullptr, 500.0, 12, &Data::GetConstantLowerLimit},
        {"1", "Lower Limit (mmpm)", "2000", false, "The Lower Limit must be less than Upper Limit.", 100.0, 12,
         &Data::GetConstantLowerLimit},
        {"1", "Upper Limit (mmpm)", "1500", true, nullptr, 1500.0, 14, &Data::GetConstantUpperLimit},
        {"1", "Upper Limit (mmpm)", "99", false, "The Upper Limit must be greater than Lower Limit.", 2000.0, 14,
         &Data::GetConstantUpperLimit},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.field) + " " + test.value);
        optimize();
        set(widget("Feed Rate Range"), test.range);
        // Counted after the range was chosen, since that choice is a setting of the same data and
        // would otherwise be taken for the limit's write.
        const std::size_t written = journal("CAM.FeedsOptimizationData").size();
        const std::size_t reported = standin::count("UIFW::error");
        set(widget(test.field), test.value);
        auto* field = static_cast<Velkor::UICOMP_double*>(widget(test.field));
        EXPECT_EQ(field->ask_value(), test.shown);
        EXPECT_EQ((data()->*test.held)(), test.shown);
        const std::vector<std::string> writes = journal("CAM.FeedsOptimizationData");
        // A refused limit must not reach the host at all, so the journal does not grow. An
        // accepted one gives exactly one entry.
        ASSERT_EQ(writes.size() - written, test.accepted ? 1u : 0u);
        if (test.accepted) {
            // Compares the start of the entry. The " (" after the number closes it, so that
            // operation 8 could not be mistaken for one that merely begins with 8.
            EXPECT_EQ(writes.back().rfind("CAM.FeedsOptimizationData " + std::to_string(test.operation) + " (", 0), 0u)
                << writes.back();
        }
        ASSERT_EQ(standin::count("UIFW::error") - reported, test.accepted ? 0u : 1u);
        if (!test.accepted) {
            EXPECT_NE(shown_error(standin::calls("UIFW::error").back()).find(test.message), std::string::npos);
        }
    }
}

TEST_F(FeedsLimitTest, AnInconsistentPairOfTheOtherRangeRefusesNothing)
{
    // The constant pair is out of order, 3000 over 2000, while the percentage range is in use.
    // Neither a percentage limit nor a setting that is no limit may be held up by it.
    optimize([this] { data()->SetConstantLowerLimit(3000.0); });
    set(widget("Lower Limit %"), "70");
    EXPECT_EQ(data()->GetPercentLowerLimit(), 70.0);
    set(widget("Nominal Depth per Cut"), "4");
    EXPECT_EQ(data()->GetNominalDepthPerCut(), 4.0);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

TEST_F(FeedsLimitTest, ARefusedLimitReturnsToTheLastOneOfItsOwnRange)
{
    optimize();
    set(widget("Lower Limit %"), "60");
    EXPECT_EQ(data()->GetPrevLowerLimitValue(), 60.0);
    set(widget("Feed Rate Range"), "1");
    set(widget("Lower Limit (mmpm)"), "2500");
    // 2500 is above the constant upper limit of 2000. The field returns to 100 and not to the 60
    // accepted just before, because that one belongs to the percentage range.
    EXPECT_EQ(static_cast<Velkor::UICOMP_double*>(widget("Lower Limit (mmpm)"))->ask_value(), 100.0);
    EXPECT_EQ(data()->GetConstantLowerLimit(), 100.0);
}

} // namespace

} // namespace Velkor::CamUI
