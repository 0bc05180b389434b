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

void KeepAppendedRowLast(CamDataList* list, int place)
{
    Velkor::UICOMP_list* rows = list ? list->GetCamList() : nullptr;
    const int last = rows ? rows->ask_row_count() - 1 : -1;
    if (place < last)
        rows->move_row(place, last);
}

int WriteEditedRow(CamDataList* list, const AppendedRowOperations& operations, Velkor::OM::Object* builder,
                   int held, int maximum, int place, int index, const std::vector<double>& values)
{
    int appended = -1;
    const int refused = held > 0 ? ChangeBuilderRow(operations, builder, index, values)
                                 : AppendBuilderRow(operations, builder, values, &appended);
    if (refused) {
        ReportBuilderError(refused);
        return refused;
    }
    if (held == 0)
        FollowRowLimit(list, 1, maximum);
    RewriteValueRow(list->GetCamList(), place, NumberedRowTexts(index, values));
    return 0;
}

} // namespace Velkor::CamUI
