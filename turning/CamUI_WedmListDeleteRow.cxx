/*
 * Converts between places in a row widget's component array, where a deleted row remains as a null
 * entry, and live indexes, which skip those nulls.
 */
#include "turning/CamUI_WedmListDeleteRow.hxx"

#include <vector>

#include "framework/CamUI_ErrorReport.hxx"

namespace Velkor::CamUI::wedm_list_rows {

int LiveRowCount(Velkor::UICOMP_list* rows)
{
    int count = 0;
    for (Velkor::UICOMP* row : rows->ask_comps())
        if (row)
            ++count;
    return count;
}

int LiveIndex(Velkor::UICOMP_list* rows, int index)
{
    if (!rows || index >= rows->ask_row_count())
        return index;
    const std::vector<Velkor::UICOMP*> places = rows->ask_comps();
    int empty = 0;
    // With places {A, null, B}, index 2 passes one null and becomes 1, B's position among the live
    // rows.
    for (int place = 0; place < index && place < static_cast<int>(places.size()); ++place)
        if (!places[static_cast<std::size_t>(place)])
            ++empty;
    return index - empty;
}

void SelectLiveRow(Velkor::UICOMP_list* rows, int live)
{
    const std::vector<Velkor::UICOMP*> places = rows->ask_comps();
    int seen = 0;
    for (int place = 0; place < static_cast<int>(places.size()); ++place) {
        if (!places[static_cast<std::size_t>(place)])
            continue;
        // In {A, null, B}, live 1 matches B at place 2.
        if (seen++ == live) {
            rows->set_selected_comp(rows->ask_row(place), false);
            return;
        }
    }
}

void ReportRaised(const Velkor::UICOMP* list, const Velkor::Error::Exception& raised)
{
    // An exception already marked as reported is skipped, so the user is not told twice.
    if (!raised.IsReported())
        ReportOnDialog(list, raised.askCode());
}

} // namespace Velkor::CamUI::wedm_list_rows
