// The status line of the host's main window: a coded message (its text
// from the host's messages unless one is given), or none.
#pragma once

#include <string>

namespace Velkor {
class UIFW;
}

// Shows `code` with `text` in the status line; code 0 with an empty text clears it.
void UIFW_set_status_message(Velkor::UIFW* uifw, int code, const char* text);

// Shows `prompt` in the prompt area of the main window.
void mtPromptArea(const char* prompt);

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the code and text the status line shows now (0 and "" after a reset).
int status_code();
const std::string& status_text();
// The prompt the prompt area shows ("" after a reset).
const std::string& prompt_text();
#endif
} // namespace frameset
