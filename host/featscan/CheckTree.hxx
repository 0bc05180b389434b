// The host's check-box tree lists: a tree-list application whose rows carry
// state bits (the check state under 0xF000: 1 unchecked, 2 checked, 3 partly
// checked; 0x20 expanded), a table of state images, and a check callback
// that a user's check reaches as event 5 (checked) or 6 (unchecked).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frameset/TreeList.hxx"

namespace Velkor {

constexpr unsigned EASYTL_check_state_mask = 0xF000;
constexpr unsigned EASYTL_expanded_bit = 0x20;
constexpr int EASYTL_event_checked = 5;
constexpr int EASYTL_event_unchecked = 6;

using EASYTL_check_cb_t = int (*)(EASYTL_app* app, EASYTL_node_t node, int eventType, void* clientData);

// The callback record a check-box tree is made with (kind 3: a check callback).
struct EASYTL_callback_record {
    int kind = 3;
    EASYTL_check_cb_t check = nullptr;
};

// The option record of a check-box tree.
struct EASYTL_option_record {
    int first = 0;
    bool flag = false;
    int value = 0;
};

// The functions of a check-box tree whose rows carry a pop-up menu and an
// editable label. The menu function answers a menu record (host memory from
// SM_alloc, which the host frees) for the row at `position` in tree order, or
// null for no menu; the action function gets the chosen entry's value.
using EASYTL_popup_cb_t = void* (*)(EASYTL_app* app, EASYTL_node_t node, int position, void* clientData);
using EASYTL_menu_action_cb_t = void (*)(EASYTL_app* app, int value, EASYTL_node_t node, void* clientData);
using EASYTL_state_cb_t = void (*)(EASYTL_app* app, EASYTL_node_t node, int event, void* clientData);
// Whether the typed text may end the edit at all.
using EASYTL_label_check_cb_t = bool (*)(EASYTL_app* app, EASYTL_node_t node, const char* text, void* clientData);
// The edit ended with `text`: true, the row shows `text` as the owner left it;
// false, the row keeps the text the owner gave it.
using EASYTL_label_edited_cb_t = bool (*)(EASYTL_app* app, EASYTL_node_t node, std::string* text, void* clientData);

struct EASYTL_function_table {
    EASYTL_popup_cb_t menu = nullptr;
    EASYTL_menu_action_cb_t menuAction = nullptr;
    EASYTL_state_cb_t stateChanged = nullptr;
    EASYTL_label_check_cb_t labelCheck = nullptr;
    EASYTL_label_edited_cb_t labelEdited = nullptr;
};

// The option record of a tree made on a function table; what its values
// select is the host's.
struct EASYTL_tree_app_options {
    int mode = 0;
    int first = 0;
    int second = 0;
};

// One entry of a pop-up menu record (56 bytes): kind 1 an item, 5 a separator.
struct EASYTL_menu_entry {
    std::int64_t kind;
    std::int32_t value;
    std::int32_t padding;
    std::int64_t zero;
    const char* text;
    std::int64_t zeros[3];
};
static_assert(sizeof(EASYTL_menu_entry) == 56);

class EASYTL_check_app : public EASYTL_app {
public:
    // The row's state bits: its check state shifted under the mask, and the
    // expanded bit.
    unsigned AskItemState(EASYTL_node_t node) const;
    // Sets the bits under `mask` to those of `bits`; the expanded bit expands or collapses the row.
    void SetItemState(EASYTL_node_t node, unsigned mask, unsigned bits);
    // The check state (1, 2 or 3; 0 none set).
    int AskCheckState(EASYTL_node_t node) const;
    void SetCheckState(EASYTL_node_t node, int state);
    bool IsChecked(EASYTL_node_t node) const { return AskCheckState(node) == 2; }
    void SetStateImages(int count, const char* const* images);
#ifdef TESSARO_STANDIN
    const std::vector<std::string>& ask_state_images() const { return m_stateImages; }
#endif
    // Removes every row and its state.
    void RemoveAllNodes();
    void Redraw();
#ifdef TESSARO_STANDIN
    const EASYTL_option_record& ask_option_record() const { return m_optionRecord; }

    // Stand-in: the user checks or unchecks the row's box; the state changes
    // and the check callback gets event 5 or 6. False for no such row.
    bool user_check(EASYTL_node_t node, bool checked);
#endif

    // A row's item style (what it changes in the look is the host's); -1 none.
    void SetItemStyle(EASYTL_node_t node, int style);
#ifdef TESSARO_STANDIN
    int AskItemStyle(EASYTL_node_t node) const;
#endif
    // Opens the row's label for editing; the user ends the edit.
    void EditLabel(EASYTL_node_t node);
#ifdef TESSARO_STANDIN
    EASYTL_node_t AskEditedLabel() const { return m_editedLabel; }
    const EASYTL_tree_app_options& ask_tree_options() const { return m_treeOptions; }
    // Stand-in: the user opens a row's pop-up menu (the entries' texts, in
    // order, a separator as ""; empty when the owner gives none) and chooses
    // the entry of `value` (false: no such entry or no menu).
    std::vector<std::string> user_open_menu(EASYTL_node_t node);
    bool user_choose_menu(EASYTL_node_t node, int value);
    // The same by the text the entry shows (false: the menu opened last on
    // the row has no entry of that text).
    bool user_choose_menu_entry(EASYTL_node_t node, const std::string& text);
    // Stand-in: the user types `text` into the label being edited and ends
    // the edit; false when no label is being edited.
    bool user_finish_label(const char* text);
#endif


private:
    std::string AskRowFlags(EASYTL_node_t node) const override;
    friend struct EASYTL_check_appFactory;
    std::map<EASYTL_node_t, int> m_checkStates;
    std::vector<std::string> m_stateImages;
    EASYTL_check_cb_t m_check = nullptr;
    void* m_checkData = nullptr;
    EASYTL_option_record m_optionRecord;
    EASYTL_function_table m_functions;
    EASYTL_tree_app_options m_treeOptions;
    std::map<EASYTL_node_t, int> m_styles;
    EASYTL_node_t m_editedLabel = 0;
    // The menu asked last: its row, its entries' values and texts.
    EASYTL_node_t m_menuNode = 0;
    std::vector<int> m_menuValues;
    std::vector<std::string> m_menuTexts;
};

struct EASYTL_check_appFactory {
    // Runs a check-box tree application on `list` (null without a list).
    static EASYTL_check_app* Create(EASYTL_tree_list* list, const char* title, bool flag, const void* functionTable,
                                    const EASYTL_callback_record& callbacks, const EASYTL_option_record& options,
                                    void* clientData);
    // Runs a check-box tree on `list` whose rows the owner's function table
    // serves: menus, menu actions, state changes (events 5 and 6) and label edits.
    static EASYTL_check_app* Create(EASYTL_tree_list* list, const char* title, int flag,
                                    const EASYTL_function_table* functions, const EASYTL_tree_app_options& options,
                                    void* clientData);
    // The same with a node callback that the tree's notifications reach with `clientData`.
    static EASYTL_check_app* Create(EASYTL_tree_list* list, const char* title, int flag,
                                    const EASYTL_function_table* functions, const EASYTL_tree_app_options& options,
                                    EASYTL_notify_t notify, void* clientData);
};

} // namespace Velkor
