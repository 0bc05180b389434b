/*
 * Collects dialog item records in a vector and hands them on as one list in pool memory. The Add
 * family only appends, so the order of calls is the order of the items, and whoever opens a tab
 * has to close it. RunSubDialog makes the pool, copies the list into it and runs the dialog on
 * that copy.
 */
#include "framework/CamUI_ItemListWriter.hxx"

#include <cstring>

#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_Param.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int ItemListPoolSizeClass = 8;
} // namespace

void SetItemTitle(CAM_item_id_s& item, const char* title)
{
    // The whole field is cleared first, so a short title leaves no remains of a longer one behind
    // its end.
    std::memset(item.title, 0, sizeof item.title);
    CopyFittedText(item.title, title);
}

void ItemListWriter::Add(int code, const char* title)
{
    CAM_item_id_s item{};
    item.code = code;
    SetItemTitle(item, title);
    m_items.push_back(item);
}

void ItemListWriter::AddAll(const CAM_item_id_s* items, int count)
{
    // A null array or a count of zero or less adds nothing.
    for (int i = 0; items && i < count; ++i) {
        // The source title may lack its terminator: copy at most its record.
        char title[CAM_ITEM_TITLE_SIZE + 1] = {};
        // The buffer is one byte longer than the copy, and that last byte stays zero, so the title
        // always ends inside it.
        std::memcpy(title, items[i].title, CAM_ITEM_TITLE_SIZE);
        Add(items[i].code, title);
    }
}

void ItemListWriter::AddEach(std::initializer_list<int> codes)
{
    for (int code : codes)
        Add(code);
}

void ItemListWriter::OpenTab(const char* title)
{
    Add(1010, title);
    Add(1020);
}

void ItemListWriter::AddGroup(int code, const char* title, std::initializer_list<int> items)
{
    Add(code, nat110(title));
    AddEach(items);
    Add(1018);
}

void ItemListWriter::CloseTab()
{
    Add(1015);
    Add(1011);
}

std::vector<int> ItemListWriter::Codes() const
{
    std::vector<int> codes;
    for (const CAM_item_id_s& item : m_items)
        codes.push_back(item.code);
    return codes;
}

CAM_items_list_s* ItemListWriter::CopyInto(CMEM_pool_s* pool) const
{
    auto* list = static_cast<CAM_items_list_s*>(CMEM_private_alloc_in_pool(pool, sizeof(CAM_items_list_s)));
    const std::size_t count = m_items.size();
    auto* records =
        static_cast<CAM_item_id_s*>(CMEM_private_alloc_in_pool(pool, (count ? count : 1) * sizeof(CAM_item_id_s)));
    if (!list || !records)
        return nullptr;
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (count)
        std::memcpy(records, m_items.data(), count * sizeof(CAM_item_id_s));
    list->items = records;
    list->count = static_cast<std::int32_t>(count);
    return list;
}

int ItemListWriter::RunSubDialog(Param& dialog, const char* poolName, const char* title, const char* cue,
                                 const char* helpContext) const
{
    // The pool has to outlive the sub-dialog, because the list and its records live in it.
    ScopedPool pool(ItemListPoolSizeClass, poolName);
    CAM_items_list_s* list = CopyInto(pool.get());
    if (!list)
        return -3;
    return dialog.RunSubDialog(list, title, cue, helpContext);
}

} // namespace Velkor::CamUI
