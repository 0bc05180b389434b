// The list block the host adds to a dialog of a command that works on
// selected objects: it lists them, and the dialog shows, expands and sets
// its mode.
#pragma once

namespace Velkor {
class UICOMP;
}

void UIFW_dialog_show_list_block(Velkor::UICOMP* dialog, bool shown);
void UIFW_dialog_expand_list_block(Velkor::UICOMP* dialog, bool expanded);
void UIFW_dialog_set_list_block_mode(Velkor::UICOMP* dialog, bool mode);
// The host's state of the dialog's list block (scripted, 0 by default).
int UIFW_dialog_ask_list_block_state(Velkor::UICOMP* dialog);

namespace frameset {
struct ListBlockState {
    bool shown = false;
    bool expanded = false;
    bool mode = false;
    int modeSets = 0;
};
#ifdef TESSARO_STANDIN
// Stand-in: what the dialog last set of its list block (all off after a reset).
const ListBlockState& list_block_state();
#endif
} // namespace frameset
