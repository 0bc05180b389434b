// The text of a label that floats in the graphics window: a dialog of one
// text item, whose item the dialog hands out.
#pragma once

#include "forma/DialogItem.hxx"
#include "frameset/Handles.hxx"

namespace Velkor::CamUI {

// The first label of the dialog's first item reads `text`, drawn again at
// once; a dialog without its item shows what it showed.
inline void SetFloatingLabelText(Velkor::UIFW_gwif_dialog* dialog, const char* text)
{
    if (DLG_cb_data_s* item = dialog ? dialog->ask_item(0) : nullptr)
        MT_change_item_label(item, 0, text, 1);
}

} // namespace Velkor::CamUI
