// Legacy operation dialogs of the host, and its listing window.
#pragma once

struct UI_PARAM_s;

// The dialog customisation of an operation's UI object; -2 accepted, -3 cancelled
// (the script's "select custom items", -2 by default).
[[nodiscard]] int UI_OPER_select_custom_items(UI_PARAM_s* ui);
// Verifies the predrill points of the current operation (script: "verify predrill points").
[[nodiscard]] int UI_OPER_verify_predrill_points();
// Shows a text file in the listing window.
void UI_ZEP_output_to_ld(const char* file);
