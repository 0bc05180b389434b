#include "navis/ParamDialogs.hxx"

#include <map>
#include <string>

#include "frameset/Session.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<const UI_PARAM_s*, CAM_items_list_s*>& otherItems()
{
    static std::map<const UI_PARAM_s*, CAM_items_list_s*> items;
    return items;
}

const int paramDialogsResetHook = [] {
    standin::on_reset([] { otherItems().clear(); });
    return 0;
}();

int item_dialog(const char* call, Velkor::PARAM* param, int fallback)
{
    int answer = standin::next_answer(call, fallback);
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
    frameset::Session session(className, data);
    int answer = standin::next_answer("component dialog", -2);
    if (answer == -2 && session.ok())
        return -2;
    session.cancel();
    return -3;
}

namespace navis {
void set_other_items(UI_PARAM_s* ui, CAM_items_list_s* items) { otherItems()[ui] = items; }
} // namespace navis
