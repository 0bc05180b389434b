// What tessaro-host reads for the non-cutting move dialogs: the scenario
// settings of their builders and the script actions that turn a page and
// focus a widget by its label.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InputFileTest.hxx"
#include "ItemFile.hxx"
#include "NcmSetup.hxx"
#include "Scenario.hxx"

namespace hostprogram {

// The tests of this fixture may call Write several times; each call replaces the file's text, so
// every read sees only the latest input.
class NoncuttingInputTest : public InputFileTest {
protected:
    NoncuttingInputTest() : InputFileTest("noncutting-input-test.txt") {}
};

TEST_F(NoncuttingInputTest, AScenarioDeclaresTheNonCuttingBuilders)
{
    Scenario s;
    std::string problem;
    // The reader reports failure by its return value and puts the reason into problem, which is
    // printed if the assertion fails. The assertion is fatal because everything below reads the
    // filled scenario.
    ASSERT_TRUE(read_scenario(Write("ncm-validation-code 3775002\n"
                                    "clearance-kind 8\n"
                                    "clearance-restricted on\n"
                                    "clearance-planar-pictures off\n"
                                    "clearance-computable on\n"
                                    "clearance-values 3 10.5 5\n"
                                    "engage-type closed-area 3\n"
                                    "engage-type final 10\n"),
                              s, problem))
        << problem;
    const NoncuttingScenario& n = s.part<NoncuttingScenario>();
    EXPECT_EQ(n.ncmValidationCode, 3775002);
    EXPECT_EQ(n.clearanceKind, 8);
    EXPECT_EQ(n.clearanceRestricted, true);
    EXPECT_EQ(n.clearancePlanarPictures, false);
    EXPECT_EQ(n.clearanceComputable, true);
    EXPECT_EQ(n.clearanceValues, (std::vector<double>{3.0, 10.5, 5.0}));
    // Each pair is the move's index and the type given. Moves count from 0 in the order the error
    // message of the next test lists them, so closed-area is 1 and final is 5.
    EXPECT_EQ(n.engageTypes, (std::vector<std::pair<int, int>>{{1, 3}, {5, 10}}));
    // Settings of one scenario can belong to different builders, and this lookup names the class
    // that each one needs.
    EXPECT_STREQ(builder_needed_by("engage-type"), "Velkor::CamBuilder::NcmPlanarBuilder");
    EXPECT_STREQ(builder_needed_by("ncm-validation-code"), "Velkor::CamBuilder::NcmSubopBuilder");
}

TEST_F(NoncuttingInputTest, AScenarioNamesTheLineOfAWrongSetting)
{
    const std::pair<const char*, const char*> cases[] = {
        {"engage-type sideways 3\n", "1: engage-type: not an engage or retract move (open-area, closed-area, "
                                     "initial-open, initial-closed, retract, "
                                     "final): \"sideways\""},
        {"clearance-kind 2\nclearance-kind 3\n", "2: clearance-kind given twice"},
        {"clearance-values 1 2\n", "1: clearance-values: missing argument (usage: clearance-values n n n)"},
        {"clearance-values 1 inf 2\n", "1: clearance-values: not a finite number: \"inf\""},
    };
    for (const auto& [text, expected] : cases) {
        // A fresh scenario for each case keeps a setting accepted in one input from counting as
        // given in the next.
        Scenario s;
        std::string problem;
        EXPECT_FALSE(read_scenario(Write(text), s, problem)) << text;
        // The message starts with the file's path, so the expected text is joined to the path the
        // fixture chose.
        EXPECT_EQ(problem, m_path + ":" + expected);
    }
}

TEST_F(NoncuttingInputTest, AScenarioDeclaresThePlanarTransfersPointsAndOfferings)
{
    Scenario s;
    std::string problem;
    ASSERT_TRUE(read_scenario(Write("transfer-type between-regions 3\n"
                                    "transfer-type within-levels-using 1\n"
                                    "ncm-offers cut-plane on\n"
                                    "ncm-offers tracking-switch off\n"
                                    "start-point predrill 1 -2.5 3\n"
                                    "avoidance-tool-axis gohome on\n"
                                    "tracking-data \"Tool Tip\" Center\n"),
                              s, problem))
        << problem;
    const NoncuttingScenario& n = s.part<NoncuttingScenario>();
    // The first number is the transfer's place in the list of the error message below, counted
    // from 0: between-regions is 0 and within-levels-using is 4. Entries keep the order of the
    // file.
    EXPECT_EQ(n.transferTypes, (std::vector<std::pair<int, int>>{{0, 3}, {4, 1}}));
    EXPECT_EQ(n.planarOffers, (std::vector<std::pair<int, bool>>{{1, true}, {3, false}}));
    // Fatal, since the next lines index the first element.
    ASSERT_EQ(n.startPoints.size(), 1u);
    // The point's kind is stored as a number, 1 for predrill, apart from its three coordinates,
    // which may be negative or fractional.
    EXPECT_EQ(n.startPoints[0].first, 1);
    EXPECT_EQ(n.startPoints[0].second, (std::array<double, 3>{1.0, -2.5, 3.0}));
    EXPECT_EQ(n.avoidanceToolAxes, (std::vector<std::pair<int, bool>>{{3, true}}));
    // Quotes keep "Tool Tip" together as one argument in spite of its space; a single word such as
    // Center needs none.
    EXPECT_EQ(n.trackingData, (std::vector<std::string>{"Tool Tip", "Center"}));

    // As with the settings above, a wrong word, a number that is not finite and a repeated setting
    // are each refused with their line. An on or off setting takes no other word.
    const std::pair<const char*, const char*> wrong[] = {
        {"transfer-type sideways 3\n",
         "1: transfer-type: not a transfer (between-regions, within-levels, initial, final, within-levels-using, "
         "between-levels): \"sideways\""},
        {"start-point region 1 nan 3\n", "1: start-point: not a finite number: \"nan\""},
        {"ncm-offers containment maybe\n", "1: ncm-offers: not on or off: \"maybe\""},
        {"tracking-data a\ntracking-data b\n", "2: tracking-data given twice"},
    };
    for (const auto& [text, expected] : wrong) {
        Scenario other;
        EXPECT_FALSE(read_scenario(Write(text), other, problem)) << text;
        EXPECT_EQ(problem, m_path + ":" + expected);
    }
}

TEST_F(NoncuttingInputTest, AScriptTurnsPagesAndFocusesWidgetsByTitle)
{
    std::vector<Action> actions;
    std::string problem;
    // The form of the argument decides the action: a quoted text after focus looks for a widget by
    // its label, a bare number gives a code.
    ASSERT_TRUE(read_script(Write("page \"Transfer/Rapid\"\nfocus \"Engage Type\"\nfocus 1011\n"), actions, problem))
        << problem;
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].kind, Action::Page);
    EXPECT_EQ(actions[0].target, "Transfer/Rapid");
    // The label lands in target, without its quotes, while the numeric form two lines on fills
    // code instead.
    EXPECT_EQ(actions[1].kind, Action::FocusLabelled);
    EXPECT_EQ(actions[1].target, "Engage Type");
    EXPECT_EQ(actions[2].kind, Action::Focus);
    EXPECT_EQ(actions[2].code, 1011);

    // A title without quotes and a title followed by another word get different messages. In the
    // last row the closing quote is missing, and the line is refused instead of running on to its
    // end as a label.
    const std::pair<const char*, const char*> wrong[] = {
        {"page Engage\n", "1: page needs a quoted page title"},
        {"page \"Engage\" now\n", "1: page needs one quoted page title"},
        {"focus \"Engage Type\n", "1: focus needs one quoted widget label"},
    };
    for (const auto& [text, expected] : wrong) {
        // The list still exists from the script read above; after a failed read only the return
        // value and the message are checked, not what the list holds.
        EXPECT_FALSE(read_script(Write(text), actions, problem)) << text;
        EXPECT_EQ(problem, m_path + ":" + expected);
    }
}

} // namespace hostprogram
