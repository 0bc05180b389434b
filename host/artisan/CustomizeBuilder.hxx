// The customisation builder: the dialog item list being customised, a
// pending change made on a copy of it, the items that may be added, and what
// the editor may offer. Rows and positions are 1-based list positions.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "navis/ItemList.hxx"

namespace Velkor::CamBuilder {

class CustomizeBuilder : public CamBuilder {
public:
    // List copies; the receiver frees each with UI_CSTD_delete_dialog_items.
    CAM_items_list_s* AskCustomList();
    // The list with the pending change, or the current list without one.
    CAM_items_list_s* AskTemporaryCustomList();
    CAM_items_list_s* AskAvailableList();
    CAM_items_list_s* AskStartUDEList();
    CAM_items_list_s* AskEndUDEList();

    std::string AskItemLabel(int row);
    // The item code of a row (0: no such row).
    int GetItemTag(int row);
    // The group row (1017, 1019) that holds a list position, -1 for none.
    int GetGroupItem(int position);
    bool IsGroupItem(int row);
    int GetCustomListSize();
    bool IsItemTagExist(int code);

    // Additions; each makes a pending change and answers whether it could.
    [[nodiscard]] virtual bool AddGroup(int position, const char* label, int state);
    [[nodiscard]] virtual bool AddTabPage(int position, const char* label);
    [[nodiscard]] virtual bool AddScrolledArea(int position);
    [[nodiscard]] virtual bool AddGroupArea(int position);
    [[nodiscard]] virtual bool AddLabel(int position, const char* label);
    [[nodiscard]] virtual bool AddSeparator(int position);
    [[nodiscard]] virtual bool AddStartUDE(int position, int count, const int* rows);
    [[nodiscard]] virtual bool AddEndUDE(int position, int count, const int* rows);
    [[nodiscard]] virtual bool AddAllOtherItems(int position);
    [[nodiscard]] virtual bool AddPicture(int position, const char* name);

    // State 0 open (1017), 1 closed (1019); changes the current list at once.
    void SetGroupState(int row, int state);
    // Take the pending change of the list, of the available items.
    virtual void UpdateCustomList();
    virtual void UpdateAvailableList();
    virtual void ResetToDefault();
    // The list of the customised object after its update from the template part files.
    virtual void UpdateFromTemplate();

    bool IsClosingItem(int row);
    bool IsContainerItem(int row);
    bool HasExpansionState(int row);
    bool IsItemExpanded(int row);
    void SetItemExpansion(int row, bool expanded);
    bool CanGroupTakeItem(int groupRow, int code);
    virtual bool IsLabelUnique(const char* label);
    [[nodiscard]] virtual bool SetItemLabel(int row, const char* label);
    // Moves rows of the available items into the list before `position`.
    [[nodiscard]] virtual bool MoveAvailableItemsToList(int position, const std::vector<int>& availableRows);
    // Moves list rows out; parameter items go back to the available items
    // before `availablePosition`. Returns that position, 0 when refused.
    [[nodiscard]] virtual int MoveItemsToAvailable(const std::vector<int>& rows, int availablePosition);
    // Moves the rows (a container with its members) one entry; returns the
    // new first row, 0 when refused.
    [[nodiscard]] virtual int MoveItems(const std::vector<int>& rows, bool up);
    virtual bool CanDeleteItem(int row);
    virtual bool CanMoveItem(int row);
    virtual bool HasSubDialog(int row);
    std::vector<int> AskItemTypes();
    bool AreSubDialogsOffered();
    // The customised parameter object, if any.
    PARAM* GetParamObject();

#ifdef TESSARO_STANDIN
    // Stand-in set-up. Lists are given as items; the default list and the
    // template list are what Reset to Default and Update from Template bring.
    void SetCustomList(const std::vector<CAM_item_id_s>& items);
    void SetAvailableList(const std::vector<CAM_item_id_s>& items);
    void SetEventLists(const std::vector<CAM_item_id_s>& start, const std::vector<CAM_item_id_s>& end);
    void SetDefaultLists(const std::vector<CAM_item_id_s>& custom, const std::vector<CAM_item_id_s>& available);
    void SetTemplateList(const std::vector<CAM_item_id_s>& items);
    void SetExpansionState(int row, bool expanded);
    void SetItemTypes(const std::vector<int>& types) { m_types = types; }
    void SetSubDialogsOffered(bool offered) { m_subDialogsOffered = offered; }
    void SetCustomisedObject(PARAM* param) { m_param = param; }
    void RefuseInGroups(int code) { m_refusedInGroups.insert(code); }
    void SetUndeletable(int code) { m_undeletable.insert(code); }
    void SetUnmovable(int code) { m_unmovable.insert(code); }
    void SetSubDialogItem(int code) { m_subDialogItems.insert(code); }
    // Stand-in inspection.
    std::vector<CAM_item_id_s> custom_list() const;
    std::vector<CAM_item_id_s> available_list() const { return m_available; }
    bool has_pending_change() const { return m_hasPending; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

    // One list entry and the expansion state of its row (0 none, 1 collapsed, 2 expanded).
    struct Entry {
        CAM_item_id_s item;
        int expansion = 0;
    };
    using Entries = std::vector<Entry>;

#ifdef TESSARO_STANDIN
    // A pending change starts from the current list; the last one made wins.
    Entries& StartChange();
    Entries& StartAvailableChange();
#endif
    [[nodiscard]] bool Insert(int position, std::vector<CAM_item_id_s> items);
#ifdef TESSARO_STANDIN
    const Entry* EntryAt(int row) const;
    // Last position of the container opened at `row`, or `row` itself.
    int SpanEnd(const Entries& entries, int row) const;
#endif
    static CAM_item_id_s Item(int code, const char* title = "");
#ifdef TESSARO_STANDIN
    static bool IsStructural(int code);
#endif

    Entries m_custom;
    Entries m_pending;
    bool m_hasPending = false;
    std::vector<CAM_item_id_s> m_available;
    std::vector<CAM_item_id_s> m_pendingAvailable;
    bool m_hasPendingAvailable = false;

private:
    std::vector<CAM_item_id_s> m_start;
    std::vector<CAM_item_id_s> m_end;
    std::vector<CAM_item_id_s> m_defaultCustom;
    std::vector<CAM_item_id_s> m_defaultAvailable;
    std::vector<CAM_item_id_s> m_template;
    std::vector<int> m_types{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    bool m_subDialogsOffered = false;
    PARAM* m_param = nullptr;
    std::set<int> m_refusedInGroups;
    std::set<int> m_undeletable;
    std::set<int> m_unmovable;
    std::set<int> m_subDialogItems;
};
extern int CustomizeBuilderClassId;

} // namespace Velkor::CamBuilder
