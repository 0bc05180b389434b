// The simulation panel's event ticker factory, which drives a running
// simulation from the host's events, and the main-menu switch of the
// kinematics editors.
#pragma once

namespace Velkor::UiSim {

class EvtTickerFactory {
public:
    EvtTickerFactory();
    ~EvtTickerFactory();
    EvtTickerFactory(const EvtTickerFactory&) = delete;
    EvtTickerFactory& operator=(const EvtTickerFactory&) = delete;
};

} // namespace Velkor::UiSim

// 1 switches the host's main menu off while a kinematics editor is open, 0 on again.
void UI_SIM_KIM_disable_vq_menu(int disable);

namespace simpanel {
#ifdef TESSARO_STANDIN
// Stand-in: ticker factories alive; how often the menu is switched off and not on again.
int live_tickers();
int menu_disabled_depth();
#endif
} // namespace simpanel
