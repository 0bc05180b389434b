/*
 * Runs the parameter object's item dialogs from scripted answers, and component dialogs through
 * the frameset's modal run. Before a component dialog starts, its data object's item list is
 * turned into text, logged and kept for component_dialog_items. The other-items lookup is
 * separate, fed by set_other_items. A reset empties both stores.
 */
#include "navis/ParamDialogs.hxx"

#include <cstring>
#include <map>
#include <string>

#include "frameset/Session.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "navis/ItemList.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

// Holds bare pointers: clearing the map frees no list, so whoever sets one must keep it alive
// until the reset or until it is replaced.
std::map<const UI_PARAM_s*, CAM_items_list_s*>& otherItems()
{
    static std::map<const UI_PARAM_s*, CAM_items_list_s*> items;
    return items;
}

std::vector<std::vector<std::string>>& componentDialogItems()
{
    static std::vector<std::vector<std::string>> lists;
    return lists;
}

const int paramDialogsResetHook = [] {
    standin::on_reset([] {
        otherItems().clear();
        componentDialogItems().clear();
    });
    return 0;
}();

// Gives one line an item, so code 60 with title "Tool" becomes "60 Tool". A null list, or one
// without an item array, gives no lines.
std::vector<std::string> item_lines(const CAM_items_list_s* list)
{
    std::vector<std::string> lines;
    for (int i = 0; list && list->items && i < list->count; ++i) {
        const CAM_item_id_s& item = list->items[i];
        // strnlen bounds the read, so a title that fills its array without a terminator does not
        // run into the memory behind it.
        lines.push_back(std::to_string(item.code) + " " + std::string(item.title, strnlen(item.title, CAM_ITEM_TITLE_SIZE - 1)));
    }
    return lines;
}

// The call name serves both as the script key and as the log entry, so the two cannot drift apart.
// The fallback is used when the script has no answer.
int item_dialog(const char* call, Velkor::PARAM* param, int fallback)
{
    int answer = standin::next_modal_answer(call, fallback);
    standin::record(call, standin::args(param), std::to_string(answer));
    return answer;
}

} // namespace

int UI_PARAM_class_dialog(Velkor::PARAM* param, UI_PARAM_s*) { return item_dialog("UI_PARAM_class_dialog", param, 0); }

int UI_PARAM_query_dialog(Velkor::PARAM* param, UI_PARAM_s*) { return item_dialog("UI_PARAM_query_dialog", param, -2); }

int UI_PARAM_reseq_trav_dialog(Velkor::PARAM* param, UI_PARAM_s*)
{
    return item_dialog("UI_PARAM_reseq_trav_dialog", param, -2);
}

int UI_PARAM_reseq_band_dialog(Velkor::PARAM* param, UI_PARAM_s*)
{
    return item_dialog("UI_PARAM_reseq_band_dialog", param, -2);
}

CAM_items_list_s* UI_CSTD_ask_other_items(UI_PARAM_s* ui)
{
    auto found = otherItems().find(ui);
    CAM_items_list_s* items = found == otherItems().end() ? nullptr : found->second;
    standin::record("UI_CSTD_ask_other_items", {}, items ? "items" : "null");
    return items;
}

int UI_CAM_run_component_dialog(const char* className, Velkor::CamUI::CstdDataObject* data)
{
    standin::record("UI_CAM_run_component_dialog", standin::args(className, data));
    // Read before the modal run, so the lines show what the dialog opens on and not what it may
    // change.
    std::vector<std::string> lines = item_lines(data ? data->GetItemList() : nullptr);
    // The items the sub-dialog opens on, as the legacy sub-dialog logs its own.
    std::string shown;
    for (const std::string& line : lines)
        shown += (shown.empty() ? "" : "; ") + line;
    standin::record("UI_CAM_run_component_dialog items", standin::args(shown));
    // Pushed even when empty, so the nth entry belongs to the nth run. The move leaves lines
    // unusable, which is why the log text is built first.
    componentDialogItems().push_back(std::move(lines));
    return frameset::run_modal(className, data, "component dialog");
}

namespace navis {
void set_other_items(UI_PARAM_s* ui, CAM_items_list_s* items) { otherItems()[ui] = items; }
const std::vector<std::vector<std::string>>& component_dialog_items() { return componentDialogItems(); }
} // namespace navis
