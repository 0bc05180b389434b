/*
 * Reports a builder's refusal code, formats row numbers, and replays a dragged row on the builder
 * one place at a time. FollowRowMove runs after the list has already moved the row, so it works
 * out the old index from the new one, and on a refusal it undoes the builder's steps and the
 * list's move.
 */
#include "tools/CamUI_ToolListRows.hxx"

#include <algorithm>

#include "blocks/List.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "frameset/Uifw.hxx"

namespace Velkor::CamUI {

void ReportListRefusal(int code) { UIFW_ask_uifw()->ReportError(code, "", 0); }

std::string RowNumberText(int number) { return std::to_string(number); }

int FollowRowMove(CamDataList* list, int from, int to, const BuilderRowStep& step)
{
    Velkor::UICOMP_list* rows = list ? list->GetCamList() : nullptr;
    if (!rows || from == to)
        return 0;
    // The live rows the moved one passed.
    int passed = 0;
    for (int place = std::min(from, to); place <= std::max(from, to); ++place)
        if (place != to && rows->ask_row(place))
            ++passed;
    const bool down = to > from;
    const int now = list->GetItemIndex(to);
    // From place 1 to place 3 with all rows live, now is 3, passed is 2 and before is 1, so
    // operation 4 runs at index 2 and then at 3.
    const int before = down ? now - passed : now + passed;
    // Moving down, each step brings the row to the index below it; moving up, to the one above.
    for (int done = 0; done < passed; ++done) {
        const int index = down ? before + done + 1 : before - done - 1;
        const int refused = step(down ? MoveRowDownToIndex : MoveRowUpToIndex, index);
        if (!refused)
            continue;
        // Only the accepted steps are undone, the last one first.
        for (int back = done; back > 0; --back) {
            const int undo = down ? before + back - 1 : before - back + 1;
            step(down ? MoveRowUpToIndex : MoveRowDownToIndex, undo);
        }
        rows->move_row(to, from);
        return refused;
    }
    return 0;
}

} // namespace Velkor::CamUI
