/*
 * Turns child widgets into dialog item records and answers update calls from widget events. A
 * widget pointer may be null where a widget was not made, and the functions for made widgets and
 * present members skip it. CountMadeWidgets and FillMadeWidgetItems belong together: the count is
 * the number of records that the fill writes.
 */
#include "framework/CamUI_DialogItems.hxx"

#include <vector>

#include "forma/DialogItem.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

int OneDialogItem() { return 1; }

void FillSingleChildItem(MT_item_s* item, Velkor::UICOMP* child)
{
    if (!item)
        return;
    // The record is initialised before type and component are set, so that the initialisation
    // cannot overwrite them.
    MT_initialize_item(item);
    item->type = MT_ask_component_type(ComponentTypeGuid);
    item->component = child;
}

void FillChildItems(MT_item_s* items, Velkor::UICOMP* const* children, int count)
{
    if (!items)
        return;
    for (int i = 0; i < count; ++i)
        FillSingleChildItem(&items[i], children[i]);
}

int CountMadeWidgets(const std::vector<Velkor::UICOMP*>& widgets)
{
    int count = 0;
    for (const Velkor::UICOMP* widget : widgets)
        count += widget ? 1 : 0;
    return count;
}

void FillMadeWidgetItems(MT_item_s* items, const std::vector<Velkor::UICOMP*>& widgets)
{
    // Gaps are closed up: for a, null, b two records are filled, slots 0 and 1, so the array needs
    // CountMadeWidgets entries for the same list.
    for (Velkor::UICOMP* widget : widgets)
        if (widget)
            FillSingleChildItem(items++, widget);
}

Velkor::OM::UpdateResult UpdateOnFirstWidget(Velkor::UICOMP* widget)
{
    return widget && widget->ask_event() != 0 ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

bool ReportsAnyEvent(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

Velkor::OM::UpdateResult FocusLastEventWidget(Velkor::UICOMP* panel, Velkor::UICOMP* last)
{
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    panel->keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

void SetPresentMembers(Velkor::UICOMP_group* group, std::initializer_list<Velkor::UICOMP*> members)
{
    if (!group)
        return;
    std::vector<Velkor::UICOMP*> present;
    for (Velkor::UICOMP* member : members)
        if (member)
            present.push_back(member);
    group->set_members(static_cast<int>(present.size()), present.data());
}

} // namespace Velkor::CamUI
