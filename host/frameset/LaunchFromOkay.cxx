/*
 * Keeps one flag per options object in a side map keyed by the object's address, written by the
 * setter and read back by the query.
 */
#include "frameset/LaunchFromOkay.hxx"

#include <map>

#include "frameset/Framework.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<const Velkor::UIFW_options*, bool>& launchableOptions()
{
    static std::map<const Velkor::UIFW_options*, bool> options;
    return options;
}

const int launchableResetHook = [] {
    standin::on_reset([] { launchableOptions().clear(); });
    return 0;
}();

} // namespace

void UIFW_options_SetLaunchDialogFromOkay(Velkor::UIFW_options* options, bool launchable)
{
    standin::record("UIFW_options_SetLaunchDialogFromOkay", standin::args(options ? "options" : "null", launchable));
    if (options)
        launchableOptions()[options] = launchable;
}

namespace frameset {

bool launchable_from_okay(const Velkor::UIFW_options* options)
{
    // A lookup with find leaves the map unchanged, so options never set read as false without
    // gaining an entry.
    auto found = launchableOptions().find(options);
    return found != launchableOptions().end() && found->second;
}

} // namespace frameset
