/*
 * Keeps the in-process workpiece answers of cutting parameters and operation builders in two maps,
 * keyed by object tag. The two set functions fill the maps; the two ask functions look a tag up,
 * record the query with its answer and give 0 where nothing was set. A reset empties both maps.
 */
#include "artisan/IpwSettings.hxx"

#include <map>
#include <utility>

#include "artisan/OperationBuilder.hxx"
#include "kernos/OM.hxx"
#include "standin/Standin.hxx"

namespace {

using Velkor::OM::tag_t;

// By tag, so that a deleted builder is no longer answered.
struct IpwState {
    std::map<tag_t, std::pair<int, int>> settings;
    std::map<tag_t, int> queries;
};

IpwState& ipwSettingsState()
{
    // A local static is built on first use, so the maps exist whichever file's static
    // initialisation reaches them first.
    static IpwState current;
    return current;
}

const int ipwSettingsResetHook = [] {
    standin::on_reset([] { ipwSettingsState() = IpwState{}; });
    return 0;
}();

} // namespace

int CUT_PARAMS_ask_ipw_setting(Velkor::CamBuilder::CutParameters* cut, int which)
{
    int value = 0;
    auto found = ipwSettingsState().settings.find(OM_ask_object_tag(cut));
    // With settings (4, 7), which 1 gives 4, which 2 gives 7 and any other number 0. A null cut
    // stays at 0 whatever the lookup found.
    if (cut && found != ipwSettingsState().settings.end())
        value = which == 1 ? found->second.first : which == 2 ? found->second.second : 0;
    standin::record("CUT_PARAMS_ask_ipw_setting", standin::args(cut, which), standin::args(value));
    return value;
}

int OPERATION_BUILDER_ask_ipw_query(Velkor::CamBuilder::OperationBuilder* builder)
{
    auto found = ipwSettingsState().queries.find(OM_ask_object_tag(builder));
    int value = builder && found != ipwSettingsState().queries.end() ? found->second : 0;
    standin::record("OPERATION_BUILDER_ask_ipw_query", standin::args(builder), standin::args(value));
    return value;
}

namespace artisan {

void set_ipw_settings(Velkor::CamBuilder::CutParameters* cut, int first, int second)
{
    ipwSettingsState().settings[OM_ask_object_tag(cut)] = {first, second};
}

void set_ipw_query(Velkor::CamBuilder::OperationBuilder* builder, int value)
{
    ipwSettingsState().queries[OM_ask_object_tag(builder)] = value;
}

} // namespace artisan
