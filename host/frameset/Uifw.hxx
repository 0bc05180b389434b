// The host's user-interface framework object: one for the session, reached
// through UIFW_ask_uifw().
#pragma once

namespace Velkor {

class UICOMP;

class UIFW {
public:
    // Moves the keyboard focus to `widget` of an open dialog.
    void SetFocus(UICOMP* widget);
    // The coded error report inside a dialog: the code's text (ERROR_decode)
    // unless a text is given; the value the user entered stays as it is.
    void ReportError(int code, const char* text, int flag);

    // Stand-in: the widget last given the focus (null after a reset).
    UICOMP* focused() const { return m_focused; }

private:
    friend struct UifwAccess;
    UICOMP* m_focused = nullptr;
};

} // namespace Velkor

Velkor::UIFW* UIFW_ask_uifw();
