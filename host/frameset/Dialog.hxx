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
#include "frameset/Text.hxx"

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
    std::string label;      // as the component holds it; "icon:NAME" for an item it fills with an icon
    std::string shownLabel; // what a user sees of the label (shown_label), without an item's icon
    std::string icon;       // a button's icon, or that of the item a component fills
    bool sensitive = true;
    bool visible = true;
    bool expanded = true;
    bool group = false;
    int itemType = -1;  // the type of an item the component filled itself
    std::string value;  // a JSON literal, or empty for a component without a value
    std::string typed;  // the value as the text shows it: as a user would enter it, a choice by its text
    std::string choice; // a JSON string of an enum's choice as a user sees it, or empty
    std::string choices; // the choices an enum offers (offered_choices), or empty
    std::string picture; // the picture its own item shows now (a pop-up's, an image's key), or empty
    int activePage = -1; // a tab control's active page
    std::vector<std::string> rows;  // a tree control's rows, indented by level
    std::vector<Shown> children;
};

// What the text of a tree tells beside each component's class, label and state.
struct TextOptions {
    // The label as the user sees it, the value as a user would enter it, a
    // button's icon: CLASS "Stepover" = 2.5 [label "##06Stepover"] [flags].
    // Else the label as the component holds it and no value: the layout.
    bool asShown = false;
    // The choices an enum offers (with asShown).
    bool choices = false;
};

// One component a line, two spaces a level: class, "label", [flags].
std::string text(const std::vector<Shown>& shown, const TextOptions& options = {});
#ifdef TESSARO_STANDIN
std::string json(const std::vector<Shown>& shown);
#endif

// What the host shows of a node of a dialog's tree, and of what is in it.
Shown shown(const Node& node);

class Dialog {
public:
    // `reconstruct`: the items of a dialog that stands are built again.
    explicit Dialog(Velkor::UICOMP* root, bool reconstruct = false);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int allocated() const { return m_allocated; }
#ifdef TESSARO_STANDIN
    // The dialog's own item dialog: its root's items and the host widgets.
    MT_dialog_s* item_dialog() const { return m_itemDialog; }
    // The item dialog of a component shown in this dialog: a library
    // component inside the dialog that fills items of its own has its own.
    MT_dialog_s* item_dialog(const Velkor::UICOMP* component) const;
#endif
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
