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
    bool default_locked() const { return m_defaultLocked; }

private:
    bool m_defaultLocked = false;
};

// The command of the dialog that shows `component`; null outside an open dialog.
UIFW_command* UIFW_ask_command(UICOMP* component);
// Enter in the dialog presses `button`.
void UIFW_set_default_action(UICOMP* button);

} // namespace Velkor

namespace frameset {
// Stand-in: the button made the default action last, null after a reset.
Velkor::UICOMP* default_action();
} // namespace frameset
