/*
 * Turns a row's values into column texts, shows builder refusals by two different routes, and
 * keeps row numbers and the Add button in step with a list. The helpers that take a CamDataList do
 * nothing when the list or its widget is missing.
 */
#include "tools/CamUI_ToolRowLists.hxx"

#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "kernos/Error.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

std::vector<std::string> NumberedRowTexts(int index, const std::vector<double>& values)
{
    std::vector<std::string> texts{std::to_string(index + 1)};
    for (double value : values)
        texts.push_back(ValueText(value));
    return texts;
}

void ReportBuilderError(const Velkor::UICOMP* list, int code) { ReportOnDialog(list, code); }

void ReportInputValidation(int code)
{
    const char* line = ERROR_ask_fail_message(code);
    mtErrorDialog("Input Validation", &line, 1, 0, nullptr);
}

void RenumberLiveRows(CamDataList* list, const RowTexts& texts)
{
    Velkor::UICOMP_list* rows = list ? list->GetCamList() : nullptr;
    if (!rows)
        return;
    const int places = rows->ask_row_count();
    // place counts every slot but index only those that hold a row: with slot 1 empty, the rows at
    // places 0 and 2 get index 0 and 1.
    for (int place = 0, index = 0; place < places; ++place)
        if (Velkor::UICOMP* row = rows->ask_row(place))
            RewriteValueRow(rows, place, texts(row, index++));
}

void FollowRowLimit(CamDataList* list, int rows, int maximum)
{
    if (Velkor::UICOMP_list* widget = list ? list->GetCamList() : nullptr)
        widget->set_add_button_sensitivity(rows < maximum);
}

} // namespace Velkor::CamUI
