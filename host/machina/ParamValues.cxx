#include "machina/ParamValues.hxx"

#include <map>
#include <set>
#include <utility>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

using Key = std::pair<const Velkor::PARAM*, int>;

struct Values {
    std::map<Key, int> integers;
    std::map<Key, Velkor::OM::tag_t> tags;
    std::set<Key> applies;
    std::set<Key> changed;
};

Values& values()
{
    static Values state;
    return state;
}

const int paramValuesResetHook = [] {
    standin::on_reset([] { values() = Values{}; });
    return 0;
}();

const int paramClasses = [] {
    using namespace Velkor;
    OM::registry::add_host_class_of<HMOP>("Velkor::HMOP", "Velkor::PARAM");
    OM::registry::add_host_class_of<PMOP_fb>("Velkor::PMOP_fb", "Velkor::PMOP");
    OM::registry::add_host_class_of<PMOP_vazl>("Velkor::PMOP_vazl", "Velkor::PARAM");
    OM::registry::add_host_class_of<PMOP_pm>("Velkor::PMOP_pm", "Velkor::PARAM");
    OM::registry::add_host_class_of<NCOPTIM_trav>("Velkor::NCOPTIM_trav", "Velkor::PARAM");
    return 0;
}();

template <class Map>
auto lookup(const Map& map, const Velkor::PARAM* param, int index) -> typename Map::mapped_type
{
    auto found = map.find({param, index});
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

} // namespace

bool PARAM_ask_has_value(Velkor::PARAM* param, int index)
{
    bool has = values().integers.count({param, index}) || values().tags.count({param, index});
    standin::record("PARAM_ask_has_value", standin::args(param, index), standin::arg_text(has));
    return has;
}

bool PARAM_ask_applies(Velkor::PARAM* param, int index)
{
    bool applies = values().applies.count({param, index}) != 0;
    standin::record("PARAM_ask_applies", standin::args(param, index), standin::arg_text(applies));
    return applies;
}

int PARAM_ask_int(Velkor::PARAM* param, int index)
{
    int value = lookup(values().integers, param, index);
    standin::record("PARAM_ask_int", standin::args(param, index), std::to_string(value));
    return value;
}

bool PARAM_ask_logical(Velkor::PARAM* param, int index)
{
    bool value = lookup(values().integers, param, index) != 0;
    standin::record("PARAM_ask_logical", standin::args(param, index), standin::arg_text(value));
    return value;
}

Velkor::OM::tag_t PARAM_ask_tag(Velkor::PARAM* param, int index)
{
    Velkor::OM::tag_t tag = lookup(values().tags, param, index);
    standin::record("PARAM_ask_tag", standin::args(param, index), std::to_string(tag));
    return tag;
}

void PARAM_set_tag(Velkor::PARAM* param, int index, Velkor::OM::tag_t tag)
{
    standin::record("PARAM_set_tag", standin::args(param, index, tag));
    values().tags[{param, index}] = tag;
}

void PARAM_mark_changed(Velkor::PARAM* param, int index)
{
    standin::record("PARAM_mark_changed", standin::args(param, index));
    values().changed.insert({param, index});
}

namespace machina {
void set_param_int(Velkor::PARAM* param, int index, int value) { values().integers[{param, index}] = value; }
void set_param_applies(Velkor::PARAM* param, int index, bool applies)
{
    if (applies)
        values().applies.insert({param, index});
    else
        values().applies.erase({param, index});
}
bool param_changed(Velkor::PARAM* param, int index) { return values().changed.count({param, index}) != 0; }
} // namespace machina
