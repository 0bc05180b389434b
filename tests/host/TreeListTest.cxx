/*
 * Exercises a tree list: how rows are added, walked and selected, and what the owner hears of it.
 * The fixture puts seven rows on a new control before each test, and a callback appends every
 * notification to the fixture's vector through a file-wide pointer. Tests act either as the
 * program (AddNode, SelectNodes) or as the user (the user_ methods), then compare the walked rows,
 * the selection or the notifications with literal lists. Identifier 0 stands for no row, and as a
 * parent it means the top level.
 */
#include "HostFixture.hxx"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frameset/TreeList.hxx"

namespace Velkor {

namespace {

// What the application told its owner, as "reason:row".
std::vector<std::string>* heard = nullptr;

// Writes through heard without a check, so the pointer must be set while an application can
// notify. Collapsing row 2 arrives as reason 6 and is kept as "6:2".
void Notified(EASYTL_app*, int reason, EASYTL_node_t node, void*)
{
    heard->push_back(std::to_string(reason) + ":" + std::to_string(node));
}

// Rows:  1         (top)
//          10
//          11
//        2
//          20
//            200
//        3
class TreeListTest : public HostTest {
protected:
    // The vector is hooked up before the application exists, so that no notification meets a null
    // pointer. Rows are listed parent before child, because AddNode refuses a parent that is not
    // there.
    void SetUp() override
    {
        HostTest::SetUp();
        heard = &m_heard;
        m_control = UICOMP_tree_controlFactory::Create("Tree");
        EASYTL_app_options options;
        options.notifyExpansion = true;
        m_app = EASYTL_appFactory::Create(m_control->ask_tree_list(), "Items Used", Notified, nullptr, options);
        for (auto [parent, node] : std::vector<std::pair<EASYTL_node_t, EASYTL_node_t>>{
                 {0, 1}, {1, 10}, {1, 11}, {0, 2}, {2, 20}, {20, 200}, {0, 3}})
            ASSERT_TRUE(m_app->AddNode(parent, node, std::to_string(node).c_str(), "icon"));
    }

    // The control goes while heard still points at the vector, in case its deletion notifies; the
    // pointer is cleared before the fixture and its vector are gone.
    void TearDown() override
    {
        OM_delete_object(m_control);
        heard = nullptr;
        HostTest::TearDown();
    }

    UICOMP_tree_control* m_control = nullptr;
    EASYTL_app* m_app = nullptr;
    std::vector<std::string> m_heard;
};

TEST_F(TreeListTest, RowsAreWalkedChildrenFirst)
{
    std::vector<EASYTL_node_t> order;
    // The walk goes down into a row's children before its next sibling and ends at 0, so 200 comes
    // before 3.
    for (EASYTL_node_t node = m_app->AskFirstNode(); node; node = m_app->AskNextNode(node))
        order.push_back(node);
    EXPECT_EQ(order, (std::vector<EASYTL_node_t>{1, 10, 11, 2, 20, 200, 3}));
    EXPECT_EQ(m_control->ask_app(), m_app);
    EXPECT_EQ(m_app->ask_title(), "Items Used");
}

TEST_F(TreeListTest, ATakenIdentifierOrAMissingParentAddsNothing)
{
    // The three refusals differ: 10 is taken even though the new parent is another one, parent 99
    // does not exist, and 0 cannot name a row.
    EXPECT_FALSE(m_app->AddNode(0, 10, "again", ""));
    EXPECT_FALSE(m_app->AddNode(99, 98, "orphan", ""));
    EXPECT_FALSE(m_app->AddNode(0, 0, "no identifier", ""));
    EXPECT_EQ(m_app->AskNodeCount(), 7);
    EXPECT_EQ(m_app->AskText(10), "10");
}

TEST_F(TreeListTest, NeighbourQueriesFollowTheShownRows)
{
    struct Case {
        EASYTL_node_t node, previous, next;
        bool upperSibling, lowerSibling;
    };
    // The previous row is the one directly above in the walk, but the next row skips the row's own
    // descendants: after 1 comes 2, not 10. The sibling checks hold here only where the adjacent
    // sibling has no rows of its own, as with 10 and 11; 3 gets false because its upper sibling 2
    // has children.
    for (const Case& c : std::vector<Case>{
             {1, 0, 2, false, false},     // the next sibling has rows of its own
             {10, 1, 11, false, true},
             {11, 10, 2, true, false},    // nothing below it on its level
             {20, 2, 3, false, false},
             {3, 200, 0, false, false}}) {
        EXPECT_EQ(m_app->AskPreviousRow(c.node), c.previous) << c.node;
        EXPECT_EQ(m_app->AskNextRow(c.node), c.next) << c.node;
        EXPECT_EQ(m_app->CheckUpperNeighbour(c.node), c.upperSibling) << c.node;
        EXPECT_EQ(m_app->CheckLowerNeighbour(c.node), c.lowerSibling) << c.node;
    }
}

TEST_F(TreeListTest, NextAndPreviousFollowEveryChangeOfTheRows)
{
    struct Step {
        const char* change;
        std::function<void(EASYTL_app&)> make;
        std::vector<EASYTL_node_t> order;
    };
    const std::vector<Step> steps{
        {"collapsing hides no row from the walk",
         [](EASYTL_app& app) {
             app.SetExpanded(2, false);
             app.user_expand(1, false);
         },
         {1, 10, 11, 2, 20, 200, 3}},
        {"a row last under a row with children", [](EASYTL_app& app) { app.AddNode(20, 201, "201", ""); },
         {1, 10, 11, 2, 20, 200, 201, 3}},
        {"a first child under a row that had none", [](EASYTL_app& app) { app.AddNode(11, 110, "110", ""); },
         {1, 10, 11, 110, 2, 20, 200, 201, 3}},
        {"a row last at the top", [](EASYTL_app& app) { app.AddNode(0, 4, "4", ""); },
         {1, 10, 11, 110, 2, 20, 200, 201, 3, 4}},
        {"the rows cleared and refilled in another shape",
         [](EASYTL_app& app) {
             app.Clear();
             for (auto [parent, node] : std::vector<std::pair<EASYTL_node_t, EASYTL_node_t>>{
                      {0, 3}, {3, 30}, {0, 1}, {1, 10}, {30, 300}})
                 app.AddNode(parent, node, "", "");
         },
         {3, 30, 300, 1, 10}},
        {"everything deleted", [](EASYTL_app& app) { app.Clear(); }, {}},
    };
    // Each step works on the tree the step before it left, so the steps cannot be reordered
    // without new expected lists.
    for (const Step& step : steps) {
        step.make(*m_app);
        std::vector<EASYTL_node_t> walked;
        // The walk stops one row past the expected length, so a cycle in the links fails the
        // comparison instead of looping forever: with 7 rows expected, at most 8 are collected.
        for (EASYTL_node_t node = m_app->AskFirstNode(); node && walked.size() <= step.order.size();
             node = m_app->AskNextNode(node))
            walked.push_back(node);
        EXPECT_EQ(walked, step.order) << step.change;
        EXPECT_EQ(m_app->AskNodeCount(), static_cast<int>(step.order.size())) << step.change;
        for (std::size_t i = 0; i < step.order.size(); ++i)
            EXPECT_EQ(m_app->AskPreviousRow(step.order[i]), i == 0 ? 0 : step.order[i - 1])
                << step.change << ", row " << step.order[i];
    }
    // The tree is empty after the last step, so row 3 must have no neighbours left over from
    // earlier walks.
    EXPECT_EQ(m_app->AskNextNode(3), 0u);
    EXPECT_EQ(m_app->AskPreviousRow(3), 0u);
}

TEST_F(TreeListTest, TheSelectionKeepsTheUsersOrderAndIsToldToTheOwner)
{
    ASSERT_TRUE(m_app->user_click(11));
    ASSERT_TRUE(m_app->user_ctrl_click(3));
    ASSERT_TRUE(m_app->user_ctrl_click(1));
    EXPECT_EQ(m_app->AskSelectedNodes(), (std::vector<EASYTL_node_t>{11, 3, 1}));
    ASSERT_TRUE(m_app->user_ctrl_click(3));
    ASSERT_TRUE(m_app->user_click(2));
    EXPECT_EQ(m_app->AskSelectedNodes(), (std::vector<EASYTL_node_t>{2}));
    // Reason 0 reports a row selected, 1 a row deselected. The plain click on 2 first drops 11 and
    // 1, in the order they were selected, then selects 2; row 3 was already dropped by its second
    // ctrl click.
    EXPECT_EQ(m_heard, (std::vector<std::string>{"0:11", "0:3", "0:1", "1:3", "1:11", "1:1", "0:2"}));
    EXPECT_FALSE(m_app->user_click(99));
}

TEST_F(TreeListTest, ProgramSelectionTellsNobodyAndSkipsMissingRows)
{
    // The missing row 99 and the repeated 20 are skipped, which leaves 20 and 3 in the order
    // given.
    m_app->SelectNodes({20, 99, 20, 3});
    EXPECT_EQ(m_app->AskSelectedNodes(), (std::vector<EASYTL_node_t>{20, 3}));
    m_app->Clear();
    EXPECT_TRUE(m_app->AskSelectedNodes().empty());
    EXPECT_EQ(m_app->AskNodeCount(), 0);
    // A row added again under an old identifier starts unselected.
    ASSERT_TRUE(m_app->AddNode(0, 20, "20", ""));
    EXPECT_FALSE(m_app->IsSelected(20));
    m_app->AddToSelection(20);
    m_app->RemoveFromSelection(20);
    EXPECT_TRUE(m_app->AskSelectedNodes().empty());
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(TreeListTest, ExpansionIsToldOnlyWhenTheOptionAsksForIt)
{
    ASSERT_TRUE(m_app->user_expand(2, false));
    EXPECT_FALSE(m_app->IsExpanded(2));
    ASSERT_TRUE(m_app->user_activate(20));
    EXPECT_EQ(m_heard, (std::vector<std::string>{"6:2", "4:20"}));

    // A second application replaces the first on the same control.
    EASYTL_app* quiet = EASYTL_appFactory::Create(m_control->ask_tree_list(), "Items to Add", Notified, nullptr, {});
    ASSERT_TRUE(quiet->AddNode(0, 5, "five", ""));
    ASSERT_TRUE(quiet->user_expand(5, true));
    // The new application has the same callback but default options, so its expansion goes untold
    // and the two earlier entries remain the only ones.
    EXPECT_EQ(m_heard.size(), 2u);
    EXPECT_EQ(m_control->ask_app(), quiet);
}

} // namespace

} // namespace Velkor
