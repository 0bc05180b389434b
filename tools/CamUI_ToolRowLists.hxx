// What the tool dialogs' row lists on a list builder share: numbered row
// texts, the builders' refusals shown to the user, rows renumbered after a
// change of their order, and a list put back as the builder holds it.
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
// A builder's refusal: its code through the framework's error display, no text.
void ReportBuilderError(int code);
// Rewrites the texts of every live row, numbered by its place among them.
using RowTexts = std::function<std::vector<std::string>(Velkor::UICOMP* row, int index)>;
void RenumberLiveRows(CamDataList* list, const RowTexts& texts);
// The host list drops a row the user deletes even when the builder refused
// to: the rows are made again from what the builder holds.
void RelistFromBuilder(CamDataList* list);

} // namespace Velkor::CamUI
