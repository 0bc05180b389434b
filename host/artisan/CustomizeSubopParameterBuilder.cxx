/*
 * Edits a flat list of typed items in which nesting is expressed by order alone: a group item, its
 * members, then a closing item. BlockEnd works out how far a group reaches, and moving and
 * deleting rely on it to keep groups whole. Indexes are checked against the list first, so queries
 * answer one outside it with a neutral value and setters ignore it, as they do items of an
 * unsuitable type. Two further copies of the list serve the resets.
 */
#include "artisan/CustomizeSubopParameterBuilder.hxx"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

using Builder = CustomizeSubopParameter;

const int customizeSubopParameterClass [[maybe_unused]] = OM::registry::add_host_class_of<Builder>(
    "Velkor::CamBuilder::CustomizeSubopParameter", "Velkor::CamBuilder::CamBuilder");

const char* TypeWord(int type)
{
    // Indexed by item type, so the order must follow ItemType; both group types share one word,
    // and types past ClosedGroupItem or below 0 become "Item".
    static const char* const words[] = {"Integer", "Double", "String", "Boolean", "Enumeration",
                                        "Point",   "Vector", "Group",  "Group"};
    return type >= 0 && type <= Builder::ClosedGroupItem ? words[type] : "Item";
}

bool IsGroupType(int type) { return type == Builder::OpenGroupItem || type == Builder::ClosedGroupItem; }

// The cast matters because isalnum is undefined for negative values, which a plain char may hold
// for non-ASCII text.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'; }

// Joins the lines for the call record: "a" and "b" give "a|b".
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "|") + line;
    return text;
}

std::string Items(const std::vector<int>& items)
{
    std::string text;
    for (int item : items)
        text += (text.empty() ? "" : " ") + std::to_string(item);
    return text;
}

} // namespace

int CustomizeSubopParameter::BlockEnd(int item) const
{
    // An index past the list also yields item + 1, which lies beyond the list's size; the move
    // methods use that to refuse it.
    if (!Has(item) || !IsGroupType(m_items[item].type))
        return item + 1;
    // Depth counts the groups still open. For group, double, group, closing, closing at 0 to 4,
    // starting at 0 it runs 1, 1, 2, 1, 0 and the result is 5; starting at 2 it runs 1, 0 and the
    // result is 4.
    int depth = 0;
    for (int at = item; at < static_cast<int>(m_items.size()); ++at) {
        if (IsGroupType(m_items[at].type))
            ++depth;
        else if (m_items[at].type == ClosingItem && --depth == 0)
            return at + 1;
    }
    // A group whose closing item is absent reaches to the end of the list.
    return static_cast<int>(m_items.size());
}

int CustomizeSubopParameter::GetNumberOfItems()
{
    const int count = static_cast<int>(m_items.size());
    standin::record("CustomizeSubopParameter::GetNumberOfItems", standin::args(this), std::to_string(count));
    return count;
}

int CustomizeSubopParameter::GetItemType(int item)
{
    const int type = Has(item) ? m_items[item].type : -1;
    standin::record("CustomizeSubopParameter::GetItemType", standin::args(this, item), std::to_string(type));
    return type;
}

void CustomizeSubopParameter::GetItemString(int item, std::string& text)
{
    // Cleared first, so a closing item or an index outside the list leaves no old text behind. A
    // double named Depth reads "Depth (Double)".
    text.clear();
    if (Has(item) && m_items[item].type != ClosingItem)
        text = m_items[item].name + " (" + TypeWord(m_items[item].type) + ")";
    standin::record("CustomizeSubopParameter::GetItemString", standin::args(this, item), standin::arg_text(text));
}

int CustomizeSubopParameter::IsNameValid(int type, const char* name)
{
    // A null name counts as length 0, and the test below then stops before reading name[0].
    const std::size_t length = name ? std::strlen(name) : 0;
    int code = NameValid;
    // The first failing rule decides the code: "9a" gives 4 and "a b" gives 6, while 31 characters
    // starting with a letter give 5 even if some are illegal. The type has no influence on the
    // result.
    if (length == 0 || !std::isalpha(static_cast<unsigned char>(name[0])))
        code = NameNoLeadingLetter;
    else if (length > MaxNameLength)
        code = NameTooLong;
    else if (!std::all_of(name, name + length, IsNameCharacter))
        code = NameIllegalCharacters;
    standin::record("CustomizeSubopParameter::IsNameValid", standin::args(this, type, name), std::to_string(code));
    return code;
}

bool CustomizeSubopParameter::IsNameUnique(const char* name)
{
    const std::string wanted = name ? name : "";
    // The comparison is case-sensitive and covers the whole list, so asking about a name an item
    // already has, even the one being edited, returns false.
    const bool unique = std::none_of(m_items.begin(), m_items.end(),
                                     [&](const Item& item) { return item.type != ClosingItem && item.name == wanted; });
    standin::record("CustomizeSubopParameter::IsNameUnique", standin::args(this, name), standin::arg_text(unique));
    return unique;
}

bool CustomizeSubopParameter::AreAllNamesUnique()
{
    std::set<std::string> seen;
    bool unique = true;
    // Closing items are left out because AddItem gives them no name; two groups would otherwise
    // always clash. The second insert of a name fails, which marks the duplicate.
    for (const Item& item : m_items)
        if (item.type != ClosingItem && !seen.insert(item.name).second)
            unique = false;
    standin::record("CustomizeSubopParameter::AreAllNamesUnique", standin::args(this), standin::arg_text(unique));
    return unique;
}

void CustomizeSubopParameter::ResetToDefault()
{
    standin::record("CustomizeSubopParameter::ResetToDefault", standin::args(this));
    // A copy is assigned, so later edits leave the defaults intact; the initial state is not
    // touched either.
    m_items = m_defaults;
}

void CustomizeSubopParameter::ResetToInitial()
{
    standin::record("CustomizeSubopParameter::ResetToInitial", standin::args(this));
    m_items = m_initial;
}

std::string CustomizeSubopParameter::GetItemLabel(int item)
{
    std::string label = Has(item) ? m_items[item].name : std::string();
    standin::record("CustomizeSubopParameter::GetItemLabel", standin::args(this, item), standin::arg_text(label));
    return label;
}

std::string CustomizeSubopParameter::GetItemDefaultValue(int item)
{
    std::string value = Has(item) ? m_items[item].defaultValue : std::string();
    standin::record("CustomizeSubopParameter::GetItemDefaultValue", standin::args(this, item),
                    standin::arg_text(value));
    return value;
}

std::vector<std::string> CustomizeSubopParameter::GetItemOptions(int item)
{
    std::vector<std::string> options = Has(item) ? m_items[item].options : std::vector<std::string>{};
    standin::record("CustomizeSubopParameter::GetItemOptions", standin::args(this, item),
                    standin::arg_text(Lines(options)));
    return options;
}

bool CustomizeSubopParameter::IsGroupItem(int item)
{
    const bool group = Has(item) && IsGroupType(m_items[item].type);
    standin::record("CustomizeSubopParameter::IsGroupItem", standin::args(this, item), standin::arg_text(group));
    return group;
}

bool CustomizeSubopParameter::IsClosingItem(int item)
{
    const bool closing = Has(item) && m_items[item].type == ClosingItem;
    standin::record("CustomizeSubopParameter::IsClosingItem", standin::args(this, item), standin::arg_text(closing));
    return closing;
}

bool CustomizeSubopParameter::HasNothingToEdit(int item)
{
    // Covers closing items, unknown types and indexes outside the list: types -1, 9 and 12 have
    // nothing to edit, while 0 to 8 do.
    const bool nothing = !Has(item) || m_items[item].type < IntegerItem || m_items[item].type > ClosedGroupItem;
    standin::record("CustomizeSubopParameter::HasNothingToEdit", standin::args(this, item), standin::arg_text(nothing));
    return nothing;
}

bool CustomizeSubopParameter::CanDeleteItem(int item)
{
    // A closing item cannot be deleted by itself whatever its flag says, since its group would
    // lose its end.
    const bool deletable = Has(item) && m_items[item].type != ClosingItem && m_items[item].deletable;
    standin::record("CustomizeSubopParameter::CanDeleteItem", standin::args(this, item), standin::arg_text(deletable));
    return deletable;
}

int CustomizeSubopParameter::AddItem(int insertIndex, int type, const char* name)
{
    const int count = static_cast<int>(m_items.size());
    int row = -1;
    // With 3 items, -1 to 2 are accepted; 3 is refused and the result stays -1. An empty list
    // takes only -1.
    if (insertIndex >= -1 && insertIndex < count) {
        Item item;
        item.type = type;
        item.name = name ? name : "";
        // The new item lands one past the insert index: 2 puts it at index 3, -1 at index 0. The
        // returned iterator is used from here on, because inserting may move the storage.
        auto at = m_items.insert(m_items.begin() + insertIndex + 1, item);
        if (IsGroupType(type)) {
            // The closing item goes in directly behind its group, so a new group starts empty but
            // complete and BlockEnd finds its end.
            Item closing;
            closing.type = ClosingItem;
            m_items.insert(at + 1, closing);
        }
        row = insertIndex >= 0 ? insertIndex : 1;
    }
    standin::record("CustomizeSubopParameter::AddItem", standin::args(this, insertIndex, type, name),
                    std::to_string(row));
    return row;
}

void CustomizeSubopParameter::SetItemLabel(int item, const char* label)
{
    standin::record("CustomizeSubopParameter::SetItemLabel", standin::args(this, item, label));
    // Neither the form nor the uniqueness of the label is checked here; IsNameValid and
    // IsNameUnique answer that beforehand.
    if (Has(item) && m_items[item].type != ClosingItem)
        m_items[item].name = label ? label : "";
}

void CustomizeSubopParameter::SetGroupOpen(int item, bool open)
{
    standin::record("CustomizeSubopParameter::SetGroupOpen", standin::args(this, item, open));
    // Only switches between the two group types, so the pairing with the closing item is
    // unaffected.
    if (Has(item) && IsGroupType(m_items[item].type))
        m_items[item].type = open ? OpenGroupItem : ClosedGroupItem;
}

void CustomizeSubopParameter::SetItemDefaultValue(int item, const char* text)
{
    standin::record("CustomizeSubopParameter::SetItemDefaultValue", standin::args(this, item, text));
    if (Has(item) && (m_items[item].type == IntegerItem || m_items[item].type == DoubleItem))
        m_items[item].defaultValue = text ? text : "";
}

void CustomizeSubopParameter::SetItemOptions(int item, const std::vector<std::string>& lines)
{
    standin::record("CustomizeSubopParameter::SetItemOptions", standin::args(this, item, Lines(lines)));
    if (Has(item) && m_items[item].type == OptionItem)
        m_items[item].options = lines;
}

int CustomizeSubopParameter::MoveItemsUp(const std::vector<int>& items)
{
    int result = 0;
    if (!items.empty()) {
        const int first = *std::min_element(items.begin(), items.end());
        int end = first + 1;
        // The block runs from the lowest index to the furthest end of any listed item, so a listed
        // group brings its members along, and unlisted items in between move too.
        for (int item : items)
            end = std::max(end, BlockEnd(item));
        if (Has(first) && end <= static_cast<int>(m_items.size()) && first > 0) {
            // Rotating carries the item above the block to below it: moving index 2 of A B C D
            // gives A C B D and returns 2, the row of C. The neighbour passed is a single item, so
            // a group's first member moved up leaves the group.
            std::rotate(m_items.begin() + first - 1, m_items.begin() + first, m_items.begin() + end);
            result = first;
        } else {
            // A refused move returns the row the first item still has.
            result = first + 1;
        }
    }
    standin::record("CustomizeSubopParameter::MoveItemsUp", standin::args(this, Items(items)), std::to_string(result));
    return result;
}

int CustomizeSubopParameter::MoveItemsDown(const std::vector<int>& items)
{
    int result = 0;
    if (!items.empty()) {
        const int first = *std::min_element(items.begin(), items.end());
        int end = first + 1;
        for (int item : items)
            end = std::max(end, BlockEnd(item));
        // Strictly less than the size, because the item at end must exist to change places with
        // the block.
        if (Has(first) && end < static_cast<int>(m_items.size())) {
            // Brings the item below the block to its front: moving index 1 of A B C D gives A C B
            // D and returns 2, the row of C just above B.
            std::rotate(m_items.begin() + first, m_items.begin() + end, m_items.begin() + end + 1);
            result = first + 1;
        } else {
            result = first;
        }
    }
    standin::record("CustomizeSubopParameter::MoveItemsDown", standin::args(this, Items(items)),
                    std::to_string(result));
    return result;
}

void CustomizeSubopParameter::DeleteItems(const std::vector<int>& items)
{
    standin::record("CustomizeSubopParameter::DeleteItems", standin::args(this, Items(items)));
    // A set, so a member listed together with its group is erased once.
    std::set<int> doomed;
    for (int item : items) {
        if (!Has(item) || m_items[item].type == ClosingItem)
            continue;
        // Indexes are gathered while the list is still unchanged; erasing here would shift the
        // items that later indexes and BlockEnd refer to.
        for (int at = item; at < BlockEnd(item); ++at)
            doomed.insert(at);
    }
    // Erases from the highest index down, so the lower ones still point at the right items.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        m_items.erase(m_items.begin() + *it);
}

void CustomizeSubopParameter::SetItems(std::vector<Item> items)
{
    m_items = std::move(items);
    // Copied from m_items, since the parameter has been moved from by now.
    m_initial = m_items;
}

void CustomizeSubopParameter::MarkInitial()
{
    standin::record("CustomizeSubopParameter::MarkInitial", standin::args(this));
    m_initial = m_items;
}

} // namespace Velkor::CamBuilder
