// The host's user-interface framework object: one for the session, reached
// through UIFW_ask_uifw().
#pragma once

namespace Velkor {

class UICOMP;
namespace OM {
class Object;
}

// What a modally run function works on: its input (a builder or an event)
// and its result, -3 until the dialog it runs ends with OK (-2).
struct UIFW_modal_record {
    OM::Object* input = nullptr;
    int result = -3;
};

class UIFW {
public:
    // Moves the keyboard focus to `widget` of an open dialog.
    void SetFocus(UICOMP* widget);
    // Host operation 147: makes `block` the one the user's selection goes to.
    void ActivateBlock(UICOMP* block);
    // The coded error report inside a dialog, shown on `component` (one of
    // its blocks or the dialog itself): the code's text (ERROR_decode) unless
    // a text is given; the value the user entered stays as it is.
    void error(UICOMP* component, int code, const char* text, int flag);
    // A text shown inside the running dialog as a warning or as an error.
    void ShowWarning(const char* text);
    void ShowError(const char* text);
    // Runs `function` on `record` at once, as a modal step of the current update.
    void RunModally(void (*function)(UIFW_modal_record* record), UIFW_modal_record* record);
    // Told before a dialog opens another dialog by class name (3 for that).
    void PrepareNestedDialog(int kind);
    // The widget inside `component` (or the component itself) that holds the
    // focus, or the keyboard focus; null when it lies elsewhere. The
    // stand-in's user moves both with one click.
    static UICOMP* FindInFocus(UICOMP* component);
    static UICOMP* FindInKeyboardFocus(UICOMP* component);

#ifdef TESSARO_STANDIN
    // Stand-in: the widget last given the focus (null after a reset).
    UICOMP* focused() const { return m_focused; }
    // Stand-in: the block last activated (null after a reset).
    UICOMP* activated() const { return m_activated; }
#endif

private:
    friend struct UifwAccess;
    UICOMP* m_focused = nullptr;
    UICOMP* m_activated = nullptr;
};

} // namespace Velkor

Velkor::UIFW* UIFW_ask_uifw();
