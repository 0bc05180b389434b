// Host scenario files of tessaro-host: what a file declares, and the line
// and reason for each file that is not one.
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "OwnFolder.hxx"
#include "Scenario.hxx"

namespace {

using hostprogram::Scenario;

// Each test writes its scenario text to one file in a folder of its own and reads it back through
// the parser.
class ScenarioTest : public ::testing::Test {
protected:
    bool Read(const std::string& text, Scenario& scenario, std::string& problem)
    {
        // The stream is a temporary, closed at the end of this statement, so the text is on file
        // before the parser opens it. Opening it again replaces the text of an earlier call.
        std::ofstream(m_path) << text;
        return hostprogram::read_scenario(m_path, scenario, problem);
    }

    // Declared before the path, which is built from it; members are initialized in the order of
    // declaration.
    const OwnFolder m_folder;
    std::string m_path = m_folder.File("scenario-test.host");
};

TEST_F(ScenarioTest, ReadsWhatTheHostIsToHold)
{
    Scenario s;
    std::string problem;
    ASSERT_TRUE(Read("# an operation in a wizard\n"
                     "\n"
                     "builder Velkor::CamBuilder::MillOperationBuilder\n"
                     "param Velkor::PMOP \"CAVITY MILL 1\" CAVITY_MILL\n"
                     "group tool Velkor::NCMCT MILL_TOOL\n"
                     "title \"Cavity Mill\"\n"
                     "preview on\n"
                     "wizard-integer \"Passes\" 3\n"
                     "wizard-string Name  rough pass \r\n"
                     "other-item 1008 Program Name\n"
                     "other-item 1018\n"
                     "inheritable max-depth 3 5.5 on\n"
                     "geometry 1 2 3\n"
                     "channels 1 LEFT RIGHT\n"
                     "answer \"component dialog\" -3\n"
                     "answer modal -2\n"
                     "generation-error 950001 User abort detected.\n"
                     "subop-parameter 6001 double Pitch 2.5\n",
                     s, problem))
        << problem;
    EXPECT_EQ(s.builderClass, "Velkor::CamBuilder::MillOperationBuilder");
    EXPECT_EQ(s.builderLine, 3);
    EXPECT_EQ(s.paramName, "CAVITY MILL 1");
    ASSERT_EQ(s.groups.size(), 1u);
    // The kind is the word's position, counted from 0, in the list of group kinds the parser gives
    // when it refuses one: method, geometry, tool.
    EXPECT_EQ(s.groups[0].kind, 2);
    EXPECT_EQ(s.title, "Cavity Mill");
    EXPECT_EQ(s.preview, true);
    EXPECT_TRUE(s.wizard);
    ASSERT_EQ(s.wizardFields.size(), 2u);
    // An unquoted text runs to the end of the line. The spaces before it and the carriage return
    // are dropped, but the space after "pass" is kept.
    EXPECT_EQ(s.wizardFields[1].value, "rough pass ");
    ASSERT_EQ(s.otherItems.size(), 2u);
    EXPECT_EQ(s.otherItems[0].title, "Program Name");
    // The title may be left out, which gives an empty text and no error.
    EXPECT_EQ(s.otherItems[1].title, "");
    ASSERT_EQ(s.inheritables.size(), 1u);
    EXPECT_EQ(s.inheritables[0].parentValue, 5.5);
    EXPECT_TRUE(s.inheritables[0].inherited);
    EXPECT_EQ(s.geometryTypes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.currentChannel, 1);
    EXPECT_EQ(s.answers, (std::vector<std::pair<std::string, int>>{{"component dialog", -3}, {"modal", -2}}));
    EXPECT_EQ(s.generationError->message, "User abort detected.");
    ASSERT_EQ(s.parameterItems.size(), 1u);
    EXPECT_EQ(s.parameterItems[0].code, 6001);
    // Numbered like the group kinds: in the list of item types integer is 0 and double is 1.
    EXPECT_EQ(s.parameterItems[0].type, 1);
    EXPECT_EQ(s.parameterItems[0].defaultValue, "2.5");
    // The keywords that need a builder of a kind remember where they were used.
    ASSERT_EQ(s.uses.size(), 14u);
    // Sixteen settings leave fourteen uses, so a use's index is not the setting's position:
    // inheritable is the tenth setting and the ninth use. Its line is that of the file, comment
    // and blank line included.
    EXPECT_EQ(s.uses[8].keyword, "inheritable");
    EXPECT_EQ(s.uses[8].line, 12);
    EXPECT_STREQ(hostprogram::builder_needed_by("inheritable"), "Velkor::CamBuilder::OperationBuilder");
    EXPECT_EQ(hostprogram::builder_needed_by("title"), nullptr);
}

// Picks come one line a selection, in order; a line without names picks nothing.
TEST_F(ScenarioTest, ReadsGeometryPicksInOrder)
{
    Scenario s;
    std::string problem;
    ASSERT_TRUE(Read("pick A \"B C\"\npick\npick-plane 1 2 3 0 0 -1\nparam-geometry 3001 STOCK\n", s, problem))
        << problem;
    // The quotes keep "B C" as one name, and the bare pick still takes its turn as an empty
    // selection.
    EXPECT_EQ(s.picks, (std::vector<std::vector<std::string>>{{"A", "B C"}, {}}));
    ASSERT_EQ(s.planePicks.size(), 1u);
    // A plane is six numbers, the last three being its normal, so index 5 is the normal's final
    // component.
    EXPECT_EQ(s.planePicks[0][5], -1.0);
    ASSERT_EQ(s.paramGeometry.size(), 1u);
    EXPECT_EQ(s.paramGeometry[0].names, std::vector<std::string>{"STOCK"});
}

TEST_F(ScenarioTest, NamesTheLineAndTheReason)
{
    struct Case {
        const char* text;
        const char* problem; // after "FILE:"
    };
    const Case cases[] = {
        {"preview on\npreview on\n", "2: preview given twice"},
        {"flying on\n", "1: unknown setting \"flying\""},
        {"\n#\nactive-page one\n", "3: active-page: not an integer from -2147483648 to 2147483647: \"one\""},
        {"active-page 99999999999\n", "1: active-page: not an integer from -2147483648 to 2147483647: \"99999999999\""},
        {"wizard-double Depth nan\n", "1: wizard-double: not a finite number: \"nan\""},
        {"shops yes\n", "1: shops: not on or off: \"yes\""},
        {"feeds now\n", "1: feeds: too many arguments (usage: feeds )"},
        {"param Velkor::PARAM NAME\n", "1: param: missing argument (usage: param w w w)"},
        {"validation-error 3\n", "1: validation-error: missing text (usage: validation-error i t)"},
        {"group sideways Velkor::NCMCT X\n",
         "1: group: not a group kind (method, geometry, tool, reference-tool, program): \"sideways\""},
        {"subop 1 other\n", "1: subop: not predefined or custom: \"other\""},
        {"parameter-item float X\n", "1: parameter-item: not a parameter item type (integer, double, string, boolean, "
                                     "option, point, vector, group, closed-group, end-group): \"float\""},
        {"group tool \"Velkor::NCMCT X\n", "1: group: a quote that is not closed"},
        {"answer \"\x1b[2J\" 1\n", "1: answer: not an answer the host reads: \"\\x1B[2J\""},
        {"other-item 1 \xff\n", ""},
        {"pick-plane 0 0 0 0 0 0\n", "1: pick-plane: the normal of a plane must not be zero"},
        {"floor-plane 0 0 1 0 0\n", "1: floor-plane: missing argument (usage: floor-plane n n n n n n)"},
        {"param-geometry 3000\n", "1: param-geometry: missing argument (usage: param-geometry i W)"},
        {"refuse ObjectList 1 5\nrefuse ObjectList 1 7 2\nraise CAM.CutLevel 3 1234 1\n", ""},
        {"refuse CAM.Nothing 1 5\n", "1: refuse: not an interface the host offers or a host function that can fail: \"CAM.Nothing\""},
        {"raise ObjectList -1 5\n", "1: raise: an operation is 0 to 9999: -1"},
        {"refuse ObjectList 10000 5\n", "1: refuse: an operation is 0 to 9999: 10000"},
        {"raise ObjectList 1 0\n", "1: raise: a refusal answers a code other than 0"},
        {"refuse ObjectList 1 5 0\n", "1: refuse: a refusal counts 1 to 1000000 calls: 0"},
        {"refuse ObjectList 1 5 1000001\n", "1: refuse: a refusal counts 1 to 1000000 calls: 1000001"},
        {"refuse ObjectList 1 2147483648\n", "1: refuse: not an integer from -2147483648 to 2147483647: \"2147483648\""},
        {"raise ObjectList 1\n", "1: raise: an interface's refusal is INTERFACE OPERATION CODE [TIMES]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh for each case, so a setting read in one file cannot count as given twice in the
        // next.
        Scenario s;
        std::string problem;
        // Ties the answer to the message: true goes with an empty problem, and false with the
        // path, line and reason in full.
        EXPECT_EQ(Read(c.text, s, problem), c.problem[0] == '\0');
        EXPECT_EQ(problem, c.problem[0] ? m_path + ":" + c.problem : "");
    }
}

TEST_F(ScenarioTest, IsReadWithABound)
{
    Scenario s;
    std::string problem;
    // The 5000 bytes pass the limit of 4096 for one line, and the refusal names that line.
    EXPECT_FALSE(Read(std::string(5000, 'x') + "\n", s, problem));
    EXPECT_EQ(problem, m_path + ":1: line longer than 4096 bytes");
    std::string many;
    // Each line is short and valid, and other-item may be repeated, so the number of settings is
    // what exceeds its limit of 4096. That message names the file without a line.
    for (int i = 0; i < 5000; ++i)
        many += "other-item 1001\n";
    EXPECT_FALSE(Read(many, s, problem));
    EXPECT_EQ(problem, m_path + ": more than 4096 settings");
    // A folder given as the path is refused with a reason. Just the telling part of the message is
    // looked for, so the wording around it may change.
    EXPECT_FALSE(hostprogram::read_scenario(::testing::TempDir(), s, problem));
    EXPECT_NE(problem.find("is a directory"), std::string::npos) << problem;
}

} // namespace
