#include "kernos/Help.hxx"

#include "standin/Standin.hxx"

void HELP_launch_browser(const char* location) { standin::record("HELP_launch_browser", standin::args(location)); }

void HELP_push_context(const char* context) { standin::record("HELP_push_context", standin::args(context)); }

void HELP_pop_context() { standin::record("HELP_pop_context"); }
