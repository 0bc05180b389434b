#include "toolbelt/Runtime.hxx"

#include "standin/Standin.hxx"

namespace {

bool& vqmanagerActive()
{
    static bool active = false;
    return active;
}

const bool runtimeResetHook = [] {
    standin::on_reset([] { vqmanagerActive() = false; });
    return true;
}();

} // namespace

bool RTENV_ask_vqmanager_active()
{
    standin::record("RTENV_ask_vqmanager_active", {}, standin::args(vqmanagerActive()));
    return vqmanagerActive();
}

namespace toolbelt {
void set_vqmanager_active(bool active) { vqmanagerActive() = active; }
} // namespace toolbelt
