// CAM preferences of the session.
#pragma once

bool CP_ask_dialog_show_pics();
int CP_ask_visible_scrollable_items();

namespace machina {
// Stand-in: the preference values until the next reset (pictures shown).
void set_dialog_show_pics(bool show);
void set_visible_scrollable_items(int rows);
} // namespace machina
