/*
 * Keeps the owner's callbacks and the one row under edit, and turns simulated user actions into
 * calls on that owner. A menu choice asks the owner for the row's entries and reports the chosen
 * position. A name edit needs EditNode first; finishing it stores the text before the owner hears
 * of it.
 */
#include "frameset/TreeMenu.hxx"

#include <algorithm>

#include "standin/Standin.hxx"

namespace Velkor {

void EASYTL_menu_app::EditNode(EASYTL_node_t node)
{
    standin::record("EASYTL_menu_app::EditNode", standin::args(ask_title(), node));
    if (HasNode(node))
        m_edited = node;
}

bool EASYTL_menu_app::user_choose_menu_entry(EASYTL_node_t node, const std::string& entry)
{
    if (!HasNode(node) || !m_callbacks.menu)
        return false;
    const std::vector<std::string> entries = m_callbacks.menu(this, node, m_menuData);
    // The first equal entry wins, so with entries "Cut", "Copy", "Copy" a choice of "Copy" reports
    // 1.
    const auto found = std::find(entries.begin(), entries.end(), entry);
    if (found == entries.end())
        return false;
    standin::record("EASYTL_menu_app::user_choose_menu_entry", standin::args(ask_title(), node, entry));
    if (m_callbacks.menuEvent)
        m_callbacks.menuEvent(this, node, static_cast<int>(found - entries.begin()), m_menuData);
    return true;
}

bool EASYTL_menu_app::user_finish_edit(const char* text)
{
    const EASYTL_node_t node = m_edited;
    if (!node || !HasNode(node))
        return false;
    // Cleared before the callback runs, so a callback that calls EditNode starts a new edit that
    // stays in place.
    m_edited = 0;
    SetColumnText(node, 0, text);
    if (m_callbacks.nameEdited)
        m_callbacks.nameEdited(this, node, text ? text : "", m_menuData);
    return true;
}

std::string EASYTL_menu_app::AskRowFlags(EASYTL_node_t node) const { return node == m_edited ? " [editing]" : ""; }

EASYTL_menu_app* EASYTL_menu_appFactory::Create(EASYTL_tree_list* list, const char* title, void* clientData,
                                                const EASYTL_menu_callbacks& callbacks, const EASYTL_app_options& options)
{
    standin::record("EASYTL_menu_appFactory::Create",
                    standin::args(title, callbacks.menu != nullptr, callbacks.menuEvent != nullptr,
                                  callbacks.nameEdited != nullptr));
    if (!list)
        return nullptr;
    auto* app = new EASYTL_menu_app();
    // The null notify leaves the owner to hear through the menu callbacks alone; the list owns the
    // application, so callers must not delete the returned pointer.
    EASYTL_appFactory::Attach(list, app, title, nullptr, clientData, options);
    app->m_callbacks = callbacks;
    app->m_menuData = clientData;
    return app;
}

} // namespace Velkor
