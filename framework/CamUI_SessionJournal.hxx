// The host's "Session" interface: named undo marks.
#pragma once

namespace Velkor::CamUI {

constexpr const char* SessionInterface = "Session";
// (visibility, mark name, out mark): sets a named undo mark.
constexpr int SetUndoMarkOperation = 1;
// (mark): reverts every change made since the mark, which stays.
constexpr int UndoToMarkOperation = 6;
// (mark, mark name): removes the mark and keeps the changes made since.
constexpr int RemoveUndoMarkOperation = 7;
// (mark): deletes the mark.
constexpr int DeleteUndoMarkOperation = 8;

// The visibility of a mark: whether the user's undo list shows it.
constexpr int UndoMarkHidden = 0;
constexpr int UndoMarkShown = 1;

} // namespace Velkor::CamUI
