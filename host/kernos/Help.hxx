// The host's help browser.
#pragma once

// Opens `location` (a help context, a URL or "file://" path) in the browser.
void HELP_launch_browser(const char* location);
