// The topology viewer's tree root and path display, on a tool path whose
// topology nests sub-operations in containers.
#include "HostFixture.hxx"

#include <string>
#include <vector>

#include "artisan/TPTopol.hxx"
#include "frameset/TreeList.hxx"
#include "kernos/Memory.hxx"
#include "navis/ItemList.hxx"
#include "navis/SubopTree.hxx"
#include "pathedit/CamUI_TPTopolDisplay.hxx"
#include "pathedit/CamUI_TPTopolRoot.hxx"

namespace Velkor::CamUI {

// The topology:
//   START              a move
//   LEVEL1             a container: CUT_A, then LEVEL1_INNER (a container: CUT_B)
//   BETWEEN            a move after a container
//   LEVEL2             a container: CUT_C
//   END                a move after a container
class TopologyTreeTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_topology = host_create<Velkor::CamBuilder::TPTopolRoot>("Velkor::CamBuilder::TPTopolRoot");
        // Each node is also kept in m_nodes, where node() finds it by name. A null parent puts it
        // at the top level, and the order of the calls is the order of the topology.
        auto add = [this](const char* name, bool container, Velkor::CamBuilder::TPTopolNode* parent) {
            return m_nodes.emplace_back(m_topology->AddTopologyNode(name, container, parent));
        };
        add("START", false, nullptr);
        Velkor::CamBuilder::TPTopolNode* level1 = add("LEVEL1", true, nullptr);
        add("CUT_A", false, level1);
        Velkor::CamBuilder::TPTopolNode* inner = add("LEVEL1_INNER", true, level1);
        add("CUT_B", false, inner);
        add("BETWEEN", false, nullptr);
        Velkor::CamBuilder::TPTopolNode* level2 = add("LEVEL2", true, nullptr);
        add("CUT_C", false, level2);
        add("END", false, nullptr);
        m_tree = host_create<Velkor::UICOMP_tree_control>("Velkor::UICOMP_tree_control");
        // rows() and the column checks read the tree through this app, so it is created before any
        // test fills the tree.
        Velkor::EASYTL_appFactory::Create(m_tree->ask_tree_list(), "TP Topology", nullptr, nullptr, {});
        m_root = TPTopolRootFactory::Create(m_topology);
    }

    void TearDown() override
    {
        // The root refers to the topology, so it is deleted first. The nodes in m_nodes came from
        // the topology and are not deleted one by one.
        OM_delete_object(m_tree);
        OM_delete_object(m_root);
        OM_delete_object(m_topology);
        HostTest::TearDown();
    }

    // An unknown name fails the test and gives null. Callers use the result without a check, so
    // they must pass names added in SetUp.
    Velkor::CamBuilder::TPTopolNode* node(const std::string& name) const
    {
        for (Velkor::CamBuilder::TPTopolNode* node : m_nodes)
            if (node->name() == name)
                return node;
        ADD_FAILURE() << "no node " << name;
        return nullptr;
    }

    // The rows of the tree, indented two spaces a level.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> found;
        const Velkor::EASYTL_app* app = m_tree->ask_app();
        // A row handle of 0 ends both this walk and the climb to the parents.
        for (Velkor::EASYTL_node_t row = app->AskFirstNode(); row; row = app->AskNextNode(row)) {
            int depth = 0;
            // The depth is the number of parents above the row: CUT_A has one and gets two spaces,
            // CUT_B below LEVEL1_INNER has two and gets four.
            for (Velkor::EASYTL_node_t up = app->AskParent(row); up; up = app->AskParent(up))
                ++depth;
            found.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') + app->AskText(row));
        }
        return found;
    }

    Velkor::CamBuilder::TPTopolRoot* m_topology = nullptr;
    // In the order added; the pointers are borrowed from m_topology.
    std::vector<Velkor::CamBuilder::TPTopolNode*> m_nodes;
    Velkor::UICOMP_tree_control* m_tree = nullptr;
    TPTopolRoot* m_root = nullptr;
};

TEST_F(TopologyTreeTest, IsARootOnTheViewedContainerThatOffersNothing)
{
    EXPECT_EQ(m_root->GetRootObject(), m_topology);
    EXPECT_EQ(m_root->GetAvailableSubopList(), nullptr);
    EXPECT_EQ(m_root->GetProcessor(), nullptr);
    EXPECT_TRUE(m_root->HasChildren());
    EXPECT_EQ(m_root->AskSelectionKind(), 0);
    EXPECT_EQ(m_root->AskDisplayKind(), 0);
    EXPECT_EQ(m_root->AskExtensionKind(), 0);
    EXPECT_FALSE(m_root->AskAppendMode());
    Velkor::Cam::SubopList subops;
    // Deletion is refused even for an empty list.
    EXPECT_FALSE(m_root->AllowDeleteSubops(&subops));
    // The item query is the viewed container's to answer.
    m_topology->SetItemQueryAnswer(4, true);
    // The answer was set on the topology for item 4 alone, so true here and false for item 2 show
    // that the root passes the question on.
    EXPECT_TRUE(m_root->QueryItem(4));
    EXPECT_FALSE(m_root->QueryItem(2));
}

TEST_F(TopologyTreeTest, AnEmptyTopologyHasNoChildren)
{
    auto* empty = host_create<Velkor::CamBuilder::TPTopolRoot>("Velkor::CamBuilder::TPTopolRoot");
    TPTopolRoot* root = TPTopolRootFactory::Create(empty);
    EXPECT_FALSE(root->HasChildren());
    // The tree control is the fixture's, but no test step has filled it yet, so rows() shows only
    // what this empty root adds.
    root->RebuildTree(m_tree->ask_tree_list());
    EXPECT_TRUE(rows().empty());
    OM_delete_object(root);
    OM_delete_object(empty);
}

TEST_F(TopologyTreeTest, TheTreeHasOneNameColumn)
{
    m_root->SetUpTree(m_tree->ask_tree_list());
    const Velkor::EASYTL_app* app = m_tree->ask_app();
    // The app counts two columns although only one column object is requested below; the named one
    // stands at index 1.
    ASSERT_EQ(app->AskColumnCount(), 2);
    EXPECT_EQ(app->AskColumnTitle(1), "Name");
    EXPECT_EQ(app->AskColumnWidth(1), 500);
    EXPECT_EQ(standin::count("NAV_columnFactory::object"), 1u);
}

TEST_F(TopologyTreeTest, ContainersOpenOneLevelAndMovesAfterAContainerStandOnTheRowBefore)
{
    m_root->RebuildTree(m_tree->ask_tree_list());
    // Six rows stand for nine nodes. BETWEEN and END get no row of their own, and CUT_B has none
    // until its container is opened.
    EXPECT_EQ(rows(), (std::vector<std::string>{"START", "LEVEL1", "  CUT_A", "  LEVEL1_INNER", "LEVEL2", "  CUT_C"}));
    const Velkor::EASYTL_app* app = m_tree->ask_app();
    for (const char* name : {"START", "LEVEL1", "CUT_A", "LEVEL1_INNER", "LEVEL2", "CUT_C"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(app->AskText(node(name)->AskTreeNode()), name);
    }
    // A move after a container shares the row of that container, not the last row printed before
    // it: BETWEEN stands on LEVEL1, although LEVEL1_INNER is the row just above LEVEL2.
    EXPECT_EQ(node("BETWEEN")->AskTreeNode(), node("LEVEL1")->AskTreeNode());
    EXPECT_EQ(node("END")->AskTreeNode(), node("LEVEL2")->AskTreeNode());
    // A tree node of 0 means that the node has no row yet.
    EXPECT_EQ(node("CUT_B")->AskTreeNode(), 0u) << "the inner container is not opened";
    // Opening the inner container shows its node.
    SUBOP_TREE_expand(m_tree->ask_tree_list(), node("LEVEL1_INNER")->AskTreeNode(), 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"START", "LEVEL1", "  CUT_A", "  LEVEL1_INNER", "    CUT_B", "LEVEL2",
                                                "  CUT_C"}));
    // Rebuilt, the tree is the same.
    m_root->RebuildTree(m_tree->ask_tree_list());
    // Rebuilding does not keep the opened inner container, so the seven rows drop back to six.
    EXPECT_EQ(rows().size(), 6u);
}

TEST_F(TopologyTreeTest, ItsOfferedMovesAndProcessorGoWithTheRoot)
{
    // The list and its item array are allocated separately with SM_alloc and handed to the root.
    // The test does not free them afterwards, because they now belong to the root.
    auto* items = static_cast<CAM_items_list_s*>(SM_alloc(sizeof(CAM_items_list_s)));
    items->count = 1;
    items->items = static_cast<CAM_item_id_s*>(SM_alloc(sizeof(CAM_item_id_s)));
    m_root->SetAvailableSubopList(items);
    auto* processor = host_create<Velkor::OM::MethodicObject>("Velkor::CamUI::PathDisplay");
    m_root->SetProcessor(processor);
    OM_delete_object(m_root);
    // Cleared because the root is already deleted and TearDown would otherwise delete it a second
    // time.
    m_root = nullptr;
    // The processor was handed over too, so deleting the root must have deleted it.
    EXPECT_FALSE(Velkor::OM::registry::is_live(processor));
}

TEST_F(TopologyTreeTest, TheDisplayDrawsTheTopologyNodesItIsShown)
{
    TPTopolDisplay* display = TPTopolDisplayFactory::Create();
    EXPECT_EQ(display->AskMode(), 1);
    display->SetMode(0);
    EXPECT_EQ(display->AskMode(), 0);
    // This second container supplies a sub-operation that is not a topology node. It sits between
    // two that are, so the display has to pass over it and still draw LEVEL2 after it.
    Velkor::CamBuilder::SubopRootContainer* other =
        host_create<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
    Velkor::Cam::SubopList shown;
    shown.PushBack(node("CUT_A"));
    shown.PushBack(other->AddSubop("PLAIN"));
    shown.PushBack(node("LEVEL2"));
    display->ShowSubops(&shown);
    EXPECT_EQ(node("CUT_A")->displayed(), 1);
    EXPECT_EQ(node("LEVEL2")->displayed(), 1);
    // START is in the topology but not in the list, so it must stay undrawn.
    EXPECT_EQ(node("START")->displayed(), 0);
    display->Refresh();
    display->Empty();
    // Neither Refresh nor Empty changes what was recorded for the node: the value is still 1, not
    // 2 or 0.
    EXPECT_EQ(node("CUT_A")->displayed(), 1);
    // The list still points to PLAIN, so it is emptied before the container that supplied it is
    // deleted.
    shown.Clear();
    OM_delete_object(display);
    OM_delete_object(other);
}

} // namespace Velkor::CamUI
