/*
 * Holds two session flags, both false at first and again after a reset. One is set through
 * toolbelt and read by the host call; the other runs the opposite way, written by the host call
 * and read through toolbelt.
 */
#include "toolbelt/Runtime.hxx"

#include "standin/Standin.hxx"

namespace {

bool& vqmanagerActive()
{
    static bool active = false;
    return active;
}

bool& workingIndicator()
{
    static bool working = false;
    return working;
}

const bool runtimeResetHook = [] {
    standin::on_reset([] {
        vqmanagerActive() = false;
        workingIndicator() = false;
    });
    return true;
}();

} // namespace

bool RTENV_ask_vqmanager_active()
{
    standin::record("RTENV_ask_vqmanager_active", {}, standin::args(vqmanagerActive()));
    return vqmanagerActive();
}

void MT_set_working_indicator(bool on)
{
    standin::record("MT_set_working_indicator", standin::args(on));
    workingIndicator() = on;
}

namespace toolbelt {
void set_vqmanager_active(bool active) { vqmanagerActive() = active; }
bool working_indicator() { return workingIndicator(); }
} // namespace toolbelt
