/*
 * Logs each group action and, when a UI object came with it, appends the action's name to one
 * shared run list. group_actions hands out that same list by reference, so it grows with later
 * calls and empties at a reset.
 */
#include "navis/OptimGroupUi.hxx"

#include "standin/Standin.hxx"

namespace {

std::vector<std::string>& actions()
{
    static std::vector<std::string> run;
    return run;
}

// Initialised at program start only for its side effect, which is registering the reset.
const int optimGroupUiResetHook = [] {
    standin::on_reset([] { actions().clear(); });
    return 0;
}();

void Run(const char* call, const char* action, UI_PARAM_s* group)
{
    standin::record(call, standin::args(static_cast<const void*>(group)));
    // Without its UI object the host has no group to act on.
    if (group)
        actions().emplace_back(action);
}

} // namespace

void UI_NCOPTIM_generate(UI_PARAM_s* group) { Run("UI_NCOPTIM_generate", "generate", group); }
void UI_NCOPTIM_replay(UI_PARAM_s* group) { Run("UI_NCOPTIM_replay", "replay", group); }
void UI_NCOPTIM_verify(UI_PARAM_s* group) { Run("UI_NCOPTIM_verify", "verify", group); }
void UI_NCOPTIM_list(UI_PARAM_s* group) { Run("UI_NCOPTIM_list", "list", group); }

namespace navis {
const std::vector<std::string>& group_actions() { return actions(); }
} // namespace navis
