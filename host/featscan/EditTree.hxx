// A tree-list application whose rows the user may rename in place: the owner
// hears each selection change through its node callback (notification 0: a
// row was selected), says whether a row's text may be edited, and accepts or
// refuses the text typed (which it may change first). Rows carry the host's
// per-node setting.
#pragma once

#include <map>
#include <string>

#include "frameset/TreeList.hxx"

namespace Velkor {

using EASYTL_node_cb_t = void (*)(EASYTL_app* app, EASYTL_node_t node, int notification, void* clientData);
// Whether the text of `column` of the row may be edited; the text is the row's.
using EASYTL_can_edit_cb_t = bool (*)(EASYTL_app* app, EASYTL_node_t node, int column, std::string* text,
                                      void* clientData);
// The user ended an edit with `text`: true accepts it (as the owner left it).
using EASYTL_edit_cb_t = bool (*)(EASYTL_app* app, EASYTL_node_t node, int column, std::string* text,
                                  void* clientData);

// The host's tree option record; what its fields select is the host's.
struct EASYTL_tree_options {
    int mask = 0;
    int field = 0; // 16 bits
    bool flag = false;
    int value = 0;
};

struct EASYTL_edit_options {
    int mask = 0;
    EASYTL_tree_options tree;
    EASYTL_node_cb_t node = nullptr;
    EASYTL_can_edit_cb_t canEdit = nullptr;
    EASYTL_edit_cb_t edited = nullptr;
    const char* editPrompt = nullptr;
};

class EASYTL_edit_app : public EASYTL_app {
public:
    // The per-node setting the host keeps for a row.
    void SetNodeSetting(EASYTL_node_t node, int setting);
#ifdef TESSARO_STANDIN
    int AskNodeSetting(EASYTL_node_t node) const;
#endif
    void Redraw();
#ifdef TESSARO_STANDIN
    int AskRedraws() const { return m_redraws; }
#endif
    // Opens the row's text for editing; the user ends the edit.
    void EditNode(EASYTL_node_t node);
#ifdef TESSARO_STANDIN
    EASYTL_node_t AskEditedNode() const { return m_edited; }
    const std::string& ask_edit_prompt() const { return m_prompt; }
    const EASYTL_edit_options& ask_edit_options() const { return m_editOptions; }

    // Stand-in user actions; false when the user could not have done them.
    // Starts editing a row's text in `column` (the owner may refuse).
    bool user_begin_edit(EASYTL_node_t node, int column);
    // Types `text` into the row being edited and ends the edit.
    bool user_finish_edit(const char* text);
#endif

private:
    std::string AskRowFlags(EASYTL_node_t node) const override;
    friend struct EASYTL_edit_appFactory;
    static void Notify(EASYTL_app* app, int reason, EASYTL_node_t node, void* clientData);
    EASYTL_edit_options m_editOptions;
    std::string m_prompt;
    void* m_owner = nullptr;
    EASYTL_node_t m_edited = 0;
    int m_editedColumn = 0;
    int m_redraws = 0;
    std::map<EASYTL_node_t, int> m_settings;
};

struct EASYTL_edit_appFactory {
    // Runs the application on `list` (null without a list); one row is selected at a time.
    static EASYTL_edit_app* Create(EASYTL_tree_list* list, const char* title, bool flag, const void* functionTable,
                                   const EASYTL_edit_options& options, void* clientData);
};

} // namespace Velkor
