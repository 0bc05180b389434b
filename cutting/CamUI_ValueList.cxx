/*
 * Lays out a list of value rows and turns numbers into the column texts those rows show. ValueText
 * and CountAndValueTexts make the strings; the append, rewrite and insert functions pass them
 * through ColumnTexts, because the list takes C strings. LayOutValueList sets up the list itself
 * and, when a group is given, makes the list its one member.
 */
#include "cutting/CamUI_ValueList.hxx"

#include <cstdio>

#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

// The pointers lead into the strings of `texts`, so they hold only while that vector lives
// unchanged.
std::vector<const char*> ColumnTexts(const std::vector<std::string>& texts)
{
    std::vector<const char*> columns;
    for (const std::string& text : texts)
        columns.push_back(text.c_str());
    return columns;
}

} // namespace

void LayOutValueList(Velkor::UICOMP_list* list, Velkor::UICOMP_group* group, const ValueListLayout& layout)
{
    list->SetValueOnlyLayout(true);
    list->set_dimension(210, 100);
    list->set_column_width(0, 50);
    list->set_default_column_width(100);
    list->set_columns(layout.columns, layout.titles);
    list->set_app_id(layout.applicationId);
    list->set_seed(layout.seed);
    list->SetHasColumnTitles(true);
    if (!group)
        return;
    group->set_label(layout.groupTitle);
    Velkor::UICOMP* members[] = {list};
    group->set_members(1, members);
}

std::string ValueText(double value)
{
    char text[64];
    // "%f" writes six decimals: 2.5 becomes "2.500000", so the row for count 3 and value 2.5 reads
    // "3", "2.500000".
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

std::vector<std::string> CountAndValueTexts(int count, double value) { return {std::to_string(count), ValueText(value)}; }

// The list gets a bare pointer without a count, so `texts` needs an entry for each column.
void AppendValueRow(Velkor::UICOMP_list* list, Velkor::UICOMP* row, const std::vector<std::string>& texts)
{
    std::vector<const char*> columns = ColumnTexts(texts);
    list->append(1, columns.data(), &row);
}

void RewriteValueRow(Velkor::UICOMP_list* list, int place, const std::vector<std::string>& texts)
{
    std::vector<const char*> columns = ColumnTexts(texts);
    list->set_row_texts(place, columns.data());
}

void InsertValueRow(Velkor::UICOMP_list* list, Velkor::UICOMP* reference, Velkor::UICOMP* row,
                    const std::vector<std::string>& texts)
{
    std::vector<const char*> columns = ColumnTexts(texts);
    list->insert(reference, columns.data(), row);
}

} // namespace Velkor::CamUI
