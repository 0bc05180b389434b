/*
 * Counts live event ticker factories and the net number of menu switch-offs in one shared state,
 * which the simpanel functions read back. Constructor and destructor move the first count,
 * UI_SIM_KIM_disable_vq_menu the second.
 */
#include "simpanel/Ticker.hxx"

#include "standin/Standin.hxx"

namespace {

struct TickerState {
    int tickers = 0;
    int menuDisabled = 0;
};

TickerState& tickerState()
{
    static TickerState state;
    return state;
}

const int tickerResetHook = [] {
    // Tickers alive stay counted: their owners delete them.
    standin::on_reset([] { tickerState().menuDisabled = 0; });
    return 0;
}();

} // namespace

namespace Velkor::UiSim {

EvtTickerFactory::EvtTickerFactory()
{
    standin::record("EvtTickerFactory::EvtTickerFactory");
    ++tickerState().tickers;
}

EvtTickerFactory::~EvtTickerFactory()
{
    standin::record("EvtTickerFactory::~EvtTickerFactory");
    --tickerState().tickers;
}

} // namespace Velkor::UiSim

void UI_SIM_KIM_disable_vq_menu(int disable)
{
    standin::record("UI_SIM_KIM_disable_vq_menu", standin::args(disable));
    // Any non-zero value counts as switching off, so the calls 1, 1, 0 leave a depth of 1.
    tickerState().menuDisabled += disable ? 1 : -1;
}

namespace simpanel {
int live_tickers() { return tickerState().tickers; }
int menu_disabled_depth() { return tickerState().menuDisabled; }
} // namespace simpanel
