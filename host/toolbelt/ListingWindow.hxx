// The host's listing window, written as a text device.
#pragma once

#include <string>

[[nodiscard]] int BASE_LISTWIN_open_device();
// printf-style text appended to the open window; ignored while it is closed.
void base_ListWin_OutputPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[nodiscard]] int BASE_LISTWIN_close_device();
// One line added to the open window.
void base_ListWin_AddLine(const char* line);

namespace toolbelt {
#ifdef TESSARO_STANDIN
// Stand-in: everything written to the window since the reset, and whether it is open.
const std::string& listing_text();
bool listing_open();
#endif
} // namespace toolbelt
