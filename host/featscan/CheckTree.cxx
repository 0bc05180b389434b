/*
 * Keeps check states, styles, menus and label edits for the nodes of a tree, and plays the user's
 * part on them. The user_ methods change the tree and run the owner's callbacks. Two actions take
 * two steps through shared members: user_open_menu stores what was offered for user_choose_menu,
 * and EditLabel marks the node for user_finish_label. The factory attaches a new app to a list and
 * decides which callbacks it has.
 */
#include "featscan/CheckTree.hxx"

#include <cstddef>

#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// Packs the check state from bit 12 upwards beside the expanded bit: state 2 gives 0x2000. An
// unknown node gives 0.
unsigned EASYTL_check_app::AskItemState(EASYTL_node_t node) const
{
    unsigned bits = static_cast<unsigned>(AskCheckState(node)) << 12;
    if (HasNode(node) && IsExpanded(node))
        bits |= EASYTL_expanded_bit;
    return bits;
}

void EASYTL_check_app::SetItemState(EASYTL_node_t node, unsigned mask, unsigned bits)
{
    standin::record("EASYTL_check_app::SetItemState", standin::args(node, mask, bits));
    if (!HasNode(node))
        return;
    // `mask` picks the parts to change and the rest of `bits` is ignored. The shift undoes the one
    // in AskItemState and SetCheckState.
    if (mask & EASYTL_check_state_mask)
        m_checkStates[node] = static_cast<int>((bits & EASYTL_check_state_mask) >> 12);
    if (mask & EASYTL_expanded_bit)
        SetExpanded(node, (bits & EASYTL_expanded_bit) != 0);
}

int EASYTL_check_app::AskCheckState(EASYTL_node_t node) const
{
    auto found = m_checkStates.find(node);
    // The node is tested as well, so a state still stored for a node that is gone reads as 0.
    return found == m_checkStates.end() || !HasNode(node) ? 0 : found->second;
}

void EASYTL_check_app::SetCheckState(EASYTL_node_t node, int state)
{
    // Going through SetItemState shares its log and node test. The check callbacks are not run,
    // unlike in user_check.
    SetItemState(node, EASYTL_check_state_mask, static_cast<unsigned>(state) << 12);
}

void EASYTL_check_app::SetStateImages(int count, const char* const* images)
{
    standin::record("EASYTL_check_app::SetStateImages", standin::args(count));
    m_stateImages.clear();
    // A null array leaves the list empty; a null image becomes an empty text, so later images keep
    // their index.
    for (int i = 0; images && i < count; ++i)
        m_stateImages.push_back(images[i] ? images[i] : "");
}

void EASYTL_check_app::RemoveAllNodes()
{
    standin::record("EASYTL_check_app::RemoveAllNodes");
    Clear();
    m_checkStates.clear();
}

void EASYTL_check_app::Redraw()
{
    standin::record("EASYTL_check_app::Redraw");
}

bool EASYTL_check_app::user_check(EASYTL_node_t node, bool checked)
{
    standin::record("EASYTL_check_app::user_check", standin::args(node, checked));
    if (!HasNode(node))
        return false;
    // Stored before the callback runs, so an owner that asks for the state there sees the new one.
    m_checkStates[node] = checked ? 2 : 1;
    const int event = checked ? EASYTL_event_checked : EASYTL_event_unchecked;
    // The callback record's function goes first, and the function table is used just when there is
    // none; the owner is told once.
    if (m_check)
        m_check(this, node, event, m_checkData);
    else if (m_functions.stateChanged)
        m_functions.stateChanged(this, node, event, m_checkData);
    return true;
}

void EASYTL_check_app::SetItemStyle(EASYTL_node_t node, int style)
{
    standin::record("EASYTL_check_app::SetItemStyle", standin::args(ask_title(), node, style));
    if (HasNode(node))
        m_styles[node] = style;
}

int EASYTL_check_app::AskItemStyle(EASYTL_node_t node) const
{
    auto found = m_styles.find(node);
    // -1 stands for no style, which keeps it apart from a style of 0.
    return found == m_styles.end() || !HasNode(node) ? -1 : found->second;
}

void EASYTL_check_app::EditLabel(EASYTL_node_t node)
{
    standin::record("EASYTL_check_app::EditLabel", standin::args(ask_title(), node));
    // One label is edited at a time: a second call moves the edit to its node.
    if (HasNode(node))
        m_editedLabel = node;
}

std::vector<std::string> EASYTL_check_app::user_open_menu(EASYTL_node_t node)
{
    std::vector<std::string> texts;
    // The old offer is dropped first, so a menu that fails to open leaves nothing to choose.
    m_menuNode = 0;
    m_menuValues.clear();
    m_menuTexts.clear();
    if (!HasNode(node) || !m_functions.menu)
        return texts;
    int position = 0;
    // The position counts the nodes ahead of this one: 0 for the first, 2 for the third.
    for (EASYTL_node_t at = AskFirstNode(); at && at != node; at = AskNextNode(at))
        ++position;
    // A menu record holds three entries; the owner fills each.
    auto* entries = static_cast<EASYTL_menu_entry*>(m_functions.menu(this, node, position, m_checkData));
    std::string shown;
    for (int i = 0; entries && i < 3; ++i) {
        // Texts keep three places, while just entries of kind 1 can be chosen. Kinds 1, 0, 1 give
        // three texts with the middle one empty, but two values on offer.
        texts.emplace_back(entries[i].kind == 1 && entries[i].text ? entries[i].text : "");
        shown += (i ? ", " : "") + std::to_string(entries[i].kind) + ":" + std::to_string(entries[i].value) + ":" +
                 texts.back();
        if (entries[i].kind == 1) {
            m_menuValues.push_back(entries[i].value);
            m_menuTexts.push_back(texts.back());
        }
    }
    standin::record("EASYTL_check_app::user_open_menu", standin::args(ask_title(), node, position),
                    entries ? shown : "null");
    // The owner hands the record over and it is released here; the texts were copied above and
    // stay valid.
    SM_free(entries);
    if (entries)
        m_menuNode = node;
    return texts;
}

bool EASYTL_check_app::user_choose_menu(EASYTL_node_t node, int value)
{
    standin::record("EASYTL_check_app::user_choose_menu", standin::args(ask_title(), node, value));
    bool offered = false;
    for (int at : m_menuValues)
        offered = offered || at == value;
    // A choice counts just for the node whose menu is open and a value that menu offered.
    if (node != m_menuNode || !offered || !HasNode(node))
        return false;
    // The offer is closed before the callback, so one menu yields one choice and the callback may
    // open another.
    m_menuNode = 0;
    m_menuValues.clear();
    m_menuTexts.clear();
    if (m_functions.menuAction)
        m_functions.menuAction(this, value, node, m_checkData);
    return true;
}

bool EASYTL_check_app::user_choose_menu_entry(EASYTL_node_t node, const std::string& text)
{
    // Texts and values were stored in pairs, so one index fits both; of two equal texts the first
    // is chosen.
    for (std::size_t i = 0; node == m_menuNode && i < m_menuTexts.size(); ++i)
        if (m_menuTexts[i] == text)
            return user_choose_menu(node, m_menuValues[i]);
    return false;
}

bool EASYTL_check_app::user_finish_label(const char* text)
{
    const EASYTL_node_t node = m_editedLabel;
    if (!node || !HasNode(node))
        return false;
    // The edit ends before the callbacks run, so they may start a new one. False is returned when
    // no edit was open; a refused text still returns true.
    m_editedLabel = 0;
    std::string typed = text ? text : "";
    standin::record("EASYTL_check_app::user_finish_label", standin::args(ask_title(), node, typed));
    if (m_functions.labelCheck && !m_functions.labelCheck(this, node, typed.c_str(), m_checkData))
        return true;
    // The owner gets a pointer to the text and may change it before it is shown; a false answer
    // keeps the old label. The node is tested again because the callback may have removed it.
    const bool shown = !m_functions.labelEdited || m_functions.labelEdited(this, node, &typed, m_checkData);
    if (shown && HasNode(node))
        SetColumnText(node, 0, typed.c_str());
    return true;
}

std::string EASYTL_check_app::AskRowFlags(EASYTL_node_t node) const
{
    switch (AskCheckState(node)) {
    case 1:
        return " [unchecked]";
    case 2:
        return " [checked]";
    case 3:
        return " [partly checked]";
    default:
        return "";
    }
}

EASYTL_check_app* EASYTL_check_appFactory::Create(EASYTL_tree_list* list, const char* title, bool flag,
                                                  const void*, const EASYTL_callback_record& callbacks,
                                                  const EASYTL_option_record& options, void* clientData)
{
    standin::record("EASYTL_check_appFactory::Create",
                    standin::args(title, flag, callbacks.kind, options.first, options.flag, options.value));
    if (!list)
        return nullptr;
    auto* app = new EASYTL_check_app();
    EASYTL_appFactory::Attach(list, app, title, nullptr, nullptr, EASYTL_app_options{});
    // The check function is taken for kind 3 alone; with another kind, user_check turns to the
    // function table.
    app->m_check = callbacks.kind == 3 ? callbacks.check : nullptr;
    app->m_checkData = clientData;
    app->m_optionRecord = options;
    return app;
}

EASYTL_check_app* EASYTL_check_appFactory::Create(EASYTL_tree_list* list, const char* title, int flag,
                                                  const EASYTL_function_table* functions,
                                                  const EASYTL_tree_app_options& options, void* clientData)
{
    // Passes no notify function and leaves logging to the longer overload, so one creation gives
    // one record.
    return Create(list, title, flag, functions, options, nullptr, clientData);
}

EASYTL_check_app* EASYTL_check_appFactory::Create(EASYTL_tree_list* list, const char* title, int flag,
                                                  const EASYTL_function_table* functions,
                                                  const EASYTL_tree_app_options& options, EASYTL_notify_t notify,
                                                  void* clientData)
{
    standin::record("EASYTL_check_appFactory::Create", standin::args(title, flag, functions != nullptr, options.mode,
                                                                     options.first, options.second, notify != nullptr));
    if (!list)
        return nullptr;
    auto* app = new EASYTL_check_app();
    EASYTL_app_options shown;
    shown.multipleSelection = false;
    EASYTL_appFactory::Attach(list, app, title, notify, clientData, shown);
    if (functions)
        app->m_functions = *functions;
    app->m_checkData = clientData;
    app->m_treeOptions = options;
    return app;
}

} // namespace Velkor
