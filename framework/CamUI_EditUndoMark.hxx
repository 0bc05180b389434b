// An edit bracketed by a named undo mark that the user's undo list shows:
// an edit that is cancelled or fails returns to the mark, and the mark goes
// however the edit ends. A mark the session refuses is none: there is then
// nothing to return to and nothing to remove.
#pragma once

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

class EditUndoMark {
public:
    explicit EditUndoMark(const char* name);
    EditUndoMark(const EditUndoMark&) = delete;
    EditUndoMark& operator=(const EditUndoMark&) = delete;

    // Reverts every change made since the mark; a refusal is reported on the
    // dialog of `component`.
    void ReturnToMark(const Velkor::UICOMP* component);
    // Removes the mark and keeps the changes (once).
    void Remove();

    // Runs `edit`; when it raises, the edit returns to the mark, the mark
    // goes and the edit's error passes on (errors of the clean-up are dropped:
    // the edit's is the one the user hears).
    template <class Edit>
    void Guard(Edit edit)
    {
        try {
            edit();
        } catch (...) {
            Discard();
            throw;
        }
    }

private:
    void Discard() noexcept;

    const char* m_name;
    int m_mark = 0;
};

} // namespace Velkor::CamUI
