/*
 * Models a tree list as rows found by id and chained to each other by ids: parent, first and last
 * child, previous and next sibling, with 0 meaning none. A top holder without an id carries the
 * chain of top-level rows. Adding, inserting and deleting keep both directions of the chains in
 * step, and the row walks and neighbour checks only follow them. Programmatic changes are logged
 * but do not call the client, whereas the user_ functions act out a user's clicks and report
 * through the notify callback. The factories attach the tree to its list widget, and the tree
 * deletes the item objects its rows hold.
 */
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
} // namespace

const EASYTL_app::Node* EASYTL_app::find(EASYTL_node_t node) const
{
    auto it = m_nodes.find(node);
    return it != m_nodes.end() ? &it->second : nullptr;
}

EASYTL_app::Node* EASYTL_app::find(EASYTL_node_t node)
{
    // Casting const away is sound here because this overload runs only on a tree that is itself
    // not const.
    return const_cast<Node*>(static_cast<const EASYTL_app*>(this)->find(node));
}

EASYTL_app::~EASYTL_app() { deleteItems(); }

// Each row lets go of its item before the item is deleted, so a lookup made during the deletion
// gets null. The rows themselves stay for the caller to remove.
void EASYTL_app::deleteItems()
{
    for (auto& [id, node] : m_nodes) {
        OM::Object* item = node.item;
        node.item = nullptr;
        OM_delete_object(item);
    }
}

// Drops rows, items, selection and scroll position without notifying the client; title, columns,
// options and the redraw count stay.
void EASYTL_app::Clear()
{
    standin::record("EASYTL_app::Clear", standin::arg_text(m_title));
    deleteItems();
    m_nodes.clear();
    m_top = Node{};
    m_selected.clear();
    m_scrolledTo = 0;
}

bool EASYTL_app::AddNode(EASYTL_node_t parent, EASYTL_node_t node, const char* text, const char* icon)
{
    standin::record("EASYTL_app::AddNode", standin::args(m_title, parent, node, text));
    // 0 stands for the top level and for "no row", so it cannot be an id. An id already in use or
    // an unknown parent is refused too, with nothing changed.
    if (node == 0 || find(node) || (parent != 0 && !find(parent)))
        return false;
    // The holder's reference is taken before the new row goes into the map and is used afterwards,
    // so the container must keep references valid when it grows.
    Node& holder = parent != 0 ? *find(parent) : m_top;
    Node& added = m_nodes[node];
    added.id = node;
    added.parent = parent;
    added.text = text ? text : "";
    added.icon = icon ? icon : "";
    // The new row becomes the last child: the old last child points forward to it, or, with no
    // children yet, it is also the first.
    added.previousSibling = holder.lastChild;
    if (holder.lastChild != 0)
        find(holder.lastChild)->nextSibling = node;
    else
        holder.firstChild = node;
    holder.lastChild = node;
    return true;
}

bool EASYTL_app::AddItemNode(EASYTL_node_t parent, EASYTL_node_t node, const char* text, const char* icon,
                             OM::Object* item)
{
    if (!AddNode(parent, node, text, icon)) {
        // The tree takes the item over even when it refuses the row, so the caller must not use or
        // delete it after a false.
        OM_delete_object(item);
        return false;
    }
    find(node)->item = item;
    return true;
}

bool EASYTL_app::InsertItemNode(EASYTL_node_t parent, int position, EASYTL_node_t node, const char* text,
                                const char* icon, OM::Object* item)
{
    // Taken before the row is added, so positions count only the rows that were there. With
    // children 1, 2, 3, inserting 9 at position 1 gives 1, 9, 2, 3; a position below 0 or past the
    // end leaves 9 last.
    const std::vector<EASYTL_node_t> siblings = AskChildren(parent);
    if (!AddItemNode(parent, node, text, icon, item))
        return false;
    if (position < 0 || position >= static_cast<int>(siblings.size()))
        return true;
    // Added last; move it in front of the row now at `position`.
    Node& added = *find(node);
    // Unlinking first makes the former last row the holder's last child again; linking in front of
    // another row then never has to touch that end.
    unlink(added);
    Node& holder = parent != 0 ? *find(parent) : m_top;
    Node& before = *find(siblings[static_cast<std::size_t>(position)]);
    added.previousSibling = before.previousSibling;
    added.nextSibling = before.id;
    if (before.previousSibling != 0)
        find(before.previousSibling)->nextSibling = node;
    else
        holder.firstChild = node;
    before.previousSibling = node;
    return true;
}

// Takes a row out of its parent's chain of rows; it keeps its own rows.
void EASYTL_app::unlink(Node& node)
{
    // The neighbours, or the holder's first and last child where there is no neighbour, are joined
    // over the gap. The parent id is kept, which the caller needs when it links the row in again.
    Node& holder = node.parent != 0 ? *find(node.parent) : m_top;
    if (node.previousSibling != 0)
        find(node.previousSibling)->nextSibling = node.nextSibling;
    else
        holder.firstChild = node.nextSibling;
    if (node.nextSibling != 0)
        find(node.nextSibling)->previousSibling = node.previousSibling;
    else
        holder.lastChild = node.previousSibling;
    node.previousSibling = node.nextSibling = 0;
}

bool EASYTL_app::DeleteNode(EASYTL_node_t node)
{
    standin::record("EASYTL_app::DeleteNode", standin::args(m_title, node));
    Node* found = find(node);
    if (!found)
        return false;
    // Rows below go first, each through this same function, so their items, selection entries and
    // log lines are handled alike. The loop runs over a copied list because each call changes the
    // sibling links.
    for (EASYTL_node_t child : AskChildren(node))
        DeleteNode(child);
    unlink(*found);
    // Has to happen while the row can still be found; otherwise its id would stay in the selection
    // list, whose entries are looked up without a check.
    setSelected(node, false);
    if (m_scrolledTo == node)
        m_scrolledTo = 0;
    // The item is deleted last, when the row is already out of the tree, so code run by the
    // deletion no longer finds it.
    OM::Object* item = found->item;
    m_nodes.erase(node);
    OM_delete_object(item);
    return true;
}

OM::Object* EASYTL_app::AskNodeItem(EASYTL_node_t node) const
{
    const Node* found = find(node);
    return found ? found->item : nullptr;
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
    // An unknown parent gives an empty list, the same as a row without children.
    const Node* holder = parent != 0 ? find(parent) : &m_top;
    for (EASYTL_node_t child = holder ? holder->firstChild : 0; child != 0; child = find(child)->nextSibling)
        children.push_back(child);
    return children;
}

void EASYTL_app::AddColumn(const char* title, int width)
{
    standin::record("EASYTL_app::AddColumn", standin::args(m_title, title, width));
    m_columns.push_back({title ? title : "", width});
}

void EASYTL_app::SetColumnWidth(int column, int width)
{
    standin::record("EASYTL_app::SetColumnWidth", standin::args(m_title, column, width));
    // Column 0 is the tree's own column, titled with the tree's title. Added columns count from 1,
    // so column 2 is stored at index 1; other numbers are ignored.
    if (column == 0)
        m_firstColumnWidth = width;
    else if (column > 0 && column <= static_cast<int>(m_columns.size()))
        m_columns[static_cast<std::size_t>(column - 1)].width = width;
}

std::string EASYTL_app::AskColumnTitle(int column) const
{
    if (column == 0)
        return m_title;
    return column > 0 && column <= static_cast<int>(m_columns.size()) ? m_columns[static_cast<std::size_t>(column - 1)].title
                                                                       : std::string();
}

int EASYTL_app::AskColumnWidth(int column) const
{
    if (column == 0)
        return m_firstColumnWidth;
    return column > 0 && column <= static_cast<int>(m_columns.size()) ? m_columns[static_cast<std::size_t>(column - 1)].width
                                                                       : 0;
}

void EASYTL_app::SetColumnText(EASYTL_node_t node, int column, const char* text)
{
    standin::record("EASYTL_app::SetColumnText", standin::args(m_title, node, column, text));
    Node* n = find(node);
    if (!n || column < 0)
        return;
    if (column == 0) {
        n->text = text ? text : "";
        return;
    }
    // The row's texts grow on demand and are not checked against the columns added. Setting column
    // 3 on a row without texts makes three entries, the first two empty.
    if (n->columnTexts.size() < static_cast<std::size_t>(column))
        n->columnTexts.resize(static_cast<std::size_t>(column));
    n->columnTexts[static_cast<std::size_t>(column - 1)] = text ? text : "";
}

std::string EASYTL_app::AskColumnText(EASYTL_node_t node, int column) const
{
    const Node* n = find(node);
    if (!n || column < 0)
        return {};
    if (column == 0)
        return n->text;
    return static_cast<std::size_t>(column) <= n->columnTexts.size() ? n->columnTexts[static_cast<std::size_t>(column - 1)]
                                                                      : std::string();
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

EASYTL_node_t EASYTL_app::AskFirstNode() const { return m_top.firstChild; }

EASYTL_node_t EASYTL_app::AskNextNode(EASYTL_node_t node) const
{
    const Node* n = find(node);
    if (!n)
        return 0;
    // Walks the whole tree from the top down, collapsed rows included. With 1 holding 2 and 3,
    // followed by 4, the order is 1, 2, 3, 4, then 0.
    return n->firstChild != 0 ? n->firstChild : AskNextRow(node);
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

bool EASYTL_app::AskNodeState(EASYTL_node_t node, int query) const
{
    // Query 1 asks whether the row is selected, query 2 whether the id has no row; any other query
    // answers false.
    const bool state = query == 1 ? IsSelected(node) : query == 2 && !find(node);
    standin::record("EASYTL_app::AskNodeState", standin::args(m_title, node, query), standin::arg_text(state));
    return state;
}

void EASYTL_app::SuspendRedraw()
{
    standin::record("EASYTL_app::SuspendRedraw", standin::arg_text(m_title));
    // Suspensions nest by counting; a resume without a matching suspend leaves the count at 0.
    ++m_redrawSuspended;
}

void EASYTL_app::ResumeRedraw()
{
    standin::record("EASYTL_app::ResumeRedraw", standin::arg_text(m_title));
    if (m_redrawSuspended > 0)
        --m_redrawSuspended;
}

bool EASYTL_app::IsSelected(EASYTL_node_t node) const
{
    const Node* n = find(node);
    return n && n->selected;
}

void EASYTL_app::setSelected(EASYTL_node_t node, bool selected)
{
    Node* n = find(node);
    // Returning when nothing changes keeps each id in the list at most once, in the order of
    // selection, and guarantees that the erase below finds its entry.
    if (!n || n->selected == selected)
        return;
    n->selected = selected;
    if (selected)
        m_selected.push_back(node);
    else
        m_selected.erase(std::find(m_selected.begin(), m_selected.end(), node));
}

void EASYTL_app::clearSelection()
{
    // The lookup is not checked: every listed id must still have a row, which deleting and
    // clearing rows maintain.
    for (EASYTL_node_t node : m_selected)
        find(node)->selected = false;
    m_selected.clear();
}

void EASYTL_app::SelectNodes(const std::vector<EASYTL_node_t>& nodes)
{
    standin::record("EASYTL_app::SelectNodes", standin::args(m_title, nodes.size()));
    clearSelection();
    // Unknown ids and repeats are skipped, and the client is not notified.
    for (EASYTL_node_t node : nodes)
        setSelected(node, true);
}

void EASYTL_app::AddToSelection(EASYTL_node_t node)
{
    standin::record("EASYTL_app::AddToSelection", standin::args(m_title, node));
    setSelected(node, true);
}

void EASYTL_app::RemoveFromSelection(EASYTL_node_t node)
{
    standin::record("EASYTL_app::RemoveFromSelection", standin::args(m_title, node));
    setSelected(node, false);
}

void EASYTL_app::ScrollIntoView(EASYTL_node_t node)
{
    standin::record("EASYTL_app::ScrollIntoView", standin::args(m_title, node));
    if (find(node))
        m_scrolledTo = node;
}

EASYTL_node_t EASYTL_app::AskPreviousRow(EASYTL_node_t node) const
{
    const Node* n = find(node);
    if (!n)
        return 0;
    // A first child has its parent above it; for the first top-level row that is 0.
    if (n->previousSibling == 0)
        return n->parent;
    // The last row of the previous sibling's subtree.
    EASYTL_node_t above = n->previousSibling;
    // Goes down by last children to the deepest one. With 1 holding 2 and 3, followed by 4, the
    // row above 4 is 3, even if 1 is collapsed.
    for (const Node* last = find(above); last->lastChild != 0; last = find(above))
        above = last->lastChild;
    return above;
}

// Climbs until some ancestor has a next sibling; at the top level the parent is 0, which finds no
// row and ends the loop. With 1 holding 2 and 3, followed by 4, the next row of 3 is 4.
EASYTL_node_t EASYTL_app::AskNextRow(EASYTL_node_t node) const
{
    // Past the row's own subtree: its next sibling, else an ancestor's.
    for (const Node* at = find(node); at; at = find(at->parent))
        if (at->nextSibling != 0)
            return at->nextSibling;
    return 0;
}

bool EASYTL_app::CheckUpperNeighbour(EASYTL_node_t node) const
{
    const Node* above = find(AskPreviousRow(node));
    // True only for a childless sibling directly above. A first child meets its parent here, and a
    // previous sibling with children yields a row from deeper down; both have another parent.
    return above && above->parent == AskParent(node) && above->firstChild == 0;
}

bool EASYTL_app::CheckLowerNeighbour(EASYTL_node_t node) const
{
    const Node* below = find(AskNextRow(node));
    // The search skips the row's own children, so this looks at the next sibling. For a last child
    // it finds an ancestor's sibling, whose parent differs, and the answer is false.
    return below && below->parent == AskParent(node) && below->firstChild == 0;
}

void EASYTL_app::notify(int reason, EASYTL_node_t node)
{
    standin::record("EASYTL_app notifies", standin::args(m_title, reason, node));
    // The client may change the tree from here, so callers finish their own changes first and
    // afterwards use only ids, not row pointers.
    if (m_notify)
        m_notify(this, reason, node, m_clientData);
}

int EASYTL_app::QueryNode(int kind, EASYTL_node_t node) const
{
    // Stays 0 when there is no query callback or when the callback leaves it alone.
    int value = 0;
    if (m_query)
        m_query(const_cast<EASYTL_app*>(this), kind, node, &value, m_clientData);
    return value;
}

bool EASYTL_app::SetNodeColor(EASYTL_node_t node, const char* color)
{
    standin::record("EASYTL_app::SetNodeColor", standin::args(m_title, node, color ? color : ""));
    Node* row = find(node);
    if (!row)
        return false;
    row->color = color ? color : "";
    return true;
}

std::string EASYTL_app::AskNodeColor(EASYTL_node_t node) const
{
    const Node* row = find(node);
    return row ? row->color : std::string();
}

bool EASYTL_app::SetNodeMarking(EASYTL_node_t node, int marking)
{
    standin::record("EASYTL_app::SetNodeMarking", standin::args(m_title, node, marking));
    Node* row = find(node);
    if (!row)
        return false;
    row->marking = marking;
    return true;
}

int EASYTL_app::AskNodeMarking(EASYTL_node_t node) const
{
    const Node* row = find(node);
    return row ? row->marking : EASYTL_unmarked;
}

std::string EASYTL_app::AskRowFlags(EASYTL_node_t node) const
{
    std::string flags;
    // The two flags come from different places: this one is asked of the client on each call, the
    // other is the marking stored on the row. Both can appear, in this order.
    if (QueryNode(EASYTL_query_marking, node) == EASYTL_marked_unusable)
        flags += " [unusable]";
    if (AskNodeMarking(node) == EASYTL_marked_nothing_to_choose)
        flags += " [nothing to choose]";
    return flags;
}

bool EASYTL_app::clickRefused(EASYTL_node_t node) const
{
    // The client is asked about the click only for a row it calls unusable; both answers are
    // needed to refuse it.
    return QueryNode(EASYTL_query_marking, node) == EASYTL_marked_unusable &&
           QueryNode(EASYTL_query_marked_click, node) == EASYTL_marked_click_ignored;
}

bool EASYTL_app::user_click(EASYTL_node_t node)
{
    if (!find(node))
        return false;
    // A refused click still returns true: the result says that the row exists, not that the
    // selection changed.
    if (clickRefused(node))
        return true;
    // Copied because the selection is replaced before the client hears of it, so callbacks see the
    // final state. With 3 and 5 selected, a click on 5 reports 3 deselected, then 5 selected.
    std::vector<EASYTL_node_t> left = m_selected;
    clearSelection();
    setSelected(node, true);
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
    // A refused click also goes to the plain click, which asks again and leaves the selection
    // alone. Without multiple selection, a second click on a selected row keeps it selected.
    if (!m_options.multipleSelection || clickRefused(node))
        return user_click(node);
    const bool selected = !IsSelected(node);
    setSelected(node, selected);
    notify(selected ? EASYTL_selected : EASYTL_deselected, node);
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
    // The new state is stored whether or not the client asked to hear of expansions.
    n->expanded = expanded;
    if (m_options.notifyExpansion)
        notify(expanded ? EASYTL_expanded : EASYTL_collapsed, node);
    return true;
}

EASYTL_app* EASYTL_appFactory::Create(EASYTL_tree_list* list, const char* title, EASYTL_notify_t notify,
                                      void* clientData, const EASYTL_app_options& options)
{
    standin::record("EASYTL_appFactory::Create", standin::args(title, options.notifyExpansion));
    // The list is tested before the tree is allocated, so a null list makes nothing.
    return list ? Attach(list, new EASYTL_app(), title, notify, clientData, options) : nullptr;
}

// Takes ownership of the tree in either case: it goes to the list, replacing any it had, or is
// deleted when the list is null. With a list given, the tree itself must not be null.
EASYTL_app* EASYTL_appFactory::Attach(EASYTL_tree_list* list, EASYTL_app* made, const char* title,
                                      EASYTL_notify_t notify, void* clientData, const EASYTL_app_options& options)
{
    if (!list) {
        delete made;
        return nullptr;
    }
    list->m_app.reset(made);
    EASYTL_app* app = list->m_app.get();
    // Filled in only after construction, so a derived tree's constructor cannot rely on title,
    // callbacks or options.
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

void UICOMP_tree_control::SetMinimumHeight(int rows)
{
    standin::record("UICOMP_tree_control::SetMinimumHeight", standin::args(this, rows));
    m_minimumHeight = rows;
}

void UICOMP_tree_control::SetStretchHeight(bool stretch)
{
    standin::record("UICOMP_tree_control::SetStretchHeight", standin::args(this, stretch));
    m_stretchHeight = stretch;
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
    // A null entry becomes an empty line, so the later lines keep their places; a null array or a
    // count of 0 leaves no lines.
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
