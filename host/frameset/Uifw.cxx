/*
 * Logs the calls made on the session's single UIFW object through standin::record and remembers
 * the last widget focused and the last block activated. The focus queries do not read that stored
 * widget: they start from frameset::keyboard_focus() and climb its parents. The object is built on
 * the first request, and the reset hook empties both pointers through UifwAccess, so neither
 * survives a reset.
 */
#include "frameset/Uifw.hxx"

#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

struct UifwAccess {
    static void Clear(UIFW& uifw)
    {
        uifw.m_focused = nullptr;
        uifw.m_activated = nullptr;
    }
};

UICOMP* UIFW::FindInKeyboardFocus(UICOMP* component)
{
    UICOMP* focused = frameset::keyboard_focus();
    // The climb starts at the focused widget itself, so a component that holds the focus directly
    // matches too; a null component ends it at once.
    for (UICOMP* inside = focused; inside && component; inside = inside->ask_parent())
        if (inside == component)
            return focused;
    return nullptr;
}

UICOMP* UIFW::FindInFocus(UICOMP* component) { return FindInKeyboardFocus(component); }

void UIFW::SetFocus(UICOMP* widget)
{
    standin::record("UIFW::SetFocus", standin::args(widget));
    m_focused = widget;
}

void UIFW::ActivateBlock(UICOMP* block)
{
    standin::record("UIFW::ActivateBlock", standin::args(block));
    m_activated = block;
}

void UIFW::error(UICOMP* component, int code, const char* text, int flag)
{
    standin::record("UIFW::error", standin::args(component, code, text, flag));
}

void UIFW::ShowWarning(const char* text) { standin::record("UIFW::ShowWarning", standin::args(text)); }

void UIFW::ShowError(const char* text) { standin::record("UIFW::ShowError", standin::args(text)); }

void UIFW::RunModally(void (*function)(UIFW_modal_record* record), UIFW_modal_record* record)
{
    standin::record("UIFW::RunModally", standin::args(record ? record->input : nullptr));
    // The function has finished by the time this returns, so the caller can read the record's
    // result straight away.
    if (function && record)
        function(record);
}

void UIFW::PrepareNestedDialog(int kind) { standin::record("UIFW::PrepareNestedDialog", standin::args(kind)); }

} // namespace Velkor

namespace {
Velkor::UIFW& uifw()
{
    static Velkor::UIFW instance;
    return instance;
}

const int uifwResetHook = [] {
    standin::on_reset([] { Velkor::UifwAccess::Clear(uifw()); });
    return 0;
}();
} // namespace

Velkor::UIFW* UIFW_ask_uifw()
{
    standin::record("UIFW_ask_uifw");
    return &uifw();
}
