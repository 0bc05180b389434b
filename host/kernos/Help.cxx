/*
 * Records help requests and keeps the pushed contexts on a process-wide stack, which a reset
 * empties. Launching the browser does not touch the stack.
 */
#include "kernos/Help.hxx"

#include <string>
#include <vector>

#include "standin/Standin.hxx"

namespace {

std::vector<std::string>& help_contexts()
{
    static std::vector<std::string> contexts;
    return contexts;
}

const int helpReset = [] {
    standin::on_reset([] { help_contexts().clear(); });
    return 0;
}();

} // namespace

void HELP_launch_browser(const char* location) { standin::record("HELP_launch_browser", standin::args(location)); }

void HELP_push_context(const char* context)
{
    standin::record("HELP_push_context", standin::args(context));
    // A null context is pushed as an empty string, so the pop that belongs to it removes this
    // entry and not an older one.
    help_contexts().emplace_back(context ? context : "");
}

// Popping an empty stack leaves it empty.
void HELP_pop_context()
{
    standin::record("HELP_pop_context");
    if (!help_contexts().empty())
        help_contexts().pop_back();
}

namespace kernos {
int help_context_depth() { return static_cast<int>(help_contexts().size()); }
// Returns a copy, which later pushes and pops do not change.
std::vector<std::string> help_context_stack() { return help_contexts(); }
} // namespace kernos
