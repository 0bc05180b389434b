// Small operations that many components install unchanged.
#pragma once

#include <initializer_list>
#include <vector>

#include "kernos/OM.hxx"

struct MT_item_s;

namespace Velkor {
class UICOMP;
class UICOMP_group;
}

namespace Velkor::CamUI {

// Component type of every component that fills a dialog item.
constexpr const char* ComponentTypeGuid = "{5194F025-6225-4b13-B20B-6BA5046E3438}";

// ask_num_dialog_items of a component that contributes exactly one item.
int OneDialogItem();
// ask_dialog_items of a component shown by its one group or widget.
void FillSingleChildItem(MT_item_s* item, Velkor::UICOMP* child);
// ask_dialog_items of a component shown by several widgets, one item each, in order.
void FillChildItems(MT_item_s* items, Velkor::UICOMP* const* children, int count);
// The same for the widgets a panel made: a missing one takes no item.
int CountMadeWidgets(const std::vector<Velkor::UICOMP*>& widgets);
void FillMadeWidgetItems(MT_item_s* items, const std::vector<Velkor::UICOMP*>& widgets);
// update of a panel that only reports its first widget's events: handled
// when that widget reports any event.
Velkor::OM::UpdateResult UpdateOnFirstWidget(Velkor::UICOMP* widget);
// Whether `widget` exists and reports an event of any kind.
bool ReportsAnyEvent(Velkor::UICOMP* widget);
// The end of update of a panel whose last widget with an event gets the
// focus notification: handled exactly when there was one.
Velkor::OM::UpdateResult FocusLastEventWidget(Velkor::UICOMP* panel, Velkor::UICOMP* last);

// Gives a group the members that exist, in order (none for a missing group).
void SetPresentMembers(Velkor::UICOMP_group* group, std::initializer_list<Velkor::UICOMP*> members);

} // namespace Velkor::CamUI
