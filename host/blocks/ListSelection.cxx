// The row list's selection of several rows and the program's creation of a
// row through the create callback.
#include <algorithm>

#include "blocks/List.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// Collects the also-selected rows in the order they were added, leaving out repeats and the
// current row. With A, B, A also selected and B current, the result is A, B.
std::vector<UICOMP*> UICOMP_list::ask_selected_rows()
{
    standin::record("UICOMP_list::ask_selected_rows", standin::args(this));
    std::vector<UICOMP*> rows;
    // A row deleted since it was selected holds no place any more.
    for (UICOMP* row : m_alsoSelected)
        if (place_of(row) >= 0 && row != component_at(m_selected) &&
            std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    // The current row goes last because SetSelectedComps makes the last row it can place the
    // current one, so this list can be passed back to it.
    if (UICOMP* selected = component_at(m_selected))
        rows.push_back(selected);
    return rows;
}

#ifdef TESSARO_STANDIN
bool UICOMP_list::row_is_selected(int index) const
{
    const UICOMP* row = component_at(index);
    return row && (index == m_selected || std::find(m_alsoSelected.begin(), m_alsoSelected.end(), row) !=
                                              m_alsoSelected.end());
}
#endif

// Replaces the whole selection without telling the observer or moving the focus, unlike
// user_also_select.
void UICOMP_list::SetSelectedComps(const std::vector<UICOMP*>& rows)
{
    standin::record("UICOMP_list::SetSelectedComps", standin::args(this, static_cast<int>(rows.size())));
    m_alsoSelected.clear();
    m_selected = -1;
    for (UICOMP* row : rows) {
        const int place = place_of(row);
        if (place < 0)
            continue;
        // Rows A, B, C end with A and B also selected and C current. A row given twice may be held
        // in both places; ask_selected_rows drops the repeat.
        if (UICOMP* previous = component_at(m_selected))
            m_alsoSelected.push_back(previous);
        m_selected = place;
    }
}

UICOMP* UICOMP_list::initiate_creation()
{
    standin::record("UICOMP_list::initiate_creation", standin::args(this));
    return m_create ? create_through_callback(false) : nullptr;
}

// Returns false just when the index has no row. Selecting the current row again succeeds without a
// second OnSelect.
bool UICOMP_list::user_also_select(int index)
{
    UICOMP* row = component_at(index);
    if (!row)
        return false;
    if (index == m_selected)
        return true;
    UICOMP* previous = component_at(m_selected);
    if (previous)
        m_alsoSelected.push_back(previous);
    // The new current row leaves the others: with A current and B also selected, selecting B
    // leaves A there.
    m_alsoSelected.erase(std::remove(m_alsoSelected.begin(), m_alsoSelected.end(), row), m_alsoSelected.end());
    m_selected = index;
    if (m_observer)
        m_observer->OnSelect(this, row, index);
    move_row_focus(previous, row);
    UIFW_events::Deliver(this);
    return true;
}

} // namespace Velkor
