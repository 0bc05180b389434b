// Which dialog shows a parameter object, and the preview of an item list in
// the older item dialog of its UI object.
#pragma once

struct CAM_items_list_s;
struct UI_PARAM_s;

namespace Velkor {
class PARAM;
}

// The registered component dialog class that shows the object, or null when
// it has none (its dialog is an older item dialog).
const char* UI_CAM_ask_component_dialog_class(Velkor::PARAM* param);
// Shows the item dialog of `ui` with `items` for a look only: 0 when shown,
// non-zero when the object has no such dialog (script "UI_CAM_preview_item_dialog").
[[nodiscard]] int UI_CAM_preview_item_dialog(UI_PARAM_s* ui, CAM_items_list_s* items);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the component dialog class of a parameter object (null: none).
void set_component_dialog_class(Velkor::PARAM* param, const char* className);
#endif
} // namespace navis
