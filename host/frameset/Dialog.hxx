// The host's dialog construction: it asks a component for its dialog items,
// shows host widgets (groups with their members) and asks every library
// component it meets for its own items in turn, then hands each component
// the items that show it (dialog_post_constructor).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forma/DialogItem.hxx"

struct MT_dialog_s;

namespace Velkor {
class UICOMP;
}

namespace frameset {

struct Node {
    Velkor::UICOMP* component = nullptr;
    const MT_item_s* item = nullptr; // the item that shows it, if a component filled one
    std::vector<Node> children;
    // The item dialog holding `item` and the item's index there (-1: none).
    MT_dialog_s* itemDialog = nullptr;
    int itemIndex = -1;
};

// What the host shows of one component, kept after the dialog closes.
struct Shown {
    std::string className;
    std::string label;
    bool sensitive = true;
    bool visible = true;
    bool expanded = true;
    bool group = false;
    int itemType = -1;  // the type of an item the component filled itself
    std::string value;  // a JSON literal, or empty for a component without a value
    std::string picture; // the picture its own item shows now (a pop-up's), or empty
    int activePage = -1; // a tab control's active page
    std::vector<std::string> rows;  // a tree control's rows, indented by level
    std::vector<Shown> children;
};

// One component a line, two spaces a level: class, "label", [flags].
std::string text(const std::vector<Shown>& shown);
std::string json(const std::vector<Shown>& shown);
// A JSON string of `text`; bytes that are not UTF-8 become U+FFFD.
std::string json_string(const std::string& text);
// A JSON value of a number; one that is not finite becomes a string ("inf", "-inf", "nan").
std::string json_number(double value);
// The length of the UTF-8 sequence starting at `at`, or 0 when none starts there.
std::size_t utf8_length(const std::string& text, std::size_t at);

class Dialog {
public:
    // `reconstruct`: the items of a dialog that stands are built again.
    explicit Dialog(Velkor::UICOMP* root, bool reconstruct = false);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int allocated() const { return m_allocated; }
    // The dialog's own item dialog: its root's items and the host widgets.
    MT_dialog_s* item_dialog() const { return m_itemDialog; }
    // The item dialog of a component shown in this dialog: a library
    // component inside the dialog that fills items of its own has its own.
    MT_dialog_s* item_dialog(const Velkor::UICOMP* component) const;
    const std::vector<Node>& tree() const { return m_tree; }
    std::vector<Shown> snapshot() const;
    std::string text() const { return frameset::text(snapshot()); }

private:
    std::vector<Node> show(Velkor::UICOMP* component, bool root);

    int m_allocated = 0;
    MT_dialog_s* m_itemDialog = nullptr;
    std::vector<Node> m_tree;
    std::vector<std::unique_ptr<std::vector<MT_item_s>>> m_items;
    std::vector<std::unique_ptr<DLG_cb_data_s>> m_shown;
    struct CloseItemDialog {
        void operator()(MT_dialog_s* dialog) const;
    };
    std::vector<std::pair<const Velkor::UICOMP*, std::unique_ptr<MT_dialog_s, CloseItemDialog>>> m_componentDialogs;
};

} // namespace frameset

// The items of open dialogs that show `component`; returns how many (at most `max`).
int UIFW_ask_shown_items(Velkor::UICOMP* component, DLG_cb_data_s** shown, int max);
