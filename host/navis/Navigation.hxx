// The operation navigator, the tool-path questions and actions of the legacy
// UI object, private rings, verification and display refresh.
#pragma once

struct CMEM_pool_s;
struct RING_s;
struct UI_ONT_navigator_s;
struct UI_PARAM_s;
struct UI_VERIFY_s;

namespace Velkor {
class PARAM;
}

// The operation navigator, or null while the host shows none.
UI_ONT_navigator_s* UI_CAM_ask_navigation();
void UI_ONT_refresh_all_trees();
void UI_ONT_make_node_visible(UI_ONT_navigator_s* navigator, Velkor::PARAM* operation);

// A private ring of objects; a node delete function is optional.
RING_s* RING_create_private(void (*nodeDelete)(void*));
void RING_insert_after(RING_s* ring, void* object);
void RING_delete(RING_s* ring);
// Asks whether edited tool paths of the ring's operations may be replaced:
// -5 yes, anything else no (scripted "confirm edit toolpath", -5 by default).
int UI_OPER_confirm_edit_toolpath(RING_s* ring, int mode);

// The legacy UI object's generation check (scripted "generate check", 1
// by default) and its replay of the tool path.
int UI_OPER_ask_generate_ok(UI_PARAM_s* ui);
void UI_OPER_replay_tool_path(UI_PARAM_s* ui);

// Verification lives in the pool it was made in; null when the host has none.
UI_VERIFY_s* UI_VERIFY_create(CMEM_pool_s* pool);
void UI_VERIFY_set_operation(UI_VERIFY_s* verify, Velkor::PARAM* operation);
void UI_VERIFY_run(UI_VERIFY_s* verify);
void UI_VERIFY_close(UI_VERIFY_s* verify);

void DSS_REFRSH_refresh_display();
void UPDATE_do_update_hidden();
// Brackets a press of a dialog's button by the program rather than the user.
void vqUIbeginSpecial();
void vqUIendSpecial();
// The customer default of the tool display (0 to 5).
int CCD_ask_ged_tool_display_mode();

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: whether the host shows a navigator, offers verification, and the tool display default.
void set_navigator_shown(bool shown);
void set_verification_available(bool available);
void set_tool_display_default(int mode);
// Rings alive now; how often the program pressed a button.
int live_rings();
int special_depth();
#endif
} // namespace navis
