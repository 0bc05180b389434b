// The row list's program changes of single rows: putting one in after
// another and taking one out.
#include <algorithm>

#include "blocks/List.hxx"

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// A component that already has another owner raises error 580007 before the list has changed.
void UICOMP_list::insert(UICOMP* reference, const char* const* texts, UICOMP* component)
{
    standin::record("UICOMP_list::insert", standin::args(this, reference, component));
    if (!component)
        return;
    if (component->GetOwner() && component->GetOwner() != this)
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    const int after = place_of(reference);
    // With rows A, B, C and B as reference, after is 1 and the new row lands at 2, before C. A
    // reference without a place appends.
    const int index = after < 0 ? static_cast<int>(m_rows.size()) : after + 1;
    adopt(component);
    m_rows.insert(m_rows.begin() + index, make_row(texts, component));
    // A selection at 2 becomes 3 when a row goes in at 2; -1 stays below any index and is left
    // alone.
    if (m_selected >= index)
        ++m_selected;
}

void UICOMP_list::delete_index(int index)
{
    standin::record("UICOMP_list::delete_index", standin::args(this, index));
    remove_place(index);
}

void UICOMP_list::remove_place(int index)
{
    if (!is_place(index))
        return;
    // Fetched before the erase, because afterwards the index means the following row.
    UICOMP* row = component_at(index);
    m_rows.erase(m_rows.begin() + index);
    forget_owner(row);
    m_alsoSelected.erase(std::remove(m_alsoSelected.begin(), m_alsoSelected.end(), row), m_alsoSelected.end());
    // With row 3 selected, removing row 1 leaves 2, and removing row 3 leaves -1.
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    take_row(row);
}

} // namespace Velkor
