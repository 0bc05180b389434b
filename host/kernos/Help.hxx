// The host's help browser.
#pragma once

#include <string>
#include <vector>

// Opens `location` (a help context, a URL or "file://" path) in the browser.
void HELP_launch_browser(const char* location);

// The help context the help key opens while a legacy dialog runs.
void HELP_push_context(const char* context);
void HELP_pop_context();

namespace kernos {
#ifdef TESSARO_STANDIN
// Stand-in: how many help contexts are pushed and not yet popped.
int help_context_depth();
// The contexts pushed and not yet popped, oldest first.
std::vector<std::string> help_context_stack();
#endif
} // namespace kernos
