// The host's main menu bar and its UI states.
#pragma once

#include <string>

struct MB_menubar_s;

MB_menubar_s* MB_ask_main_menubar();
void smUIenterState(MB_menubar_s* menubar, int state);
void smUIexitState(MB_menubar_s* menubar, int state);
// Makes a menu item available (or not) to the user.
void MB_set_availability(MB_menubar_s* menubar, int item, bool available);
// The same for a button of the main menu bar, which may also be shown insensitive.
void MB_set_button_availability(MB_menubar_s* menubar, int button, int available, int sensitive);

namespace forma {
#ifdef TESSARO_STANDIN
// How many times a state is entered and not yet left.
int menu_state_depth(int state);
// The lowest depth a state has had since the last reset: below 0 when it
// was left more often than entered at some time.
int lowest_menu_state_depth(int state);
// Whether a menu item was made available (false until it is).
bool menu_item_available(int item);
// A button's availability and sensitivity as last set ("unset" until it is).
std::string menu_button_state(int button);
#endif
} // namespace forma
