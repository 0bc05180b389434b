// What the wire-EDM boundary lists (tab points, in-path events) do alike
// with their rows: reading the boundary's builders, numbering the live rows,
// choosing the current row and moving the focus into a row.
#pragma once

#include <string>
#include <vector>

#include "blocks/List.hxx"
#include "kernos/OM.hxx"

namespace Velkor::JAM {
class Interface;
}

namespace Velkor::CamUI::wedm_list_rows {

// The journalled interface of `name`, or the unjournalled one.
Velkor::JAM::Interface* ListInterface(const char* name, bool journalled);
// The tag of the new builder that `operation` of `name` makes for `owner`
// (owner's tag, address of the new tag); 0, reported on the dialog of
// `list`, when refused.
Velkor::OM::tag_t NewBuilderTag(const Velkor::UICOMP* list, const char* name, int operation, Velkor::OM::Object* owner,
                                bool journalled);
// The tag at `index` of the widget's journal list, read through "ObjectList";
// 0, reported on the dialog of `list`, when refused.
Velkor::OM::tag_t EntryTag(const Velkor::UICOMP* list, Velkor::UICOMPJA_list* entries, int index, bool journalled);
// `format` (translated) with `number`: "Tab %d", "Point %d".
std::string NumberedName(const char* format, int number);
// The live rows, counted from 1, get column 0 = NumberedName(format, n) and
// `label` with it; with no row selected, the last place is selected when live.
template <class Row, class Label>
void RenumberLiveRows(Velkor::UICOMP_list* rows, const char* format, Label label)
{
    const std::vector<Velkor::UICOMP*> places = rows->ask_comps();
    int number = 0;
    for (int place = 0; place < static_cast<int>(places.size()); ++place) {
        Velkor::UICOMP* row = places[static_cast<std::size_t>(place)];
        if (!row)
            continue;
        const std::string name = NumberedName(format, ++number);
        rows->set_column(place, 0, name.c_str());
        if (auto* typed = dynamic_cast<Row*>(row))
            label(typed, name.c_str());
    }
    if (!rows->ask_selected_comp() && !places.empty() && places.back())
        rows->set_selected_comp(rows->ask_row(static_cast<int>(places.size()) - 1), false);
}
// The selected row, or else the first live row, which is selected; null for none.
Velkor::UICOMP* SelectedOrFirstLiveRow(Velkor::UICOMP_list* rows);
// A row of `rows` that gains the focus starts at `field`; the list's parent
// hears of the change. False when `row` is not a row of the list.
bool FocusRow(Velkor::UICOMP* list, Velkor::UICOMP_list* rows, Velkor::OM::Object* child, Velkor::UICOMP* row,
              Velkor::UICOMP* field, bool gained);

} // namespace Velkor::CamUI::wedm_list_rows
