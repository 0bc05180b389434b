// The host's own dialogs of a surface-contour operation that the drive-method
// panels run on its legacy UI object: a parameter sub-dialog of
// surface-contour items, the corner-control menu, the point prompt, and the
// host's message list. Each answers from the script: the sub-dialogs and the
// menu OK (-2) by default; the point prompt -2 with the next point queued by
// navis::script_points, and -1 (closed) when none is queued.
#pragma once

#include <string>
#include <vector>

struct CAM_item_id_s;
struct UI_PARAM_s;

// Called by the sub-dialog while it runs; the panels pass none.
using UI_SCOP_sub_dialog_cb = void (*)(UI_PARAM_s* ui, void* data);

[[nodiscard]] int UI_SCOP__run_sub_dialog(UI_PARAM_s* ui, CAM_item_id_s* items, int count, UI_SCOP_sub_dialog_cb callback,
                            const char* title, const char* cue);
[[nodiscard]] int UI_SCOP__menu_corner_control(UI_PARAM_s* ui);
// Asks the user for a point, offering `point`, which receives the answer.
[[nodiscard]] int UI_CAM_get_point(double point[3], const char* cue);

// One message of the host's message list; a null text ends the list.
struct UI_OPER_message_s {
    const char* text;
};
void UI_OPER_disp_message(int flag, const UI_OPER_message_s* messages);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the points the user picks in the next point prompts, in order.
void script_points(std::vector<std::vector<double>> points);
// Stand-in: the next scripted point, taken by a host selection that picks
// one itself; false when none is queued.
bool take_scripted_point(double point[3]);
// The next run of a host dialog of this file raises host error `code`.
void script_scop_error(int code);
// The item codes of each sub-dialog run since the reset.
const std::vector<std::vector<int>>& scop_sub_dialog_items();
#endif
} // namespace navis
