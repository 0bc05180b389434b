// CAM preferences of the session.
#pragma once

#include <string>

bool CP_ask_dialog_show_pics();
int CP_ask_visible_scrollable_items();
// 1 when a parent change sets the machining data (feeds) from the tables again.
int CP_ask_autoset_machining_data();
// The colour index of groups not in use.
int CP_ask_in_unused_group_color();
// A colour index as hexadecimal text ("#RRGGBB").
std::string COLOR_ask_hex_color_code(int color);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: the preference values until the next reset (pictures shown).
void set_dialog_show_pics(bool show);
void set_visible_scrollable_items(int rows);
void set_autoset_machining_data(int autoset);
void set_in_unused_group_color(int color);
#endif
} // namespace machina
