#include "artisan/CustomizeBuilder.hxx"

#include <algorithm>
#include <cstring>

#include "forma/DialogItemCopies.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The initialiser runs for its side effect, registering the class under its name and its parent's
// name. Nothing reads the constant, hence the attribute.
const int customizeBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<CustomizeBuilder>(
    "Velkor::CamBuilder::CustomizeBuilder", "Velkor::CamBuilder::CamBuilder");

bool IsGroupCode(int code) { return code == 1017 || code == 1019; }

// Maps an opening code to its closing code, with 0 for a code that opens nothing; SpanEnd and
// IsContainerItem both rely on that 0. Both group codes share 1018, so switching a group between
// 1017 and 1019 leaves its closer valid. A new container kind needs an entry here and in IsCloser.
int CloserOf(int code)
{
    switch (code) {
    case 1002: return 1003;
    case 1004: return 1005;
    case 1010: return 1011;
    case 1012: return 1013;
    case 1017:
    case 1019: return 1018;
    default: return 0;
    }
}

bool IsCloser(int code) { return code == 1003 || code == 1005 || code == 1011 || code == 1013 || code == 1018; }

// Formats rows for the log, so {1, 3} becomes "[1 3]" and no rows become "[]".
std::string Rows(const std::vector<int>& rows)
{
    std::string text;
    for (int row : rows)
        text += (text.empty() ? "" : " ") + std::to_string(row);
    return "[" + text + "]";
}

void Record(const char* operation, const std::string& arguments = {}, const std::string& result = {})
{
    standin::record(std::string("CustomizeBuilder::") + operation, arguments, result);
}

std::string Answer(bool value) { return standin::arg_text(value); }

} // namespace

CAM_item_id_s CustomizeBuilder::Item(int code, const char* title)
{
    // The item starts zeroed and at most CAM_ITEM_TITLE_SIZE - 1 characters are copied, so the
    // title stays terminated even when a long one is cut. A null title becomes an empty one.
    CAM_item_id_s item{};
    item.code = code;
    std::strncpy(item.title, title ? title : "", CAM_ITEM_TITLE_SIZE - 1);
    return item;
}

// Tells layout and event entries from parameter items. MoveItemsToAvailable discards the entries
// accepted here instead of offering them again.
bool CustomizeBuilder::IsStructural(int code) { return (code >= 1000 && code <= 1020) || code == 4118 || code == 4119; }

std::vector<CAM_item_id_s> CustomizeBuilder::custom_list() const
{
    std::vector<CAM_item_id_s> items;
    for (const Entry& entry : m_custom)
        items.push_back(entry.item);
    return items;
}

CAM_items_list_s* CustomizeBuilder::AskCustomList()
{
    Record("AskCustomList", {}, std::to_string(m_custom.size()));
    return forma::copy_dialog_items(custom_list());
}

CAM_items_list_s* CustomizeBuilder::AskTemporaryCustomList()
{
    // Without a pending change this falls back to the current list, so a caller can show the
    // result without asking first whether anything is pending.
    const Entries& entries = m_hasPending ? m_pending : m_custom;
    std::vector<CAM_item_id_s> items;
    for (const Entry& entry : entries)
        items.push_back(entry.item);
    Record("AskTemporaryCustomList", {}, std::to_string(items.size()));
    return forma::copy_dialog_items(items);
}

CAM_items_list_s* CustomizeBuilder::AskAvailableList()
{
    Record("AskAvailableList", {}, std::to_string(m_available.size()));
    return forma::copy_dialog_items(m_available);
}

CAM_items_list_s* CustomizeBuilder::AskStartUDEList()
{
    Record("AskStartUDEList", {}, std::to_string(m_start.size()));
    return forma::copy_dialog_items(m_start);
}

CAM_items_list_s* CustomizeBuilder::AskEndUDEList()
{
    Record("AskEndUDEList", {}, std::to_string(m_end.size()));
    return forma::copy_dialog_items(m_end);
}

const CustomizeBuilder::Entry* CustomizeBuilder::EntryAt(int row) const
{
    // Turns a 1-based row into an entry, with null for a row outside the list, which callers
    // answer as false, 0 or an empty label. The pointer goes into m_custom, so it must not be kept
    // across a change of that list.
    return row >= 1 && row <= static_cast<int>(m_custom.size()) ? &m_custom[static_cast<std::size_t>(row - 1)]
                                                                 : nullptr;
}

int CustomizeBuilder::SpanEnd(const Entries& entries, int row) const
{
    const int count = static_cast<int>(entries.size());
    if (row < 1 || row > count)
        return row;
    // Rows that open nothing span only themselves, so callers can treat plain items and containers
    // alike.
    const int closer = CloserOf(entries[static_cast<std::size_t>(row - 1)].item.code);
    if (closer == 0)
        return row;
    // Counts nested containers that share a closer. With codes 1017, 1001, 1019, 1018, 1018 and
    // row 1, the depth goes 1, 1, 2, 1, 0, so the span ends at 5. Starting at row 3 it ends at 4.
    int depth = 0;
    for (int position = row; position <= count; ++position) {
        const int code = entries[static_cast<std::size_t>(position - 1)].item.code;
        if (CloserOf(code) == closer)
            ++depth;
        else if (code == closer && --depth == 0)
            return position;
    }
    // An opener without its closer spans to the end of the list.
    return count;
}

std::string CustomizeBuilder::AskItemLabel(int row)
{
    const Entry* entry = EntryAt(row);
    std::string label = entry ? entry->item.title : "";
    Record("AskItemLabel", std::to_string(row), standin::arg_text(label));
    return label;
}

int CustomizeBuilder::GetItemTag(int row)
{
    const Entry* entry = EntryAt(row);
    const int code = entry ? entry->item.code : 0;
    Record("GetItemTag", std::to_string(row), std::to_string(code));
    return code;
}

int CustomizeBuilder::GetGroupItem(int position)
{
    // Rows are scanned in ascending order and a later match overwrites an earlier one, so the
    // innermost group wins. With groups spanning 1 to 5 and 3 to 4, position 4 gives 3 and
    // position 5 gives 1. A group's closing row counts as inside it, its opening row does not.
    int group = -1;
    for (int row = 1; row <= static_cast<int>(m_custom.size()); ++row)
        if (IsGroupCode(m_custom[static_cast<std::size_t>(row - 1)].item.code) && row < position &&
            position <= SpanEnd(m_custom, row))
            group = row;
    Record("GetGroupItem", std::to_string(position), std::to_string(group));
    return group;
}

bool CustomizeBuilder::IsGroupItem(int row)
{
    const Entry* entry = EntryAt(row);
    const bool group = entry && IsGroupCode(entry->item.code);
    Record("IsGroupItem", std::to_string(row), Answer(group));
    return group;
}

int CustomizeBuilder::GetCustomListSize()
{
    Record("GetCustomListSize", {}, std::to_string(m_custom.size()));
    return static_cast<int>(m_custom.size());
}

bool CustomizeBuilder::IsItemTagExist(int code)
{
    const bool exists = std::any_of(m_custom.begin(), m_custom.end(), [code](const Entry& e) { return e.item.code == code; });
    Record("IsItemTagExist", std::to_string(code), Answer(exists));
    return exists;
}

CustomizeBuilder::Entries& CustomizeBuilder::StartChange()
{
    // The copy is taken from the current list, not from an earlier pending one. Two additions in a
    // row therefore keep only the second, unless UpdateCustomList is called between them.
    m_pending = m_custom;
    m_hasPending = true;
    return m_pending;
}

CustomizeBuilder::Entries& CustomizeBuilder::StartAvailableChange()
{
    // Both copies are started together because the move changes both lists. The caller has to take
    // both with UpdateCustomList and UpdateAvailableList for the items to change sides.
    StartChange();
    m_pendingAvailable = m_available;
    m_hasPendingAvailable = true;
    return m_pending;
}

bool CustomizeBuilder::Insert(int position, std::vector<CAM_item_id_s> items)
{
    Entries& entries = StartChange();
    // Valid positions run from 1 to one past the last row, where the items are appended; an empty
    // list accepts only 1. StartChange has already overwritten any earlier pending list, so a
    // refusal leaves no list change pending.
    if (position < 1 || position > static_cast<int>(entries.size()) + 1) {
        m_hasPending = false;
        return false;
    }
    Entries added;
    // New entries start with expansion 0, meaning their rows have no expansion state yet.
    for (const CAM_item_id_s& item : items)
        added.push_back(Entry{item, 0});
    entries.insert(entries.begin() + (position - 1), added.begin(), added.end());
    return true;
}

bool CustomizeBuilder::AddGroup(int position, const char* label, int state)
{
    // Opener and closer go in as neighbours in one insertion, so the group starts empty and
    // balanced. At position 3 the opener lands on 3 and the closer on 4, and a first member would
    // go in at 4. A state other than 1 gives the open code.
    const bool added = Insert(position, {Item(state == 1 ? 1019 : 1017, label), Item(1018)});
    Record("AddGroup", standin::args(position, label, state), Answer(added));
    return added;
}

bool CustomizeBuilder::AddTabPage(int position, const char* label)
{
    const bool added = Insert(position, {Item(1010, label), Item(1011)});
    Record("AddTabPage", standin::args(position, label), Answer(added));
    return added;
}

bool CustomizeBuilder::AddScrolledArea(int position)
{
    const bool added = Insert(position, {Item(1002), Item(1003)});
    Record("AddScrolledArea", std::to_string(position), Answer(added));
    return added;
}

bool CustomizeBuilder::AddGroupArea(int position)
{
    const bool added = Insert(position, {Item(1004), Item(1005)});
    Record("AddGroupArea", std::to_string(position), Answer(added));
    return added;
}

bool CustomizeBuilder::AddLabel(int position, const char* label)
{
    const bool added = Insert(position, {Item(1001, label)});
    Record("AddLabel", standin::args(position, label), Answer(added));
    return added;
}

bool CustomizeBuilder::AddSeparator(int position)
{
    const bool added = Insert(position, {Item(1000)});
    Record("AddSeparator", std::to_string(position), Answer(added));
    return added;
}

namespace {
// Copies the chosen event items in the order of the given rows, keeping their titles but replacing
// their codes with the one for start or end events. Rows outside the list are skipped, and a null
// array gives no items.
std::vector<CAM_item_id_s> EventItems(const std::vector<CAM_item_id_s>& list, int code, int count, const int* rows)
{
    std::vector<CAM_item_id_s> items;
    for (int i = 0; rows && i < count; ++i)
        if (rows[i] >= 1 && rows[i] <= static_cast<int>(list.size())) {
            CAM_item_id_s item = list[static_cast<std::size_t>(rows[i] - 1)];
            item.code = code;
            items.push_back(item);
        }
    return items;
}
} // namespace

bool CustomizeBuilder::AddStartUDE(int position, int count, const int* rows)
{
    std::vector<CAM_item_id_s> items = EventItems(m_start, 4118, count, rows);
    // With no usable row Insert is not called, so an earlier pending change survives this refusal.
    const bool added = !items.empty() && Insert(position, items);
    Record("AddStartUDE", standin::args(position, count), Answer(added));
    return added;
}

bool CustomizeBuilder::AddEndUDE(int position, int count, const int* rows)
{
    std::vector<CAM_item_id_s> items = EventItems(m_end, 4119, count, rows);
    const bool added = !items.empty() && Insert(position, items);
    Record("AddEndUDE", standin::args(position, count), Answer(added));
    return added;
}

bool CustomizeBuilder::AddAllOtherItems(int position)
{
    const bool added = Insert(position, {Item(1014)});
    Record("AddAllOtherItems", std::to_string(position), Answer(added));
    return added;
}

bool CustomizeBuilder::AddPicture(int position, const char* name)
{
    const bool added = Insert(position, {Item(1016, name)});
    Record("AddPicture", standin::args(position, name), Answer(added));
    return added;
}

void CustomizeBuilder::SetGroupState(int row, int state)
{
    Record("SetGroupState", standin::args(row, state));
    // Only group rows are changed; other rows and rows outside the list are ignored. The state is
    // carried by the item code itself, so there is no separate flag to keep in step.
    if (row >= 1 && row <= static_cast<int>(m_custom.size()) && IsGroupCode(m_custom[static_cast<std::size_t>(row - 1)].item.code))
        m_custom[static_cast<std::size_t>(row - 1)].item.code = state == 1 ? 1019 : 1017;
}

void CustomizeBuilder::UpdateCustomList()
{
    Record("UpdateCustomList", {}, Answer(m_hasPending));
    // Without a pending change the current list stays as it is, so a repeated call is harmless.
    if (m_hasPending)
        m_custom = m_pending;
    m_hasPending = false;
    m_pending.clear();
}

void CustomizeBuilder::UpdateAvailableList()
{
    Record("UpdateAvailableList", {}, Answer(m_hasPendingAvailable));
    if (m_hasPendingAvailable)
        m_available = m_pendingAvailable;
    m_hasPendingAvailable = false;
    m_pendingAvailable.clear();
}

void CustomizeBuilder::ResetToDefault()
{
    Record("ResetToDefault");
    // Both lists are replaced at once, with no update call needed, and pending changes to either
    // are dropped so that a later update cannot bring them back.
    SetCustomList(m_defaultCustom);
    m_available = m_defaultAvailable;
    m_hasPendingAvailable = false;
}

void CustomizeBuilder::UpdateFromTemplate()
{
    Record("UpdateFromTemplate");
    // Replaces only the item list; the available items stay as they are.
    SetCustomList(m_template);
}

bool CustomizeBuilder::IsClosingItem(int row)
{
    const Entry* entry = EntryAt(row);
    const bool closing = entry && IsCloser(entry->item.code);
    Record("IsClosingItem", std::to_string(row), Answer(closing));
    return closing;
}

bool CustomizeBuilder::IsContainerItem(int row)
{
    const Entry* entry = EntryAt(row);
    const bool container = entry && CloserOf(entry->item.code) != 0;
    Record("IsContainerItem", std::to_string(row), Answer(container));
    return container;
}

bool CustomizeBuilder::HasExpansionState(int row)
{
    const Entry* entry = EntryAt(row);
    const bool has = entry && entry->expansion != 0;
    Record("HasExpansionState", std::to_string(row), Answer(has));
    return has;
}

bool CustomizeBuilder::IsItemExpanded(int row)
{
    const Entry* entry = EntryAt(row);
    const bool expanded = entry && entry->expansion == 2;
    Record("IsItemExpanded", std::to_string(row), Answer(expanded));
    return expanded;
}

void CustomizeBuilder::SetItemExpansion(int row, bool expanded)
{
    Record("SetItemExpansion", standin::args(row, expanded));
    SetExpansionState(row, expanded);
}

void CustomizeBuilder::SetExpansionState(int row, bool expanded)
{
    // Once set, a row has state 1 or 2 and never returns to 0 here, so HasExpansionState answers
    // true for it from then on.
    if (row >= 1 && row <= static_cast<int>(m_custom.size()))
        m_custom[static_cast<std::size_t>(row - 1)].expansion = expanded ? 2 : 1;
}

bool CustomizeBuilder::CanGroupTakeItem(int groupRow, int code)
{
    // The answer depends on the item code alone; the group row is only recorded.
    const bool takes = m_refusedInGroups.count(code) == 0;
    Record("CanGroupTakeItem", standin::args(groupRow, code), Answer(takes));
    return takes;
}

bool CustomizeBuilder::IsLabelUnique(const char* label)
{
    // A null label is compared as an empty one, so it is not unique while some entry has no title.
    // The comparison is exact, including case.
    const std::string text = label ? label : "";
    const bool unique =
        std::none_of(m_custom.begin(), m_custom.end(), [&](const Entry& e) { return text == e.item.title; });
    Record("IsLabelUnique", standin::args(label), Answer(unique));
    return unique;
}

bool CustomizeBuilder::SetItemLabel(int row, const char* label)
{
    const bool valid = EntryAt(row) != nullptr;
    Record("SetItemLabel", standin::args(row, label), Answer(valid));
    if (!valid)
        return false;
    // The row was checked against the current list, and the pending copy has the same rows, so the
    // index holds. The item is rebuilt from its code and the new label, while the entry keeps its
    // expansion state.
    CAM_item_id_s& item = StartChange()[static_cast<std::size_t>(row - 1)].item;
    item = Item(item.code, label);
    return true;
}

bool CustomizeBuilder::MoveAvailableItemsToList(int position, const std::vector<int>& availableRows)
{
    std::vector<int> rows = availableRows;
    // Sorting and removing duplicates makes each item move once, in the order of the available
    // list rather than of the request: {3, 1, 3} becomes {1, 3}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<CAM_item_id_s> moved;
    for (int row : rows)
        if (row >= 1 && row <= static_cast<int>(m_available.size()))
            moved.push_back(m_available[static_cast<std::size_t>(row - 1)]);
    bool done = !moved.empty() && Insert(position, moved);
    if (done) {
        // The available copy is made only after Insert succeeded, so a refused position leaves the
        // available items untouched.
        m_pendingAvailable = m_available;
        // Erasing from the highest row down keeps the lower row numbers valid. For {1, 3}, row 3
        // goes first and row 1 still names the same item.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (*it >= 1 && *it <= static_cast<int>(m_pendingAvailable.size()))
                m_pendingAvailable.erase(m_pendingAvailable.begin() + (*it - 1));
        m_hasPendingAvailable = true;
    }
    Record("MoveAvailableItemsToList", standin::args(position) + ", " + Rows(availableRows), Answer(done));
    return done;
}

int CustomizeBuilder::MoveItemsToAvailable(const std::vector<int>& rows, int availablePosition)
{
    const int count = static_cast<int>(m_custom.size());
    // One bad row refuses the whole move before anything is changed.
    const bool valid = !rows.empty() && availablePosition >= 1 &&
                       std::all_of(rows.begin(), rows.end(), [count](int row) { return row >= 1 && row <= count; });
    // A place past the end is the end: what goes back is never lost for it.
    availablePosition = std::min(availablePosition, static_cast<int>(m_available.size()) + 1);
    Record("MoveItemsToAvailable", Rows(rows) + ", " + std::to_string(availablePosition),
           std::to_string(valid ? availablePosition : 0));
    if (!valid)
        return 0;
    // A container goes with its members; only parameter items are offered again.
    std::vector<bool> removed(m_custom.size(), false);
    // Marking flags rather than erasing lets selected rows overlap: a container chosen together
    // with one of its members marks that member twice but removes it once.
    for (int row : rows)
        for (int position = row; position <= SpanEnd(m_custom, row); ++position)
            removed[static_cast<std::size_t>(position - 1)] = true;
    Entries& entries = StartAvailableChange();
    Entries kept;
    std::vector<CAM_item_id_s> returned;
    // The flags were computed on the current list and line up with the fresh pending copy by
    // index. For codes 1017, 50, 1018 with row 1 chosen, all three leave the list and only 50 is
    // offered again.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!removed[i])
            kept.push_back(entries[i]);
        else if (!IsStructural(entries[i].item.code))
            returned.push_back(entries[i].item);
    }
    entries = kept;
    m_pendingAvailable.insert(m_pendingAvailable.begin() + (availablePosition - 1), returned.begin(), returned.end());
    return availablePosition;
}

int CustomizeBuilder::MoveItems(const std::vector<int>& rows, bool up)
{
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    const int count = static_cast<int>(m_custom.size());
    int first = sorted.empty() ? 0 : sorted.front();
    // The block runs from the lowest row to the end of the highest row's span, so unselected rows
    // between them move along. SpanEnd returns a row past the end unchanged, which the range test
    // below then refuses.
    int last = sorted.empty() ? 0 : SpanEnd(m_custom, sorted.back());
    int moved = 0;
    if (first >= 1 && last <= count && (up ? first > 1 : last < count)) {
        // The block trades places with the one entry beside it.
        Entries& entries = StartChange();
        auto begin = entries.begin() + (first - 1);
        // The end is exclusive. In a, b, c, d with rows 2 and 3, moving up gives b, c, a, d and
        // returns 1; moving down gives a, d, b, c and returns 3.
        auto end = entries.begin() + last;
        if (up)
            std::rotate(begin - 1, begin, end);
        else
            std::rotate(begin, end, end + 1);
        moved = up ? first - 1 : first + 1;
    }
    Record("MoveItems", Rows(rows) + ", " + standin::arg_text(up), std::to_string(moved));
    return moved;
}

bool CustomizeBuilder::CanDeleteItem(int row)
{
    const Entry* entry = EntryAt(row);
    // The restriction is kept by item code, so it covers all rows with that code. A row outside
    // the list may not be deleted.
    const bool may = entry && m_undeletable.count(entry->item.code) == 0;
    Record("CanDeleteItem", std::to_string(row), Answer(may));
    return may;
}

bool CustomizeBuilder::CanMoveItem(int row)
{
    const Entry* entry = EntryAt(row);
    const bool may = entry && m_unmovable.count(entry->item.code) == 0;
    Record("CanMoveItem", std::to_string(row), Answer(may));
    return may;
}

bool CustomizeBuilder::HasSubDialog(int row)
{
    const Entry* entry = EntryAt(row);
    const bool has = entry && m_subDialogItems.count(entry->item.code) != 0;
    Record("HasSubDialog", std::to_string(row), Answer(has));
    return has;
}

std::vector<int> CustomizeBuilder::AskItemTypes()
{
    Record("AskItemTypes", {}, std::to_string(m_types.size()));
    return m_types;
}

bool CustomizeBuilder::AreSubDialogsOffered()
{
    Record("AreSubDialogsOffered", {}, Answer(m_subDialogsOffered));
    return m_subDialogsOffered;
}

PARAM* CustomizeBuilder::GetParamObject()
{
    Record("GetParamObject", {}, standin::arg_text(m_param));
    return m_param;
}

// Replaces the current list at once, gives the rows no expansion state, and drops a pending
// change, which was built from the old list.
void CustomizeBuilder::SetCustomList(const std::vector<CAM_item_id_s>& items)
{
    m_custom.clear();
    for (const CAM_item_id_s& item : items)
        m_custom.push_back(Entry{item, 0});
    m_hasPending = false;
    m_pending.clear();
}

void CustomizeBuilder::SetAvailableList(const std::vector<CAM_item_id_s>& items) { m_available = items; }

void CustomizeBuilder::SetEventLists(const std::vector<CAM_item_id_s>& start, const std::vector<CAM_item_id_s>& end)
{
    m_start = start;
    m_end = end;
}

void CustomizeBuilder::SetDefaultLists(const std::vector<CAM_item_id_s>& custom,
                                       const std::vector<CAM_item_id_s>& available)
{
    // Only stored here; the lists take effect when ResetToDefault is called.
    m_defaultCustom = custom;
    m_defaultAvailable = available;
}

void CustomizeBuilder::SetTemplateList(const std::vector<CAM_item_id_s>& items) { m_template = items; }

} // namespace Velkor::CamBuilder
