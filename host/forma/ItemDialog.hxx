// The item dialog that shows a component while its dialog is open.
#pragma once

struct MT_dialog_s;

namespace Velkor {
class UICOMP;
}

// The item dialog showing `component`, or null while it is not shown.
MT_dialog_s* UIFW_ask_item_dialog(Velkor::UICOMP* component);
// Moves the values of the dialog's items into the widgets again.
void MT_update_dialog_data(MT_dialog_s* dialog);
// Changes the picture of item `item` of the dialog.
void MT_change_pixmap(MT_dialog_s* dialog, int item, const char* pixmap);

namespace forma {
#ifdef TESSARO_STANDIN
// Stand-in: the open dialog registers what it shows.
MT_dialog_s* open_item_dialog();
void close_item_dialog(MT_dialog_s* dialog);
void show_in(MT_dialog_s* dialog, Velkor::UICOMP* component);
// The picture last set on an item of the dialog, or "".
const char* item_pixmap(MT_dialog_s* dialog, int item);
#endif
} // namespace forma
