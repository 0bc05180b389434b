// CAM preferences of the session.
#pragma once

bool CP_ask_dialog_show_pics();
int CP_ask_visible_scrollable_items();
// 1 when a parent change sets the machining data (feeds) from the tables again.
int CP_ask_autoset_machining_data();

namespace machina {
// Stand-in: the preference values until the next reset (pictures shown).
void set_dialog_show_pics(bool show);
void set_visible_scrollable_items(int rows);
void set_autoset_machining_data(int autoset);
} // namespace machina
