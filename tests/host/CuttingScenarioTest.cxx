// The scenario settings and script actions of the cutting panels in
// tessaro-host: what a file declares, and the line and reason for each file
// that is not one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CuttingSetup.hxx"
#include "InputFileTest.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"

namespace {

// The tests write a few lines to a file and give the result of Write straight to the reader, so
// they exercise real file reading. Reported problems begin with the path of that file, m_path.
class CuttingInputsTest : public InputFileTest {
protected:
    CuttingInputsTest() : InputFileTest("cutting-inputs-test") {}
};

// One file carries every setting the test reads back, which also shows that the settings do not
// disturb each other.
TEST_F(CuttingInputsTest, AScenarioDeclaresTheCuttingBuilders)
{
    hostprogram::Scenario s;
    std::string problem;
    // Stops here with the reader's own message when the file is refused, since the values below
    // would then say nothing.
    ASSERT_TRUE(hostprogram::read_scenario(Write("curve-offset on\n"
                                                 "cut-patterns 1 2 30\n"
                                                 "cut-pattern 2\n"
                                                 "stepover-method 4\n"
                                                 "stepover-row 2 0.5 1\n"
                                                 "stepover-row 3 1.25 0\n"
                                                 "stepover-row-limit 5\n"
                                                 "stepover-units off\n"
                                                 "stepover-refuse 5 3779101\n"
                                                 "stock-per-pass 0.75\n"
                                                 "cut-angle 1 -30\n"
                                                 "cut-angle-direction 1 0 0\n"
                                                 "lathe-normal 0 1 0\n"),
                                           s, problem))
        << problem;
    const hostprogram::CuttingScenario& c = s.part<hostprogram::CuttingScenario>();
    EXPECT_EQ(c.curveOffset, true);
    EXPECT_EQ(c.acceptedPatterns, (std::vector<int>{1, 2, 30}));
    EXPECT_EQ(c.pattern, 2);
    // Repeated stepover-row lines add rows in file order, so "3 1.25 0" is the row at index 1. The
    // size is asserted before that row is read.
    ASSERT_EQ(c.stepoverRows.size(), 2u);
    EXPECT_EQ(c.stepoverRows[1].distance, 1.25);
    EXPECT_EQ(c.stepoverRowLimit, 5);
    EXPECT_EQ(c.stepoverUnits, false);
    // Each refusal is kept as a pair, the operation first and then the code it answers with.
    EXPECT_EQ(c.stepoverRefusals, (std::vector<std::pair<int, int>>{{5, 3779101}}));
    EXPECT_EQ(c.stocks, std::vector<double>{0.75});
    EXPECT_EQ(c.cutAngle, std::make_pair(1, -30.0));
    EXPECT_EQ(c.latheNormal, (std::vector<double>{0, 1, 0}));
    // A setting can depend on a builder, and then its class name is returned; null, as for
    // curve-offset, means it depends on none. STREQ compares the text, not the pointers.
    EXPECT_STREQ(hostprogram::builder_needed_by("stepover-row"), "Velkor::CamBuilder::PlanarOperationBuilder");
    EXPECT_EQ(hostprogram::builder_needed_by("curve-offset"), nullptr);
}

TEST_F(CuttingInputsTest, AWrongCuttingSettingNamesItsLineAndReason)
{
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"cut-pattern 33\n", "1: cut-pattern: not a cut pattern (0 to 32): 33"},
        {"cut-patterns 1 -1\n", "1: cut-patterns: not a cut pattern (0 to 32): -1"},
        {"stepover-method 17\n", "1: stepover-method: not a stepover method (0 to 16): 17"},
        {"stepover-row 2 0.5 2\n", "1: stepover-row: units are 0 (a length) or 1 (percent of the tool): 2"},
        {"stepover-row-limit 0\n", "1: stepover-row-limit: the limit is at least 1: 0"},
        {"stepover-refuse 6 1\n", "1: stepover-refuse: needs an operation 1 to 5 and a code that is not 0"},
        {"stepover-refuse 1 0\n", "1: stepover-refuse: needs an operation 1 to 5 and a code that is not 0"},
        {"stock-per-pass inf\n", "1: stock-per-pass: not a finite number: \"inf\""},
        {"cut-angle 5 0\n", "1: cut-angle: not a cut angle method (0 to 4): 5"},
        {"cut-angle-direction 0 0 0\n", "1: cut-angle-direction: not a direction: the zero vector"},
        {"cut-angle 1 2\ncut-angle 1 3\n", "2: cut-angle given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh scenario for each case keeps a setting from one file from counting as a
        // repetition in the next.
        hostprogram::Scenario s;
        std::string problem;
        EXPECT_FALSE(hostprogram::read_scenario(Write(c.text), s, problem));
        // The whole message is compared, so a changed wording, line number or path prefix fails
        // the case.
        EXPECT_EQ(problem, m_path + ":" + c.problem);
    }
}

// The verbs share one Action type and fill different fields of it: the row goes to code, the
// destination of a move to to, and coordinates or an angle to numbers.
TEST_F(CuttingInputsTest, AScriptActsOnRowListsHandlesAndTheGraphicsWindow)
{
    std::vector<hostprogram::Action> actions;
    std::string problem;
    ASSERT_TRUE(hostprogram::read_script(Write("add \"List\"\n"
                                               "delete \"List\" 1\n"
                                               "move \"List\" 0 2\n"
                                               "select-row \"Stock Per Pass\" 3\n"
                                               "edit \"List\" 1 \"Number of Passes\" 4\n"
                                               "turn 3008 -12.5\n"
                                               "click 5 6 0.5\n"
                                               "focus \"Angle from XC\"\n"),
                                         actions, problem))
        << problem;
    using A = hostprogram::Action;
    // The size is asserted first because the checks below index up to actions[7].
    ASSERT_EQ(actions.size(), 8u);
    EXPECT_EQ(actions[0].kind, A::Registered);
    EXPECT_EQ(actions[0].verb, "add");
    EXPECT_EQ(actions[0].target, "List");
    EXPECT_EQ(actions[1].verb, "delete");
    EXPECT_EQ(actions[1].code, 1);
    EXPECT_EQ(actions[2].verb, "move");
    EXPECT_EQ(actions[2].to, 2);
    EXPECT_EQ(actions[3].target, "Stock Per Pass");
    EXPECT_EQ(actions[4].field, "Number of Passes");
    // The value of an edit stays text; the reader does not turn "4" into a number.
    EXPECT_EQ(actions[4].text, "4");
    EXPECT_EQ(actions[5].verb, "turn");
    // Only the angle lands in numbers; the item code 3008 that comes before it is not among them.
    EXPECT_EQ(actions[5].numbers, std::vector<double>{-12.5});
    EXPECT_EQ(actions[6].numbers, (std::vector<double>{5, 6, 0.5}));
    EXPECT_EQ(actions[7].kind, A::FocusLabelled);
    EXPECT_EQ(actions[7].line, 8);
}

// Each verb checks its own shape: a title without quotation marks, a word too many and a row that
// is not a number are refused alike. "nan" is refused as an angle, and "1e999" as a coordinate
// because it is too large for a double.
TEST_F(CuttingInputsTest, AWrongActionNamesItsLineAndReason)
{
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"add List\n", "1: add needs a quoted list title"},
        {"add \"List\" 2\n", "1: add takes nothing after the list title"},
        {"move \"List\" 1\n", "1: move needs a list title and two rows"},
        {"delete \"List\" x\n", "1: delete needs a list title and a row"},
        {"edit \"List\" 1 Passes 4\n", "1: edit needs a list title, a row, a quoted field title and a value"},
        {"choose-row \"List\" 1 \"Depth\" From\n",
         "1: choose-row needs a list title, a row, a quoted field title and a quoted entry"},
        {"turn 3008\n", "1: turn needs an item code and an angle in degrees"},
        {"turn 3008 nan\n", "1: turn needs an item code and an angle in degrees"},
        {"click 1 2\n", "1: click needs three finite coordinates X Y Z"},
        {"click 1 2 1e999\n", "1: click needs three finite coordinates X Y Z"},
        {"focus \"Angle\" now\n", "1: focus needs one quoted widget label"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<hostprogram::Action> actions;
        std::string problem;
        EXPECT_FALSE(hostprogram::read_script(Write(c.text), actions, problem));
        // The reason describes what the verb needs, not the word that was wrong, so different
        // mistakes with one verb, such as the two for turn, give the same text.
        EXPECT_EQ(problem, m_path + ":" + c.problem);
    }
}

} // namespace
