// The host's row-list widget: a fixed set of columns, one component per row,
// and the observer told when the user reorders the rows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor {

class UICOMP_list;
class UICOMPJA_list;

namespace UI::Comp {

// Told of the user's changes to the rows of a UICOMP_list.
class IReorderObserver {
public:
    virtual ~IReorderObserver();
    virtual void OnInsert(UICOMP* list, UICOMP* row, int index) = 0;
    virtual void OnDelete(UICOMP* list, int index) = 0;
    virtual void OnMove(UICOMP* list, UICOMP* row, int from, int to) = 0;
    virtual void OnSelect(UICOMP* list, UICOMP* row, int index);
    virtual void OnDeSelect(UICOMP* list, UICOMP* row, int index);

protected:
    IReorderObserver();
    IReorderObserver(const IReorderObserver&) = default;
    IReorderObserver& operator=(const IReorderObserver&) = default;
};

} // namespace UI::Comp

// The Add button's callback: a new row, its column texts filled in, or null
// when it makes none.
using UICOMP_list_create_cb = UICOMP* (*)(void* clientData, std::vector<std::string>* texts);
// The delete callback: told of the row the user deletes and its place; it
// deletes the row itself.
using UICOMP_list_delete_cb = void (*)(void* clientData, UICOMP* row, int index);
// A delete callback that may keep the row: non-zero keeps it where it is
// (the callback has not deleted it), 0 lets it go as above.
using UICOMP_list_keeping_delete_cb = int (*)(void* clientData, UICOMP* row, int index);
// The selection callback: the user starts a selection in the graphics window
// for the list.
using UICOMP_list_selection_cb = void (*)(void* clientData);

// Rows keep their places: a row the user deletes leaves an empty place (no
// component) that still counts. The list owns the components of its rows
// and deletes them with itself, unless a delete callback takes them.
class UICOMP_list : public UICOMP {
    friend struct UICOMP_listLayout;

protected:
    UICOMP_list(int memoryType, void* owner) : UICOMP(memoryType, owner), m_titles(1) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_listFactory;

public:
    // The attribute that holds the list's dialog owner: the row whose option
    // widgets the list shows (null: none). A user's click on a row makes it
    // the owner, as does CopyDialogOwnerProperties; a ctrl-click and the
    // program's selection leave it as it is.
    static OM::AttributeId dialog_ownerAttId;

    // `texts` holds count * columns texts, row after row (null: all empty).
    void append(int count, const char* const* texts, UICOMP* const* components);
    int ask_row_count();
    UICOMP* ask_row(int index);
    // Every entry, a deleted one's empty (null).
    std::vector<UICOMP*> ask_comps();
    // How many rows the list holds (deleted ones not counted).
    int GetSize();
    int ask_num_columns();
    UICOMP* ask_selected_comp();
    // The place of a row, or -1 when it is not one of this list's rows.
    int find_index(const UICOMP* row);
    // The text of one column of a row ("" for anything else).
    std::string GetItemText(const UICOMP* row, int column);
    void set_add_button_sensitivity(bool sensitive);
    // The same, and whether Add is the dialog's default action meanwhile.
    void set_add_button_sensitivity_with_default_action(bool sensitive, bool defaultAction);
#ifdef TESSARO_STANDIN
    bool ask_add_button_sensitivity();
#endif
    void SetReorderObserver(UI::Comp::IReorderObserver* observer);
    // The journalled list of the rows' builders: the list keeps its entries in
    // the order of its rows when the user deletes or moves a row, and puts
    // the entry of a row the user adds (appended by whoever made the row) at
    // the row's place (a list whose entries are the rows' builders gets the
    // builder of a row put in that nobody entered). Null: no such list.
    void set_ja_list(UICOMPJA_list* list);
    UICOMPJA_list* get_ja_list();
    // Whether a row the user deletes takes its entry of the journalled list
    // with it (it does unless told otherwise).
    void SetDeleteJaItemDuringDeleteItem(bool withRow);

    // Set-up: columns (titles replace the ones made with the list), layout,
    // the seed row (owned; it shows the values of the row to be added), the
    // callbacks and the Add button.
    void set_columns(int count, const char* const* titles);
    void SetHasColumnTitles(bool shown);
    // Whether the user may sort the rows by a column (they may unless told otherwise).
    void SetAllColumnsUnsortable();
    void SetColumnSortable(int column, bool sortable);
    // Whether the user may edit the values of several selected rows at once.
    void SetMultipleEdit(bool multiple);
#ifdef TESSARO_STANDIN
    bool multiple_edit() const { return m_multipleEdit; }
#endif
    void SetValueOnlyLayout(bool valueOnly);
    void set_dimension(int width, int height);
    // The width of one column (0 the first), and of every column without one.
    void set_column_width(int column, int width);
    void set_default_column_width(int width);
    void set_app_id(const char* id);
    // The title the list shows above its rows (its label).
    void set_list_label(const char* label);
    void set_seed(UICOMP* seed);
    UICOMP* ask_seed();
    void set_create_fn(UICOMP_list_create_cb callback, void* clientData);
    void set_delete_fn(UICOMP_list_delete_cb callback, void* clientData);
    void set_delete_fn(UICOMP_list_keeping_delete_cb callback, void* clientData);
    // Told when the user starts a selection in the graphics window for the
    // list (null: none; the list then keeps its rows selected).
    void set_selection_cb(UICOMP_list_selection_cb callback, void* clientData);
    void SetAddButtonVisible(bool visible);
    // Whether the user may delete rows at all (they may unless told
    // otherwise); each row may still be kept from it (SetItemDeletable).
    void delete_available(bool available);
    // Whether a row the user adds becomes the selected row (it does unless told otherwise).
    void SetSelectNewRow(bool select);
    // Whether the user may move rows up and down (they may unless told otherwise).
    void ShowMoveUpDownButtons(bool show);
    // Whether the user may delete the row (they may unless told otherwise).
    void SetItemDeletable(UICOMP* row, bool deletable);
    // The program's changes: no observer is told and no event delivered.
    void set_row_texts(int index, const char* const* texts);
    // One column's text of the row at `index`.
    void set_column(int index, int column, const char* text);
    // Selects `row` alone (anything not a row selects nothing); `notify`:
    // the observer and the owner hear of it as of a click on the row.
    void set_selected_comp(UICOMP* row, bool notify);
    void unselect_all();
    // Exchanges the rows of two places; the selection follows its row.
    void Swap(int first, int second);
    // Moves the row of `from` to the place `to`, the rows between moving by one.
    bool move_row(int from, int to);
    // Removes every row, and the places of deleted rows. Each row is first
    // handed to the delete function, as a user's deletion hands it (the row
    // still in its place; the observer is not told, no event is delivered);
    // the row goes whatever the function answers, its component with it
    // unless the function deleted it. The journalled list keeps its entries:
    // emptying the rows takes nothing from the builders.
    void clear_list();
    // The same.
    void reset_list();
    // Takes out the place `index` (its row goes with it).
    void delete_index(int index);
    void EnsureVisible(UICOMP* row);
    // A row whose values the user changed, while that event is delivered:
    // the first after the place `*index` (-1: from the start), whose place
    // goes to `*index`; null (and -1) when there is none.
    UICOMP* find_updated(int* index);
    // Shows the item dialog of `row` (a row of the list) again: the row
    // becomes the dialog owner and reads what its builders hold.
    void hijack_item_dialog(UICOMP* row);
    // (ListRows.cxx) A row put in after `reference` (at the end when that is
    // not a row).
    void insert(UICOMP* reference, const char* const* texts, UICOMP* component);

#ifdef TESSARO_STANDIN
    // Stand-in user actions: each changes the rows, tells the observer and
    // delivers the event; false when the user could not have done it.
    bool user_select(int index);
    // Refused for a row that may not be deleted.
    bool user_delete(int index);
    // Refused while the move buttons are hidden.
    bool user_move(int from, int to);
    // The add button: refused while it is insensitive.
    bool user_insert(int index, const char* const* texts, UICOMP* component);
    // The Add button with a create callback: the new row goes after the
    // selected one (at the end without one) and is selected, unless the list
    // keeps its selection; refused while the button is insensitive or
    // hidden, or without a callback. A callback that makes no row adds none;
    // one that put the row in itself answers null. The list's event is
    // delivered after the callback whatever it made, as after a delete
    // callback that keeps its row.
    bool user_add();
#endif
    // The program starts adding a row as the Add button does (no observer
    // told, no event delivered); false where the button could not.
    bool InitiateCreation();
    // The program hands the properties of the dialog that owns the list (what
    // it keeps in memory) to `row`, the row being edited.
    void CopyDialogOwnerProperties(UICOMP* row);
    // Whether the list shows its rows or only its title.
    void set_list_expanded_state(bool expanded);
#ifdef TESSARO_STANDIN
    bool ask_list_expanded_state() const { return m_listExpanded; }
    // The user gives the value widget labelled `label` of row `index` the
    // value `text` (as frameset::user_sets takes it); the row's change is
    // delivered. False, with why, when it could not be done.
    bool user_edit(int index, const std::string& label, const std::string& text, std::string& problem);
    // The user presses the button labelled `label` of row `index`; the row's
    // change is delivered. False, with why, when it could not be done.
    bool user_press(int index, const std::string& label, std::string& problem);
    // The user opens the pop-up beside the field labelled `label` of row
    // `index` (an item with a pull-down menu of the component holding the
    // field) and chooses the entry shown as `entry`; the row's change is
    // delivered. False, with why, when it could not be done.
    bool user_choose(int index, const std::string& label, const std::string& entry, std::string& problem);
#endif

    // (ListSelection.cxx) Several selected rows, for lists whose rows are
    // edited together. The selected row is the one selected last; the others
    // follow in the order they were selected, the selected row last.
    std::vector<UICOMP*> ask_selected_rows();
    // The program selects these rows (the last one becomes the selected row);
    // no observer is told.
    void SetSelectedComps(const std::vector<UICOMP*>& rows);
    // The program's creation of a row through the create callback, as Add
    // would make it, whether or not the list shows Add; the row is returned.
    // No observer is told and no event delivered.
    UICOMP* initiate_creation();
#ifdef TESSARO_STANDIN
    // Stand-in: the user ctrl-clicks the row of `index` into the selection;
    // refused for an empty place.
    bool user_also_select(int index);

    // Stand-in state, read by the host program and tests.
    const std::vector<std::string>& column_titles() const { return m_titles; }
    const std::vector<std::string>& row_texts(int index) const;
    int place_count() const { return static_cast<int>(m_rows.size()); }
    // The component of a place, null for an empty one (not a call of the library).
    UICOMP* place_component(int index) const { return component_at(index); }
#endif
    int selected_index() const { return m_selected; }
#ifdef TESSARO_STANDIN
    UI::Comp::IReorderObserver* reorder_observer() const { return m_observer; }
    bool has_column_titles() const { return m_columnTitles; }
    // Whether the user may sort the rows by `column`.
    bool column_sortable(int column) const;
    bool value_only_layout() const { return m_valueOnly; }
#endif
    int width() const { return m_width; }
    int height() const { return m_height; }
#ifdef TESSARO_STANDIN
    // The width set for the first column, 0 without one.
    int first_column_width() const;
    int default_column_width() const { return m_defaultColumnWidth; }
    // The width set for a column, else the default one.
    int column_width(int column) const;
    const std::string& application_id() const { return m_applicationId; }
    bool add_button_visible() const { return m_addVisible; }
    bool selects_new_row() const { return m_selectNew; }
    bool has_create_callback() const { return m_create != nullptr; }
    bool has_delete_callback() const { return m_delete != nullptr || m_keepingDelete != nullptr; }
    bool add_is_default_action() const { return m_addDefault; }
    bool shows_move_buttons() const { return m_moveButtons; }
    // Whether the user may delete the row of the place `index`.
    bool row_is_deletable(int index) const;
    bool deletes_journal_entries() const { return m_deleteJaItem; }
    bool has_selection_callback() const { return m_selectionCb != nullptr; }
    // Stand-in: the user starts a selection in the graphics window for the
    // list; false without a selection callback.
    bool user_starts_selection();
    // Whether the place `index` is the selected row or one selected with it.
    bool row_is_selected(int index) const;
#endif

#ifdef TESSARO_STANDIN
    // Host-internal: `hook` hears of each row the program takes out
    // (delete_index, reset_list, clear_list) before the row goes, unless a
    // delete function has deleted the row already.
    void set_row_taken_hook(void (*hook)(void* owner, UICOMP* row), void* owner);
#endif

    // A list tells its owner of the focus its rows gain and lose.
    void focus_notify(OM::Object* child, bool gained) override;
    void keyboard_focus_notify(OM::Object* child, bool gained) override;

    void cascade_destroy() override;

private:
    struct Row {
        UICOMP* component = nullptr;
        std::vector<std::string> texts;
        bool deletable = true;
    };

    Row make_row(const char* const* texts, UICOMP* component);
    // A click on a row moves the focus to it: the owner hears of the row
    // that loses it (none when `lost` is null or the clicked row) and of the
    // one that gains it.
    void move_row_focus(UICOMP* lost, UICOMP* gained);
    // The selection moved from `previous` and `others` to `row` (the user's
    // Add): the observer and the owner hear of it as of a click on the row.
    void tell_selection_moved(UICOMP* previous, const std::vector<UICOMP*>& others, UICOMP* row);
    // The visible, sensitive widget labelled `label` of row `index`, or null with why.
    UICOMP* reachable_row_widget(int index, const std::string& label, std::string& problem);
    // The create callback's row put in after the selected row; null when it
    // made none. The user's Add tells the observer and delivers the event.
    UICOMP* create_through_callback(bool byUser);
    // Add, by the user or the program, where the button allows it.
    bool add_created(bool userAction);
    void place_moved(int from, int to);
    void adopt(UICOMP* component);
    void delete_if_owned(UICOMP* component);
    // A row the program takes out: its hook hears of it, then it goes when owned.
    void take_row(UICOMP* row);
    // Takes out the place `index` (not a call of the library).
    void remove_place(int index);
    void empty_rows();
    // The journal list's entry of the row at `place` where a deleted row takes
    // its entry with it (SetDeleteJaItemDuringDeleteItem), else 0; and its removal
    // once the delete function ran, found again by its tag (else, for a place
    // of 0 or more, the entry at that place).
    OM::tag_t deleted_entry_of(int place) const;
    void remove_deleted_entry(OM::tag_t entry, int place);
    // A place whose component was deleted behind the list's back is empty too.
    UICOMP* component_at(int index) const;
    std::vector<UICOMP*> components_by_place() const;
    // The place of `row`, or -1 (not a call of the library).
    int place_of(const UICOMP* row) const;
    // A row that leaves the list is no longer its dialog owner.
    void forget_owner(const UICOMP* row);
    bool is_place(int index) const { return index >= 0 && index < static_cast<int>(m_rows.size()); }
    // The number of live rows before the place `index`.
    int live_index(int index) const;

    std::vector<std::string> m_titles;
    std::vector<Row> m_rows;
    int m_selected = -1;
    // Rows selected besides the selected one, in selection order.
    std::vector<UICOMP*> m_alsoSelected;
    bool m_addSensitive = true;
    bool m_addDefault = false;
    bool m_moveButtons = true;
    UI::Comp::IReorderObserver* m_observer = nullptr;
    bool m_columnTitles = false;
    bool m_sortable = true;
    // Columns sortable or not apart from the rest.
    std::map<int, bool> m_columnSortable;
    bool m_deleteAvailable = true;
    bool m_deleteJaItem = true;
    void (*m_rowTaken)(void* owner, UICOMP* row) = nullptr;
    void* m_rowTakenOwner = nullptr;
    UICOMP_list_selection_cb m_selectionCb = nullptr;
    void* m_selectionData = nullptr;
    bool m_valueOnly = false;
    bool m_multipleEdit = false;
    bool m_addVisible = true;
    bool m_selectNew = true;
    int m_width = 0;
    int m_height = 0;
    int m_defaultColumnWidth = 0;
    std::map<int, int> m_columnWidths;
    int m_changed = -1;
    std::string m_applicationId;
    UICOMP* m_seed = nullptr;
    UICOMP* m_dialogOwner = nullptr;
    UICOMPJA_list* m_jaList = nullptr;
    bool m_listExpanded = true;
    UICOMP_list_create_cb m_create = nullptr;
    void* m_createData = nullptr;
    UICOMP_list_delete_cb m_delete = nullptr;
    UICOMP_list_keeping_delete_cb m_keepingDelete = nullptr;
    void* m_deleteData = nullptr;
};

struct UICOMP_listFactory {
    // A list titled `title` of `columns` columns (at least one) with the
    // given titles (null: none). `seed`: the seed row (null: none), which the
    // list owns; `owner`: the component the list is made for (null: none;
    // whoever stores the list owns it); the delete callback and its data
    // (null: none).
    static UICOMP_list* Create(UICOMP* seed, UICOMP* owner, const char* title, int columns, const char* const* titles,
                               UICOMP_list_keeping_delete_cb deleteCallback, void* clientData);
};

} // namespace Velkor
