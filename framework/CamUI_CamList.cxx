#include "framework/CamUI_CamList.hxx"

#include <exception>
#include <vector>

#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamUI {

void CamList::SetCamList(Velkor::UICOMP_list* list) { set_m_camList(list); }

void CamList::SetListGroup(Velkor::UICOMP_group* group) { set_m_listGroup(group); }

void CamList::SetCurrentSelection(Velkor::UICOMP* row) { set_m_currentSelection(row); }

Velkor::OM::UpdateResult CamList::update()
{
    return m_camList && m_camList->ask_event() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// An edited row reaches its builder when the user moves on to another row.
void CamList::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!gained)
        return;
    if (m_currentSelection && m_currentSelection != child)
        m_currentSelection->on_apply();
    SetCurrentSelection(dynamic_cast<Velkor::UICOMP*>(child));
}

// The rows let go of their builders before the widget deletes them, so no
// row outlives, or deletes, a builder its owner releases. A row that cannot
// let go raises; the others still do, the list still releases everything it
// owns, and then the first error passes on.
void CamList::implement_destroy()
{
    std::vector<Velkor::UICOMP*> rows;
    if (m_camList)
        rows = m_camList->ask_comps();
    SetCurrentSelection(nullptr);
    std::exception_ptr failure;
    for (Velkor::UICOMP* row : rows) {
        auto* item = dynamic_cast<CamListItem*>(row);
        if (!item)
            continue;
        try {
            item->ClearParentBuilders();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    SetBuilder(nullptr);
    if (!failure)
        return;
    // The generated wrapper does not reach the base when this raises.
    Velkor::UICOMP::cascade_destroy();
    std::rethrow_exception(failure);
}

void IgnoreListSelection(void*) {}

} // namespace Velkor::CamUI
