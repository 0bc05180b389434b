/*
 * Holds the single main menu bar in memory and records what callers do to it. The MB_ and smUI
 * functions change the bar they are given, while the queries in forma read the main one. The reset
 * hook clears the maps in place, so a pointer from MB_ask_main_menubar stays valid across a reset.
 */
#include "forma/MenuBar.hxx"

#include <algorithm>
#include <map>

#include "standin/Standin.hxx"

struct MB_menubar_s {
    std::map<int, int> depth;
    std::map<int, int> lowest;
    std::map<int, bool> available;
    std::map<int, std::string> buttons;
};

namespace {

MB_menubar_s& mainMenubar()
{
    static MB_menubar_s menubar;
    return menubar;
}

const int menuBarResetHook = [] {
    standin::on_reset([] {
        mainMenubar().depth.clear();
        mainMenubar().lowest.clear();
        mainMenubar().available.clear();
        mainMenubar().buttons.clear();
    });
    return 0;
}();

} // namespace

MB_menubar_s* MB_ask_main_menubar()
{
    standin::record("MB_ask_main_menubar");
    return &mainMenubar();
}

void smUIenterState(MB_menubar_s* menubar, int state)
{
    standin::record("smUIenterState", standin::args(state));
    if (menubar)
        ++menubar->depth[state];
}

void smUIexitState(MB_menubar_s* menubar, int state)
{
    standin::record("smUIexitState", standin::args(state));
    if (!menubar)
        return;
    // A state not seen before starts at 0, so leaving it without entering gives -1.
    const int depth = --menubar->depth[state];
    int& lowest = menubar->lowest[state];
    // The lowest value starts at 0 as well, so just negative depths change it: enter, exit, exit,
    // enter ends at depth 0 with lowest -1.
    lowest = std::min(lowest, depth);
}

void MB_set_availability(MB_menubar_s* menubar, int item, bool available)
{
    standin::record("MB_set_availability", standin::args(item, available));
    if (menubar)
        menubar->available[item] = available;
}

void MB_set_button_availability(MB_menubar_s* menubar, int button, int available, int sensitive)
{
    standin::record("MB_set_button_availability", standin::args(button, available, sensitive));
    // Any nonzero flag counts as set: 1 and 0 give "available insensitive".
    if (menubar)
        menubar->buttons[button] =
            std::string(available ? "available" : "unavailable") + (sensitive ? " sensitive" : " insensitive");
}

namespace forma {
int menu_state_depth(int state)
{
    // A lookup with find, unlike one with [], adds no entry for a state that was merely asked
    // about.
    auto found = mainMenubar().depth.find(state);
    return found == mainMenubar().depth.end() ? 0 : found->second;
}

int lowest_menu_state_depth(int state)
{
    auto found = mainMenubar().lowest.find(state);
    return found == mainMenubar().lowest.end() ? 0 : found->second;
}

bool menu_item_available(int item)
{
    auto found = mainMenubar().available.find(item);
    return found != mainMenubar().available.end() && found->second;
}

std::string menu_button_state(int button)
{
    auto found = mainMenubar().buttons.find(button);
    return found == mainMenubar().buttons.end() ? "unset" : found->second;
}
} // namespace forma
