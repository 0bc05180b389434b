/*
 * Keeps a tree of tool path nodes under a root and answers queries about it. AddTopologyNode
 * creates a node, links it to the sibling before it, and enters it both in its parent's children
 * or the top level and in one flat list. The top level serves GetTopologyNodes and GetFirstSubop,
 * while cascade_destroy works from the flat list, so a node must be in that list exactly once.
 */
#include "artisan/TPTopol.hxx"

#include <algorithm>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int topologyNodeClass =
    OM::registry::add_host_class_of<TPTopolNode>("Velkor::CamBuilder::TPTopolNode", "Velkor::Cam::Subop");
const int topologyRootClass [[maybe_unused]] = OM::registry::add_host_class_of<TPTopolRoot>(
    "Velkor::CamBuilder::TPTopolRoot", "Velkor::CamBuilder::SubopRootContainer");

} // namespace

void TPTopolNode::SetTreeNode(EASYTL_node_t node)
{
    standin::record("TPTopolNode::SetTreeNode", standin::args(this, node));
    m_treeNode = node;
}

void TPTopolNode::Display()
{
    standin::record("TPTopolNode::Display", standin::args(this));
    ++m_displayed;
}

TPTopolNode** TPTopolRoot::GetTopologyNodes(int* count)
{
    standin::record("TPTopolRoot::GetTopologyNodes", standin::args(this), std::to_string(m_top.size()));
    if (count)
        *count = static_cast<int>(m_top.size());
    // The count is already set to 0 here, so an empty root allocates nothing and leaves the caller
    // nothing to free.
    if (m_top.empty())
        return nullptr;
    auto* nodes = static_cast<TPTopolNode**>(SM_alloc(m_top.size() * sizeof(TPTopolNode*)));
    std::copy(m_top.begin(), m_top.end(), nodes);
    return nodes;
}

bool TPTopolRoot::AnswerItemQuery(int value)
{
    const bool answer = std::find(m_trueQueries.begin(), m_trueQueries.end(), value) != m_trueQueries.end();
    standin::record("TPTopolRoot::AnswerItemQuery", standin::args(this, value), standin::arg_text(answer));
    return answer;
}

Cam::ISubop* TPTopolRoot::GetFirstSubop()
{
    TPTopolNode* first = m_top.empty() ? nullptr : m_top.front();
    standin::record("TPTopolRoot::GetFirstSubop", standin::args(this), standin::describe(first));
    return first;
}

void TPTopolRoot::cascade_destroy()
{
    std::vector<TPTopolNode*> nodes;
    // The list is emptied before the first deletion, so nothing reached from OM_delete_object
    // finds deleted nodes through the root. Nested nodes are in it too, so no walk through the
    // children is needed.
    nodes.swap(m_nodes);
    m_top.clear();
    for (TPTopolNode* node : nodes)
        OM_delete_object(node);
    SubopRootContainer::cascade_destroy();
}

TPTopolNode* TPTopolRoot::AddTopologyNode(const char* name, bool container, TPTopolNode* parent)
{
    auto* node = static_cast<TPTopolNode*>(OM::registry::create(topologyNodeClass, 1, nullptr));
    node->set_name(name);
    node->m_container = container;
    std::vector<TPTopolNode*>& siblings = parent ? parent->m_children : m_top;
    if (!siblings.empty()) {
        TPTopolNode* previous = siblings.back();
        // With A and B present, adding C gives B the neighbours A and C, and C the neighbours B
        // and null.
        previous->set_neighbours(previous->previous_subop(), node);
        node->set_neighbours(previous, nullptr);
    }
    siblings.push_back(node);
    m_nodes.push_back(node);
    return node;
}

void TPTopolRoot::SetItemQueryAnswer(int value, bool answer)
{
    // Erasing first keeps a value listed at most once; a false answer is simply its absence.
    std::erase(m_trueQueries, value);
    if (answer)
        m_trueQueries.push_back(value);
}

} // namespace Velkor::CamBuilder
