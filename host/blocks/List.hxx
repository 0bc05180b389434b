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

// Rows keep their places: a row the user deletes leaves an empty place (no
// component) that still counts. The list owns the components of its rows
// and deletes them with itself.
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
    bool ask_add_button_sensitivity();
    void SetReorderObserver(UI::Comp::IReorderObserver* observer);

    // Stand-in user actions: each changes the rows, tells the observer and
    // delivers the event; false when the user could not have done it.
    bool user_select(int index);
    bool user_delete(int index);
    bool user_move(int from, int to);
    // The add button: refused while it is insensitive.
    bool user_insert(int index, const char* const* texts, UICOMP* component);

    // Stand-in state, read by the host program and tests.
    const std::vector<std::string>& column_titles() const { return m_titles; }
    const std::vector<std::string>& row_texts(int index) const;
    int selected_index() const { return m_selected; }
    UI::Comp::IReorderObserver* reorder_observer() const { return m_observer; }

    void cascade_destroy() override;

private:
    struct Row {
        UICOMP* component = nullptr;
        std::vector<std::string> texts;
    };

    Row make_row(const char* const* texts, UICOMP* component);
    void adopt(UICOMP* component);
    // A place whose component was deleted behind the list's back is empty too.
    UICOMP* component_at(int index) const;
    bool is_place(int index) const { return index >= 0 && index < static_cast<int>(m_rows.size()); }

    std::vector<std::string> m_titles;
    std::vector<Row> m_rows;
    int m_selected = -1;
    bool m_addSensitive = true;
    UI::Comp::IReorderObserver* m_observer = nullptr;
};

struct UICOMP_listFactory {
    // A list of `columns` columns (at least one) with the given titles (null: none).
    static UICOMP_list* Create(const char* label, int columns, const char* const* titles);
};

} // namespace Velkor
