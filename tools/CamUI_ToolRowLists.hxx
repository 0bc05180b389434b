// What the tool dialogs' row lists on a list builder share: numbered row
// texts, the builders' refusals shown to the user, and rows renumbered after
// a change of their order.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

class CamDataList;

// The texts of row `index`: its number (index + 1), then each value ("%f").
std::vector<std::string> NumberedRowTexts(int index, const std::vector<double>& values);
// A builder's refusal: its code through the framework's error display, no
// text, on the dialog of `list`.
void ReportBuilderError(const Velkor::UICOMP* list, int code);
// A builder's refusal shown as "Input Validation" with the host's text for the code.
void ReportInputValidation(int code);
// Rewrites the texts of every live row, numbered by its place among them.
using RowTexts = std::function<std::vector<std::string>(Velkor::UICOMP* row, int index)>;
void RenumberLiveRows(CamDataList* list, const RowTexts& texts);
// The one rule of the lists whose builder takes at most `maximum` rows: Add
// is offered while the list holds fewer than that (`rows`), at opening and
// after every addition and deletion alike.
void FollowRowLimit(CamDataList* list, int rows, int maximum);

} // namespace Velkor::CamUI
