/*
 * Answers the surface-contour dialogs from the script and logs what they were given. Queued
 * points, one pending error and the recorded sub-dialog items live in a shared state that a reset
 * replaces whole. The sub-dialog, the corner menu and the point prompt each take an answer, log it
 * and then raise the pending error, if there is one. The message list is only logged.
 */
#include "navis/ScopDialogs.hxx"

#include <deque>

#include "kernos/Error.hxx"
#include "navis/ItemList.hxx"
#include "standin/Standin.hxx"

namespace {

struct ScopDialogState {
    std::deque<std::vector<double>> points;
    int error = 0;
    std::vector<std::vector<int>> subDialogItems;
};

ScopDialogState& scopState()
{
    static ScopDialogState state;
    return state;
}

const int ScopDialogsResetHook = [] {
    standin::on_reset([] { scopState() = ScopDialogState{}; });
    return 0;
}();

// The error works once and hits whichever of the three dialogs runs next, not a particular one.
void raise_scripted_scop_error(const char* call)
{
    const int code = scopState().error;
    if (!code)
        return;
    // Cleared before the raise, so the code is spent even if control does not come back here.
    scopState().error = 0;
    ERROR_raise(__FILE__, __LINE__, code, "%s failed", call);
}

} // namespace

int UI_SCOP__run_sub_dialog(UI_PARAM_s* ui, CAM_item_id_s* items, int count, UI_SCOP_sub_dialog_cb callback,
                            const char* title, const char* cue)
{
    std::vector<int> codes;
    std::string listed;
    // Codes 12 and 40 are kept as a list and logged as "[12 40]". Null items give an empty list,
    // though count is logged as passed.
    for (int i = 0; items && i < count; ++i) {
        codes.push_back(items[i].code);
        listed += (i ? " " : "") + std::to_string(items[i].code);
    }
    scopState().subDialogItems.push_back(codes);
    const int answer = standin::next_modal_answer("UI_SCOP__run_sub_dialog", -2);
    standin::record("UI_SCOP__run_sub_dialog",
                    standin::args(ui != nullptr, "[" + listed + "]", count, callback != nullptr, title, cue),
                    std::to_string(answer));
    raise_scripted_scop_error("UI_SCOP__run_sub_dialog");
    return answer;
}

int UI_SCOP__menu_corner_control(UI_PARAM_s* ui)
{
    const int answer = standin::next_modal_answer("UI_SCOP__menu_corner_control", -2);
    standin::record("UI_SCOP__menu_corner_control", standin::args(ui != nullptr), std::to_string(answer));
    raise_scripted_scop_error("UI_SCOP__menu_corner_control");
    return answer;
}

int UI_CAM_get_point(double point[3], const char* cue)
{
    std::deque<std::vector<double>>& queued = scopState().points;
    // The default follows the queue: -2 with a point waiting, -1 without.
    const int answer = standin::next_modal_answer("UI_CAM_get_point", queued.empty() ? -1 : -2);
    // Both tests matter, since a scripted -2 can meet an empty queue and then leaves point
    // untouched. Any other answer keeps the queued point for the next prompt.
    if (answer == -2 && !queued.empty()) {
        for (int i = 0; i < 3; ++i)
            point[i] = queued.front()[static_cast<std::size_t>(i)];
        queued.pop_front();
    }
    standin::record("UI_CAM_get_point", standin::args(cue), std::to_string(answer));
    raise_scripted_scop_error("UI_CAM_get_point");
    return answer;
}

void UI_OPER_disp_message(int flag, const UI_OPER_message_s* messages)
{
    std::string texts;
    // The null text is the only end mark, so an array without one would be read past its end.
    for (const UI_OPER_message_s* message = messages; message && message->text; ++message)
        texts += std::string(texts.empty() ? "" : ", ") + standin::arg_text(message->text);
    standin::record("UI_OPER_disp_message", standin::args(flag) + ", [" + texts + "]");
}

namespace navis {

void script_points(std::vector<std::vector<double>> points)
{
    // Entries without exactly three values are dropped, because the readers take indexes 0 to 2
    // unchecked. The rest join the end of the queue.
    for (std::vector<double>& point : points)
        if (point.size() == 3)
            scopState().points.push_back(std::move(point));
}

// Draws on the same queue as UI_CAM_get_point, so a point taken here is no longer there for the
// prompt. On false, point is left unchanged.
bool take_scripted_point(double point[3])
{
    std::deque<std::vector<double>>& queued = scopState().points;
    if (queued.empty())
        return false;
    for (int i = 0; i < 3; ++i)
        point[i] = queued.front()[static_cast<std::size_t>(i)];
    queued.pop_front();
    return true;
}

void script_scop_error(int code) { scopState().error = code; }

const std::vector<std::vector<int>>& scop_sub_dialog_items() { return scopState().subDialogItems; }

} // namespace navis
