// CAM preferences of the session.
#pragma once

bool CP_ask_dialog_show_pics();

namespace machina {
// Stand-in: the preference values until the next reset (pictures shown).
void set_dialog_show_pics(bool show);
} // namespace machina
