// The host's "Session" interface: named undo marks.
#pragma once

namespace Velkor::CamUI {

constexpr const char* SessionInterface = "Session";
// (visibility, mark name, out mark): sets a named undo mark.
constexpr int SetUndoMarkOperation = 1;
// (mark, mark name): removes the mark and keeps the changes made since.
constexpr int RemoveUndoMarkOperation = 7;

// The visibility of a mark: whether the user's undo list shows it.
constexpr int UndoMarkHidden = 0;
constexpr int UndoMarkShown = 1;

} // namespace Velkor::CamUI
