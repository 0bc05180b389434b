#include "machina/HoleMakingQueries.hxx"

#include <cstring>
#include <map>

#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

struct HoleMakingQueryState {
    std::map<const Velkor::PARAM*, std::string> toolClasses;
    std::map<const Velkor::PARAM*, int> queried;
};

HoleMakingQueryState& holeMakingQueryState()
{
    static HoleMakingQueryState state;
    return state;
}

const int holeMakingQueryResetHook = [] {
    standin::on_reset([] { holeMakingQueryState() = HoleMakingQueryState{}; });
    return 0;
}();

constexpr std::size_t HoleMakingClassNameSize = 133;

} // namespace

bool UI_PARAM_is_class_specified(Velkor::PARAM* param, char* className)
{
    auto found = holeMakingQueryState().toolClasses.find(param);
    // An entry holding an empty string counts as no class, the same as a missing entry.
    const bool named = found != holeMakingQueryState().toolClasses.end() && !found->second.empty();
    if (className) {
        std::memset(className, 0, HoleMakingClassNameSize);
        // Copying at most 132 characters into the zeroed 133-byte buffer keeps the text terminated
        // even when the name is longer.
        if (named)
            std::strncpy(className, found->second.c_str(), HoleMakingClassNameSize - 1);
    }
    standin::record("UI_PARAM_is_class_specified", standin::args(param), named ? "true" : "false");
    return named;
}

int UI_HMOP_query_dialog(Velkor::PARAM* param, const char* className)
{
    const int result = standin::next_answer("UI_HMOP_query_dialog", 0);
    standin::record("UI_HMOP_query_dialog", standin::args(param, className), std::to_string(result));
    // Only an answer of 0 counts as a run; a new entry starts at 0, so the first success makes it
    // 1.
    if (result == 0)
        ++holeMakingQueryState().queried[param];
    return result;
}

void um1020(Velkor::PARAM* operation) { standin::record("um1020", standin::args(operation)); }

namespace machina {

void set_tool_class(Velkor::PARAM* param, const std::string& className)
{
    holeMakingQueryState().toolClasses[param] = className;
}

int query_runs(Velkor::PARAM* param)
{
    auto found = holeMakingQueryState().queried.find(param);
    return found == holeMakingQueryState().queried.end() ? 0 : found->second;
}

} // namespace machina
