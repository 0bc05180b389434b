// The host's older item dialogs of a planar milling operation that feature
// milling runs: a sub-dialog of legacy items on the operation's legacy UI
// object, or on the parameter object itself. Each answers from the script,
// OK (-2) by default, and stores nothing a test would not set up itself.
#pragma once

#include <vector>

struct CAM_item_id_s;
struct UI_PARAM_s;

namespace Velkor {
class PARAM;
}

// Called by the sub-dialog while it runs; the dialogs pass none.
using UI_PMOP_sub_dialog_cb = void (*)(UI_PARAM_s* ui, void* data);

[[nodiscard]] int UI_PMOP__run_sub_dialog(UI_PARAM_s* ui, CAM_item_id_s* items, int count, UI_PMOP_sub_dialog_cb callback,
                            const char* title, const char* cue, const char* helpContext);
[[nodiscard]] int UI_PMOP_run_sub_dialog(Velkor::PARAM* pmop, CAM_item_id_s* items, int count, UI_PMOP_sub_dialog_cb callback,
                           const char* title, const char* cue, const char* helpContext);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the item codes of each such sub-dialog run since the reset.
const std::vector<std::vector<int>>& planar_item_dialogs();
#endif
} // namespace navis
