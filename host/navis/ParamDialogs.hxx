// The host's older item dialogs of a parameter object and the modal run of
// a component dialog.
#pragma once

struct CAM_items_list_s;
struct UI_PARAM_s;

namespace Velkor {
class PARAM;
namespace CamUI {
class CstdDataObject;
}
} // namespace Velkor

// Each answers from the script (the class dialog 0, the others -2 by default).
[[nodiscard]] int UI_PARAM_class_dialog(Velkor::PARAM* param, UI_PARAM_s* ui);
[[nodiscard]] int UI_PARAM_query_dialog(Velkor::PARAM* param, UI_PARAM_s* ui);
[[nodiscard]] int UI_PARAM_reseq_trav_dialog(Velkor::PARAM* param, UI_PARAM_s* ui);
[[nodiscard]] int UI_PARAM_reseq_band_dialog(Velkor::PARAM* param, UI_PARAM_s* ui);

// The items of the UI object that the dialog's own list leaves out, or null.
CAM_items_list_s* UI_CSTD_ask_other_items(UI_PARAM_s* ui);

// Runs a dialog of the class on the data object modally: -2 after OK, -3 after
// Cancel. The answer comes from the script ("component dialog"), OK by default.
[[nodiscard]] int UI_CAM_run_component_dialog(const char* className, Velkor::CamUI::CstdDataObject* data);

#include <string>
#include <vector>

namespace navis {
#ifdef TESSARO_STANDIN
void set_other_items(UI_PARAM_s* ui, CAM_items_list_s* items);
// Stand-in: the item list of each component dialog run since the reset, one
// "code title" line an item (a title is read up to its end or 131 bytes).
const std::vector<std::vector<std::string>>& component_dialog_items();
#endif
} // namespace navis
