/*
 * Ties a sub-operation tree to its six buttons and to a menu of the same actions. Create stores
 * the tree control and buttons; Attach then registers the object with the tree list, whose
 * selection callbacks are passed on as a changed event of the tree control. The setters store
 * permission flags, and a menu entry they permit is carried out by pressing the matching button.
 */
#include "navis/SubopTreeApp.hxx"

#include "frameset/Widgets.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// Indexed by Entry, so the order must match both the offered table and the button array filled in
// Create.
constexpr const char* MenuEntries[SubopTreeApp::EntryCount] = {"Add", "Edit", "Delete", "Cut", "Copy", "Paste"};

} // namespace

void SubopTreeApp::Attach()
{
    standin::record("SubopTreeApp::Attach", standin::args(m_tree));
    EASYTL_app_options options;
    EASYTL_appFactory::Attach(m_tree ? m_tree->ask_tree_list() : nullptr, this, "Sub-Operations", NotifyTree, this,
                              options);
}

// One click is one change: a row that leaves the selection for another is
// no change of its own.
void SubopTreeApp::NotifyTree(EASYTL_app* app, int reason, EASYTL_node_t, void* clientData)
{
    auto* self = static_cast<SubopTreeApp*>(clientData);
    // Deselecting one of two selected rows stays silent; deselecting the last one notifies, since
    // nothing remains selected.
    const bool emptied = reason == EASYTL_deselected && app->AskSelectedNodes().empty();
    if (self->m_tree && (reason == EASYTL_selected || emptied))
        UIFW_events::Notify(self->m_tree, UIFW_EVENT_CHANGED);
}

// Changes only what the menu offers; the button itself is not touched here.
void SubopTreeApp::SetAllowInsert(bool allow)
{
    standin::record("SubopTreeApp::SetAllowInsert", standin::args(allow));
    m_allowInsert = allow;
}

void SubopTreeApp::SetAllowEdit(bool allow)
{
    standin::record("SubopTreeApp::SetAllowEdit", standin::args(allow));
    m_allowEdit = allow;
}

void SubopTreeApp::SetAllowDelete(bool allow)
{
    standin::record("SubopTreeApp::SetAllowDelete", standin::args(allow));
    m_allowDelete = allow;
}

void SubopTreeApp::SetAllowMove(bool allow)
{
    standin::record("SubopTreeApp::SetAllowMove", standin::args(allow));
    m_allowMove = allow;
}

void SubopTreeApp::SetAllowPaste(bool allow)
{
    standin::record("SubopTreeApp::SetAllowPaste", standin::args(allow));
    m_allowPaste = allow;
}

// Cut moves and deletes; Copy moves.
bool SubopTreeApp::offers(Entry entry) const
{
    const bool offered[EntryCount] = {m_allowInsert, m_allowEdit,  m_allowDelete,
                                      m_allowMove && m_allowDelete, m_allowMove, m_allowPaste};
    // The range test comes first because entry indexes both arrays. An entry without a button is
    // not offered: with moving allowed but deleting refused, Copy passes and Cut does not.
    return entry >= 0 && entry < EntryCount && offered[entry] && m_buttons[static_cast<std::size_t>(entry)];
}

// Needs the exact entry text, and answers false for an unknown or unoffered entry without pressing
// anything.
bool SubopTreeApp::user_menu(const std::string& entry)
{
    for (int i = 0; i < EntryCount; ++i) {
        if (entry != MenuEntries[i])
            continue;
        if (!offers(static_cast<Entry>(i)))
            return false;
        standin::record("SubopTreeApp menu", standin::args(entry));
        m_buttons[static_cast<std::size_t>(i)]->mouse_activate(0);
        return true;
    }
    return false;
}

SubopTreeApp* SubopTreeAppFactory::Create(ISubopTreeItem* root, UICOMP_tree_control* tree, UICOMP_button* add,
                                          UICOMP_button* edit, UICOMP_button* remove, UICOMP_button* cut,
                                          UICOMP_button* copy, UICOMP_button* paste)
{
    auto* app = new SubopTreeApp();
    app->m_root = root;
    app->m_tree = tree;
    app->m_buttons = {add, edit, remove, cut, copy, paste};
    standin::record("SubopTreeAppFactory::Create", standin::args(tree));
    return app;
}

} // namespace Velkor::CamUI
