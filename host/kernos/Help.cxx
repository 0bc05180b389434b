#include "kernos/Help.hxx"

#include "standin/Standin.hxx"

void HELP_launch_browser(const char* location) { standin::record("HELP_launch_browser", standin::args(location)); }
