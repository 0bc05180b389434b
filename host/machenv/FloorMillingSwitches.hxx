// The switches and customer defaults of the floor milling preview, and the
// message a user can switch off that offers to turn a slow preview off.
#pragma once

// Whether the host switched the floor milling preview off altogether.
bool CAM_env_disable_simp_mill_preview();
// Whether a floor milling dialog opens with its preview on.
bool CCD_ask_floor_wall_mill_initial_preview_value();
// A message the user may ask not to see again (kind 2: a question with two
// buttons); -2 for the first button. Once switched off, it answers -2
// without being shown.
int MT_user_controlled_message(const char* id, int kind, const char* title, const char* text, int flagA, int flagB);

namespace machenv {
#ifdef TESSARO_STANDIN
// Stand-in settings until the next reset (both off by default).
void set_simp_mill_preview_disabled(bool disabled);
void set_floor_wall_initial_preview(bool on);
#endif
} // namespace machenv
