#include "geometry/CamUI_GeometryList.hxx"

#include "geometry/CamUI_GeometrySet.hxx"

namespace Velkor::CamUI {

Velkor::UICOMP* GeometryList::GetDialogOwnerItem() { return ask_selected_row(); }

Velkor::OM::UpdateResult GeometryList::update()
{
    const Velkor::OM::UpdateResult own = UICOMP_list::update();
    if (own != Velkor::OM::UpdateNotHandled)
        return own;
    GeometrySet* row = nullptr;
    for (Velkor::UICOMP* place : ask_rows())
        if (place && place->ask_event() != 0)
            row = dynamic_cast<GeometrySet*>(place);
    if (!row)
        return own;
    const int type = row->GetUpdateType();
    const bool needsOwner = type == GeometrySet::OtherSetPicked ||
                            (type == GeometrySet::SelectionChanged && row->GetPendingEntities() != nullptr);
    return needsOwner ? Velkor::OM::UpdateHandled : own;
}

} // namespace Velkor::CamUI
