/*
 * Holds at most one command step for all commands together. set_command_step makes or replaces it,
 * a reset drops it, and UIFW_command_ask_active_step hands it to whichever non-null command asks.
 */
#include "frameset/CommandStep.hxx"

#include <optional>

#include "standin/Standin.hxx"

namespace Velkor {

class UIFW_command_step {
public:
    bool running = false;
};

} // namespace Velkor

namespace {

std::optional<Velkor::UIFW_command_step>& commandStep()
{
    static std::optional<Velkor::UIFW_command_step> step;
    return step;
}

const bool commandStepReset = [] {
    standin::on_reset([] { commandStep().reset(); });
    return true;
}();

} // namespace

namespace Velkor {

UIFW_command_step* UIFW_command_ask_active_step(UIFW_command* command)
{
    // The pointer leads into the shared optional, so a later set_command_step changes the step it
    // shows, and a reset ends its life.
    UIFW_command_step* step = command && commandStep() ? &*commandStep() : nullptr;
    standin::record("UIFW_command_ask_active_step", "", step ? "step" : "null");
    return step;
}

bool UIFW_command_step_is_running(UIFW_command_step* step)
{
    // A null step counts as not running, so the answer of UIFW_command_ask_active_step can be
    // passed on unchecked.
    const bool running = step && step->running;
    standin::record("UIFW_command_step_is_running", "", standin::arg_text(running));
    return running;
}

} // namespace Velkor

namespace frameset {

void set_command_step(bool running) { commandStep() = Velkor::UIFW_command_step{running}; }

} // namespace frameset
