/*
 * Answers which component dialog class shows a parameter object, from a map that tests fill, and
 * scripts the outcome of an item dialog's preview. The map is keyed by the object's address, not
 * its content, and a reset empties it.
 */
#include "navis/DialogPreview.hxx"

#include <map>
#include <string>

#include "machina/Param.hxx"
#include "navis/ItemList.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<const Velkor::PARAM*, std::string>& dialogClasses()
{
    static std::map<const Velkor::PARAM*, std::string> classes;
    return classes;
}

const int dialogPreviewResetHook = [] {
    standin::on_reset([] { dialogClasses().clear(); });
    return 0;
}();

} // namespace

const char* UI_CAM_ask_component_dialog_class(Velkor::PARAM* param)
{
    auto found = dialogClasses().find(param);
    // Points into the map's own string: it holds until that object's class is changed or removed,
    // or a reset; entries for other objects do not disturb it.
    const char* className = found == dialogClasses().end() ? nullptr : found->second.c_str();
    standin::record("UI_CAM_ask_component_dialog_class", standin::args(param), standin::arg_text(className));
    return className;
}

int UI_CAM_preview_item_dialog(UI_PARAM_s* ui, CAM_items_list_s* items)
{
    // Without a UI object the answer is 1 and no scripted answer is used up.
    const int answer = ui ? standin::next_modal_answer("UI_CAM_preview_item_dialog", 0) : 1;
    standin::record("UI_CAM_preview_item_dialog", std::string(ui ? "ui" : "null") + ", " + std::to_string(items ? items->count : 0), std::to_string(answer));
    return answer;
}

namespace navis {

void set_component_dialog_class(Velkor::PARAM* param, const char* className)
{
    if (className)
        dialogClasses()[param] = className;
    else
        dialogClasses().erase(param);
}

} // namespace navis
