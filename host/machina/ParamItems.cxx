/*
 * Keeps, per parameter object and item number, whether the item is present and the status last
 * given for it. Both maps sit in one function-local static, which the hook registered at start-up
 * replaces with an empty one on reset.
 */
#include "machina/ParamItems.hxx"

#include <map>
#include <utility>

#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

using Key = std::pair<const Velkor::PARAM*, int>;

struct Items {
    std::map<Key, bool> present;
    std::map<Key, int> status;
};

Items& items()
{
    static Items state;
    return state;
}

const int paramItemsResetHook = [] {
    standin::on_reset([] { items() = Items{}; });
    return 0;
}();

} // namespace

bool PARAM_ask_item_present(Velkor::PARAM* param, int item)
{
    auto found = items().present.find({param, item});
    // An item without an entry counts as present, so only a stored false hides it. A null object
    // answers false whatever the map holds.
    bool present = param && (found == items().present.end() || found->second);
    standin::record("PARAM_ask_item_present", standin::args(param, item), standin::arg_text(present));
    return present;
}

void PARAM_set_item_status(Velkor::PARAM* param, int status, int item)
{
    standin::record("PARAM_set_item_status", standin::args(param, status, item));
    if (param)
        items().status[{param, item}] = status;
}

namespace machina {

void set_item_present(Velkor::PARAM* param, int item, bool present) { items().present[{param, item}] = present; }

int item_status(Velkor::PARAM* param, int item)
{
    auto found = items().status.find({param, item});
    return found == items().status.end() ? 0 : found->second;
}

} // namespace machina
