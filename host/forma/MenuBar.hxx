// The host's main menu bar and its UI states.
#pragma once

struct MB_menubar_s;

MB_menubar_s* MB_ask_main_menubar();
void smUIenterState(MB_menubar_s* menubar, int state);
void smUIexitState(MB_menubar_s* menubar, int state);

namespace forma {
// How many times a state is entered and not yet left.
int menu_state_depth(int state);
} // namespace forma
