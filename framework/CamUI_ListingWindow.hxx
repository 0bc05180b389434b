// The host's listing window as the dialogs write to it.
#pragma once

#include "toolbelt/ListingWindow.hxx"

namespace Velkor::CamUI {

// The host answers 1 when the window is open; any other answer leaves it
// closed, and a dialog then writes nothing to it.
constexpr int ListingWindowOpen = 1;

[[nodiscard]] inline bool OpenListingWindow()
{
    return BASE_LISTWIN_open_device() == ListingWindowOpen;
}

inline void CloseListingWindow()
{
    // What was written stays written; a window the host keeps open is the
    // user's to close, and nothing of the dialog depends on it.
    static_cast<void>(BASE_LISTWIN_close_device());
}

} // namespace Velkor::CamUI
