// The status line as the list editors use it: a refused journalled edit is
// told there by its code, with the host's text for it.
#pragma once

namespace Velkor::CamUI {

// Shows `code` in the status line with no text of the library's own.
void ClearStatusMessage(int code);

} // namespace Velkor::CamUI
