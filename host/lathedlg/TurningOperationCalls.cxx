#include "lathedlg/TurningOperationCalls.hxx"

#include <string>

#include "machina/Operation.hxx"
#include "standin/Standin.hxx"

namespace {

struct TurningOperationState {
    int cycleType = 0;
    bool display2dWorkpiece = false;
};

TurningOperationState& turningOperationState()
{
    static TurningOperationState state;
    return state;
}

const int turningOperationResetHook = [] {
    standin::on_reset([] { turningOperationState() = TurningOperationState{}; });
    return 0;
}();

} // namespace

namespace lathedlg {
void set_turning_cycle_type(int type) { turningOperationState().cycleType = type; }
void set_display_turning_2d_workpiece(bool display) { turningOperationState().display2dWorkpiece = display; }
} // namespace lathedlg

void UI_SETUP_register_2d_turn_ipw_callback(bool registered)
{
    standin::record("UI_SETUP_register_2d_turn_ipw_callback", standin::arg_text(registered));
}

int UI_TCDOPR_get_cycle_type(UI_PARAM_s* ui)
{
    const int type = turningOperationState().cycleType;
    standin::record("UI_TCDOPR_get_cycle_type", standin::args(ui != nullptr), std::to_string(type));
    return type;
}

void UI_TCDOPR_display_start_and_end_point(UI_PARAM_s* ui)
{
    standin::record("UI_TCDOPR_display_start_and_end_point", standin::args(ui != nullptr));
}

int UI_TOPR__run_subdialog(UI_PARAM_s* ui, int count, const int* items, const char* title, const char* cue)
{
    const int answer = standin::next_modal_answer("UI_TOPR__run_subdialog", -2);
    standin::record(
        "UI_TOPR__run_subdialog",
        standin::args(ui != nullptr, count, count > 0 && items ? items[0] : 0, title ? title : "", cue ? cue : ""),
        std::to_string(answer));
    return answer;
}

void UI_TOPR__show_2d_turn_ipw(Velkor::OPR* operation, bool show, bool update, bool redraw, void* displayData)
{
    standin::record("UI_TOPR__show_2d_turn_ipw",
                    standin::args(operation, show, update, redraw, displayData != nullptr));
}

void UI_TOPR__update(UI_PARAM_s* ui) { standin::record("UI_TOPR__update", standin::args(ui != nullptr)); }

int UI_TOPR__generation_step(Velkor::OPR* operation, int reason, void* callData)
{
    const int answer = standin::next_answer("UI_TOPR__generation_step", 0);
    standin::record("UI_TOPR__generation_step", standin::args(operation, reason, callData != nullptr),
                    std::to_string(answer));
    return answer;
}

bool CP_ask_display_turning_operation_2d_workpiece()
{
    const bool display = turningOperationState().display2dWorkpiece;
    standin::record("CP_ask_display_turning_operation_2d_workpiece", {}, standin::arg_text(display));
    return display;
}
