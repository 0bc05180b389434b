/*
 * Fetches builder tags and handles row selection and focus for the lists. Tags come from numbered
 * interface calls, journalled or not as the caller chooses, and a refused call yields 0. Row
 * searches walk the component array, where null entries are passed over, and hand the widget the
 * array place rather than a live count.
 */
#include "turning/CamUI_WedmListRows.hxx"

#include <cstdio>
#include <vector>

#include "artisan/ObjectList.hxx"
#include "frameset/Framework.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ObjectListJournal.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI::wedm_list_rows {

Velkor::JAM::Interface* ListInterface(const char* name, bool journalled)
{
    return journalled ? Journalled(name) : Velkor::JAM::ClassInitializer::GetUnjournalledInterface(name);
}

Velkor::OM::tag_t NewBuilderTag(const Velkor::UICOMP* list, const char* name, int operation, Velkor::OM::Object* owner,
                                bool journalled)
{
    Velkor::OM::tag_t tag = 0;
    const int answer = ListInterface(name, journalled)->Call(operation, {OM_ask_object_tag(owner), &tag});
    return AcceptedOrReported(list, answer) ? tag : 0;
}

Velkor::OM::tag_t EntryTag(const Velkor::UICOMP* list, Velkor::UICOMPJA_list* entries, int index, bool journalled)
{
    Velkor::OM::tag_t tag = 0;
    const int answer = ListInterface(ObjectListInterface, journalled)
                           ->Call(AskListEntryOperation, {OM_ask_object_tag(entries), index, &tag});
    return AcceptedOrReported(list, answer) ? tag : 0;
}

std::string NumberedName(const char* format, int number)
{
    // A translated format must keep its single int conversion, as number is the only argument;
    // text beyond 63 bytes is cut.
    char text[64];
    std::snprintf(text, sizeof text, nat110(format), number);
    return text;
}

Velkor::UICOMP* SelectedOrFirstLiveRow(Velkor::UICOMP_list* rows)
{
    if (Velkor::UICOMP* selected = rows->ask_selected_comp())
        return selected;
    const std::vector<Velkor::UICOMP*> places = rows->ask_comps();
    for (int place = 0; place < static_cast<int>(places.size()); ++place)
        if (Velkor::UICOMP* row = places[static_cast<std::size_t>(place)]) {
            rows->set_selected_comp(rows->ask_row(place), false);
            return row;
        }
    return nullptr;
}

bool FocusRow(Velkor::UICOMP* list, Velkor::UICOMP_list* rows, Velkor::OM::Object* child, Velkor::UICOMP* row,
              Velkor::UICOMP* field, bool gained)
{
    // A focus loss, or a row the widget does not hold, returns before the framework or parent is
    // touched.
    if (!gained || !row || !rows || rows->find_index(row) < 0)
        return false;
    if (Velkor::UIFW_framework* framework = list->ask_framework())
        framework->SetCurrentComponent(field);
    if (Velkor::UICOMP* parent = list->ask_parent())
        parent->focus_notify(child, gained);
    // True means the row was accepted, even when there was no framework or parent to tell.
    return true;
}

} // namespace Velkor::CamUI::wedm_list_rows
