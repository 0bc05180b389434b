// The topology of a tool path as the developers' topology viewer sees it: a
// root container whose topology nodes are sub-operations, some of them
// containers of further nodes.
#pragma once

#include <vector>

#include "artisan/SubopRootContainer.hxx"
#include "frameset/TreeList.hxx"
#include "machina/ToolPath.hxx"

namespace Velkor::CamBuilder {

class TPTopolNode : public Cam::Subop {
public:
    bool IsContainer() const { return m_container; }
    // The nodes a container holds, in order.
    const std::vector<TPTopolNode*>& Children() const { return m_children; }
    // The row of the tree that stands for the node.
    void SetTreeNode(EASYTL_node_t node);
#ifdef TESSARO_STANDIN
    EASYTL_node_t AskTreeNode() const { return m_treeNode; }
#endif
    // Draws the node in the graphics window.
    void Display();

#ifdef TESSARO_STANDIN
    // Stand-in state.
    int displayed() const { return m_displayed; }
#endif

protected:
    TPTopolNode(int memoryType, void* owner) : Cam::Subop(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend class TPTopolRoot;

private:
    bool m_container = false;
    std::vector<TPTopolNode*> m_children;
    EASYTL_node_t m_treeNode = 0;
    int m_displayed = 0;
};

class TPTopolRoot : public SubopRootContainer {
public:
    // The top-level nodes in order, in an array the caller frees with SM_free;
    // null and count 0 without any.
    TPTopolNode** GetTopologyNodes(int* count);
    // The item query the tree asks of its root, answered for `value`.
    bool AnswerItemQuery(int value);
    // Its first top-level node: the root has sub-operations when it has nodes.
    Cam::ISubop* GetFirstSubop() override;

    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up: a node last under `parent` (null: the top level).
    TPTopolNode* AddTopologyNode(const char* name, bool container, TPTopolNode* parent);
    void SetItemQueryAnswer(int value, bool answer);
#endif

protected:
    using SubopRootContainer::SubopRootContainer;
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<TPTopolNode*> m_nodes; // every node, for destruction
    std::vector<TPTopolNode*> m_top;
    std::vector<int> m_trueQueries;
};

} // namespace Velkor::CamBuilder
