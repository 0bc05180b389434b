/*
 * Lets the base list handle an event first and, only when it declines, finds the row that raised
 * the event and claims it if that row's change needs the owner.
 */
#include "geometry/CamUI_GeometryList.hxx"

#include "geometry/CamUI_GeometrySet.hxx"
#include "kernos/ClassAttributes.hxx"

namespace Velkor::CamUI {

// The row whose option widgets the list shows, which need not be the selected one.
Velkor::UICOMP* GeometryList::GetDialogOwnerItem()
{
    Velkor::OM::Object* owner = nullptr;
    if (OM_ask_pointer(this, dialog_ownerAttId.Value(), &owner) != 0)
        return nullptr;
    return dynamic_cast<Velkor::UICOMP*>(owner);
}

Velkor::OM::UpdateResult GeometryList::update()
{
    const Velkor::OM::UpdateResult own = UICOMP_list::update();
    if (own != Velkor::OM::UpdateNotHandled)
        return own;
    GeometrySet* row = nullptr;
    // The loop does not stop at a hit: the last row with an event decides, and one that is not a
    // GeometrySet leaves no row.
    for (Velkor::UICOMP* place : ask_comps())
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
