/*
 * Keeps one label edit at a time on a tree list's rows, held in m_edited and m_editedColumn, where
 * row 0 means no edit is open. EditNode opens a row for the program, and user_begin_edit does so
 * for the user once the owner's canEdit agrees. user_finish_edit closes the edit and lets the
 * owner's edited callback judge the text before it reaches the row. The factory attaches the
 * application to its list and stores the callbacks and the owner pointer that these steps use.
 */
#include "featscan/EditTree.hxx"

#include "standin/Standin.hxx"

namespace Velkor {

void EASYTL_edit_app::SetNodeSetting(EASYTL_node_t node, int setting)
{
    standin::record("EASYTL_edit_app::SetNodeSetting", standin::args(ask_title(), node, setting));
    if (HasNode(node))
        m_settings[node] = setting;
}

int EASYTL_edit_app::AskNodeSetting(EASYTL_node_t node) const
{
    auto found = m_settings.find(node);
    return found == m_settings.end() ? -1 : found->second;
}

void EASYTL_edit_app::Redraw()
{
    standin::record("EASYTL_edit_app::Redraw", standin::args(ask_title()));
    ++m_redraws;
}

void EASYTL_edit_app::EditNode(EASYTL_node_t node)
{
    standin::record("EASYTL_edit_app::EditNode", standin::args(ask_title(), node));
    if (HasNode(node)) {
        m_edited = node;
        m_editedColumn = 0;
    }
}

bool EASYTL_edit_app::user_begin_edit(EASYTL_node_t node, int column)
{
    if (!HasNode(node) || column < 0 || column >= AskColumnCount())
        return false;
    // canEdit gets this local copy, so a change it makes to the text is dropped.
    std::string text = AskColumnText(node, column);
    if (m_editOptions.canEdit && !m_editOptions.canEdit(this, node, column, &text, m_owner))
        return false;
    m_edited = node;
    m_editedColumn = column;
    return true;
}

bool EASYTL_edit_app::user_finish_edit(const char* text)
{
    const EASYTL_node_t node = m_edited;
    if (!node || !HasNode(node))
        return false;
    // Taken before the callback runs, because an EditNode call from there sets m_editedColumn back
    // to 0.
    const int column = m_editedColumn;
    // The owner may open the row again while it refuses the text.
    m_edited = 0;
    std::string typed = text ? text : "";
    standin::record("EASYTL_edit_app::user_finish_edit", standin::args(ask_title(), node, typed));
    const bool accepted = !m_editOptions.edited || m_editOptions.edited(this, node, column, &typed, m_owner);
    // The row is looked up again because the callback may have removed it. A refused text still
    // returns true below: the edit did end.
    if (accepted && HasNode(node))
        SetColumnText(node, column, typed.c_str());
    return true;
}

std::string EASYTL_edit_app::AskRowFlags(EASYTL_node_t node) const { return node == m_edited ? " [editing]" : ""; }

void EASYTL_edit_app::Notify(EASYTL_app* app, int reason, EASYTL_node_t node, void* clientData)
{
    auto* edit = static_cast<EASYTL_edit_app*>(app);
    if (edit->m_editOptions.node)
        edit->m_editOptions.node(app, node, reason, clientData);
}

EASYTL_edit_app* EASYTL_edit_appFactory::Create(EASYTL_tree_list* list, const char* title, bool flag,
                                                const void* functionTable, const EASYTL_edit_options& options,
                                                void* clientData)
{
    standin::record("EASYTL_edit_appFactory::Create",
                    standin::args(title, flag, functionTable != nullptr, options.mask, options.tree.mask,
                                  options.tree.field, options.tree.flag, options.tree.value, options.editPrompt));
    if (!list)
        return nullptr;
    auto* app = new EASYTL_edit_app();
    EASYTL_app_options shown;
    shown.multipleSelection = false;
    EASYTL_appFactory::Attach(list, app, title, &EASYTL_edit_app::Notify, clientData, shown);
    app->m_editOptions = options;
    app->m_prompt = options.editPrompt ? options.editPrompt : "";
    // The prompt now lives in m_prompt, so the stored options keep no pointer into the caller's
    // text.
    app->m_editOptions.editPrompt = nullptr;
    app->m_owner = clientData;
    return app;
}

} // namespace Velkor
