// The row list's program changes of single rows: putting one in after
// another, taking one out, and whether the user may delete a row.
#include "blocks/List.hxx"

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

void UICOMP_list::insert(UICOMP* reference, const char* const* texts, UICOMP* component)
{
    standin::record("UICOMP_list::insert", standin::args(this, reference, component));
    if (!component)
        return;
    if (component->GetOwner() && component->GetOwner() != this)
        ERROR_raise(__FILE__, __LINE__, 580007, "object is owned by another object");
    int after = -1;
    for (int place = 0; reference && place < static_cast<int>(m_rows.size()) && after < 0; ++place)
        if (component_at(place) == reference)
            after = place;
    const int index = after < 0 ? static_cast<int>(m_rows.size()) : after + 1;
    adopt(component);
    m_rows.insert(m_rows.begin() + index, make_row(texts, component));
    if (m_selected >= index)
        ++m_selected;
}

void UICOMP_list::remove_row(UICOMP* row)
{
    standin::record("UICOMP_list::remove_row", standin::args(this, row));
    for (int place = 0; row && place < static_cast<int>(m_rows.size()); ++place) {
        if (component_at(place) != row)
            continue;
        m_rows.erase(m_rows.begin() + place);
        if (m_selected == place)
            m_selected = -1;
        else if (m_selected > place)
            --m_selected;
        if (OM::registry::is_live(row) && row->GetOwner() == this)
            OM_delete_object(row);
        return;
    }
}

void UICOMP_list::set_row_deletable(UICOMP* row, bool deletable)
{
    standin::record("UICOMP_list::set_row_deletable", standin::args(this, row, deletable));
    for (int place = 0; row && place < static_cast<int>(m_rows.size()); ++place)
        if (component_at(place) == row)
            m_rows[static_cast<std::size_t>(place)].deletable = deletable;
}

bool UICOMP_list::row_is_deletable(int index) const
{
    return is_place(index) && m_rows[static_cast<std::size_t>(index)].deletable;
}

} // namespace Velkor
