/*
 * Keeps the display-refresh callbacks in order of registration and runs them on request. An entry
 * is the pair of function and client data, so one function may be registered several times with
 * different data. Registering, unregistering and running share one list, which a reset empties.
 */
#include "navis/DisplayRefresh.hxx"

#include <algorithm>
#include <utility>
#include <vector>

#include "standin/Standin.hxx"

namespace {

using RefreshCallback = std::pair<DSS_REFRSH_callback_t, void*>;

std::vector<RefreshCallback>& refreshCallbacks()
{
    static std::vector<RefreshCallback> registered;
    return registered;
}

const bool displayRefreshResetHook = [] {
    standin::on_reset([] { refreshCallbacks().clear(); });
    return true;
}();

} // namespace

void DSS_REFRSH_register_callback(DSS_REFRSH_callback_t callback, void* clientData)
{
    standin::record("DSS_REFRSH_register_callback", standin::args(clientData));
    const RefreshCallback entry{callback, clientData};
    auto& registered = refreshCallbacks();
    // A null callback or a pair already present is logged but not added, so every stored entry can
    // be called.
    if (callback && std::find(registered.begin(), registered.end(), entry) == registered.end())
        registered.push_back(entry);
}

void DSS_REFRSH_unregister_callback(DSS_REFRSH_callback_t callback, void* clientData)
{
    standin::record("DSS_REFRSH_unregister_callback", standin::args(clientData));
    auto& registered = refreshCallbacks();
    registered.erase(std::remove(registered.begin(), registered.end(), RefreshCallback{callback, clientData}),
                     registered.end());
}

void DSS_REGEN_regen_object(Velkor::OM::tag_t object) { standin::record("DSS_REGEN_regen_object", standin::args(object)); }

namespace navis {

void run_refresh_callbacks()
{
    // A callback may unregister itself (or another) while they run.
    const std::vector<RefreshCallback> registered = refreshCallbacks();
    // The loop walks a copy, since changing the live list would invalidate its iterators, and
    // looks each entry up again before the call. If A unregisters B, B is skipped in this same
    // run; a callback added meanwhile waits for the next run.
    for (const RefreshCallback& entry : registered) {
        const auto& now = refreshCallbacks();
        if (std::find(now.begin(), now.end(), entry) != now.end())
            entry.first(entry.second);
    }
}

int refresh_callbacks() { return static_cast<int>(refreshCallbacks().size()); }

} // namespace navis
