// The step a dialog's command is running: a selection or drag step that the
// command drives while the user works in the graphics window.
#pragma once

namespace Velkor {

class UIFW_command;
class UIFW_command_step;

// The command's active step, null when it runs none.
UIFW_command_step* UIFW_command_ask_active_step(UIFW_command* command);
// Whether the step is running now.
bool UIFW_command_step_is_running(UIFW_command_step* step);

} // namespace Velkor

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: every command has an active step, running or not.
void set_command_step(bool running);
#endif
} // namespace frameset
