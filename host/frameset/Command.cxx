/*
 * Keeps the commands of the dialogs, one for each framework, with the last default action and one
 * set of tolerances. UICOMP::ask_command leads from a component through its framework to the
 * command, whose flags the caller then sets. The tolerances belong to no single command:
 * AskTolerances gives the same three numbers for each.
 */
#include "frameset/Command.hxx"

#include <map>

#include "frameset/UICOMP.hxx"
#include "standin/Standin.hxx"

namespace {

struct CommandState {
    // The commands live in the map itself, whose nodes stay in place, so a pointer from
    // ask_command holds while others are added, but not past a reset.
    std::map<const Velkor::UIFW_framework*, Velkor::UIFW_command> commands;
    Velkor::UICOMP* defaultAction = nullptr;
    double tolerances[3] = {0.0, 0.0, 0.0};
};

CommandState& commandState()
{
    static CommandState state;
    return state;
}

const int commandResetHook = [] {
    standin::on_reset([] { commandState() = CommandState{}; });
    return 0;
}();

} // namespace

namespace Velkor {

void UIFW_command::SetDefaultLocked(bool locked)
{
    standin::record("UIFW_command::SetDefaultLocked", standin::args(locked));
    m_defaultLocked = locked;
}

void UIFW_command::AskTolerances(double tolerances[3]) const
{
    for (int i = 0; i < 3; ++i)
        tolerances[i] = commandState().tolerances[i];
    standin::record("UIFW_command::AskTolerances", {},
                    standin::args(tolerances[0], tolerances[1], tolerances[2]));
}

void UIFW_command::SetModify(bool modified)
{
    standin::record("UIFW_command::SetModify", standin::args(modified));
    m_modified = modified;
}

UIFW_command* UICOMP::ask_command()
{
    UIFW_framework* framework = ask_framework();
    // Indexing the map makes the command on the first request and finds the same one afterwards; a
    // component without a framework gets null.
    UIFW_command* command = framework ? &commandState().commands[framework] : nullptr;
    standin::record("UICOMP::ask_command", standin::args(this), command ? "command" : "null");
    return command;
}

void UICOMP::set_default_action()
{
    standin::record("UICOMP::set_default_action", standin::args(this));
    commandState().defaultAction = this;
}

} // namespace Velkor

namespace frameset {
Velkor::UICOMP* default_action() { return commandState().defaultAction; }

void set_command_tolerances(double distance, double chaining, double angle)
{
    // The positions are those AskTolerances copies out: 0 distance, 1 chaining, 2 angle.
    commandState().tolerances[0] = distance;
    commandState().tolerances[1] = chaining;
    commandState().tolerances[2] = angle;
}
} // namespace frameset
