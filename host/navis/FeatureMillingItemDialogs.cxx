/*
 * Both sub-dialog entry points hand over to one helper, which keeps the item codes of the run,
 * takes the next modal answer scripted for that entry point's name and records the call. The runs
 * gather in one list that the reset hook empties; planar_item_dialogs gives out that same list by
 * reference, so its content changes with later runs.
 */
#include "navis/FeatureMillingItemDialogs.hxx"

#include <string>

#include "machina/Param.hxx"
#include "navis/ItemList.hxx"
#include "standin/Standin.hxx"

namespace {

std::vector<std::vector<int>>& planarItemDialogs()
{
    static std::vector<std::vector<int>> runs;
    return runs;
}

const int FeatureMillingItemDialogsResetHook = [] {
    standin::on_reset([] { planarItemDialogs().clear(); });
    return 0;
}();

// Records the run under `call` and answers as the user does.
int runPlanarItemDialog(const char* call, const std::string& owner, CAM_item_id_s* items, int count,
                        bool withCallback, const char* title, const char* cue, const char* helpContext)
{
    std::vector<int> codes;
    std::string listed;
    // A null `items` gives an empty run whatever `count` says; codes 3 and 7 are listed as "3 7".
    for (int i = 0; items && i < count; ++i) {
        codes.push_back(items[i].code);
        listed += (i ? " " : "") + std::to_string(items[i].code);
    }
    // Kept before the answer is taken, so a cancelled dialog counts as a run too.
    planarItemDialogs().push_back(codes);
    const int answer = standin::next_modal_answer(call, -2);
    standin::record(call, owner + ", " + standin::args("[" + listed + "]", count, withCallback, title, cue, helpContext),
                    std::to_string(answer));
    return answer;
}

} // namespace

int UI_PMOP__run_sub_dialog(UI_PARAM_s* ui, CAM_item_id_s* items, int count, UI_PMOP_sub_dialog_cb callback,
                            const char* title, const char* cue, const char* helpContext)
{
    // The callback is only recorded as present or absent; it is not called.
    return runPlanarItemDialog("UI_PMOP__run_sub_dialog", ui ? "ui" : "null", items, count, callback != nullptr,
                               title, cue, helpContext);
}

int UI_PMOP_run_sub_dialog(Velkor::PARAM* pmop, CAM_item_id_s* items, int count, UI_PMOP_sub_dialog_cb callback,
                           const char* title, const char* cue, const char* helpContext)
{
    return runPlanarItemDialog("UI_PMOP_run_sub_dialog", standin::describe(pmop), items, count, callback != nullptr,
                               title, cue, helpContext);
}

namespace navis {
const std::vector<std::vector<int>>& planar_item_dialogs() { return planarItemDialogs(); }
} // namespace navis
