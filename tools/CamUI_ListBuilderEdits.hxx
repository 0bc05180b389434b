// What the list editors of the tool dialogs share beside their numbered
// rows and reports (CamUI_ToolRowLists): the journalled call on the list
// builder, the row an Add copies, and how they follow a row the user moved.
// Their builders move a row one place at a time: operation 4 of their
// interface brings the row above an index down to it, operation 5 the row
// below it up to it. A row dragged past several rows moves that many places; when the
// builder refuses a place, the places taken are taken back and the row goes
// back where it was, so that list and builder keep one order.
#pragma once

#include <functional>
#include <initializer_list>

#include "scribe/Journal.hxx"

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

class CamDataList;

// Operation `operation` of the journalled interface `interfaceName` on the
// list builder: the builder's tag first, then `arguments`; answers its code.
int JournalListOperation(const char* interfaceName, Velkor::OM::Object* builder, int operation,
                         std::initializer_list<Velkor::JAM::Argument> arguments);

constexpr int MoveRowDownToIndex = 4;
constexpr int MoveRowUpToIndex = 5;

// One journalled move of the builder (operation, index); answers its code.
using BuilderRowStep = std::function<int(int operation, int index)>;

// The list's row moved from place `from` to place `to`; answers false, the
// refusal reported, when the builder refused a step (list and builder then
// as before the move).
bool FollowRowMove(CamDataList* list, int from, int to, const BuilderRowStep& step);

// The row an Add copies: the selected row, or the seed row of an empty
// list; null for a list with rows but none selected.
Velkor::UICOMP* RowToCopy(CamDataList* list);
// The selected row; without one the first row, which is then selected (null: none).
Velkor::UICOMP* SelectedOrFirstRow(CamDataList* list);

} // namespace Velkor::CamUI
