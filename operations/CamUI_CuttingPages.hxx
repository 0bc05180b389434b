// The pages and groups of the item list of a planar operation's cutting
// sub-dialog: each page is a tab with a picture beside its items (1010
// title, 1020, the page's groups and items, 1015, 1011); group titles pass
// through translation unless a dialog keeps one as it stands.
#pragma once

#include <initializer_list>

namespace Velkor::CamUI {

class ItemListWriter;

class CuttingPages {
public:
    explicit CuttingPages(ItemListWriter& list) : m_list(list) {}

    void OpenPage(const char* title);
    void ClosePage();
    void OpenGroup(const char* title);
    void OpenCollapsedGroup(const char* title);
    // A group whose title is stored untranslated.
    void OpenUntranslatedGroup(const char* title);
    void CloseGroup();
    void Add(int code);
    void Add(std::initializer_list<int> codes);
    // A group of `codes`.
    void Group(const char* title, std::initializer_list<int> codes);

private:
    ItemListWriter& m_list;
};

} // namespace Velkor::CamUI
