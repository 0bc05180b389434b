#include "artisan/IpwSettings.hxx"

#include <map>
#include <utility>

#include "artisan/OperationBuilder.hxx"
#include "standin/Standin.hxx"

namespace {

using Velkor::OM::tag_t;

// By tag, so that a deleted builder is no longer answered.
struct IpwState {
    std::map<tag_t, std::pair<int, int>> settings;
    std::map<tag_t, int> queries;
};

IpwState& state()
{
    static IpwState current;
    return current;
}

const int resetHook = [] {
    standin::on_reset([] { state() = IpwState{}; });
    return 0;
}();

tag_t TagOf(const Velkor::OM::Object* object) { return object ? OM_ask_object_tag(object) : 0; }

} // namespace

int CUT_PARAMS_ask_ipw_setting(Velkor::CamBuilder::CutParameters* cut, int which)
{
    int value = 0;
    auto found = state().settings.find(TagOf(cut));
    if (cut && found != state().settings.end())
        value = which == 1 ? found->second.first : which == 2 ? found->second.second : 0;
    standin::record("CUT_PARAMS_ask_ipw_setting", standin::args(cut, which), standin::args(value));
    return value;
}

int OPERATION_BUILDER_ask_ipw_query(Velkor::CamBuilder::OperationBuilder* builder)
{
    auto found = state().queries.find(TagOf(builder));
    int value = builder && found != state().queries.end() ? found->second : 0;
    standin::record("OPERATION_BUILDER_ask_ipw_query", standin::args(builder), standin::args(value));
    return value;
}

namespace artisan {

void set_ipw_settings(Velkor::CamBuilder::CutParameters* cut, int first, int second)
{
    state().settings[TagOf(cut)] = {first, second};
}

void set_ipw_query(Velkor::CamBuilder::OperationBuilder* builder, int value) { state().queries[TagOf(builder)] = value; }

} // namespace artisan
