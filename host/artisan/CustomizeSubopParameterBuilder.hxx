// The parameter list of one user-defined move type of the tool-path editor:
// the items (groups, numbers, texts, toggles, option lists, vectors, points)
// that the move's page shows. Items are numbered from 0 in list order; a
// group is followed, after its members, by a closing item of its own.
//
// Item types: 0 integer, 1 double, 2 string, 3 boolean, 4 option list,
// 5 point, 6 vector, 7 group (starts open), 8 group (starts closed),
// 9 closing item; any other type is kept as it is and has nothing to edit.
//
// Positions: AddItem returns the row to select: the insert index it was
// given, or, with -1 (the new item goes first), the new item's row 1.
// MoveItemsUp returns the new row of the first moved item (rows are item
// index + 1); MoveItemsDown returns the row just above the moved block.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class CustomizeSubopParameter : public CamBuilder {
public:
    enum ItemType {
        IntegerItem = 0,
        DoubleItem = 1,
        StringItem = 2,
        BooleanItem = 3,
        OptionItem = 4,
        PointItem = 5,
        VectorItem = 6,
        OpenGroupItem = 7,
        ClosedGroupItem = 8,
        ClosingItem = 9
    };

    // What the list holds of one item.
    struct Item {
        int type = DoubleItem;
        std::string name;
        std::string defaultValue;
        std::vector<std::string> options;
        bool deletable = true;
    };

    // Name checks of IsNameValid.
    enum NameCode { NameValid = 0, NameNoLeadingLetter = 4, NameTooLong = 5, NameIllegalCharacters = 6 };
    static constexpr std::size_t MaxNameLength = 30;

    int GetNumberOfItems();
    // -1 for an index outside the list.
    int GetItemType(int item);
    // The text of the item's row; empty for a closing item.
    void GetItemString(int item, std::string& text);
    int IsNameValid(int type, const char* name);
    // No item other than closing items carries `name`.
    bool IsNameUnique(const char* name);
    bool AreAllNamesUnique();
    void ResetToDefault();
    // Back to the list as it was when the builder was made or last marked.
    void ResetToInitial();

    std::string GetItemLabel(int item);
    std::string GetItemDefaultValue(int item);
    std::vector<std::string> GetItemOptions(int item);
    bool IsGroupItem(int item);
    bool IsClosingItem(int item);
    bool HasNothingToEdit(int item);
    bool CanDeleteItem(int item);

    // Adds an item after `insertIndex` (-1: first); a group comes with its
    // closing item. Returns the row to select (see above); -1 when refused.
    [[nodiscard]] int AddItem(int insertIndex, int type, const char* name);
    void SetItemLabel(int item, const char* label);
    // Open groups have type 7, closed ones 8. Ignored for other items.
    void SetGroupOpen(int item, bool open);
    // Only integers and doubles carry a default value, only option lists options.
    void SetItemDefaultValue(int item, const char* text);
    void SetItemOptions(int item, const std::vector<std::string>& lines);
    // Each moves the items (one contiguous block, or one group with its
    // members) past one neighbouring item; see above for the result.
    [[nodiscard]] int MoveItemsUp(const std::vector<int>& items);
    [[nodiscard]] int MoveItemsDown(const std::vector<int>& items);
    // A group goes with its members and its closing item.
    void DeleteItems(const std::vector<int>& items);

#ifdef TESSARO_STANDIN
    // Stand-in: the list the host hands in, also taken as the initial state.
    void SetItems(std::vector<Item> items);
#endif
    const std::vector<Item>& items() const { return m_items; }
#ifdef TESSARO_STANDIN
    // Stand-in: what ResetToDefault restores (empty by default).
    void SetDefaultItems(std::vector<Item> items) { m_defaults = std::move(items); }
    // The state ResetToInitial returns to becomes the current one.
    void MarkInitial();
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool Has(int item) const { return item >= 0 && item < static_cast<int>(m_items.size()); }
    // One past the closing item of the group at `item`; item + 1 for any other.
    int BlockEnd(int item) const;

    std::vector<Item> m_items;
    std::vector<Item> m_initial;
    std::vector<Item> m_defaults;
};

} // namespace Velkor::CamBuilder
