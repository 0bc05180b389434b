/*
 * Answers the turning dialogs' legacy calls from a small static state and from scripted answers,
 * recording the calls as they come. Settings such as the cycle type are written by the lathedlg
 * setters and read back by the matching queries. The same state tracks UI objects created without
 * a pool, which live until they are given back or a reset deletes them.
 */
#include "lathedlg/TurningOperationCalls.hxx"

#include <set>
#include <string>

#include "kernos/Memory.hxx"
#include "machina/Operation.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

namespace {

struct TurningOperationState {
    int cycleType = 0;
    bool display2dWorkpiece = false;
    // Pool-less legacy objects still held by their makers.
    std::set<UI_PARAM_s*> unpooled;
};

// A function-local static is built on first use, so the reset hook and the setters can reach it
// whatever the order of static initialisation.
TurningOperationState& turningOperationState()
{
    static TurningOperationState state;
    return state;
}

// Deletes the objects that were never given back; clearing the set afterwards keeps no dangling
// pointers for a later delete call to match.
void turningForgetUnpooled()
{
    for (UI_PARAM_s* ui : turningOperationState().unpooled)
        delete ui;
    turningOperationState().unpooled.clear();
}

const int turningOperationResetHook = [] {
    standin::on_reset([] {
        // Has to run before the state is replaced: the assignment would otherwise drop the only
        // record of these objects and leak them.
        turningForgetUnpooled();
        turningOperationState() = TurningOperationState{};
    });
    return 0;
}();

} // namespace

namespace lathedlg {
void set_turning_cycle_type(int type) { turningOperationState().cycleType = type; }
void set_display_turning_2d_workpiece(bool display) { turningOperationState().display2dWorkpiece = display; }
int live_turning_ui_objects() { return static_cast<int>(turningOperationState().unpooled.size()); }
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

// With a pool the object comes from UI_CAM_create_ui_obj and is not tracked here; without one it
// is allocated with new and entered in the set, which is what entitles UI_TOPR_delete to free it.
UI_PARAM_s* UI_TOPR_create(CMEM_pool_s* pool, Velkor::PARAM* param)
{
    standin::record("UI_TOPR_create", standin::args(pool != nullptr, param));
    if (pool)
        return UI_CAM_create_ui_obj(param, pool);
    auto* ui = new UI_PARAM_s{nullptr, param};
    turningOperationState().unpooled.insert(ui);
    return ui;
}

// Null and pooled objects are not in the set, so erase answers 0 and nothing is deleted.
void UI_TOPR_delete(UI_PARAM_s* ui)
{
    standin::record("UI_TOPR_delete", standin::args(ui != nullptr));
    // Only what UI_TOPR_create handed out without a pool is given back here.
    if (turningOperationState().unpooled.erase(ui) == 1)
        delete ui;
}

// Of the items just the first is recorded, or 0 when there are none: a count of 3 with items 7, 8,
// 9 records 3 and 7. Null title and cue are recorded as empty texts.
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
