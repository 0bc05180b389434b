// What the list editors of the tool dialogs share: the report of a code
// their builder answered, and how they follow a row the user moved. Their
// builders move a row one place at a time: operation 4 of their interface
// brings the row above an index down to it, operation 5 the row below it up
// to it. A row dragged past several rows moves that many places; when the
// builder refuses a place, the places taken are taken back and the row goes
// back where it was, so that list and builder keep one order.
#pragma once

#include <functional>
#include <string>

namespace Velkor::CamUI {

class CamDataList;

// A builder's refusal shows as its code alone.
void ReportListRefusal(int code);
// Column 0 of a numbered row ("%d").
std::string RowNumberText(int number);

constexpr int MoveRowDownToIndex = 4;
constexpr int MoveRowUpToIndex = 5;

// One journalled move of the builder (operation, index); answers its code.
using BuilderRowStep = std::function<int(int operation, int index)>;

// The list's row moved from place `from` to place `to`; answers 0, or the
// code of the refused step (list and builder then as before the move).
int FollowRowMove(CamDataList* list, int from, int to, const BuilderRowStep& step);

} // namespace Velkor::CamUI
