// What a turning operation dialog asks of the host's legacy turning code:
// the 2-D in-process-workpiece display switch and callback, the drilling
// cycle type, the tracking sub-dialog and the preference that shows the
// 2-D workpiece after a generation step.
#pragma once

namespace Velkor {
class OPR;
class PARAM;
} // namespace Velkor
struct CMEM_pool_s;
struct UI_PARAM_s;
// The legacy UI object of a centerline-drilling operation.
using UI_TCDOPR_s = UI_PARAM_s;

// Switches the host's 2-D turning in-process-workpiece display callback on or off.
void UI_SETUP_register_2d_turn_ipw_callback(bool registered);
// The drilling cycle type of a centerline-drilling legacy UI object.
int UI_TCDOPR_get_cycle_type(UI_TCDOPR_s* ui);
// Draws the drilling start and end points of a centerline-drilling legacy UI object.
void UI_TCDOPR_display_start_and_end_point(UI_TCDOPR_s* ui);
// A legacy turning UI object of a parameter object; without a pool it is the
// caller's, who gives it back with UI_TOPR_delete.
UI_PARAM_s* UI_TOPR_create(CMEM_pool_s* pool, Velkor::PARAM* param);
void UI_TOPR_delete(UI_PARAM_s* ui);
// Runs a legacy sub-dialog of `count` items; the host's answer.
int UI_TOPR__run_subdialog(UI_PARAM_s* ui, int count, const int* items, const char* title, const char* cue);
// Shows the 2-D turning in-process workpiece of an operation.
void UI_TOPR__show_2d_turn_ipw(Velkor::OPR* operation, bool show, bool update, bool redraw, void* displayData);
// The legacy object updates itself after a generation step.
void UI_TOPR__update(UI_PARAM_s* ui);
// The operation's own generation step (the legacy generation callback).
int UI_TOPR__generation_step(Velkor::OPR* operation, int reason, void* callData);
// The CAM preference: show the 2-D turning workpiece of an operation.
bool CP_ask_display_turning_operation_2d_workpiece();

namespace lathedlg {
#ifdef TESSARO_STANDIN
// Stand-in state until the next reset.
void set_turning_cycle_type(int type);
void set_display_turning_2d_workpiece(bool display);
// Legacy UI objects made without a pool and not yet given back.
int live_turning_ui_objects();
#endif
} // namespace lathedlg
