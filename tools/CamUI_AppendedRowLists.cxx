/*
 * Turns edits of a list row into journalled append, change and delete calls on a builder and keeps
 * the list in step. On add and delete the builder call comes first, and a nonzero code ends the
 * step before the list is touched. The row limit is then applied to the count the list will have
 * once the caller has done its part.
 */
#include "tools/CamUI_AppendedRowLists.hxx"

#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

int AppendBuilderRow(const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                     const std::vector<double>& values, int* index)
{
    // For two values the call carries four arguments: the tag, both values and the address that
    // receives the new index.
    std::vector<Velkor::JAM::Argument> arguments{OM_ask_object_tag(builder)};
    arguments.insert(arguments.end(), values.begin(), values.end());
    arguments.emplace_back(index);
    return Journalled(operations.interfaceName)->Call(operations.append, std::move(arguments));
}

int ChangeBuilderRow(const AppendedRowOperations& operations, Velkor::OM::Object* builder, int index,
                     const std::vector<double>& values)
{
    std::vector<Velkor::JAM::Argument> arguments{OM_ask_object_tag(builder), index};
    arguments.insert(arguments.end(), values.begin(), values.end());
    return Journalled(operations.interfaceName)->Call(operations.change, std::move(arguments));
}

int DeleteBuilderRow(const AppendedRowOperations& operations, Velkor::OM::Object* builder, int index)
{
    return Journalled(operations.interfaceName)->Call(operations.remove, {OM_ask_object_tag(builder), index});
}

int AppendCopiedRow(CamDataList* list, const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                    int maximum, const std::vector<double>& values, int* index)
{
    // The new row is not in the list yet, so 3 rows here mean the limit is applied to 4.
    const int rows = list->GetItemCount();
    if (int refused = AppendBuilderRow(operations, builder, values, index))
        return refused;
    FollowRowLimit(list, rows + 1, maximum);
    return 0;
}

int DeleteListedRow(CamDataList* list, const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                    int held, int maximum, int place)
{
    const int index = list->GetItemIndex(place);
    // Only a row the builder holds is deleted there. With held at 0, row index 0 fails this test
    // and no builder call is made.
    if (index >= 0 && index < held)
        if (int refused = DeleteBuilderRow(operations, builder, index))
            return refused;
    // The row being deleted still counts among the live rows.
    FollowRowLimit(list, list->GetItemCount() - 1, maximum);
    return 0;
}

void KeepAppendedRowLast(CamDataList* list, int place)
{
    Velkor::UICOMP_list* rows = list ? list->GetCamList() : nullptr;
    // Without a list, last is -1 and nothing moves. With 4 rows, a row at place 1 moves to 3,
    // while one already at 3 stays.
    const int last = rows ? rows->ask_row_count() - 1 : -1;
    if (place < last)
        rows->move_row(place, last);
}

int WriteEditedRow(CamDataList* list, const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                   int held, int maximum, int place, int index, const std::vector<double>& values,
                   const std::function<void()>& showKept)
{
    int appended = -1;
    // The code is kept outside the lambda because the helper's own answer only tells whether the
    // write went through.
    int refused = 0;
    if (!WrittenOrShowingHeld(
            list,
            [&] {
                refused = held > 0 ? ChangeBuilderRow(operations, builder, index, values)
                                   : AppendBuilderRow(operations, builder, values, &appended);
                return refused;
            },
            showKept))
        return refused;
    // The count in held dates from before the write, so 0 means the builder has just received its
    // first row.
    if (held == 0)
        FollowRowLimit(list, 1, maximum);
    RewriteValueRow(list->GetCamList(), place, NumberedRowTexts(index, values));
    return 0;
}

} // namespace Velkor::CamUI
