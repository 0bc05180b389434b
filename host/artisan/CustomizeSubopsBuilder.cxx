/*
 * Manages the move types found in one titled group of a customisation list. GroupSpan locates that
 * group, and adding and checking work on the rows it reports. Two sets of codes, predefined and
 * user-defined, decide what counts as a move type; AddSubop extends the second set as it inserts,
 * so the queries recognise the new type at once.
 */
#include "artisan/CustomizeSubopsBuilder.hxx"

#include <cstring>
#include <string>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int customizeSubopsClass [[maybe_unused]] = OM::registry::add_host_class_of<CustomizeSubops>(
    "Velkor::CamBuilder::CustomizeSubops", "Velkor::CamBuilder::CustomizeBuilder");

void RecordSubopsCall(const char* operation, const std::string& arguments = {}, const std::string& result = {})
{
    standin::record(std::string("CustomizeSubops::") + operation, arguments, result);
}

} // namespace

std::pair<int, int> CustomizeSubops::GroupSpan(const Entries& entries) const
{
    // Rows count from 1, so row r is entry r - 1 and 0 is free to mean that no group was found.
    // Code and title must both match, and the first match wins.
    for (int row = 1; row <= static_cast<int>(entries.size()); ++row) {
        const CAM_item_id_s& item = entries[static_cast<std::size_t>(row - 1)].item;
        if ((item.code == 1017 || item.code == 1019) && std::strcmp(item.title, GroupTitle) == 0)
            return {row, SpanEnd(entries, row)};
    }
    return {0, 0};
}

bool CustomizeSubops::AddSubop(int position, const char* name)
{
    const auto [group, closing] = GroupSpan(m_custom);
    // The closing row is a valid position, the group row is not: with the group at row 3 and its
    // end at row 7, positions 4 to 7 are accepted, and 7 adds behind the last member.
    const bool inside = group != 0 && position > group && position <= closing;
    const int code = m_nextCode;
    const bool added = inside && Insert(position, {Item(code, name)});
    // The code is taken only once the insertion has succeeded; a refused call leaves it for the
    // next. The first type gets 6001, the next 6002.
    if (added) {
        m_custom_types.insert(code);
        ++m_nextCode;
    }
    RecordSubopsCall("AddSubop", standin::args(position, name), standin::arg_text(added));
    return added;
}

bool CustomizeSubops::IsSubopItem(int code)
{
    const bool subop = m_predefined.count(code) != 0 || m_custom_types.count(code) != 0;
    RecordSubopsCall("IsSubopItem", std::to_string(code), standin::arg_text(subop));
    return subop;
}

bool CustomizeSubops::IsCustomMoveType(int code)
{
    const bool custom = m_custom_types.count(code) != 0;
    RecordSubopsCall("IsCustomMoveType", std::to_string(code), standin::arg_text(custom));
    return custom;
}

bool CustomizeSubops::CheckItems(const CAM_item_id_s* items, int count)
{
    // Wraps the plain items as entries so that GroupSpan can search them. A null array gives an
    // empty list, which has no group and so passes.
    Entries entries;
    for (int i = 0; items && i < count; ++i)
        entries.push_back(Entry{items[i], 0});
    const auto [group, closing] = GroupSpan(entries);
    bool valid = true;
    // Looks only at rows strictly between group and closing row: rows 4 to 6 for a group from 3 to
    // 7.
    for (int row = group + 1; group != 0 && row < closing; ++row) {
        const int code = entries[static_cast<std::size_t>(row - 1)].item.code;
        valid = valid && (m_predefined.count(code) != 0 || m_custom_types.count(code) != 0);
    }
    RecordSubopsCall("CheckItems", std::to_string(count), standin::arg_text(valid));
    return valid;
}

bool CustomizeSubops::AreAllNamesUnique()
{
    // Uses the pending list when there is one, so a clash shows up before the change is applied.
    const Entries& entries = m_hasPending ? m_pending : m_custom;
    std::set<std::string> names;
    bool unique = true;
    for (const Entry& entry : entries) {
        const int code = entry.item.code;
        // Other items may repeat a title freely. Move types are compared over the whole list, not
        // just inside the group.
        if (m_predefined.count(code) == 0 && m_custom_types.count(code) == 0)
            continue;
        unique = names.insert(entry.item.title).second && unique;
    }
    RecordSubopsCall("AreAllNamesUnique", {}, standin::arg_text(unique));
    return unique;
}

void CustomizeSubops::CleanupItemList()
{
    RecordSubopsCall("CleanupItemList");
    ++m_cleanups;
}

void CustomizeSubops::CommitSubopTypes()
{
    RecordSubopsCall("CommitSubopTypes");
    ++m_subopCommits;
}

JAX_BUILDER* CustomizeSubops::GetSubopBuilder(int code)
{
    // Looked up with find, so asking about an unknown code does not add an entry to the map.
    auto found = m_subopBuilders.find(code);
    JAX_BUILDER* builder = found == m_subopBuilders.end() ? nullptr : found->second;
    RecordSubopsCall("GetSubopBuilder", std::to_string(code), builder ? "builder" : "null");
    return builder;
}

} // namespace Velkor::CamBuilder
