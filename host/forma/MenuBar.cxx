#include "forma/MenuBar.hxx"

#include <map>

#include "standin/Standin.hxx"

struct MB_menubar_s {
    std::map<int, int> depth;
};

namespace {

MB_menubar_s& mainMenubar()
{
    static MB_menubar_s menubar;
    return menubar;
}

const int resetHook = [] {
    standin::on_reset([] { mainMenubar().depth.clear(); });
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
    if (menubar)
        --menubar->depth[state];
}

namespace forma {
int menu_state_depth(int state)
{
    auto found = mainMenubar().depth.find(state);
    return found == mainMenubar().depth.end() ? 0 : found->second;
}
} // namespace forma
