/*
 * Runs a legacy sub-dialog on an item list and gives its answer back. A run notes the items as
 * text lines, opens an item dialog, lets the caller's setup function register callbacks on it,
 * calls the one for the running reason and closes the dialog again. The noted lines and the
 * callbacks share one state, which a reset replaces with an empty one.
 */
#include "navis/Subdialog.hxx"

#include <map>
#include <string>

#include "forma/ItemDialog.hxx"
#include "navis/ItemList.hxx"
#include "standin/Standin.hxx"

namespace {

struct SubdialogState {
    std::vector<std::vector<std::string>> items;
    std::map<MT_dialog_s*, std::map<int, UI_PARAM_dialog_cb>> callbacks;
};

SubdialogState& subdialogState()
{
    // Built on first use, so the state exists even when another file's static initialisation
    // reaches it first.
    static SubdialogState state;
    return state;
}

const bool subdialogResetHook = [] {
    standin::on_reset([] { subdialogState() = SubdialogState{}; });
    return true;
}();

// The reason the stand-in's legacy dialog calls while it runs.
constexpr int RunningReason = 7;

std::string item_line(const CAM_item_id_s& item)
{
    // A title may fill its array to the last byte with no zero after it, so the scan also stops at
    // the array's size. Code 12 with the title "Drill" gives "12 Drill".
    std::size_t length = 0;
    while (length < sizeof(item.title) && item.title[length] != '\0')
        ++length;
    return std::to_string(item.code) + " " + std::string(item.title, length);
}

} // namespace

void UI_PARAM__register_dialog_callback(MT_dialog_s* dialog, int reason, UI_PARAM_dialog_cb callback)
{
    standin::record("UI_PARAM__register_dialog_callback", standin::args(reason));
    subdialogState().callbacks[dialog][reason] = callback;
}

int UI_PARAM__run_subdialog(UI_PARAM_s* ui, CAM_items_list_s* items, int kind, UI_PARAM_setup_cb setup,
                            const char* title, const char* cue)
{
    standin::record("UI_PARAM__run_subdialog", standin::args(ui != nullptr, kind, title, cue));
    std::vector<std::string> lines;
    std::string shown;
    for (int i = 0; items && i < items->count; ++i) {
        lines.push_back(item_line(items->items[i]));
        shown += (i ? "; " : "") + lines.back();
    }
    // The items the sub-dialog opens on, as its dialog's list shows them.
    standin::record("UI_PARAM__run_subdialog items", standin::args(shown));
    subdialogState().items.push_back(std::move(lines));
    MT_dialog_s* dialog = forma::open_item_dialog();
    if (setup)
        setup(dialog);
    auto registered = subdialogState().callbacks.find(dialog);
    if (registered != subdialogState().callbacks.end())
        if (auto running = registered->second.find(RunningReason); running != registered->second.end() && running->second)
            running->second(dialog);
    // The entries are keyed by address, and a later dialog may get the same one; left in place,
    // old callbacks would run for it.
    subdialogState().callbacks.erase(dialog);
    forma::close_item_dialog(dialog);
    return standin::next_modal_answer("legacy subdialog", -2);
}

namespace navis {
const std::vector<std::vector<std::string>>& subdialog_items() { return subdialogState().items; }
} // namespace navis
