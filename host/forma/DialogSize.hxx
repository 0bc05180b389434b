// The size of an open item dialog, which the user may change.
#pragma once

struct MT_dialog_s;

int MT_ask_dialog_height(MT_dialog_s* dialog);
int MT_ask_dialog_width(MT_dialog_s* dialog);
void MT_set_dialog_height(MT_dialog_s* dialog, int height);
void mtSetDialogWidth(MT_dialog_s* dialog, int width);

namespace forma {
#ifdef TESSARO_STANDIN
// Stand-in: the user resizes an open dialog. A dialog never resized or set
// answers 0 for both, until the next reset.
void user_resizes(MT_dialog_s* dialog, int height, int width);
#endif
} // namespace forma
