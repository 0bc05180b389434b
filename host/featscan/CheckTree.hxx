// The host's check-box tree lists: a tree-list application whose rows carry
// state bits (the check state under 0xF000: 1 unchecked, 2 checked, 3 partly
// checked; 0x20 expanded), a table of state images, and a check callback
// that a user's check reaches as event 5 (checked) or 6 (unchecked).
#pragma once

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
    const std::vector<std::string>& ask_state_images() const { return m_stateImages; }
    // Removes every row and its state.
    void RemoveAllNodes();
    void Redraw();
    const EASYTL_option_record& ask_option_record() const { return m_optionRecord; }

    // Stand-in: the user checks or unchecks the row's box; the state changes
    // and the check callback gets event 5 or 6. False for no such row.
    bool user_check(EASYTL_node_t node, bool checked);

    std::string AskRowFlags(EASYTL_node_t node) const override;

private:
    friend struct EASYTL_check_appFactory;
    std::map<EASYTL_node_t, int> m_checkStates;
    std::vector<std::string> m_stateImages;
    EASYTL_check_cb_t m_check = nullptr;
    void* m_checkData = nullptr;
    EASYTL_option_record m_optionRecord;
};

struct EASYTL_check_appFactory {
    // Runs a check-box tree application on `list` (null without a list).
    static EASYTL_check_app* Create(EASYTL_tree_list* list, const char* title, bool flag, const void* functionTable,
                                    const EASYTL_callback_record& callbacks, const EASYTL_option_record& options,
                                    void* clientData);
};

} // namespace Velkor
