// The row deletion of the wire-EDM boundary lists (tab points, in-path
// events), installed as their row list's delete function with the list as
// its data. A list class gives GetLiveIndex, CreateItem(bool) and
// RenumberItems, and is a CamList.
#pragma once

#include "blocks/List.hxx"
#include "kernos/Error.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

namespace wedm_list_rows {
// Live rows of the widget.
int LiveRowCount(Velkor::UICOMP_list* rows);
// The place of entry `index` of the widget's component array among the live
// rows: the index less the deleted entries before it (an index beyond the
// array stays as it is). The lists' GetLiveIndex.
int LiveIndex(Velkor::UICOMP_list* rows, int index);
// Selects the live row `live` (counted from 0) of the widget; none selects nothing.
void SelectLiveRow(Velkor::UICOMP_list* rows, int live);
// Tells the user of a host error raised while a row of `list` was being replaced.
void ReportRaised(const Velkor::UICOMP* list, const Velkor::Error::Exception& raised);
} // namespace wedm_list_rows

// The row goes; an emptied list gets a new row, selected; after a row that
// was not the last the rows are numbered again, else the row before it is
// selected; the move buttons show while more than one row is left. Answers 0: the row is gone. The row is gone before its
// replacement is asked for, so a host error raised then is reported like a
// refusal: the widget still takes the row's entry out of the journal list.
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
        try {
            if (Velkor::UICOMP* made = list->CreateItem(false))
                rows->set_selected_comp(made, false);
        } catch (const Velkor::Error::Exception& raised) {
            wedm_list_rows::ReportRaised(list, raised);
        }
    } else if (live < left) {
        list->RenumberItems();
    } else {
        wedm_list_rows::SelectLiveRow(rows, live - 1);
    }
    // Rows move only while there is more than one.
    rows->ShowMoveUpDownButtons(wedm_list_rows::LiveRowCount(rows) > 1);
    return 0;
}

} // namespace Velkor::CamUI
