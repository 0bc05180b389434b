// The row list's program changes of single rows: putting one in after
// another and taking one out.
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
    const int after = place_of(reference);
    const int index = after < 0 ? static_cast<int>(m_rows.size()) : after + 1;
    adopt(component);
    m_rows.insert(m_rows.begin() + index, make_row(texts, component));
    if (m_selected >= index)
        ++m_selected;
}

void UICOMP_list::remove_row(UICOMP* row)
{
    standin::record("UICOMP_list::remove_row", standin::args(this, row));
    const int place = place_of(row);
    if (place < 0)
        return;
    m_rows.erase(m_rows.begin() + place);
    forget_owner(row);
    if (m_selected == place)
        m_selected = -1;
    else if (m_selected > place)
        --m_selected;
    if (OM::registry::is_live(row) && row->GetOwner() == this)
        OM_delete_object(row);
}

} // namespace Velkor
