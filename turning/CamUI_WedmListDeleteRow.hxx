// The row deletion of the wire-EDM boundary lists (tab points, in-path
// events), installed as their row list's delete function with the list as
// its data. A list class gives GetLiveIndex, CreateItem(bool) and
// RenumberItems, and is a CamList.
#pragma once

#include "blocks/List.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

namespace wedm_list_rows {
// Live rows of the widget.
int LiveRowCount(Velkor::UICOMP_list* rows);
// Selects the live row `live` (counted from 0) of the widget; none selects nothing.
void SelectLiveRow(Velkor::UICOMP_list* rows, int live);
} // namespace wedm_list_rows

// The row goes; an emptied list gets a new row, selected; after a row that
// was not the last the rows are numbered again, else the row before it is
// selected. Answers 0: the row is gone.
template <class List>
int WedmListDeleteRow(void* data, Velkor::UICOMP* row, int index)
{
    auto* list = static_cast<List*>(data);
    if (!list || !row)
        return 0;
    Velkor::UICOMP_list* rows = list->GetCamList();
    const int live = list->GetLiveIndex(index);
    list->SetCurrentSelection(nullptr);
    OM_delete_object(row);
    if (!rows)
        return 0;
    const int left = wedm_list_rows::LiveRowCount(rows);
    if (left == 0) {
        if (Velkor::UICOMP* made = list->CreateItem(false))
            rows->select_row(rows->ask_row_index(made));
    } else if (live < left) {
        list->RenumberItems();
    } else {
        wedm_list_rows::SelectLiveRow(rows, live - 1);
    }
    return 0;
}

} // namespace Velkor::CamUI
