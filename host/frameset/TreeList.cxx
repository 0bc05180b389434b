#include "frameset/TreeList.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
const int treeControlClass =
    OM::registry::add_host_class_of<UICOMP_tree_control>("Velkor::UICOMP_tree_control", "Velkor::UICOMP");
const int multilineClass =
    OM::registry::add_host_class_of<UICOMP_multiline_string>("Velkor::UICOMP_multiline_string", "Velkor::UICOMP");

bool contains(const std::vector<EASYTL_node_t>& nodes, EASYTL_node_t node)
{
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}
} // namespace

const EASYTL_app::Node* EASYTL_app::find(EASYTL_node_t node) const
{
    auto it = std::find_if(m_nodes.begin(), m_nodes.end(), [node](const Node& n) { return n.id == node; });
    return node != 0 && it != m_nodes.end() ? &*it : nullptr;
}

EASYTL_app::Node* EASYTL_app::find(EASYTL_node_t node)
{
    return const_cast<Node*>(static_cast<const EASYTL_app*>(this)->find(node));
}

void EASYTL_app::Clear()
{
    standin::record("EASYTL_app::Clear", standin::arg_text(m_title));
    m_nodes.clear();
    m_selected.clear();
    m_scrolledTo = 0;
}

bool EASYTL_app::AddNode(EASYTL_node_t parent, EASYTL_node_t node, const char* text, const char* icon)
{
    standin::record("EASYTL_app::AddNode", standin::args(m_title, parent, node, text));
    if (node == 0 || find(node) || (parent != 0 && !find(parent)))
        return false;
    m_nodes.push_back(Node{node, parent, text ? text : "", icon ? icon : "", true});
    return true;
}

bool EASYTL_app::HasNode(EASYTL_node_t node) const { return find(node) != nullptr; }

EASYTL_node_t EASYTL_app::AskParent(EASYTL_node_t node) const
{
    const Node* n = find(node);
    return n ? n->parent : 0;
}

std::vector<EASYTL_node_t> EASYTL_app::AskChildren(EASYTL_node_t parent) const
{
    std::vector<EASYTL_node_t> children;
    for (const Node& n : m_nodes)
        if (n.parent == parent)
            children.push_back(n.id);
    return children;
}

std::string EASYTL_app::AskText(EASYTL_node_t node) const
{
    const Node* n = find(node);
    return n ? n->text : std::string();
}

std::string EASYTL_app::AskIcon(EASYTL_node_t node) const
{
    const Node* n = find(node);
    return n ? n->icon : std::string();
}

std::vector<EASYTL_node_t> EASYTL_app::ordered() const
{
    std::vector<EASYTL_node_t> order;
    std::vector<EASYTL_node_t> stack;
    std::vector<EASYTL_node_t> top = AskChildren(0);
    stack.assign(top.rbegin(), top.rend());
    while (!stack.empty()) {
        EASYTL_node_t node = stack.back();
        stack.pop_back();
        order.push_back(node);
        std::vector<EASYTL_node_t> children = AskChildren(node);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return order;
}

EASYTL_node_t EASYTL_app::AskFirstNode() const
{
    std::vector<EASYTL_node_t> top = AskChildren(0);
    return top.empty() ? 0 : top.front();
}

EASYTL_node_t EASYTL_app::AskNextNode(EASYTL_node_t node) const
{
    std::vector<EASYTL_node_t> order = ordered();
    auto it = std::find(order.begin(), order.end(), node);
    return it == order.end() || it + 1 == order.end() ? 0 : *(it + 1);
}

void EASYTL_app::SetExpanded(EASYTL_node_t node, bool expanded)
{
    standin::record("EASYTL_app::SetExpanded", standin::args(m_title, node, expanded));
    if (Node* n = find(node))
        n->expanded = expanded;
}

bool EASYTL_app::IsExpanded(EASYTL_node_t node) const
{
    const Node* n = find(node);
    return n && n->expanded;
}

bool EASYTL_app::IsSelected(EASYTL_node_t node) const { return contains(m_selected, node); }

void EASYTL_app::SelectNodes(const std::vector<EASYTL_node_t>& nodes)
{
    standin::record("EASYTL_app::SelectNodes", standin::args(m_title, nodes.size()));
    m_selected.clear();
    for (EASYTL_node_t node : nodes)
        if (find(node) && !contains(m_selected, node))
            m_selected.push_back(node);
}

void EASYTL_app::AddToSelection(EASYTL_node_t node)
{
    standin::record("EASYTL_app::AddToSelection", standin::args(m_title, node));
    if (find(node) && !contains(m_selected, node))
        m_selected.push_back(node);
}

void EASYTL_app::RemoveFromSelection(EASYTL_node_t node)
{
    standin::record("EASYTL_app::RemoveFromSelection", standin::args(m_title, node));
    m_selected.erase(std::remove(m_selected.begin(), m_selected.end(), node), m_selected.end());
}

void EASYTL_app::ScrollIntoView(EASYTL_node_t node)
{
    standin::record("EASYTL_app::ScrollIntoView", standin::args(m_title, node));
    if (find(node))
        m_scrolledTo = node;
}

EASYTL_node_t EASYTL_app::AskPreviousRow(EASYTL_node_t node) const
{
    std::vector<EASYTL_node_t> order = ordered();
    auto it = std::find(order.begin(), order.end(), node);
    return it == order.end() || it == order.begin() ? 0 : *(it - 1);
}

EASYTL_node_t EASYTL_app::AskNextRow(EASYTL_node_t node) const
{
    if (!find(node))
        return 0;
    // Past the row's own subtree: its next sibling, else an ancestor's.
    for (EASYTL_node_t at = node; at != 0; at = AskParent(at)) {
        std::vector<EASYTL_node_t> siblings = AskChildren(AskParent(at));
        auto it = std::find(siblings.begin(), siblings.end(), at);
        if (it + 1 != siblings.end())
            return *(it + 1);
    }
    return 0;
}

bool EASYTL_app::CheckUpperNeighbour(EASYTL_node_t node) const
{
    const EASYTL_node_t above = AskPreviousRow(node);
    return above != 0 && AskParent(above) == AskParent(node) && AskChildren(above).empty();
}

bool EASYTL_app::CheckLowerNeighbour(EASYTL_node_t node) const
{
    const EASYTL_node_t below = AskNextRow(node);
    return below != 0 && AskParent(below) == AskParent(node) && AskChildren(below).empty();
}

void EASYTL_app::notify(int reason, EASYTL_node_t node)
{
    standin::record("EASYTL_app notifies", standin::args(m_title, reason, node));
    if (m_notify)
        m_notify(this, reason, node, m_clientData);
}

bool EASYTL_app::user_click(EASYTL_node_t node)
{
    if (!find(node))
        return false;
    std::vector<EASYTL_node_t> left = m_selected;
    m_selected.assign(1, node);
    for (EASYTL_node_t old : left)
        if (old != node)
            notify(EASYTL_deselected, old);
    notify(EASYTL_selected, node);
    return true;
}

bool EASYTL_app::user_ctrl_click(EASYTL_node_t node)
{
    if (!find(node))
        return false;
    if (!m_options.multipleSelection)
        return user_click(node);
    if (IsSelected(node)) {
        m_selected.erase(std::remove(m_selected.begin(), m_selected.end(), node), m_selected.end());
        notify(EASYTL_deselected, node);
    } else {
        m_selected.push_back(node);
        notify(EASYTL_selected, node);
    }
    return true;
}

bool EASYTL_app::user_activate(EASYTL_node_t node)
{
    if (!find(node))
        return false;
    notify(EASYTL_activated, node);
    return true;
}

bool EASYTL_app::user_expand(EASYTL_node_t node, bool expanded)
{
    Node* n = find(node);
    if (!n)
        return false;
    n->expanded = expanded;
    if (m_options.notifyExpansion)
        notify(expanded ? EASYTL_expanded : EASYTL_collapsed, node);
    return true;
}

EASYTL_app* EASYTL_appFactory::Create(EASYTL_tree_list* list, const char* title, EASYTL_notify_t notify,
                                      void* clientData, const EASYTL_app_options& options)
{
    standin::record("EASYTL_appFactory::Create", standin::args(title, options.notifyExpansion));
    if (!list)
        return nullptr;
    list->m_app.reset(new EASYTL_app());
    EASYTL_app* app = list->m_app.get();
    app->m_title = title ? title : "";
    app->m_notify = notify;
    app->m_clientData = clientData;
    app->m_options = options;
    return app;
}

void UICOMP_tree_control::SetHeight(int height)
{
    standin::record("UICOMP_tree_control::SetHeight", standin::args(this, height));
    m_height = height;
}

void UICOMP_tree_control::SetWidth(int width)
{
    standin::record("UICOMP_tree_control::SetWidth", standin::args(this, width));
    m_width = width;
}

UICOMP_tree_control* UICOMP_tree_controlFactory::Create(const char* label)
{
    auto* control = static_cast<UICOMP_tree_control*>(OM::registry::create(treeControlClass, 1, nullptr));
    control->assign_label(label);
    standin::record("UICOMP_tree_controlFactory::Create", standin::args(label), standin::describe(control));
    return control;
}

void UICOMP_multiline_string::set_lines(int count, const char* const* lines)
{
    standin::record("UICOMP_multiline_string::set_lines", standin::args(this, count));
    m_lines.clear();
    for (int i = 0; lines && i < count; ++i)
        m_lines.emplace_back(lines[i] ? lines[i] : "");
}

UICOMP_multiline_string* UICOMP_multiline_stringFactory::Create(const char* label)
{
    auto* widget = static_cast<UICOMP_multiline_string*>(OM::registry::create(multilineClass, 1, nullptr));
    widget->assign_label(label);
    standin::record("UICOMP_multiline_stringFactory::Create", standin::args(label), standin::describe(widget));
    return widget;
}

} // namespace Velkor
