// A dialog's size at the last OK, shared by every dialog of one kind in the
// process: the next one opens at that size.
#pragma once

#include "framework/CamUI_ProcessWide.hxx"

struct MT_dialog_s;

namespace Velkor::CamUI {

class RememberedDialogSize {
public:
    // Remembers the dialog's height and width.
    void Store(MT_dialog_s* dialog);
    // Gives the dialog the size remembered so far, then updates it.
    void Apply(MT_dialog_s* dialog) const;

    // -1 until a dialog of the kind is confirmed.
    int Height() const { return m_size->height; }
    int Width() const { return m_size->width; }

private:
    struct Size {
        int height = -1;
        int width = -1;
    };
    ProcessWide<Size> m_size{Size{}};
};

} // namespace Velkor::CamUI
