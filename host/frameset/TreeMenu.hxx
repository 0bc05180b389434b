// A tree-list application whose rows have a pop-up menu and whose first
// column the user may edit: the owner names the menu's entries, hears which
// entry the user chose and hears each finished name edit.
#pragma once

#include <string>
#include <vector>

#include "frameset/TreeList.hxx"

namespace Velkor {

class EASYTL_menu_app;

// The entries of a row's pop-up menu; none: the row has no menu.
using EASYTL_menu_cb_t = std::vector<std::string> (*)(EASYTL_menu_app* app, EASYTL_node_t node, void* clientData);
// The user chose entry `entry` (counted from 0) of a row's menu.
using EASYTL_menu_event_cb_t = void (*)(EASYTL_menu_app* app, EASYTL_node_t node, int entry, void* clientData);
// The user finished editing a row's name; the row shows the new text already.
using EASYTL_name_edited_cb_t = void (*)(EASYTL_menu_app* app, EASYTL_node_t node, const char* text, void* clientData);

struct EASYTL_menu_callbacks {
    EASYTL_menu_cb_t menu = nullptr;
    EASYTL_menu_event_cb_t menuEvent = nullptr;
    EASYTL_name_edited_cb_t nameEdited = nullptr;
};

class EASYTL_menu_app : public EASYTL_app {
public:
    // Starts editing the row's name; the user ends it.
    void EditNode(EASYTL_node_t node);
#ifdef TESSARO_STANDIN
    // The row whose name is being edited, 0 for none.
    EASYTL_node_t AskEditedNode() const { return m_edited; }

    // Stand-in user actions; false when the user could not have done them.
    // Opens a row's menu and chooses the entry shown as `entry`.
    bool user_choose_menu_entry(EASYTL_node_t node, const std::string& entry);
    // Types `text` as the name of the row being edited and ends the edit.
    bool user_finish_edit(const char* text);
#endif

private:
    std::string AskRowFlags(EASYTL_node_t node) const override;
    friend struct EASYTL_menu_appFactory;
    EASYTL_menu_callbacks m_callbacks;
    void* m_menuData = nullptr;
    EASYTL_node_t m_edited = 0;
};

struct EASYTL_menu_appFactory {
    // Runs the application on `list` (null without a list), as EASYTL_appFactory::Create does.
    static EASYTL_menu_app* Create(EASYTL_tree_list* list, const char* title, void* clientData,
                                   const EASYTL_menu_callbacks& callbacks, const EASYTL_app_options& options);
};

} // namespace Velkor
