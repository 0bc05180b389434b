// Dialog item lists that a dialog writes at run time for a sub-dialog. The
// records are collected first and copied into a pool sized from the list,
// so no list is written past the records made for it, and every title is
// cut to the record's fixed size at a character boundary (titles pass
// through translation, so their length is not the library's to know).
#pragma once

#include <initializer_list>
#include <vector>

#include "navis/ItemList.hxx"

struct CMEM_pool_s;

namespace Velkor::CamUI {

class Param;

// Copies `title` (null: none) into the record's title, cut to fit.
void SetItemTitle(CAM_item_id_s& item, const char* title);

class ItemListWriter {
public:
    void Add(int code, const char* title = nullptr);
    void AddAll(const CAM_item_id_s* items, int count);
    void AddEach(std::initializer_list<int> codes);
    // A tab page opens (1010 with its title as it is, 1020) and closes (1015,
    // 1011); a group (1017, or 1019 for one drawn as a frame) holds `items`
    // under its translated title and closes with 1018.
    void OpenTab(const char* title);
    void AddGroup(int code, const char* title, std::initializer_list<int> items);
    void CloseTab();
    int Count() const { return static_cast<int>(m_items.size()); }
    const std::vector<CAM_item_id_s>& Items() const { return m_items; }
    // The codes in order (titles left out).
    std::vector<int> Codes() const;

    // Runs the list on `dialog`'s builder as a sub-dialog (Param::RunSubDialog)
    // from records allocated in a private pool named `poolName`, and frees
    // them afterwards; returns the sub-dialog's result.
    int RunSubDialog(Param& dialog, const char* poolName, const char* title, const char* cue,
                     const char* helpContext) const;
    // The list as host records allocated in `pool` (null when the pool has no room).
    CAM_items_list_s* CopyInto(CMEM_pool_s* pool) const;

private:
    std::vector<CAM_item_id_s> m_items;
};

} // namespace Velkor::CamUI
