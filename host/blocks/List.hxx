// The host's row-list widget: a fixed set of columns, one component per row,
// and the observer told when the user reorders the rows.
#pragma once

#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor {

class UICOMP_list;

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

// What the list's Add button asks its owner for: the component of a new
// row, with `texts` (one a column) filled in; null adds nothing.
using UICOMP_list_create_cb = UICOMP* (*)(void* data, const char** texts);
// What the list asks its owner to do with the component of a row the user
// deletes; the owner deletes it.
using UICOMP_list_delete_cb = void (*)(void* data, UICOMP* row, int index);

// Rows keep their places: a row the user deletes leaves an empty place (no
// component) that still counts. The list owns the components of its rows
// and deletes them with itself, unless a delete callback takes them.
class UICOMP_list : public UICOMP {
protected:
    UICOMP_list(int memoryType, void* owner) : UICOMP(memoryType, owner), m_titles(1) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_listFactory;

public:
    // `texts` holds count * columns texts, row after row (null: all empty).
    void append(int count, const char* const* texts, UICOMP* const* components);
    int ask_row_count();
    UICOMP* ask_row(int index);
    // Every place, empty ones as null.
    std::vector<UICOMP*> ask_rows();
    int ask_num_columns();
    UICOMP* ask_selected_row();
    void set_add_button_sensitivity(bool sensitive);
    // The same, and whether Add is the dialog's default action meanwhile.
    void set_add_button_sensitivity_with_default_action(bool sensitive, bool defaultAction);
    bool ask_add_button_sensitivity();
    void SetReorderObserver(UI::Comp::IReorderObserver* observer);
    void set_create_callback(UICOMP_list_create_cb callback, void* data);
    void set_delete_callback(UICOMP_list_delete_cb callback, void* data);
    // Whether the user may move rows up and down (they may unless told otherwise).
    void ShowMoveUpDownButtons(bool show);
    // Whether the user may delete the row (they may unless told otherwise).
    void set_row_deletable(UICOMP* row, bool deletable);
    // Selects the row of `index` without an event; an empty place selects nothing.
    void select_row(int index);
    // Replaces the texts of the row of `row`.
    void set_row_texts(UICOMP* row, const char* const* texts);
    // Removes every row; their components go with them.
    void clear();
    void EnsureVisible(UICOMP* row);

    // Stand-in user actions: each changes the rows, tells the observer and
    // delivers the event; false when the user could not have done it.
    bool user_select(int index);
    bool user_delete(int index);
    bool user_move(int from, int to);
    // The add button: refused while it is insensitive.
    bool user_insert(int index, const char* const* texts, UICOMP* component);
    // The add button with the list's create callback: the new row goes last
    // and is selected. Refused while the button is insensitive, without a
    // callback, or when the callback makes no row.
    bool user_add();

    // Stand-in state, read by the host program and tests.
    const std::vector<std::string>& column_titles() const { return m_titles; }
    const std::vector<std::string>& row_texts(int index) const;
    int place_count() const { return static_cast<int>(m_rows.size()); }
    // The component of a place, null for an empty one (not a call of the library).
    UICOMP* place_component(int index) const { return component_at(index); }
    int selected_index() const { return m_selected; }
    UI::Comp::IReorderObserver* reorder_observer() const { return m_observer; }
    bool add_is_default_action() const { return m_addDefault; }
    bool shows_move_buttons() const { return m_moveButtons; }
    bool row_is_deletable(int index) const;

    void cascade_destroy() override;

private:
    struct Row {
        UICOMP* component = nullptr;
        std::vector<std::string> texts;
        bool deletable = true;
    };

    Row make_row(const char* const* texts, UICOMP* component);
    void adopt(UICOMP* component);
    // A place whose component was deleted behind the list's back is empty too.
    UICOMP* component_at(int index) const;
    int index_of(const UICOMP* row) const;
    bool is_place(int index) const { return index >= 0 && index < static_cast<int>(m_rows.size()); }

    std::vector<std::string> m_titles;
    std::vector<Row> m_rows;
    int m_selected = -1;
    bool m_addSensitive = true;
    bool m_addDefault = false;
    bool m_moveButtons = true;
    UI::Comp::IReorderObserver* m_observer = nullptr;
    UICOMP_list_create_cb m_create = nullptr;
    void* m_createData = nullptr;
    UICOMP_list_delete_cb m_delete = nullptr;
    void* m_deleteData = nullptr;
};

struct UICOMP_listFactory {
    // A list of `columns` columns (at least one) with the given titles (null: none).
    static UICOMP_list* Create(const char* label, int columns, const char* const* titles);
};

} // namespace Velkor
