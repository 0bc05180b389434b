// The host's tree control and the tree-list application that runs on it:
// rows with caller-chosen identifiers under parents, their expansion state,
// a selection in the order the user made it, and notifications to the
// application's owner.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor {

// A row's identifier, chosen by whoever adds it; 0 is no row.
using EASYTL_node_t = unsigned int;

class EASYTL_app;
class EASYTL_tree_list;

// Notification reasons.
enum EASYTL_reason : int {
    EASYTL_selected = 0,   // the row joined the selection
    EASYTL_deselected = 1, // the row left the selection
    EASYTL_range_selected = 2,
    EASYTL_selection_cleared = 3,
    EASYTL_activated = 4, // double-click or Enter on the row
    EASYTL_expanded = 5,
    EASYTL_collapsed = 6,
};

using EASYTL_notify_t = void (*)(EASYTL_app* app, int reason, EASYTL_node_t node, void* clientData);
// The owner's answer to the host's query of a kind about a row, through
// `value` (0 unless the owner sets it): kind 0 the row's marking (1: it
// cannot be chosen), kind 8 what a click on a marked row does (2: nothing).
// The owner may also mark a row itself (SetNodeMarking): 0, nothing in the
// row's branch can be chosen.
enum EASYTL_query : int {
    EASYTL_query_marking = 0,
    EASYTL_marked_unusable = 1,
    EASYTL_marked_nothing_to_choose = 0,
    EASYTL_unmarked = -1,
    EASYTL_query_marked_click = 8,
    EASYTL_marked_click_ignored = 2,
};
using EASYTL_query_t = void (*)(EASYTL_app* app, int kind, EASYTL_node_t node, int* value, void* clientData);

// How an application behaves; what the flags change in the look is the host's.
struct EASYTL_app_options {
    bool multipleSelection = true;
    bool showIcons = true;
    // Expanding or collapsing a row is told to the owner (reasons 5 and 6).
    bool notifyExpansion = false;
};

class EASYTL_app {
public:
    EASYTL_app() = default;
    virtual ~EASYTL_app();
    EASYTL_app(const EASYTL_app&) = delete;
    EASYTL_app& operator=(const EASYTL_app&) = delete;

    const std::string& ask_title() const { return m_title; }
#ifdef TESSARO_STANDIN
    const EASYTL_app_options& ask_options() const { return m_options; }
#endif

    // Removes every row; the selection is empty afterwards.
    void Clear();
    // Adds a row last under `parent` (0: top level); false, and nothing
    // added, when the identifier is taken or the parent is no row.
    bool AddNode(EASYTL_node_t parent, EASYTL_node_t node, const char* text, const char* icon);
#ifdef TESSARO_STANDIN
    // The same for a row that carries an item object, which the application
    // owns from then on (also when the row could not be added) and deletes
    // with its rows.
    bool AddItemNode(EASYTL_node_t parent, EASYTL_node_t node, const char* text, const char* icon, OM::Object* item);
    // The same at `position` among the parent's rows (-1 or past the end: last).
    bool InsertItemNode(EASYTL_node_t parent, int position, EASYTL_node_t node, const char* text, const char* icon,
                        OM::Object* item);
#endif
    // Removes a row with the rows under it, and their items; false for no such row.
    bool DeleteNode(EASYTL_node_t node);
#ifdef TESSARO_STANDIN
    // The item object of a row, null for none.
    OM::Object* AskNodeItem(EASYTL_node_t node) const;
#endif
    bool HasNode(EASYTL_node_t node) const;
    // The colour a row's text is drawn in ("#RRGGBB"; "" for the default).
    bool SetNodeColor(EASYTL_node_t node, const char* color);
#ifdef TESSARO_STANDIN
    std::string AskNodeColor(EASYTL_node_t node) const;
#endif
    EASYTL_node_t AskParent(EASYTL_node_t node) const;
    std::vector<EASYTL_node_t> AskChildren(EASYTL_node_t parent) const;
    std::string AskText(EASYTL_node_t node) const;
#ifdef TESSARO_STANDIN
    std::string AskIcon(EASYTL_node_t node) const;
#endif
    // The first row and the row after `node` in tree order (children before
    // the next sibling, whatever is expanded); 0 past the end.
    EASYTL_node_t AskFirstNode() const;
    EASYTL_node_t AskNextNode(EASYTL_node_t node) const;
    int AskNodeCount() const { return static_cast<int>(m_nodes.size()); }
    // The marking the owner set on a row (EASYTL_unmarked: none, or no such row).
    bool SetNodeMarking(EASYTL_node_t node, int marking);
#ifdef TESSARO_STANDIN
    int AskNodeMarking(EASYTL_node_t node) const;
#endif
    void SetNodeQuery(EASYTL_query_t query) { m_query = query; }
#ifdef TESSARO_STANDIN
    // The owner's answer to a node query (0 without a query).
    int QueryNode(int kind, EASYTL_node_t node) const;
#endif

    // Columns after the first (the row's text), each with a title and a width.
    void AddColumn(const char* title, int width);
    void SetColumnWidth(int column, int width);
#ifdef TESSARO_STANDIN
    int AskColumnCount() const { return static_cast<int>(m_columns.size()) + 1; }
    std::string AskColumnTitle(int column) const;
    int AskColumnWidth(int column) const;
#endif
    // A row's text in a column (0: the row's own text).
    void SetColumnText(EASYTL_node_t node, int column, const char* text);
#ifdef TESSARO_STANDIN
    std::string AskColumnText(EASYTL_node_t node, int column) const;
#endif

    void SetExpanded(EASYTL_node_t node, bool expanded);
    bool IsExpanded(EASYTL_node_t node) const;
    // The state queries of a row: 1 whether it is selected, 2 whether it is
    // gone (no such row); false for other queries.
    bool AskNodeState(EASYTL_node_t node, int query) const;
    // Brackets changes that are drawn once, at the end; they nest.
    void SuspendRedraw();
    void ResumeRedraw();
#ifdef TESSARO_STANDIN
    int AskRedrawSuspended() const { return m_redrawSuspended; }
#endif

    // The selection, in the order its rows were selected.
    const std::vector<EASYTL_node_t>& AskSelectedNodes() const { return m_selected; }
#ifdef TESSARO_STANDIN
    bool IsSelected(EASYTL_node_t node) const;
#endif
    // Replaces the selection; rows that do not exist are left out. Nobody is notified.
    void SelectNodes(const std::vector<EASYTL_node_t>& nodes);
    void AddToSelection(EASYTL_node_t node);
    void RemoveFromSelection(EASYTL_node_t node);
    void ScrollIntoView(EASYTL_node_t node);
#ifdef TESSARO_STANDIN
    EASYTL_node_t AskScrolledTo() const { return m_scrolledTo; }
#endif

    // The row shown just above `node` in tree order, and the row shown just
    // below it and its children; 0 when there is none.
    EASYTL_node_t AskPreviousRow(EASYTL_node_t node) const;
    EASYTL_node_t AskNextRow(EASYTL_node_t node) const;
    // The host's own move checks: true when the neighbour a move would pass
    // is a sibling without rows of its own, so the move stays on one level.
    bool CheckUpperNeighbour(EASYTL_node_t node) const;
    bool CheckLowerNeighbour(EASYTL_node_t node) const;

#ifdef TESSARO_STANDIN
    // Stand-in user actions, told to the owner as the host tells them; false
    // when the user could not have done them (no such row).
    bool user_click(EASYTL_node_t node);         // the selection becomes the row
    bool user_ctrl_click(EASYTL_node_t node);    // the row joins or leaves the selection
    bool user_activate(EASYTL_node_t node);      // double-click
    bool user_expand(EASYTL_node_t node, bool expanded);
    // What the host shows after a row's text beyond selection and expansion
    // (a check box's state), as " [flag]"; "" for none.
    std::string row_flags(EASYTL_node_t node) const { return AskRowFlags(node); }
#endif

protected:
    // Tells the owner of the application, as the host does.
    void notify(int reason, EASYTL_node_t node);

private:
    // The stand-in's drawing of a row's flags, which each kind of tree
    // application gives (row_flags reads it).
    virtual std::string AskRowFlags(EASYTL_node_t node) const;
    friend class EASYTL_tree_list;
    friend struct EASYTL_appFactory;
    // A row and its links to its neighbours in tree order (0: none), so that
    // walking every row costs each link once, however the rows change.
    struct Node {
        EASYTL_node_t id = 0;
        EASYTL_node_t parent = 0;
        EASYTL_node_t firstChild = 0;
        EASYTL_node_t lastChild = 0;
        EASYTL_node_t previousSibling = 0;
        EASYTL_node_t nextSibling = 0;
        std::string text;
        std::string icon;
        std::vector<std::string> columnTexts;
        std::string color;
        int marking = EASYTL_unmarked;
        bool expanded = true;
        bool selected = false;
        OM::Object* item = nullptr;
    };
    const Node* find(EASYTL_node_t node) const;
    Node* find(EASYTL_node_t node);
    // Marks the row and keeps the selection's order; rows that do not exist are left out.
    void setSelected(EASYTL_node_t node, bool selected);
    // A click on a row its owner marked unusable and told to ignore.
    bool clickRefused(EASYTL_node_t node) const;
    void clearSelection();
    void deleteItems();
    void unlink(Node& node);

    struct Column {
        std::string title;
        int width = 0;
    };
    std::string m_title;
    int m_firstColumnWidth = 0;
    std::vector<Column> m_columns;
    EASYTL_app_options m_options;
    EASYTL_notify_t m_notify = nullptr;
    EASYTL_query_t m_query = nullptr;
    void* m_clientData = nullptr;
    std::unordered_map<EASYTL_node_t, Node> m_nodes;
    // Holds the top-level rows as a row holds its children.
    Node m_top;
    std::vector<EASYTL_node_t> m_selected;
    EASYTL_node_t m_scrolledTo = 0;
    int m_redrawSuspended = 0;
};

// The rows a tree control shows; it owns the application running on it.
class EASYTL_tree_list {
public:
    EASYTL_app* ask_app() const { return m_app.get(); }

private:
    friend struct EASYTL_appFactory;
    std::unique_ptr<EASYTL_app> m_app;
};

struct EASYTL_appFactory {
    // Runs a new application on `list`, replacing the one it had; the list
    // keeps it until the tree control goes.
    static EASYTL_app* Create(EASYTL_tree_list* list, const char* title, EASYTL_notify_t notify, void* clientData,
                              const EASYTL_app_options& options);
    // Sets up an application made by another host factory (a subclass) and
    // runs it on `list` as Create does; the list owns it from then on.
    static EASYTL_app* Attach(EASYTL_tree_list* list, EASYTL_app* app, const char* title, EASYTL_notify_t notify,
                              void* clientData, const EASYTL_app_options& options);
};

class UICOMP_tree_control : public UICOMP {
protected:
    UICOMP_tree_control(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_tree_controlFactory;

public:
    void SetHeight(int height);
    // The fewest rows the user can shrink the tree to.
    void SetMinimumHeight(int rows);
    // Whether the tree grows and shrinks with the dialog's height.
    void SetStretchHeight(bool stretch);
    void SetWidth(int width);
#ifdef TESSARO_STANDIN
    int ask_height() const { return m_height; }
    int ask_minimum_height() const { return m_minimumHeight; }
    bool ask_stretch_height() const { return m_stretchHeight; }
    int ask_width() const { return m_width; }
#endif
    EASYTL_tree_list* ask_tree_list() { return &m_list; }
    // The application running on the control's rows, if any.
    EASYTL_app* ask_app() const { return m_list.ask_app(); }

private:
    EASYTL_tree_list m_list;
    int m_height = 0;
    int m_minimumHeight = 0;
    bool m_stretchHeight = false;
    int m_width = 0;
};

struct UICOMP_tree_controlFactory {
    static UICOMP_tree_control* Create(const char* label);
};

// A text of several lines.
class UICOMP_multiline_string : public UICOMP {
protected:
    UICOMP_multiline_string(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_multiline_stringFactory;

public:
    void set_lines(int count, const char* const* lines);
    const std::vector<std::string>& ask_lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

struct UICOMP_multiline_stringFactory {
    static UICOMP_multiline_string* Create(const char* label);
};

} // namespace Velkor
