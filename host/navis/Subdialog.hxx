// A legacy sub-dialog of a parameter object's UI object, run modally on an
// item list of its own (the milling tool's "Holder" dialog).
#pragma once

#include <string>
#include <vector>

struct CAM_items_list_s;
struct MT_dialog_s;
struct UI_PARAM_s;

// What the legacy dialog calls for a callback reason; its answer is the host's.
using UI_PARAM_dialog_cb = int (*)(MT_dialog_s* dialog);
// Called once the legacy dialog stands, before it runs.
using UI_PARAM_setup_cb = void (*)(MT_dialog_s* dialog);

// Runs the sub-dialog: -2 after OK, -3 after Cancel (scripted as "legacy
// subdialog", OK by default). While it runs, the callback registered for
// reason 7 is called once.
[[nodiscard]] int UI_PARAM__run_subdialog(UI_PARAM_s* ui, CAM_items_list_s* items, int kind, UI_PARAM_setup_cb setup,
                            const char* title, const char* cue);
void UI_PARAM__register_dialog_callback(MT_dialog_s* dialog, int reason, UI_PARAM_dialog_cb callback);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the item list of each sub-dialog run since the reset, one
// "code title" line an item.
const std::vector<std::vector<std::string>>& subdialog_items();
#endif
} // namespace navis
