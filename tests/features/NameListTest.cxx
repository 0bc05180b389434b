// Name lists in registry values, and the check logic of the check-box trees.
#include <optional>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "features/CamUI_CheckTreeStates.hxx"
#include "features/CamUI_NameList.hxx"
#include "featscan/UserRegistry.hxx"

namespace Velkor::CamUI {

namespace {
const char* const NameListKey = "HKEY_CURRENT_USER\\Software\\Test\\";
}

struct NameListCase {
    std::optional<std::string> stored; // none: the value is missing
    std::optional<std::vector<std::string>> read;
};

class NameListReadTest : public HostTest, public ::testing::WithParamInterface<NameListCase> {};

TEST_P(NameListReadTest, CutsAtEverySeparator)
{
    const NameListCase& c = GetParam();
    if (c.stored)
        featscan::set_registry_value(NameListKey, "Libraries", *c.stored);
    EXPECT_EQ(ReadNameList(NameListKey, "Libraries"), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NameListReadTest,
    ::testing::Values(NameListCase{"A;B;C", std::vector<std::string>{"A", "B", "C"}},
                      NameListCase{"A;;B", std::vector<std::string>{"A", "", "B"}},
                      NameListCase{"A;", std::vector<std::string>{"A", ""}},
                      NameListCase{"", std::vector<std::string>{}},
                      NameListCase{std::nullopt, std::nullopt}));

TEST(NameListEncodingTest, JoinsWithoutALeadingSeparator)
{
    EXPECT_EQ(EncodeNameList({"A", "B", "C"}), "A;B;C");
    EXPECT_EQ(EncodeNameList({"A"}), "A");
    EXPECT_EQ(EncodeNameList({"", "A", "", "B"}), "A;;B");
    EXPECT_EQ(EncodeNameList({"A", ""}), "A;");
    EXPECT_EQ(EncodeNameList({}), "");
}

// Values of earlier releases hold names as they stand, so names are not
// escaped: one holding ";" reads back as two.
TEST(NameListEncodingTest, ANameHoldingTheSeparatorReadsBackAsTwo)
{
    EXPECT_EQ(DecodeNameList(EncodeNameList({"Holes;Deep", "Pockets"})),
              (std::vector<std::string>{"Holes", "Deep", "Pockets"}));
}

TEST_F(NameListReadTest, AValueIsReadWholeAtAnyLength)
{
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i)
        names.push_back("Library number " + std::to_string(i));
    StoreNameList(NameListKey, "Libraries", names);
    EXPECT_GT(featscan::registry_value(NameListKey, "Libraries")->size(), 30000u);
    EXPECT_EQ(ReadNameList(NameListKey, "Libraries"), names);
}

class CheckPropagationTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_control = UICOMP_tree_controlFactory::Create("Rules");
        m_app = EASYTL_check_appFactory::Create(m_control->ask_tree_list(), "FBMCP", false, nullptr,
                                                EASYTL_callback_record{3, &CheckPropagationTest::onCheck},
                                                EASYTL_option_record{267, true, 2}, this);
        // 1 root; 2 library with rules 4, 5 and sub-library 6 with rules 7, 8; 3 library with rule 9.
        const std::vector<std::pair<EASYTL_node_t, EASYTL_node_t>> nodes = {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5},
                                                                             {2, 6}, {6, 7}, {6, 8}, {3, 9}};
        for (const auto& [parent, node] : nodes) {
            m_app->AddNode(parent, node, ("N" + std::to_string(node)).c_str(), "fbm_knowledge_lib");
            m_app->SetCheckState(node, CheckUnchecked);
        }
    }

    void TearDown() override
    {
        OM_delete_object(m_control);
        HostTest::TearDown();
    }

    // What the dialog's check callback does.
    static int onCheck(EASYTL_app* app, EASYTL_node_t node, int eventType, void*)
    {
        auto* checks = static_cast<EASYTL_check_app*>(app);
        int state = eventType == EASYTL_event_checked ? CheckChecked : CheckUnchecked;
        if (!checks->AskChildren(node).empty())
            SetSubtreeState(checks, node, state);
        PropagateStateUp(checks, node, state);
        return 0;
    }

    std::string states() const
    {
        std::string text;
        for (EASYTL_node_t node = m_app->AskFirstNode(); node; node = m_app->AskNextNode(node))
            text += std::to_string(m_app->AskCheckState(node));
        return text;
    }

    UICOMP_tree_control* m_control = nullptr;
    EASYTL_check_app* m_app = nullptr;
};

struct CheckSequence {
    std::vector<std::pair<EASYTL_node_t, bool>> checks;
    // States in tree order: nodes 1, 2, 4, 5, 6, 7, 8, 3, 9.
    const char* states;
};

class CheckSequenceTest : public CheckPropagationTest, public ::testing::WithParamInterface<CheckSequence> {};

TEST_P(CheckSequenceTest, ParentsShowWhetherNoneAllOrSomeChildrenAreChecked)
{
    for (const auto& [node, checked] : GetParam().checks)
        ASSERT_TRUE(m_app->user_check(node, checked));
    EXPECT_EQ(states(), GetParam().states);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CheckSequenceTest,
    ::testing::Values(
        // A library checks its whole subtree; the root has another, unchecked library.
        CheckSequence{{{2, true}}, "322222211"},
        // ... and all of the root's children checked makes it checked.
        CheckSequence{{{2, true}, {3, true}}, "222222222"},
        // Unchecking one rule under a fully checked library: it and its ancestors are partly checked.
        CheckSequence{{{1, true}, {7, false}}, "332231222"},
        // A leaf that completes its parent: the parent is checked, the grandparent only partly.
        CheckSequence{{{7, true}, {8, true}}, "331122211"},
        // Unchecking a rule beside a partly checked sub-library leaves its library partly checked.
        CheckSequence{{{4, true}, {7, true}, {4, false}}, "331132111"},
        // Unchecking the last checked rule leaves everything above it unchecked.
        CheckSequence{{{9, true}, {9, false}}, "111111111"}));

TEST_F(CheckPropagationTest, CollectsTheCheckedTextsInTreeOrder)
{
    m_app->user_check(6, true);
    m_app->user_check(9, true);
    EXPECT_EQ(CollectCheckedTexts(m_app), (std::vector<std::string>{"N6", "N7", "N8", "N3", "N9"}));
}

} // namespace Velkor::CamUI
