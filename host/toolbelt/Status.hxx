// The status line of the host window.
#pragma once

void mtStatusArea(const char* text);
void mtStatusAreaImmediate(const char* text);
void mtClearStatusArea();

namespace toolbelt {
#ifdef TESSARO_STANDIN
// Stand-in: what the status line shows now.
const char* status_text();
#endif
} // namespace toolbelt
