// The command of an open dialog (its OK, Apply and the default action the
// Enter key runs) and a button chosen as the dialog's default action.
#pragma once

namespace Velkor {

class UICOMP;
class UIFW_framework;

class UIFW_command {
public:
    // Locks the command on its default action, so that Enter keeps running it.
    void SetDefaultLocked(bool locked);
#ifdef TESSARO_STANDIN
    bool default_locked() const { return m_defaultLocked; }
#endif
    // The tolerances the command's new curve sections take: distance,
    // chaining, angle (0 where the command sets none).
    void AskTolerances(double tolerances[3]) const;
    // Whether the user changed something since the dialog opened (OK and Apply may then run).
    void SetModify(bool modified);
    bool IsModified() const { return m_modified; }

private:
    bool m_defaultLocked = false;
    bool m_modified = false;
};

// UICOMP::ask_command (the command of the dialog that shows the component,
// null outside an open dialog) and UICOMP::set_default_action (Enter in the
// dialog presses the button) are defined with the commands.

} // namespace Velkor

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the button made the default action last, null after a reset.
Velkor::UICOMP* default_action();
// Stand-in: the tolerances every command gives its sections until the next reset.
void set_command_tolerances(double distance, double chaining, double angle);
#endif
} // namespace frameset
