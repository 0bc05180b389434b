/*
 * Sets a named undo mark through the journalled session interface when constructed, and later
 * returns to it or removes it. A mark of 0 means there is none, so every later step does nothing
 * after a refused mark or once Remove has run.
 */
#include "framework/CamUI_EditUndoMark.hxx"

#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_SessionJournal.hxx"
#include "register/Undo.hxx"

namespace Velkor::CamUI {

EditUndoMark::EditUndoMark(const char* name) : m_name(name)
{
    int mark = 0;
    if (Journalled(SessionInterface)->Call(SetUndoMarkOperation, {UndoMarkShown, name, &mark}) == 0)
        m_mark = mark;
}

void EditUndoMark::ReturnToMark(const Velkor::UICOMP* component)
{
    if (m_mark != 0)
        AcceptedOrReported(component, UNDO_VQ_undo_to_mark(m_mark, m_name));
}

void EditUndoMark::Remove()
{
    const int mark = m_mark;
    m_mark = 0;
    // The changes stay either way, and nothing shown depends on the answer.
    if (mark != 0)
        static_cast<void>(Journalled(SessionInterface)->Call(RemoveUndoMarkOperation, {mark, m_name}));
}

void EditUndoMark::Discard() noexcept
{
    // Returning and removing are tried separately, so an error in the first still lets the mark
    // go.
    try {
        if (m_mark != 0)
            static_cast<void>(UNDO_VQ_undo_to_mark(m_mark, m_name));
    } catch (...) {
    }
    try {
        Remove();
    } catch (...) {
    }
}

} // namespace Velkor::CamUI
