#include "tools/CamUI_ListBuilderEdits.hxx"

#include <algorithm>
#include <utility>
#include <vector>

#include "blocks/List.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

int JournalListOperation(const char* interfaceName, Velkor::OM::Object* builder, int operation,
                         std::initializer_list<Velkor::JAM::Argument> arguments)
{
    std::vector<Velkor::JAM::Argument> all;
    all.reserve(arguments.size() + 1);
    all.emplace_back(OM_ask_object_tag(builder));
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Journalled(interfaceName)->Call(operation, std::move(all));
}

bool FollowRowMove(CamDataList* list, int from, int to, const BuilderRowStep& step)
{
    Velkor::UICOMP_list* rows = list ? list->GetCamList() : nullptr;
    if (!rows || from == to)
        return true;
    // The live rows the moved one passed.
    int passed = 0;
    for (int place = std::min(from, to); place <= std::max(from, to); ++place)
        if (place != to && rows->ask_row(place))
            ++passed;
    const bool down = to > from;
    const int now = list->GetItemIndex(to);
    const int before = down ? now - passed : now + passed;
    // Moving down, each step brings the row to the index below it; moving up, to the one above.
    const int forward = down ? MoveRowDownToIndex : MoveRowUpToIndex;
    const int backward = down ? MoveRowUpToIndex : MoveRowDownToIndex;
    // The list's row goes back first, so that a take-back the host raises on
    // leaves at least the list as the user found it.
    auto takeBack = [&](int taken) {
        rows->move_row(to, from);
        for (int back = taken; back > 0; --back)
            (void)step(backward, down ? before + back - 1 : before - back + 1);
    };
    for (int done = 0; done < passed; ++done) {
        int refused = 0;
        try {
            refused = step(forward, down ? before + done + 1 : before - done - 1);
        } catch (...) {
            takeBack(done);
            throw;
        }
        if (!refused)
            continue;
        takeBack(done);
        ReportBuilderError(list, refused);
        return false;
    }
    return true;
}

Velkor::UICOMP* RowToCopy(CamDataList* list)
{
    Velkor::UICOMP_list* rows = list->GetCamList();
    if (Velkor::UICOMP* selected = rows->ask_selected_comp())
        return selected;
    return list->GetItemCount() == 0 ? rows->ask_seed() : nullptr;
}

Velkor::UICOMP* SelectedOrFirstRow(CamDataList* list)
{
    Velkor::UICOMP_list* rows = list->GetCamList();
    if (!rows)
        return nullptr;
    Velkor::UICOMP* row = rows->ask_selected_comp();
    if (!row && (row = list->GetItem(0)))
        rows->set_selected_comp(row, false);
    return row;
}

} // namespace Velkor::CamUI
