// The tree-list application of a navigator's tree: it reports the user's
// selection changes as events of the tree control, and its context menu
// offers Add, Edit, Delete, Cut, Copy and Paste as far as the navigator
// allows them, each acting as the navigator's button of that name.
#pragma once

#include <array>
#include <string>

#include "frameset/TreeList.hxx"

namespace Velkor {
class UICOMP_button;
}

namespace Velkor::CamUI {

class ISubopTreeItem;

class SubopTreeApp : public EASYTL_app {
public:
    // The menu entries, in the order of the buttons the factory was given.
    enum Entry { Add, Edit, Delete, Cut, Copy, Paste, EntryCount };

    // Runs the application on its tree's rows; the tree list owns it from then on.
    void Attach();
    void SetAllowInsert(bool allow);
    void SetAllowEdit(bool allow);
    void SetAllowDelete(bool allow);
    void SetAllowMove(bool allow);
    void SetAllowPaste(bool allow);
#ifdef TESSARO_STANDIN
    ISubopTreeItem* GetRootItem() const { return m_root; }
#endif

#ifdef TESSARO_STANDIN
    // Stand-in: what the context menu offers, and the user choosing an entry
    // ("Add", "Edit", "Delete", "Cut", "Copy", "Paste"): false when it is not offered.
    bool offers(Entry entry) const;
    bool user_menu(const std::string& entry);
#endif

private:
    friend struct SubopTreeAppFactory;
    SubopTreeApp() = default;
    static void NotifyTree(EASYTL_app* app, int reason, EASYTL_node_t node, void* clientData);

    ISubopTreeItem* m_root = nullptr;
    UICOMP_tree_control* m_tree = nullptr;
    std::array<UICOMP_button*, EntryCount> m_buttons{};
    bool m_allowInsert = false;
    bool m_allowEdit = false;
    bool m_allowDelete = false;
    bool m_allowMove = false;
    bool m_allowPaste = false;
};

struct SubopTreeAppFactory {
    // An application for the tree, not yet running on it (Attach); its
    // menu entries act as the buttons given.
    static SubopTreeApp* Create(ISubopTreeItem* root, UICOMP_tree_control* tree, UICOMP_button* add, UICOMP_button* edit,
                                UICOMP_button* remove, UICOMP_button* cut, UICOMP_button* copy, UICOMP_button* paste);
};

} // namespace Velkor::CamUI
