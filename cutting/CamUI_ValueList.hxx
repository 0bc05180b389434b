// What the stepover panel's two lists and the cut levels' range list share: the layout of a value-only row
// list with titled columns, a seed row and a group round it, and rows whose
// column texts are written from their values.
#pragma once

#include <string>
#include <vector>

namespace Velkor {
class UICOMP;
class UICOMP_group;
class UICOMP_list;
} // namespace Velkor

namespace Velkor::CamUI {

struct ValueListLayout {
    int columns;
    const char* const* titles;
    const char* applicationId;
    Velkor::UICOMP* seed; // the list takes it
    const char* groupTitle;
};

void LayOutValueList(Velkor::UICOMP_list* list, Velkor::UICOMP_group* group, const ValueListLayout& layout);
// A double as a column shows it ("%f").
std::string ValueText(double value);
// The texts of a (count, value) row: "%d" and "%f".
std::vector<std::string> CountAndValueTexts(int count, double value);
void AppendValueRow(Velkor::UICOMP_list* list, Velkor::UICOMP* row, const std::vector<std::string>& texts);
void RewriteValueRow(Velkor::UICOMP_list* list, int place, const std::vector<std::string>& texts);
// A row put in after `reference` (at the end when that is no row).
void InsertValueRow(Velkor::UICOMP_list* list, Velkor::UICOMP* reference, Velkor::UICOMP* row,
                    const std::vector<std::string>& texts);

} // namespace Velkor::CamUI
